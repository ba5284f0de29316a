#pragma once
// A value longer than its stored field (the widths are the record layout's)
// is cut to the width when it is taken from the editor's entry fields.
#include <cstddef>
#include <string>
#include <string_view>

#include "store/record_layout.h"

namespace mj {

// The text cut to `width` characters.
inline std::string CutTo(std::string_view text, std::size_t width) {
  return std::string(text.substr(0, width));
}
// The text cut to `width` characters and blank-padded to it.
inline std::string PadTo(std::string_view text, std::size_t width) {
  std::string padded = CutTo(text, width);
  padded.resize(width, ' ');
  return padded;
}

}  // namespace mj
