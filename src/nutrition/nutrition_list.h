#pragma once
// The item list: every kept item of the main and user databases, merged in
// description order from their indexes, for display and linking. A window
// shows it in pages of 1000 entries (a RecipePager over Count() entries).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nutrition/nutrition_index.h"

namespace mj {

struct NutritionPaths;
class Ui;

inline constexpr std::size_t kMaxNutritionListEntries = 32000;

struct NutritionItemList {
  std::vector<NutritionIndexEntry> entries;
  // The position (from 0) of the description asked for; -1 when none.
  int located = -1;

  std::size_t Count() const { return entries.size(); }
  std::string TextAt(std::size_t i) const { return entries[i].ListText(); }
  // "7000 item(s):".
  std::string CountLabel() const;
};

// Merges two sorted indexes: before each main entry every user entry whose
// description is not greater than it, the remaining user entries at the end.
std::vector<NutritionIndexEntry> MergeNutritionIndexes(
    const std::vector<NutritionIndexEntry>& main, const std::vector<NutritionIndexEntry>& user);

// Builds the item list and locates a description in it (lower-cased and
// trimmed; empty locates nothing). nullopt after the message when "main.ndb"
// is missing ("MJT main nutrition database does not exist."), cannot be
// read, or the items exceed 32000; an empty main database gives an empty
// list. Index entries that name no item of their database (an index out of
// step with its data file) are left out, and the count then differing from
// the databases' shows "Error...  Tot <> NumNDBList, Tot,NumNDBList=".
std::optional<NutritionItemList> LoadNutritionList(const NutritionPaths& paths,
                                                   std::string_view locate, Ui& ui);

}  // namespace mj
