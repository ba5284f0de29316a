/*
 * Writes an edited category list back. Carry builds the new flag table column by column: each
 * entry's column copies the old column of the category it carries, as given by CarriedCategories,
 * so renamed categories keep their recipes. The columns of deleted categories are not copied.
 * SaveCategories first checks that the editor belongs to the open cookbook and is within the cap.
 * It then replaces the list and index through WriteCompanions and updates memory in the same
 * callback, telling the editor it was saved only on success. The other entry points write only the
 * assignments, write the default list, or rebuild from the defaults.
 */
#include "find/category_edit_save.h"

#include <algorithm>
#include <memory>
#include <set>

#include "app/app_state.h"
#include "app/folders.h"
#include "base/file_error.h"
#include "base/text.h"
#include "find/categories.h"
#include "find/category_edit.h"
#include "platform/ui.h"
#include "store/companion_write.h"
#include "store/cookbook_change.h"
#include "store/cookbook_file.h"
#include "store/limits.h"
#include "store/recipe_tables_io.h"

namespace mj {
namespace {

// This operation name goes into the write-failure messages.
constexpr const char* kOperation = "SaveCategories";

// The list and flags a save writes.
struct CarriedList {
  std::vector<std::string> names;
  std::vector<std::string> flags;
};

// Recipe flags with each entry's flag taken from the category it carries.
CarriedList Carry(const CategoryEditor& editor, const CookbookState& book, Progress& progress) {
  const std::vector<std::string>& entries = editor.entries();
  const std::vector<int> carried = CarriedCategories(entries, book.categoryNames);
  CarriedList list;
  // The table has one all-'0' record per recipe. A negative NumRecipe gives none.
  list.flags.assign(static_cast<std::size_t>(std::max(book.NumRecipe, 0)),
                    std::string(kCategoryRecordLength, '0'));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    progress.SetStatus(ShownName(entries[i]));
    progress.SetPercent(static_cast<int>(100 * (i + 1) / entries.size()));
    list.names.push_back(Trim(ShownName(entries[i])));
    // An entry that carries nothing is a new category, so its column stays '0'.
    if (carried[i] == 0) continue;
    const auto from = static_cast<std::size_t>(carried[i] - 1);
    // The loop is bounded by both tables, so recipes without an old row stay '0'. For example,
    // when entry 0 carries old category 3, each recipe's new character 0 is copied from its old
    // character 2.
    for (std::size_t J = 0; J < list.flags.size() && J < book.tables.categoryFlags.size(); ++J)
      list.flags[J][i] = book.tables.categoryFlags[J][from] == '1' ? '1' : '0';
  }
  return list;
}

bool EditedForThisCookbook(const CookbookState& book, const CategoryEditor& editor, Ui& ui) {
  // The editor's cookbook path must equal the open cookbook's path.
  if (editor.cookbook() == book.paths.qkf) return true;
  ui.Message("The categories were edited for the cookbook" + std::string(kBreak) +
             editor.cookbook() + std::string(kBreak) +
             "which is no longer open, so nothing was saved.");
  return false;
}

bool WithinLimit(const CategoryEditor& editor, Ui& ui) {
  if (editor.Count() <= kMaxCategories) return true;
  ui.Message("Error... # of categories exceeds max (" + std::to_string(kMaxCategories) +
             ").  Nothing saved.");
  return false;
}

// Renames whose old name is blank cannot be carried; the message says so.
void ReportBlankOldNames(const CategoryEditor& editor, Ui& ui) {
  // This finds entries that hold the separator but have nothing after it.
  for (const std::string& entry : editor.entries())
    if (Contains(entry, kRecipeNumberSeparator) && RenamedFrom(entry).empty())
      ui.Message("Error... COld is blank");
}

std::string SaveFailureText(const FileError& e) {
  return WriteFailureMessage(e, kOperation);
}

}  // namespace

std::vector<int> CarriedCategories(const std::vector<std::string>& entries,
                                   const std::vector<std::string>& oldNames) {
  // A category that is renamed goes with its new name only: its old name
  // added again is a new category.
  std::set<int> renamed;
  // The first pass collects the old categories that some rename entry carries.
  for (const std::string& entry : entries)
    if (const int k = FindCategory(oldNames, RenamedFrom(entry));
        k != 0 && Contains(entry, kRecipeNumberSeparator))
      renamed.insert(k);
  std::vector<int> carried;
  for (const std::string& entry : entries) {
    if (Contains(entry, kRecipeNumberSeparator)) {
      const std::string oldName = RenamedFrom(entry);
      // A rename whose old name is blank carries nothing.
      carried.push_back(oldName.empty() ? 0 : FindCategory(oldNames, oldName));
      continue;
    }
    const int k = FindCategory(oldNames, entry);
    // Example: with old names ["Soup"] and entries ["Soups", separator, "Soup"] then ["Soup"], the
    // first entry carries 1. The second is a fresh name and carries 0.
    carried.push_back(renamed.count(k) != 0 ? 0 : k);
  }
  return carried;
}

