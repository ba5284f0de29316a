#pragma once
// The file set of a cookbook: the record file and its six companions, all
// with the record file's stem.
#include <string>

namespace mj {

class Ui;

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

// Whether writing to `path` would write into the cookbook's file set: the
// seven files, the journal of a change and the copies a change keeps beside
// them. The path may name one of them, be a symbolic link that leads to one
// (whether it exists yet or not), or be a hard link to one.
bool IsCookbookFile(const std::string& path, const CookbookPaths& paths);

// Refuses an output file that IsCookbookFile finds in the set: false after
// the message.
bool CheckNotCookbookFile(const std::string& path, const CookbookPaths& paths, Ui& ui);

}  // namespace mj
