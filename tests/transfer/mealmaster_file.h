#pragma once
// Reading Meal-Master text the way an import run hands it to the reader,
// and building its column lines without counting blanks by hand.
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "transfer/import_lines.h"
#include "transfer/import_reader.h"
#include "transfer/recipe_start.h"
#include "transfer/recipe_text.h"

namespace mj::test {

// One half of an ingredient line: quantity right-aligned in columns 1 to 7,
// the unit in columns 9 and 10, the text from column 12.
inline std::string MmHalf(std::string_view quantity, std::string_view unit, std::string_view text) {
  std::string half(quantity.size() < 7 ? 7 - quantity.size() : 0, ' ');
  half.append(quantity).append(" ").append(unit);
  half.resize(11, ' ');
  return half.append(text);
}

// A continuation half: "-" in column 12.
inline std::string MmMore(std::string_view text) {
  return std::string(11, ' ') + "-" + std::string(text);
}

// A two-column line: the right half from column 42.
inline std::string MmPair(std::string left, std::string_view right) {
  left.resize(41, ' ');
  return left.append(right);
}

// What one call of the reader gave, with the raw lines the failed-import
// file would take for it (the line the reader handed back is the next
// recipe's).
struct MmRead {
  ReadResult result;
  std::vector<std::string> rawLines;
};

// Reads every recipe of `text` as the import run does: lines before a
// Meal-Master start line are passed over, and the reader is called again
// from the line it hands back when that is a start line or a title it
// continues with.
inline std::vector<MmRead> ReadMealMasterText(const std::string& text,
                                              ImportSettings settings = {}) {
  std::istringstream in(text);
  ImportLines lines(in, text.size());
  std::vector<MmRead> reads;
  std::optional<std::string> handedBack;
  bool continues = false;
  std::string line;
  while (handedBack || lines.Next(line)) {
    if (handedBack) line = *std::exchange(handedBack, std::nullopt);
    if (!continues && RecipeStartFormat(line) != RecipeFormat::kMealMaster) continue;
    lines.BeginRecipe(line);
    ReadResult result = ReadMealMasterRecipe(lines, line, settings);
    const auto kept = lines.RecipeLines();
    MmRead read{std::move(result), {kept.begin(), kept.end()}};
    if (read.result.next) read.rawLines.pop_back();
    handedBack = read.result.next;
    continues = read.result.readerContinues;
    reads.push_back(std::move(read));
  }
  return reads;
}

}  // namespace mj::test
