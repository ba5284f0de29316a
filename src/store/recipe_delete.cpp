/*
 * Deletes recipes inside a CookbookChange. The numbers are checked, the head and last direction
 * record of each recipe are read in one batch and checked, then each chain is put at the front of
 * the free chain. The per-recipe tables then drop the deleted entries, the header gets the new
 * count, first recipe and free head, and the record writes plus the four rewritten index files go
 * to the change. The three-argument overload begins and commits its own change around the rest.
 */
#include "store/recipe_delete.h"

#include <algorithm>

#include "app/app_state.h"
#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/record_batch.h"
#include "base/text.h"
#include "platform/ui.h"
#include "store/cookbook_change.h"
#include "store/image_library.h"
#include "store/recipe_index.h"
#include "store/recipe_tables_io.h"
#include "store/record_layout.h"

namespace mj {
namespace {

std::string DeleteErrorMessage(const FileError& e) {
  std::string text = "VB Error " + std::to_string(e.number()) + " in DeleteRecipes routine.";
  // Only these two error numbers get an added hint.
  if (e.number() == kErrBadRecordNumber) text += " Bad record number (=0?)";
  if (e.number() == kErrPathFileAccess)
    text += " You cannot save a recipe using MJT over a network without read AND write access.";
  return text;
}

// A recipe may be released only when its head and last direction records are
// where the index says; releasing anything else would tangle the free chain.
void CheckChainEnds(const RecordBatch& ends, const std::string& path, const RecipeIndexEntry& entry,
                    Ui& ui) {
  // An L of 0 would take record 0 as the last direction record; the message shows before the
  // throw.
  if (entry.L == 0) {
    ui.Message("Error in DeleteRecipe... RT(J).L=0");
    throw FileError(kErrBadRecordNumber, path);
  }
  // The head must read as 'R' and L as 'D'; one bad recipe throws before any write is handed on,
  // so nothing is deleted.
  if (entry.head < 2 || KindOf(ends.Read(entry.head)) != 'R' || KindOf(ends.Read(entry.L)) != 'D')
    throw FileError(kErrBadRecordNumber, path);
}

// The head and last direction records of the recipes, read together.
RecordBatch ChainEnds(const FixedRecordFile& file, const RecipeTables& tables,
                      const std::vector<int>& numbers) {
  std::vector<std::int64_t> records;
  records.reserve(2 * numbers.size());
  // Two records per recipe, head then L, in the sorted order of the numbers.
  for (int J : numbers) {
    const RecipeIndexEntry& entry = tables.RT[static_cast<std::size_t>(J - 1)];
    records.push_back(entry.head);
    records.push_back(entry.L);
  }
  return RecordBatch(file, std::move(records));
}

template <typename Table>
void Compact(Table& table, const std::vector<bool>& deleted) {
  std::size_t kept = 0;
  // Order is kept: with deleted {F, T, F, T, F}, entries 0, 2 and 4 become 0, 1 and 2 and the size
  // becomes 3. Entries past the end of `deleted` are always kept.
  for (std::size_t i = 0; i < table.size(); ++i)
    if (i >= deleted.size() || !deleted[i]) table[kept++] = table[i];
  table.resize(kept);
}

}  // namespace

bool DeleteRecipes(AppState& state, std::vector<int> numbers, Ui& ui) {
  const std::unique_ptr<CookbookChange> change = CookbookChange::Begin(state.cookbook, ui);
  if (!change || !DeleteRecipes(*change, state, std::move(numbers), ui)) return false;
  try {
    change->Commit();
    return true;
  } catch (const FileError& e) {
    ui.Message(DeleteErrorMessage(e));
    return false;
  }
}

bool DeleteRecipes(CookbookChange& change, AppState& state, std::vector<int> numbers, Ui& ui) {
  CookbookState& book = state.cookbook;
  // Sorted and unique: duplicates count once, and each J below names a distinct entry.
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  if (numbers.empty()) return true;
  for (int J : numbers) {
    if (J < 1 || J > book.NumRecipe || J > static_cast<int>(book.tables.RT.size())) {
      ui.Message("Recipe number out of range. Nothing deleted! J,NumRecipe=" + std::to_string(J) +
                 " " + std::to_string(book.NumRecipe));
      return false;
    }
  }
  WaitCursor wait(ui);
  const int count = static_cast<int>(numbers.size());
  std::unique_ptr<Progress> progress;
  if (count > 10) progress = ui.StartProgress("Deleting Recipes", "One moment please...", false);

  // Sized by NumRecipe; Compact keeps any table entries past it.
  std::vector<bool> deleted(static_cast<std::size_t>(book.NumRecipe), false);
  try {
    FixedRecordFile file(book.paths.qkf, kRecordLength, FixedRecordFile::Mode::kReadWrite);
    const RecordBatch ends = ChainEnds(file, book.tables, numbers);
    for (int J : numbers)
      CheckChainEnds(ends, file.path(), book.tables.RT[static_cast<std::size_t>(J - 1)], ui);
    CookbookHeader header = UnpackHeader(file.Read(1));
    RecordWrites writes;
    for (int i = 1; i <= count; ++i) {
      const int J = numbers[static_cast<std::size_t>(i - 1)];
      const std::size_t k = static_cast<std::size_t>(J - 1);
      const RecipeIndexEntry& entry = book.tables.RT[k];
      if (progress && i % 5 == 0) {
        // The loop takes the bar to 70%: i = 5 of 20 gives 17.
        progress->SetPercent(70 * i / count);
        progress->SetStatus("# deleted = " + std::to_string(i) + "/" + std::to_string(count));
      }
      // MT may be shorter than the index; a recipe with no images leaves it alone.
      if (k < book.tables.MT.size() && book.tables.MT[k].count > 0)
        MarkImageDeleted(change, book.tables.MT[k]);
      std::string head = ends.Read(entry.head);
      head[0] = 'X';
      writes.emplace_back(entry.head, std::move(head));
      // The released chain goes in front of the free chain.
      DirectionRecord last = UnpackDirection(ends.Read(entry.L));
      // The old free head follows this chain's last record, and this chain's head becomes the new
      // free head. Deleting A then B gives a free chain of B's records, then A's, then the old
      // free chain.
      last.link = header.freeHead;
      writes.emplace_back(entry.L, Pack(last));
      header.freeHead = entry.head;
      deleted[k] = true;
    }

    if (progress) progress->SetStatus("Updating indexes...");
    RecipeTables& t = book.tables;
    Compact(t.RT, deleted);
    Compact(t.categoryFlags, deleted);
    Compact(t.RTag, deleted);
    Compact(t.MT, deleted);
    Compact(t.searchFlags, deleted);
    book.NumRecipe -= count;
    header.recipeCount = book.NumRecipe;
    // The new first entry's head, or 0 when no recipe is left.
    header.firstRecipe = t.RT.empty() ? 0 : t.RT.front().head;
    writes.emplace_back(1, Pack(header));
    // Every record write, the header last, goes to the change as one list.
    change.Write(file, std::move(writes));
    // The four files are put in place together: one journal entry for all.
    std::vector<std::pair<CookbookFile, std::string>> files;
    const auto stage = [&](const char* status, CookbookFile file, std::string bytes) {
      if (progress) progress->SetStatus(status);
      files.emplace_back(file, std::move(bytes));
    };
    stage("Saving cookbook index...", CookbookFile::kIdx, PackRecipeIndex(t.RT));
    stage("Saving category index...", CookbookFile::kCdx, PackCategoryFlagsFile(t.categoryFlags));
    stage("Saving tagged list...", CookbookFile::kTag, PackTags(t.RTag));
    stage("Saving image index...", CookbookFile::kImx, PackImagePointers(t.MT));
    change.Replace(files);
  } catch (const FileError& e) {
    ui.Message(DeleteErrorMessage(e));
    return false;
  }
  if (progress) progress->SetPercent(100);
  return true;
}

}  // namespace mj
