/*
 * Splits directions text into stored direction lines. BreakLines cuts at each CR, LF or CR LF;
 * WrapLine breaks each line into pieces of at most kDirectionWidth using WrapCut; WrapDirections
 * drops trailing empty lines. FormatDir adds the line-count limit, cutting the lines at
 * kMaxDirectionLines after a message.
 */
#include "recipe/format_dir.h"

#include "base/text.h"
#include "platform/ui.h"
#include "store/recipe.h"
#include "store/record_layout.h"

namespace mj {
namespace {

// The text's lines; CR LF, a lone CR and a lone LF each end one line.
std::vector<std::string_view> BreakLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    // Each break ends a line even when the line is empty, so blank lines between paragraphs
    // survive as empty strings.
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Whatever follows the last break is a line too; a text ending in a break gives an empty last
  // line.
  lines.push_back(text.substr(start));
  return lines;
}

void WrapLine(std::string_view line, std::vector<std::string>& out) {
  while (line.size() > kDirectionWidth) {
    const std::size_t cut = WrapCut(line, kDirectionWidth);
    // Each piece is trimmed, so the blank at the cut is not carried to the start or end of a line.
    out.push_back(Trim(line.substr(0, cut)));
    line = line.substr(cut);
  }
  out.push_back(Trim(line));
}

}  // namespace

std::size_t WrapCut(std::string_view line, std::size_t width) {
  // A first `width` characters without any blank are cut hard at `width`.
  if (line.substr(0, width).find(' ') == std::string_view::npos) return width;
  std::size_t cut = width;
  while (line[cut - 1] != ' ' && line[cut] != ' ') --cut;
  return cut;
}

std::vector<std::string> WrapDirections(std::string_view text) {
  std::vector<std::string> out;
  for (std::string_view line : BreakLines(text)) WrapLine(line, out);
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

std::vector<std::string> FormatDir(std::string_view text, Ui& ui) {
  std::vector<std::string> out = WrapDirections(text);
  if (out.size() > static_cast<std::size_t>(kMaxDirectionLines)) {
    ui.Message("In FormatDir, #lines exceeds limit (200 max.). Truncating...");
    out.resize(kMaxDirectionLines);
    while (!out.empty() && out.back().empty()) out.pop_back();
  }
  return out;
}

}  // namespace mj
