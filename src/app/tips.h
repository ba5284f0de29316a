#pragma once
// The "Did you know?" tips of the data statistics window, read from
// "tips.def" in the program folder.
#include <cstddef>
#include <string>
#include <vector>

namespace mj {

// Every field of every line, trimmed; only items longer than 30 characters
// count as tips. A missing or unreadable file gives no tips: they are a
// courtesy, not something to stop the window for.
std::vector<std::string> ReadTips(const std::string& path);

// Steps through the tips, wrapping at both ends.
class TipCycle {
 public:
  // `first` is taken modulo the number of tips.
  TipCycle(std::vector<std::string> tips, std::size_t first);
  // Empty while there are no tips.
  const std::string& Current() const;
  void Next();
  void Previous();
  std::size_t size() const { return tips_.size(); }

 private:
  std::vector<std::string> tips_;
  std::size_t current_ = 0;
};

}  // namespace mj
