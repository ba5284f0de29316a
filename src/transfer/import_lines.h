#pragma once
// The lines of an import file, read as a stream so that a file of any size
// costs memory for one recipe only. Lines end in CR LF, LF or a lone CR (old
// Mac files) alike; a line of valid UTF-8 holding other than ASCII is
// converted to Windows-1252, any other line is taken as Windows-1252 already.
// NUL bytes become blanks.
#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <vector>

namespace mj {

class ImportLines {
 public:
  // `totalBytes` (the file's size) lets PercentRead say how far reading is.
  explicit ImportLines(std::istream& in, std::uint64_t totalBytes = 0);

  // The next line without its line end; false at the end of the file.
  bool Next(std::string& line);
  // The share of the file read so far, 0 to 100.
  int PercentRead() const;

  // The raw lines of the current recipe, kept for the failed-import file:
  // BeginRecipe starts a new buffer with the recipe's start line; every line
  // Next gives is added to it. A buffer past kMaxRecipeBytes keeps its first
  // lines only, so a recipe start line followed by a huge run of garbage
  // cannot exhaust memory.
  void BeginRecipe(const std::string& startLine);
  std::span<const std::string> RecipeLines() const { return {recipeLines_.data(), keptLines_}; }
  bool RecipeLinesCut() const { return recipeLinesCut_; }
  static constexpr std::size_t kMaxRecipeBytes = 1 << 20;

 private:
  void Keep(const std::string& line);
  // Refills the block buffer; false at the end of the file.
  bool Fill();
  std::istream& in_;
  std::vector<char> block_;
  std::size_t blockPos_ = 0;
  std::size_t blockEnd_ = 0;
  std::uint64_t totalBytes_;
  std::uint64_t bytesRead_ = 0;
  // Lines are kept in strings reused from recipe to recipe, so a run does
  // not allocate for every line it reads.
  std::vector<std::string> recipeLines_;
  std::size_t keptLines_ = 0;
  std::size_t recipeBytes_ = 0;
  bool recipeLinesCut_ = false;
};

}  // namespace mj
