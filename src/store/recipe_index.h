#pragma once
// The recipe index (".idx"): one 84-byte entry per recipe, in the order the
// recipes were added; a recipe's number is its position.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

class Ui;
class FixedRecordFile;

inline constexpr std::size_t kIndexRecordLength = 84;

struct RecipeIndexEntry {
  std::string name;
  std::int32_t head = 0;         // RecipeHeadRecord
  std::int32_t info = 0;         // RecipeInfoRecord
  std::int32_t ingredients = 0;  // first IngredientRecord
  std::int32_t quantities = 0;   // first QuantityRecord
  std::int32_t directions = 0;   // first DirectionRecord
  std::int32_t L = 0;            // last DirectionRecord
  bool operator==(const RecipeIndexEntry&) const = default;
};

std::string Pack(const RecipeIndexEntry& entry);
RecipeIndexEntry UnpackIndexEntry(std::string_view bytes);

// Recipe n of a table is element n - 1.
using RecipeTable = std::vector<RecipeIndexEntry>;

// Reads entries 1..count of an index file. Above 5000 recipes a progress
// window shows the reading. False after the message when the index is
// unnamed, missing or shorter than the count.
bool LoadRecipeIndex(const std::string& idxPath, int count, RecipeTable& table, Ui& ui);

// Writes entry n at record n (the append of a save). Throws FileError.
void WriteIndexEntry(const std::string& idxPath, int n, const RecipeIndexEntry& entry);
// The bytes of an index holding the table's entries.
std::string PackRecipeIndex(const RecipeTable& table);
// Replaces the index with the table's entries. Throws FileError.
void RewriteRecipeIndex(const std::string& idxPath, const RecipeTable& table);

// The message of every path that would add a recipe past the limit; `lead`
// names the action ("Adding another recipe", "Merging another recipe", ...).
std::string MaxRecipesMessage(std::string_view lead = "Adding another recipe");

}  // namespace mj
