#include "print/line_break.h"

namespace mj {

LineCut FixedWidthCut(std::string_view text, std::size_t width) {
  // A line break comes first: a cut at a blank behind it would carry the
  // break into the middle of a line.
  const std::size_t cr = text.substr(0, width).find('\r');
  if (cr != std::string_view::npos) {
    const bool lineFeed = cr + 1 < text.size() && text[cr + 1] == '\n';
    return {cr + (lineFeed ? 2 : 1), false};
  }
  if (width == 0 || text.size() <= width) return {text.size(), false};
  if (text[width - 1] == ' ') return {width, false};
  if (text[width] == ' ') return {width, true};
  const std::size_t blank = text.substr(0, width - 1).rfind(' ');
  if (blank != std::string_view::npos) return {blank + 1, false};
  return {width, false};
}

std::vector<std::string> CutToWidth(std::string_view text, std::size_t width) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const LineCut cut = FixedWidthCut(text, width);
    std::string piece(text.substr(0, cut.length));
    while (!piece.empty() && (piece.back() == '\n' || piece.back() == '\r')) piece.pop_back();
    pieces.push_back(std::move(piece));
    text.remove_prefix(cut.length + (cut.dropsBlank ? 1 : 0));
  }
  return pieces;
}

}  // namespace mj
