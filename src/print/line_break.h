#pragma once
// Cutting text into lines of a fixed number of characters, as index cards
// need it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

struct LineCut {
  std::size_t length = 0;   // the piece is the first `length` characters
  bool dropsBlank = false;  // the blank right after the piece is no part of the rest
};

// Where the first line of `text` ends at `width` characters: just after a
// carriage return (and its line feed) within the first `width` characters;
// else at the width when the character there or the one after it is a
// blank (the blank after it is dropped); else after the last blank before
// the width; else at the width (a hard cut). Text that fits is one piece.
LineCut FixedWidthCut(std::string_view text, std::size_t width);

// The whole text cut that way, each piece without its line break.
std::vector<std::string> CutToWidth(std::string_view text, std::size_t width);

}  // namespace mj
