#pragma once
// The name of a table case in test output: its `what`, with every character
// GoogleTest does not allow in a name made "_".
#include <cctype>
#include <string>

namespace mj::test {

template <class Info>
std::string CaseName(const Info& info) {
  std::string name = info.param.what;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

}  // namespace mj::test