bool SaveCategories(CookbookState& book, CategoryEditor& editor, Ui& ui) {
  // Both checks happen before any progress window or write.
  if (!EditedForThisCookbook(book, editor, ui) || !WithinLimit(editor, ui)) return false;
  ReportBlankOldNames(editor, ui);
  const std::unique_ptr<Progress> progress =
      ui.StartProgress("Saving Categories and Assignments", "initializing...", false);
  const CarriedList list = Carry(editor, book, *progress);
  progress->SetStatus("storing categories...");
  const bool saved = WriteCompanions(
      book, ui, nullptr,
      [&](CookbookChange& change) {
        std::vector<std::pair<CookbookFile, std::string>> files = {
            {CookbookFile::kCli, PackCategoryNames(list.names)}};
        // A cookbook without recipes has no assignments to write.
        if (book.NumRecipe > 0)
          files.emplace_back(CookbookFile::kCdx, PackCategoryFlagsFile(list.flags));
        change.Replace(files);
        // Memory is replaced in the same callback that queues the files.
        book.categoryNames = list.names;
        book.tables.categoryFlags = list.flags;
      },
      SaveFailureText);
  // The editor is reset only when the write succeeded, so a failure leaves it marked as changed.
  if (saved) editor.Saved(list.names);
  return saved;
}

bool SaveDefaultCategories(const Folders& folders, CategoryEditor& editor, Ui& ui) {
  if (!WithinLimit(editor, ui)) return false;
  // Only the shown names are written, so rename entries lose their old names in the default list.
  std::vector<std::string> names = editor.ShownNames();
  for (std::string& name : names) name = Trim(name);
  try {
    WriteCategoryNames(folders.InUser("catlist.def"), names);
  } catch (const FileError& e) {
    // A write failure is reported and the editor stays changed.
    ui.Message(SaveFailureText(e));
    return false;
  }
  editor.Saved(std::move(names));
  return true;
}

bool WriteCategoryAssignments(CookbookState& book, Ui& ui) {
  // With no recipes there are no assignments to write, and this counts as success.
  if (book.NumRecipe <= 0) return true;
  return WriteCompanions(
      book, ui, nullptr,
      [&](CookbookChange& change) {
        // The table is padded to NumRecipe records of '0' so the file has one record per recipe. A
        // longer table is truncated.
        book.tables.categoryFlags.resize(static_cast<std::size_t>(book.NumRecipe),
                                         std::string(kCategoryRecordLength, '0'));
        change.Replace(CookbookFile::kCdx, PackCategoryFlagsFile(book.tables.categoryFlags));
      },
      SaveFailureText);
}

std::vector<std::size_t> EmptyCategories(const CategoryEditor& editor, const CookbookState& book) {
  // An entry is empty when no scanned recipe row holds the flag of the category it carries.
  const std::vector<int> carried = CarriedCategories(editor.entries(), book.categoryNames);
  const auto& flags = book.tables.categoryFlags;
  // Only rows present in both the table and the recipe count are scanned.
  const auto recipes =
      std::min(flags.size(), static_cast<std::size_t>(std::max(book.NumRecipe, 0)));
  std::vector<std::size_t> empty;
  for (std::size_t i = 0; i < carried.size(); ++i) {
    const auto holds = [k = carried[i]](const std::string& f) { return InCategory(f, k); };
    if (std::none_of(flags.begin(), flags.begin() + static_cast<std::ptrdiff_t>(recipes), holds))
      empty.push_back(i);
  }
  return empty;
}

bool RestoreDefaultCategories(CookbookState& book, const Folders& folders, CategoryEditor& editor,
                              Ui& ui) {
  const Answer answer = ui.AskYesNo(
      "You are about to replace your cookbook's categories with the defaults.  You will need to "
      "reassign all recipes in this cookbook to categories after this!  You can reassign recipes "
      "using Recipes... Assign Recipes [Auto-Assign button]." +
          std::string(kBreak) + "Are you sure you want to do this?",
      Answer::kNo);
  if (answer != Answer::kYes) return false;
  // The cookbook check comes after the user agrees, and before anything is rebuilt.
  if (!EditedForThisCookbook(book, editor, ui)) return false;
  if (!RebuildCategories(book, folders, RebuildWhat::kBoth, ui)) return false;
  // The editor takes the rebuilt names as both its list and its stored names.
  editor.Saved(book.categoryNames);
  return true;
}

}  // namespace mj
