#pragma once
// Finding what a print wrote into its print file, line by line.
#include <algorithm>
#include <string>
#include <vector>

namespace mj::test {

// The first line from `from` on that holds `text`; the number of lines when
// none does, so that "printed before" compares as "<" and "not printed" as
// equal to the count.
inline long LineWith(const std::vector<std::string>& lines, const std::string& text,
                     long from = 0) {
  const auto found = std::find_if(
      lines.begin() + from, lines.end(),
      [&text](const std::string& line) { return line.find(text) != std::string::npos; });
  return static_cast<long>(found - lines.begin());
}

inline bool Printed(const std::vector<std::string>& lines, const std::string& text) {
  return LineWith(lines, text) < static_cast<long>(lines.size());
}

}  // namespace mj::test
