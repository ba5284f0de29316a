/*
 * Edits the category flags held in memory. Each recipe J has a string of '0' and '1' characters in
 * book.tables.categoryFlags, where character k-1 stands for category k. The window commands read
 * recipe numbers from selected list lines and set or clear one character, UnassignAll clears the
 * characters of every category in use, and the tick helpers convert between a flag string and one
 * bool per category name. CategoryImportRun matches an imported name against cached singular and
 * plural forms of the category names and, when allowed, appends a new category.
 */
#include "find/category_assign.h"

#include <algorithm>

#include "app/app_state.h"
#include "base/cp1252.h"
#include "base/text.h"
#include "find/categories.h"
#include "find/recipe_line.h"
#include "find/selection.h"
#include "platform/ui.h"
#include "store/limits.h"
#include "store/recipe_tables_io.h"

namespace mj {
namespace {

// Recipe J's flags; the table grows to the cookbook's count first, so that a
// table read short never cuts an assignment off.
std::string& FlagsOf(CookbookState& book, int J) {
  auto& flags = book.tables.categoryFlags;
  // The table grows to the larger of NumRecipe and J, and new records are all '0'. For example,
  // with NumRecipe 40, a table read with 35 records and J 12, the table is resized to 40 and slot
  // 11 is returned. Callers check ValidRecipe first, so J is at least 1 and J - 1 is a valid
  // zero-based slot.
  const auto size = static_cast<std::size_t>(std::max(book.NumRecipe, J));
  if (flags.size() < size) flags.resize(size, std::string(kCategoryRecordLength, '0'));
  return flags[static_cast<std::size_t>(J - 1)];
}

bool ValidCategory(const CookbookState& book, int k) {
  // Category numbers are 1-based. k must name an existing category and must not exceed
  // kMaxCategories.
  return k >= 1 && k <= static_cast<int>(book.categoryNames.size()) && k <= kMaxCategories;
}

bool ValidRecipe(const CookbookState& book, int J) {
  return J >= 1 && J <= book.NumRecipe;
}

// A progress window for a long run of lines, updated every `step` lines.
class LineProgress {
 public:
  LineProgress(Ui& ui, const std::string& caption, std::size_t lines, std::size_t threshold,
               std::size_t step)
      : lines_(lines), step_(step) {
    // The window opens only when there are more lines than `threshold`. Otherwise progress_ stays
    // null and At does nothing.
    if (lines > threshold) progress_ = ui.StartProgress(caption, "One moment please...", false);
  }
  void At(std::size_t i) {
    // Callers pass a 1-based i. lines_ is nonzero whenever progress_ exists, because it exceeded
    // the threshold. For example, with 120 lines and step 10, i = 60 shows 50% and i = 120 shows
    // 100%.
    if (progress_ && i % step_ == 0) progress_->SetPercent(static_cast<int>(100 * i / lines_));
  }

