/*
 * Reads the tips file into trimmed items, then TipCycle steps a single index through its own copy
 * of them as a ring.
 */
#include "app/tips.h"

#include "base/fields.h"
#include "base/file_error.h"
#include "base/text.h"
#include "base/text_file.h"

namespace mj {
namespace {
constexpr std::size_t kShortestTip = 31;
}  // namespace

std::vector<std::string> ReadTips(const std::string& path) {
  std::vector<std::string> tips;
  std::vector<std::string> lines;
  try {
    lines = ReadTextLines(path);
  } catch (const FileError&) {
    return tips;
  }
  for (const auto& line : lines)
    for (const auto& field : ParseFields(line)) {
      std::string item = Trim(field);
      if (item.size() >= kShortestTip) tips.push_back(std::move(item));
    }
  return tips;
}

TipCycle::TipCycle(std::vector<std::string> tips, std::size_t first)
    : tips_(std::move(tips)), current_(tips_.empty() ? 0 : first % tips_.size()) {}

const std::string& TipCycle::Current() const {
  // A static empty string lets the returned reference stay valid after the call.
  static const std::string none;
  return tips_.empty() ? none : tips_[current_];
}

void TipCycle::Next() {
  if (!tips_.empty()) current_ = (current_ + 1) % tips_.size();
}

void TipCycle::Previous() {
  // Adding the size before subtracting keeps the unsigned index from wrapping below zero: index 0
  // of 5 tips becomes 4.
  if (!tips_.empty()) current_ = (current_ + tips_.size() - 1) % tips_.size();
}

}  // namespace mj
