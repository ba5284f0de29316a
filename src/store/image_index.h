#pragma once
// The image index (".imx"): per recipe, where its picture lies in the image
// library (".ima"), 8 bytes each.
#include <cstdint>
#include <string>
#include <vector>

namespace mj {

struct ImagePointer {
  std::int32_t block = 0;  // 1024-byte block of the picture's entry header
  std::int32_t count = 0;  // data blocks; 0: no picture
  bool operator==(const ImagePointer&) const = default;
};

using ImageTable = std::vector<ImagePointer>;

}  // namespace mj