 private:
  std::unique_ptr<Progress> progress_;
  std::size_t lines_;
  std::size_t step_;
};

}  // namespace

AssignResult AddList2Cat(CookbookState& book, int category,
                         const std::vector<std::string>& selectedLines, Ui& ui) {
  AssignResult result;
  if (!ValidCategory(book, category)) return result;
  // When the selection gives nothing to go on, result.selected stays false and no flag changes.
  const Selection selection = SelectedToTemp("", selectedLines, ui);
  if (!selection.Go()) return result;
  result.selected = true;
  // Progress is shown above 50 lines and updated every 10th line.
  LineProgress progress(ui, "Assigning Recipes", selection.lines.size(), 50, 10);
  for (std::size_t i = 0; i < selection.lines.size(); ++i) {
    progress.At(i + 1);
    const std::string& line = selection.lines[i];
    const std::optional<int> J = RecipeNumberOf(line);
    // A line with no recipe number, or with one outside 1..NumRecipe, is reported and skipped. The
    // remaining lines still run.
    if (!J || !ValidRecipe(book, *J)) {
      ui.Message("Error in AddList2Cat... No recipe # on " + line);
      continue;
    }
    char& flag = FlagsOf(book, *J)[static_cast<std::size_t>(category - 1)];
    // Flags that are already set are counted rather than set again. So two lines for the same
    // recipe assign it once, count one as already assigned, and leave only the first line in
    // addedLines.
    if (flag == '1') {
      ++result.alreadyAssigned;
      continue;
    }
    flag = '1';
    ++result.assigned;
    result.addedLines.push_back(line);
  }
  // One recipe gets a singular message and more get a counted one. Zero gives no message.
  if (result.alreadyAssigned == 1) ui.Message("Recipe already in category.");
  if (result.alreadyAssigned > 1)
    ui.Message(std::to_string(result.alreadyAssigned) + " recipes already in category.");
  return result;
}

int UnassignFromCategory(CookbookState& book, int category,
                         const std::vector<std::string>& selectedLines, Ui& ui) {
  if (!ValidCategory(book, category)) return 0;
  LineProgress progress(ui, "Unassigning Recipes", selectedLines.size(), 100, 10);
  int unassigned = 0;
  for (std::size_t i = 0; i < selectedLines.size(); ++i) {
    progress.At(i + 1);
    const std::optional<int> J = RecipeNumberOf(selectedLines[i]);
    // Unlike AddList2Cat, a bad line is skipped here without a message.
    if (!J || !ValidRecipe(book, *J)) continue;
    FlagsOf(book, *J)[static_cast<std::size_t>(category - 1)] = '0';
    // The count includes recipes whose flag was already '0'.
    ++unassigned;
  }
  return unassigned;
}

bool UnassignAll(CookbookState& book, Ui& ui) {
  const Answer answer = ui.AskYesNo(
      "This will unassign ALL your recipes (all categories).  If you Save after this, you will "
      "have to re-assign all recipes to categories.  Continue?");
  if (answer != Answer::kYes) return false;
  // Only the characters of categories in use are cleared, capped at the record length. Characters
  // beyond that keep their values.
  const std::size_t n = std::min<std::size_t>(book.categoryNames.size(), kCategoryRecordLength);
  for (int J = 1; J <= book.NumRecipe; ++J) std::fill_n(FlagsOf(book, J).begin(), n, '0');
  return true;
}

bool ReloadCategories(CookbookState& book, const Folders& folders, Ui& ui) {
  // Both reads run even when the first fails, because each is called before the results are
  // combined.
  const bool list = Getclist(book, folders, ui);
  const bool index = Getcdx(book, folders, ui);
  return list && index;
}

std::vector<bool> CategoryTicks(const CookbookState& book, const std::string& flags) {
  // There is one tick per category name, each decided by InCategory from the flag string.
  // RecipeCategoryTicks passes an empty string for a recipe that has no row.
  std::vector<bool> ticks(book.categoryNames.size(), false);
  for (std::size_t k = 0; k < ticks.size(); ++k)
    ticks[k] = InCategory(flags, static_cast<int>(k) + 1);
  return ticks;
}

std::string CategoryFlagsOf(const std::vector<bool>& ticks) {
  // The string starts all '0', so unticked categories and every character beyond the ticks end up
  // cleared. Ticks beyond the record length are dropped. For example, {true, false, true} gives
  // "101" followed by '0's.
  std::string flags(kCategoryRecordLength, '0');
  for (std::size_t k = 0; k < ticks.size() && k < kCategoryRecordLength; ++k)
    if (ticks[k]) flags[k] = '1';
  return flags;
}

std::vector<bool> RecipeCategoryTicks(const CookbookState& book, int recipe) {
  const auto& flags = book.tables.categoryFlags;
  // The const book cannot grow the table, so a recipe past the table's end falls back to the empty
  // string.
  if (!ValidRecipe(book, recipe) || static_cast<std::size_t>(recipe) > flags.size())
    return CategoryTicks(book, "");
  return CategoryTicks(book, flags[static_cast<std::size_t>(recipe - 1)]);
}

void SetRecipeCategories(CookbookState& book, int recipe, const std::vector<bool>& ticks) {
  if (!ValidRecipe(book, recipe)) return;
  // The whole record is replaced, so any category left unticked is cleared.
  FlagsOf(book, recipe) = CategoryFlagsOf(ticks);
}

NameForms SingularPlural(std::string_view name) {
  // For example, "soups" gives {"soup", "soups"} and "stew" gives {"stew", "stews"}. An empty name
  // gives {"", "s"}.
  if (EndsWith(name, "s")) return {std::string(name.substr(0, name.size() - 1)), std::string(name)};
  return {std::string(name), std::string(name) + "s"};
}

CategoryImportRun::CategoryImportRun(CookbookState& book, const Settings& settings)
    : book_(book), mayAdd_(settings.IsNotNo("TransferNewCat")) {}

void CategoryImportRun::AssignImportedCategory(int recipe, std::string_view name) {
  // The name is lower-cased and trimmed, so matching ignores case and surrounding spaces.
  std::string wanted = LowerCase(Trim(name));
  if (wanted.empty() || Contains(wanted, "\"") || !ValidRecipe(book_, recipe)) return;
  // A tab would read as part of the recipe-number separator in lists.
  std::replace(wanted.begin(), wanted.end(), '\t', ' ');
  const NameForms forms = SingularPlural(wanted);
  std::string& flags = FlagsOf(book_, recipe);
  bool matched = false;
  const std::vector<NameForms>& categories = CategoryForms();
  for (std::size_t k = 0; k < categories.size() && k < kCategoryRecordLength; ++k) {
    const NameForms& existing = categories[k];
    // A match on either form counts, so "Soup" and "soups" both match a category named "Soups".
    // Every matching category gets its flag, not only the first.
    if (existing.singular == forms.singular || existing.plural == forms.plural) {
      flags[k] = '1';
      matched = true;
    }
  }
  // Without a match, a new category is created only when TransferNewCat allowed it.
  if (matched || !mayAdd_) return;
  // At the cap the name is dropped and limitReached_ is set for ReportLimit.
  if (book_.categoryNames.size() >= static_cast<std::size_t>(kMaxCategories)) {
    limitReached_ = true;
    return;
  }
  // Appending here makes the next CategoryForms call compute forms for the new name.
  book_.categoryNames.push_back(wanted);
  const std::size_t k = book_.categoryNames.size() - 1;
  // The new category's flag may still hold a category that was deleted.
  for (int J = 1; J <= book_.NumRecipe; ++J) FlagsOf(book_, J)[k] = '0';
  FlagsOf(book_, recipe)[k] = '1';
  added_ = true;
}

const std::vector<NameForms>& CategoryImportRun::CategoryForms() {
  // Names are only ever added during a run, so the forms grow with them.
  const std::vector<std::string>& names = book_.categoryNames;
  // If there are fewer names than cached forms, the cache is discarded and rebuilt from scratch.
  if (categoryForms_.size() > names.size()) categoryForms_.clear();
  while (categoryForms_.size() < names.size())
    categoryForms_.push_back(SingularPlural(LowerCase(Trim(names[categoryForms_.size()]))));
  return categoryForms_;
}

void CategoryImportRun::ReportLimit(Ui& ui) {
  // reported_ keeps the message to one per run, however often this is called.
  if (!limitReached_ || reported_) return;
  reported_ = true;
  ui.Message("MJT stopped adding new categories during this operation" + std::string(kCr) +
             "because # categories reached " + std::to_string(kMaxCategories) + " (max).");
}

}  // namespace mj
