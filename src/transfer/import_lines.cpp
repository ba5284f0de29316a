#include "transfer/import_lines.h"

#include <algorithm>

#include "base/cp1252.h"

namespace mj {

ImportLines::ImportLines(std::istream& in, std::uint64_t totalBytes)
    : in_(in), totalBytes_(totalBytes) {}

bool ImportLines::Fill() {
  constexpr std::size_t kBlock = 1 << 16;
  block_.resize(kBlock);
  in_.read(block_.data(), static_cast<std::streamsize>(kBlock));
  blockPos_ = 0;
  blockEnd_ = static_cast<std::size_t>(in_.gcount());
  return blockEnd_ > 0;
}

bool ImportLines::Next(std::string& line) {
  line.clear();
  if (blockPos_ == blockEnd_ && !Fill()) return false;
  for (;;) {
    const char* begin = block_.data() + blockPos_;
    const char* end = block_.data() + blockEnd_;
    const char* stop = std::find_if(begin, end, [](char c) { return c == '\n' || c == '\r'; });
    line.append(begin, stop);
    bytesRead_ += static_cast<std::uint64_t>(stop - begin);
    blockPos_ = static_cast<std::size_t>(stop - block_.data());
    if (stop != end) {
      ++blockPos_;
      ++bytesRead_;
      // A CR LF pair may straddle two blocks.
      if (*stop == '\r' && (blockPos_ < blockEnd_ || Fill()) && block_[blockPos_] == '\n') {
        ++blockPos_;
        ++bytesRead_;
      }
      break;
    }
    if (!Fill()) break;  // the last line has no line end
  }
  std::replace(line.begin(), line.end(), '\0', ' ');
  if (!IsAscii(line) && IsValidUtf8(line)) line = Utf8ToCp1252(line);
  Keep(line);
  return true;
}

int ImportLines::PercentRead() const {
  if (totalBytes_ == 0) return 0;
  return static_cast<int>(std::min<std::uint64_t>(100, bytesRead_ * 100 / totalBytes_));
}

void ImportLines::BeginRecipe(const std::string& startLine) {
  keptLines_ = 0;
  recipeBytes_ = 0;
  recipeLinesCut_ = false;
  Keep(startLine);
}

void ImportLines::Keep(const std::string& line) {
  // Once cut, the buffer stays the recipe's first lines without gaps.
  if (recipeLinesCut_ || recipeBytes_ + line.size() > kMaxRecipeBytes) {
    recipeLinesCut_ = true;
    return;
  }
  recipeBytes_ += line.size() + 2;
  if (keptLines_ == recipeLines_.size()) recipeLines_.emplace_back();
  recipeLines_[keptLines_++].assign(line);
}

}  // namespace mj
