#pragma once
// The file set of a cookbook: the record file and its six companions, all
// with the record file's stem.
#include <string>

namespace mj {

struct CookbookPaths {
  std::string qkf;  // recipes
  std::string idx;  // recipe index
  std::string cdx;  // category index
  std::string cli;  // category list
  std::string tag;  // tags
  std::string imx;  // image index
  std::string ima;  // image library
};

// The record file's path as given, and its companions by extension.
CookbookPaths SetCookbookPaths(const std::string& path);

}  // namespace mj
