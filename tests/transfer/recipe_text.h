#pragma once
// Recipe text files as the reader tests write them.
#include <string>
#include <vector>

namespace mj::test {

// The lines, each ended by CR LF.
inline std::string CrLfText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append("\r\n");
  return text;
}

}  // namespace mj::test
