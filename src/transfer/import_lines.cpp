#include "transfer/import_lines.h"

#include <algorithm>

#include "base/cp1252.h"

namespace mj {

ImportLines::ImportLines(std::istream& in, std::uint64_t totalBytes)
    : in_(in), totalBytes_(totalBytes) {}

bool ImportLines::Next(std::string& line) {
  line.clear();
  std::streambuf* buffer = in_.rdbuf();
  bool any = false;
  for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
    any = true;
    ++bytesRead_;
    if (c == '\n') break;
    if (c == '\r') {
      if (buffer->sgetc() == '\n') {
        buffer->sbumpc();
        ++bytesRead_;
      }
      break;
    }
    line.push_back(c == '\0' ? ' ' : static_cast<char>(c));
  }
  if (!any) return false;
  if (!IsAscii(line) && IsValidUtf8(line)) line = Utf8ToCp1252(line);
  Keep(line);
  return true;
}

int ImportLines::PercentRead() const {
  if (totalBytes_ == 0) return 0;
  return static_cast<int>(std::min<std::uint64_t>(100, bytesRead_ * 100 / totalBytes_));
}

void ImportLines::BeginRecipe(const std::string& startLine) {
  recipeLines_.clear();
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
  recipeLines_.push_back(line);
}

}  // namespace mj
