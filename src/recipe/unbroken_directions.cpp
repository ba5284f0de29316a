/*
 * Joins directions that were broken into lines back into paragraphs, turning single breaks into
 * blanks and keeping multi-return breaks whole.
 */
#include "recipe/unbroken_directions.h"

#include "base/text.h"

namespace mj {

std::string UnbrokenDirections(const std::string& text) {
  std::string joined;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      joined += text[i];
      continue;
    }
    std::size_t end = i + 1;
    if (end < text.size() && text[end] == '\n') ++end;
    // "a\r\nb" becomes "a b", while "a\r\n\r\nb" keeps all four characters of its break.
    if (end < text.size() && text[end] == '\r') {
      // A paragraph break: every carriage return and line feed of it stays.
      while (end < text.size() && (text[end] == '\r' || text[end] == '\n')) ++end;
      joined.append(text, i, end - i);
    } else {
      joined += ' ';
    }
    // The loop's own increment moves on to end.
    i = end - 1;
  }
  std::string single;
  for (char c : joined)
    if (c != ' ' || single.empty() || single.back() != ' ') single += c;
  return Trim(single);
}

}  // namespace mj
