/*
 * Finds duplicate recipes by turning every recipe into a DupeKey: its padded index name and, for
 * the stricter check, the ingredient and direction counts read from its head record, all sorted by
 * name. LocalDuplicates marks repeats within one sorted list. DuplicatesAgainst walks two
 * name-sorted lists in step and marks the recipes that another cookbook also holds.
 * RemoveLocalDuplicates chains reading, marking, deleting and renumbering, so that afterwards the
 * caller's keys match the cookbook. Keys must be in SortedDupeKeys order, or read from a
 * comparison file, before either marking pass.
 */
#include "store/duplicates.h"

#include <algorithm>
#include <unordered_set>

#include "app/app_state.h"
#include "base/file_error.h"
#include "base/mapped_file.h"
#include "base/text.h"
#include "platform/ui.h"
#include "store/recipe_chain.h"
#include "store/recipe_delete.h"
#include "store/record_layout.h"

namespace mj {
namespace {

// Cuts the name to kTitleWidth and pads it with spaces. Names that differ only past that width, or
// only in trailing spaces, therefore compare equal.
std::string PaddedName(const std::string& name) {
  std::string padded = name.substr(0, kTitleWidth);
  padded.resize(kTitleWidth, ' ');
  return padded;
}

// A key whose head record could not be read (ingredients -1) takes part only in the name-only
// check.
bool Comparable(const DupeKey& key, DupeCheck check) {
  return check == DupeCheck::kNameOnly || key.ingredients >= 0;
}

// What two recipes share when one duplicates the other.
std::string Identity(const DupeKey& key, DupeCheck check) {
  if (check == DupeCheck::kNameOnly) return key.name;
  // With the count check, two recipes of one name are the same only when their ingredient counts
  // match. The direction count plays no part in this.
  return key.name + '\t' + std::to_string(key.ingredients);
}

void FillCounts(std::vector<DupeKey>& keys, const CookbookState& book) {
  const MappedFile mapped(book.paths.qkf);
  const RecordView file(mapped.bytes());
  for (DupeKey& key : keys) {
    const std::int32_t head = book.tables.RT[static_cast<std::size_t>(key.number - 1)].head;
    // A head outside 2..count of the mapped record file is read as an empty record. That record
    // fails the kind test below, and the key is marked unreadable.
    const std::string_view record = head >= 2 && head <= file.count() ? file.Record(head) : "";
    if (KindOf(record) != 'R') {
      // The direction count stays 0 here. Comparable skips such a key from now on.
      key.ingredients = -1;
      continue;
    }
    const RecipeHeadRecord h = UnpackRecipeHead(record);
    key.ingredients = h.ingredientCount;
    key.directions = h.directionCount;
  }
}

// Whether the counts of another cookbook's recipes of the same name (sorted)
// hold the recipe.
bool Holds(const std::vector<int>& heldCounts, const DupeKey& key, DupeCheck check) {
  // In the name-only check, any recipe of the same name in the other cookbook is enough.
  if (check == DupeCheck::kNameOnly) return !heldCounts.empty();
  return std::binary_search(heldCounts.begin(), heldCounts.end(), key.ingredients);
}

// Takes the deleted recipes' keys out and numbers the rest as the cookbook
// now does: each moves down by the deletions before it.
void DropDeleted(std::vector<DupeKey>& sorted, const std::vector<int>& deletedAscending) {
  // Counts the deleted numbers below `number`, which needs `deletedAscending` sorted. Example:
  // with 3 and 5 deleted, recipe 2 stays 2, recipe 4 becomes 3 and recipe 6 becomes 4.
  const auto deletedBefore = [&](int number) {
    return std::lower_bound(deletedAscending.begin(), deletedAscending.end(), number) -
           deletedAscending.begin();
  };
  std::erase_if(sorted, [&](const DupeKey& key) {
    return std::binary_search(deletedAscending.begin(), deletedAscending.end(), key.number);
  });
  for (DupeKey& key : sorted) key.number -= static_cast<int>(deletedBefore(key.number));
}

}  // namespace

std::vector<DupeKey> SortedDupeKeys(const CookbookState& book, DupeCheck check) {
  // Numbering stops at the shorter of the recipe count and the index table, so RT is never indexed
  // past its end.
  const int count = std::min(book.NumRecipe, static_cast<int>(book.tables.RT.size()));
  std::vector<DupeKey> keys;
  keys.reserve(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n)
    keys.push_back({PaddedName(book.tables.RT[static_cast<std::size_t>(n - 1)].name), 0, 0, n});
  if (check == DupeCheck::kMoreThanName) FillCounts(keys, book);
  // stable_sort keeps equal names in ascending number order. LocalDuplicates relies on this to
  // keep the lowest-numbered copy.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const DupeKey& a, const DupeKey& b) { return a.name < b.name; });
  return keys;
}

std::vector<int> LocalDuplicates(const std::vector<DupeKey>& sorted, DupeCheck check) {
  std::vector<int> marked;
  std::unordered_set<std::string> seen;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    // Names are sorted, so clearing the set at each new name limits it to one name group at a
    // time.
    if (i > 0 && sorted[i].name != sorted[i - 1].name) seen.clear();
    if (!Comparable(sorted[i], check)) continue;
    // The insert fails when an earlier key of the group had the same identity, and that later key
    // is the one marked. Keys that are not comparable are neither marked nor remembered.
    if (!seen.insert(Identity(sorted[i], check)).second) marked.push_back(sorted[i].number);
  }
  // Sorted ascending, as DropDeleted's binary searches need.
  std::sort(marked.begin(), marked.end());
  return marked;
}

