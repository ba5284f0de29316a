#include "transfer/import_lines.h"

#include <algorithm>

#include "base/cp1252.h"

namespace mj {
namespace {

constexpr std::size_t kBlock = 1 << 16;
// Kept strings of at most this capacity are reused as they are; normal
// recipe lines are far shorter.
constexpr std::size_t kReusedCapacity = 256;

bool IsLineEnd(char c) {
  return c == '\n' || c == '\r';
}

}  // namespace

ImportLines::ImportLines(std::istream& in, std::uint64_t totalBytes)
    : in_(in), totalBytes_(totalBytes) {}

bool ImportLines::Fill() {
  block_.resize(kBlock);
  blockPos_ = 0;
  blockEnd_ = 0;
  const std::uint64_t wanted = std::min<std::uint64_t>(kBlock, readLimit_ - bytesFilled_);
  if (wanted == 0) return false;
  in_.read(block_.data(), static_cast<std::streamsize>(wanted));
  blockEnd_ = static_cast<std::size_t>(in_.gcount());
  bytesFilled_ += blockEnd_;
  return blockEnd_ > 0;
}

void ImportLines::AddToLine(const char* begin, const char* end, std::string& line) {
  const std::size_t room = kMaxLineLength - line.size();
  if (static_cast<std::size_t>(end - begin) <= room) {
    line.append(begin, end);
    return;
  }
  line.append(begin, room);
  lineCut_ = true;
}

bool ImportLines::Next(std::string& line) {
  line.clear();
  lineCut_ = false;
  if (blockPos_ == blockEnd_ && !Fill()) return false;
  for (;;) {
    const char* begin = block_.data() + blockPos_;
    const char* end = block_.data() + blockEnd_;
    const char* stop = std::find_if(begin, end, IsLineEnd);
    AddToLine(begin, stop, line);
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
  lastLineCounted_ = lineCut_ && !recipeBodyEnded_;
  if (lastLineCounted_) ++recipeCutLines_;
  Keep(line);
  return true;
}

int ImportLines::PercentRead() const {
  if (totalBytes_ == 0) return 0;
  return static_cast<int>(std::min<std::uint64_t>(100, bytesRead_ * 100 / totalBytes_));
}

void ImportLines::BeginRecipe(const std::string& startLine) {
  ReleaseLongLines();
  keptLines_ = 0;
  recipeBytes_ = 0;
  recipeLinesCut_ = false;
  recipeBodyEnded_ = false;
  lastLineCounted_ = lineCut_;
  recipeCutLines_ = lineCut_ ? 1 : 0;
  Keep(startLine);
}

bool ImportLines::RecipeHasCutLine(bool lastLineHandedOn) const {
  return recipeCutLines_ > (lastLineHandedOn && lastLineCounted_ ? 1 : 0);
}

void ImportLines::Keep(const std::string& line) {
  // Once cut, the buffer stays the recipe's first lines without gaps.
  const std::size_t cost = line.size() + sizeof(std::string);
  if (recipeLinesCut_ || recipeBytes_ + cost > kMaxRecipeBytes) {
    recipeLinesCut_ = true;
    return;
  }
  recipeBytes_ += cost;
  if (keptLines_ == recipeLines_.size()) recipeLines_.emplace_back();
  recipeLines_[keptLines_++].assign(line);
}

void ImportLines::ReleaseLongLines() {
  // Every string in use was kept since the last BeginRecipe; the ones past
  // them were looked at when they were in use.
  for (std::size_t i = 0; i < keptLines_; ++i)
    if (recipeLines_[i].capacity() > kReusedCapacity) std::string().swap(recipeLines_[i]);
}

}  // namespace mj
