#pragma once
// The lines of an import file, read as a stream so that a file of any size
// costs memory for one recipe only. Lines end in CR LF, LF or a lone CR (old
// Mac files) alike; a line of valid UTF-8 holding other than ASCII is
// converted to Windows-1252, any other line is taken as Windows-1252 already.
// NUL bytes become blanks.
#include <cstdint>
#include <istream>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "store/recipe.h"

namespace mj {

class ImportLines {
 public:
  // A line longer than this holds more than any field of a recipe, the
  // directions text included, and cannot be part of a recipe that imports;
  // only its start is kept, the rest is read through block by block.
  static constexpr std::size_t kMaxLineLength = 4 * kMaxDirectionChars;
  // The raw lines kept for one recipe (see BeginRecipe), each counted with
  // the string that holds it.
  static constexpr std::size_t kMaxRecipeBytes = 1 << 20;

  // `totalBytes` (the file's size) lets PercentRead say how far reading is.
  explicit ImportLines(std::istream& in, std::uint64_t totalBytes = 0);

  // Reading ends after the first `bytes` bytes of the stream as at its end.
  void StopAfter(std::uint64_t bytes) { readLimit_ = bytes; }

  // The next line without its line end, its first kMaxLineLength
  // characters when it is longer (LineCut); false at the end of the file.
  bool Next(std::string& line);
  // The line Next gave last was longer than kMaxLineLength.
  bool LineCut() const { return lineCut_; }
  // The share of the file read so far, 0 to 100.
  int PercentRead() const;

  // The raw lines of the current recipe, kept for the failed-import file:
  // BeginRecipe starts a new buffer with the recipe's start line, which is
  // the line Next gave last (or a line of the caller's own); every line Next
  // gives is added to it. A buffer past kMaxRecipeBytes keeps its first
  // lines only, so a recipe start line followed by a huge run of garbage
  // cannot exhaust memory.
  void BeginRecipe(const std::string& startLine);
  std::span<const std::string> RecipeLines() const { return {recipeLines_.data(), keptLines_}; }
  bool RecipeLinesCut() const { return recipeLinesCut_; }
  // The lines after this one up to the next recipe's start line stand
  // outside the current recipe (past its end line): they are kept with its
  // raw lines, but a cut line among them is none of the recipe's.
  void EndRecipeBody() {
    if (!recipeBodyEnded_) bodyLines_ = keptLines_;
    recipeBodyEnded_ = true;
  }
  // The kept lines read after the recipe's end line; none before
  // EndRecipeBody.
  std::span<const std::string> LinesAfterBody() const {
    if (!recipeBodyEnded_) return {};
    return std::span<const std::string>(recipeLines_.data(), keptLines_).subspan(bodyLines_);
  }
  // Whether a line of the current recipe, its start line included, was cut.
  // `lastLineHandedOn`: the line Next gave last starts the next recipe and
  // is no part of this one.
  bool RecipeHasCutLine(bool lastLineHandedOn) const;

 private:
  void Keep(const std::string& line);
  // Gives back the memory of kept lines that were long, so that what the
  // strings reused from recipe to recipe hold stays small.
  void ReleaseLongLines();
  // Refills the block buffer; false at the end of the file.
  bool Fill();
  // Adds the characters from `begin` to `end` to the line within its bound.
  void AddToLine(const char* begin, const char* end, std::string& line);
  std::istream& in_;
  std::vector<char> block_;
  std::size_t blockPos_ = 0;
  std::size_t blockEnd_ = 0;
  std::uint64_t totalBytes_;
  std::uint64_t bytesRead_ = 0;
  std::uint64_t bytesFilled_ = 0;
  std::uint64_t readLimit_ = std::numeric_limits<std::uint64_t>::max();
  bool lineCut_ = false;
  // Lines are kept in strings reused from recipe to recipe, so a run does
  // not allocate for every line it reads.
  std::vector<std::string> recipeLines_;
  std::size_t keptLines_ = 0;
  std::size_t recipeBytes_ = 0;
  bool recipeLinesCut_ = false;
  bool recipeBodyEnded_ = false;
  // The kept lines of the recipe up to its end line.
  std::size_t bodyLines_ = 0;
  // The cut lines of the current recipe's body, the last line read among
  // them when lastLineCounted_.
  int recipeCutLines_ = 0;
  bool lastLineCounted_ = false;
};

}  // namespace mj
