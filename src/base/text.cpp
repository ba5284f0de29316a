/*
 * Small string helpers over string_view: trimming that strips spaces and NULs, prefix, suffix and
 * substring tests, splitting on one character, and cutting text to a width with a trailing
 * ellipsis.
 */
#include "base/text.h"

#include "base/cp1252.h"

namespace mj {
namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\0';
}
}  // namespace

std::string_view TrimView(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Trim(std::string_view text) {
  return std::string(TrimView(text));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  // Compares case-insensitively by lowering both sides with LowerCase before the plain suffix
  // test.
  return EndsWith(LowerCase(text), LowerCase(suffix));
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    // Empty parts are kept: "a,,b" gives "a", "", "b", and an empty text gives one empty part. At
    // the last part, end is npos, and substr clamps the count to the text's end.
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

}  // namespace mj

namespace mj {
std::string FitText(std::string_view text, std::size_t width) {
  if (text.size() <= width) return std::string(text);
  // E.g. "abcdefgh" at width 6 gives "abc...".
  return std::string(text.substr(0, width - 3)) + "...";
}
}  // namespace mj
