#pragma once
// The recently used cookbooks ("mrucb.lst"), most recent first, at most 4.
#include <string>
#include <vector>

namespace mj {

class Ui;

class RecentCookbooks {
 public:
  static constexpr std::size_t kMaxEntries = 4;
  // Moves an existing path to the front, or inserts it there and drops the fifth.
  void Add(const std::string& path);
  const std::vector<std::string>& paths() const { return paths_; }
  // The File-menu captions: "&" + n + two blanks + path.
  std::vector<std::string> Captions() const;
  // The path a caption opens: the caption from its fifth character on.
  static std::string PathOfCaption(const std::string& caption);

  void Read(const std::string& path, Ui& ui);
  void Write(const std::string& path, Ui& ui) const;

 private:
  std::vector<std::string> paths_;
};

}  // namespace mj