std::vector<int> DuplicatesAgainst(const std::vector<DupeKey>& keys,
                                   const std::vector<DupeKey>& other, DupeCheck check) {
  std::vector<int> marked;
  std::vector<int> held;
  auto theirs = other.begin();
  for (auto ours = keys.begin(); ours != keys.end();) {
    const std::string& name = ours->name;
    while (theirs != other.end() && theirs->name < name) ++theirs;
    held.clear();
    // Gathers the other cookbook's counts for this name. Sorting them lets Holds binary-search.
    for (; theirs != other.end() && theirs->name == name; ++theirs)
      if (Comparable(*theirs, check)) held.push_back(theirs->ingredients);
    std::sort(held.begin(), held.end());
    // Consumes our whole group of this name, so the outer loop moves on to the next name.
    for (; ours != keys.end() && ours->name == name; ++ours)
      if (Comparable(*ours, check) && Holds(held, *ours, check)) marked.push_back(ours->number);
  }
  std::sort(marked.begin(), marked.end());
  return marked;
}

std::optional<std::vector<DupeKey>> ReadSortedDupeKeys(const CookbookState& book, DupeCheck check,
                                                       Ui& ui) {
  try {
    return SortedDupeKeys(book, check);
  } catch (const FileError& e) {
    // The message names the error number and the path carried by the FileError.
    ui.Message("VB Error " + std::to_string(e.number()) + " reading cookbook in path " +
               std::string(kBreak) + e.path());
    return std::nullopt;
  }
}

std::optional<int> RemoveLocalDuplicates(AppState& state, DupeCheck check, Ui& ui) {
  std::optional<std::vector<DupeKey>> sorted = ReadSortedDupeKeys(state.cookbook, check, ui);
  if (!sorted) return std::nullopt;
  return RemoveLocalDuplicates(state, *sorted, check, ui);
}

std::optional<int> RemoveLocalDuplicates(AppState& state, std::vector<DupeKey>& sorted,
                                         DupeCheck check, Ui& ui) {
  const std::vector<int> marked = LocalDuplicates(sorted, check);
  // With nothing to delete, this returns 0 and touches neither the cookbook nor the keys.
  if (marked.empty()) return 0;
  if (!DeleteRecipes(state, marked, ui)) {
    ui.Message("Recipe delete routine returned an error. Continuing...");
    return std::nullopt;
  }
  // The keys are renumbered only after a successful delete. On failure they stay as they were
  // read.
  DropDeleted(sorted, marked);
  return static_cast<int>(marked.size());
}

std::string DuplicatesReport(int deleted, DupeCheck check) {
  if (deleted > 0) return std::to_string(deleted) + " duplicate(s) deleted.";
  return std::string("No duplicate recipe") + (check == DupeCheck::kNameOnly ? " names" : "s") +
         " found.";
}

}  // namespace mj
