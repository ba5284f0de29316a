/*
 * Maps one category onto others in memory. MapSource insists the editor's list is saved, so an
 * entry's index plus one is the cookbook's category number. MapTargets offers every other
 * category, and MapCategory sets each chosen target's flag on every recipe that holds the source
 * flag.
 */
#include "find/category_edit_map.h"

#include <algorithm>
#include <memory>

#include "app/app_state.h"
#include "base/text.h"
#include "find/categories.h"
#include "find/category_edit.h"
#include "platform/ui.h"
#include "store/limits.h"
#include "store/recipe_tables_io.h"

namespace mj {
namespace {

// A long mapping shows its progress every so many recipes.
constexpr int kProgressAbove = 200;
// With more than 200 recipes, progress is updated every 20th recipe.
constexpr int kProgressStep = 20;

bool Confirmed(const std::string& source, Ui& ui) {
  const std::string question =
      "This will assign all recipes in the category:" + std::string(kBreak) + source +
      std::string(kBreak) + "to the categories you selected in the 'Map To' list." +
      std::string(kCr) + "Recipe assignments in '" + source + "' will be unaffected." +
      std::string(kBreak) + "Continue?";
  // Only an explicit yes confirms. Any other answer cancels the mapping.
  return ui.AskYesNo(question) == Answer::kYes;
}

bool ValidCategory(const CookbookState& book, int k) {
  // Here k is bounded by the record length as well as the name count, because MapCategory writes
  // flags[k-1] directly.
  return k >= 1 && k <= static_cast<int>(std::min<std::size_t>(book.categoryNames.size(),
                                                               kCategoryRecordLength));
}

}  // namespace

std::optional<int> MapSource(const CategoryEditor& editor, const std::vector<std::size_t>& selected,
                             Ui& ui, const std::function<bool()>& save) {
  if (editor.changed()) {
    const Answer answer =
        ui.AskYesNo("Category list has changed.  You must save changes before mapping." +
                    std::string(kBreak) + "Save now?");
    // A declined save or a failed save both end the command without mapping.
    if (answer != Answer::kYes || !save()) return std::nullopt;
  }
  // Only the first selected entry is used as the source.
  if (selected.empty() || selected.front() >= editor.entries().size()) {
    ui.Message("You must select at least one category to map.");
    return std::nullopt;
  }
  // A saved list is the cookbook's list, entry for category.
  return static_cast<int>(selected.front()) + 1;
}

std::vector<int> MapTargets(const CookbookState& book, int source) {
  std::vector<int> targets;
  for (int k = 1; k <= static_cast<int>(book.categoryNames.size()); ++k)
    if (k != source) targets.push_back(k);
  return targets;
}

std::optional<int> MapCategory(CookbookState& book, int source, const std::vector<int>& targets,
                               Ui& ui) {
  if (!ValidCategory(book, source)) return std::nullopt;
  std::vector<int> chosen;
  std::copy_if(targets.begin(), targets.end(), std::back_inserter(chosen),
               [&](int k) { return k != source && ValidCategory(book, k); });
  if (chosen.empty()) {
    ui.Message("No category selected to map to.");
    return std::nullopt;
  }
  if (!Confirmed(book.categoryNames[static_cast<std::size_t>(source - 1)], ui)) return std::nullopt;
  // Only recipes that have a flag row are scanned: the smaller of NumRecipe and the table size.
  const int total = std::min(book.NumRecipe, static_cast<int>(book.tables.categoryFlags.size()));
  std::unique_ptr<Progress> progress;
  if (total > kProgressAbove) progress = ui.StartProgress("Mapping Categories", "", false);
  int mapped = 0;
  for (int J = 1; J <= total; ++J) {
    // With 500 recipes, the status changes at J = 20, 40 and so on up to 500, and the percent is
    // 100 * J / 500.
    if (progress && J % kProgressStep == 0) {
      progress->SetStatus("# mapped= " + std::to_string(J) + "/" + std::to_string(total));
      progress->SetPercent(100 * J / total);
    }
    std::string& flags = book.tables.categoryFlags[static_cast<std::size_t>(J - 1)];
    // Recipes outside the source are untouched, and targets that are already set simply stay '1'.
    if (!InCategory(flags, source)) continue;
    for (const int k : chosen) flags[static_cast<std::size_t>(k - 1)] = '1';
    // mapped counts every source recipe, including ones that were already in all the targets.
    ++mapped;
  }
  return mapped;
}

}  // namespace mj
