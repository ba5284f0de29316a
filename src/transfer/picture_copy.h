#pragma once
// Carrying pictures from one cookbook's image library to another's: the
// entry (header and data blocks) is appended to the target library. Both
// libraries stay open for a whole transfer.
#include <memory>
#include <optional>
#include <string>

#include "store/image_index.h"

namespace mj {

class FixedRecordFile;
class Ui;

class PictureCopier {
 public:
  explicit PictureCopier(std::string targetIma);
  ~PictureCopier();
  PictureCopier(const PictureCopier&) = delete;
  PictureCopier& operator=(const PictureCopier&) = delete;

  // The source library from now on (the next source cookbook's).
  void SetSource(const std::string& sourceIma);
  // Appends the picture `p` reaches in the source library, marked active,
  // and gives its pointer in the target library. (0, 0) after the message
  // when it cannot be copied: the recipe then goes without its picture.
  ImagePointer Copy(const ImagePointer& p, Ui& ui);

 private:
  std::string targetPath_;
  std::string sourcePath_;
  std::unique_ptr<FixedRecordFile> target_;
  std::unique_ptr<FixedRecordFile> source_;
  std::int64_t targetBlocks_ = 0;
};

}  // namespace mj
