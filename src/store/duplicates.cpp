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

std::string PaddedName(const std::string& name) {
  std::string padded = name.substr(0, kTitleWidth);
  padded.resize(kTitleWidth, ' ');
  return padded;
}

bool Comparable(const DupeKey& key, DupeCheck check) {
  return check == DupeCheck::kNameOnly || key.ingredients >= 0;
}

// What two recipes share when one duplicates the other.
std::string Identity(const DupeKey& key, DupeCheck check) {
  if (check == DupeCheck::kNameOnly) return key.name;
  return key.name + '\t' + std::to_string(key.ingredients);
}

void FillCounts(std::vector<DupeKey>& keys, const CookbookState& book) {
  const MappedFile mapped(book.paths.qkf);
  const RecordView file(mapped.bytes());
  for (DupeKey& key : keys) {
    const std::int32_t head = book.tables.RT[static_cast<std::size_t>(key.number - 1)].head;
    const std::string_view record = head >= 2 && head <= file.count() ? file.Record(head) : "";
    if (KindOf(record) != 'R') {
      key.ingredients = -1;
      continue;
    }
    const RecipeHeadRecord h = UnpackRecipeHead(record);
    key.ingredients = h.ingredientCount;
    key.directions = h.directionCount;
  }
}

}  // namespace

std::vector<DupeKey> SortedDupeKeys(const CookbookState& book, DupeCheck check) {
  const int count = std::min(book.NumRecipe, static_cast<int>(book.tables.RT.size()));
  std::vector<DupeKey> keys;
  keys.reserve(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n)
    keys.push_back({PaddedName(book.tables.RT[static_cast<std::size_t>(n - 1)].name), 0, 0, n});
  if (check == DupeCheck::kMoreThanName) FillCounts(keys, book);
  std::stable_sort(keys.begin(), keys.end(),
                   [](const DupeKey& a, const DupeKey& b) { return a.name < b.name; });
  return keys;
}

std::vector<int> LocalDuplicates(const std::vector<DupeKey>& sorted, DupeCheck check) {
  std::vector<int> marked;
  std::unordered_set<std::string> seen;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (i > 0 && sorted[i].name != sorted[i - 1].name) seen.clear();
    if (!Comparable(sorted[i], check)) continue;
    if (!seen.insert(Identity(sorted[i], check)).second) marked.push_back(sorted[i].number);
  }
  std::sort(marked.begin(), marked.end());
  return marked;
}

std::vector<int> DuplicatesAgainst(const std::vector<DupeKey>& keys,
                                   const std::vector<DupeKey>& other, DupeCheck check) {
  std::unordered_set<std::string> held;
  held.reserve(other.size());
  for (const DupeKey& key : other)
    if (Comparable(key, check)) held.insert(Identity(key, check));
  std::vector<int> marked;
  for (const DupeKey& key : keys)
    if (Comparable(key, check) && held.count(Identity(key, check)) > 0)
      marked.push_back(key.number);
  std::sort(marked.begin(), marked.end());
  return marked;
}

std::optional<int> RemoveLocalDuplicates(AppState& state, DupeCheck check, Ui& ui) {
  std::vector<int> marked;
  try {
    marked = LocalDuplicates(SortedDupeKeys(state.cookbook, check), check);
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " reading cookbook in path " +
               std::string(kBreak) + e.path());
    return std::nullopt;
  }
  if (marked.empty()) return 0;
  if (!DeleteRecipes(state, marked, ui)) {
    ui.Message("Recipe delete routine returned an error. Continuing...");
    return std::nullopt;
  }
  return static_cast<int>(marked.size());
}

std::string DuplicatesReport(int deleted, DupeCheck check) {
  if (deleted > 0) return std::to_string(deleted) + " duplicate(s) deleted.";
  return std::string("No duplicate recipe") + (check == DupeCheck::kNameOnly ? " names" : "s") +
         " found.";
}

}  // namespace mj
