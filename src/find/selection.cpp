/*
 * Turns the selected list lines into a Selection capped at kListWindowSize lines, and for the
 * delete command into sorted recipe numbers passed to DeleteRecipes. SelectedToTemp warns about
 * and drops the excess, reports an empty selection with wording chosen by the action word, and
 * asks for confirmation only for "delete". DeleteSelectedRecipes goes on only when Go() holds and
 * parses each line with RecipeNumberOf. Its optional status callback is cleared on each return
 * that follows the first status text.
 */
#include "find/selection.h"

#include <algorithm>

#include "app/app_state.h"
#include "base/text.h"
#include "find/recipe_line.h"
#include "store/limits.h"
#include "store/recipe_delete.h"

namespace mj {
namespace {

// "map to" and "file(s)" get their own wording and an empty action a generic one. Any other word
// is inserted, as in "No recipe(s) selected to print."
std::string NothingSelectedText(std::string_view action) {
  if (action == "map to") return "No category selected to map to.";
  if (action == "file(s)") return "No file(s) selected to file(s).";
  if (action.empty()) return "No recipe(s) selected.";
  return "No recipe(s) selected to " + std::string(action) + ".";
}

std::string DeleteQuestion(std::size_t n) {
  // One recipe reads "Delete it now?", any other count "Delete them now?".
  return "You have " + std::to_string(n) + " recipe(s) selected.  Delete " +
         (n == 1 ? "it" : "them") + " now?";
}

}  // namespace

Selection SelectedToTemp(std::string_view action, const std::vector<std::string>& selectedLines,
                         Ui& ui) {
  Selection selection;
  const auto limit = static_cast<std::size_t>(kListWindowSize);
  // The warning is shown once, and the command goes on with the first 1000 lines.
  if (selectedLines.size() > limit)
    ui.Message("More than 1000 recipes (max.) selected.  Continuing...");
  selection.lines.assign(selectedLines.begin(),
                         selectedLines.begin() + std::min(selectedLines.size(), limit));
  // An empty selection keeps reply at kNo, so Go() is false and no question is asked.
  if (selection.lines.empty()) {
    ui.Message(NothingSelectedText(action));
    return selection;
  }
  // Only "delete" asks. Every other action proceeds as if the user said yes.
  selection.reply = action == "delete" ? ui.AskYesNo(DeleteQuestion(selection.lines.size()),
                                                     Answer::kYes, Icon::kQuestion, "Confirm")
                                       : Answer::kYes;
  return selection;
}

bool DeleteSelectedRecipes(AppState& state, const std::vector<std::string>& selectedLines, Ui& ui,
                           const StatusFn& status) {
  const Selection selection = SelectedToTemp("delete", selectedLines, ui);
  if (!selection.Go()) return false;
  if (status) status("Sorting...");
  std::vector<int> numbers;
  for (const std::string& line : selection.lines) {
    const std::optional<int> J = RecipeNumberOf(line);
    if (!J) {
      const std::size_t at = line.find(kRecipeNumberSeparator);
      // P is only shown in the message: one past the separator's start, or 0 when the line has
      // none.
      const std::size_t P = at == std::string::npos ? 0 : at + 1;
      ui.Message("Error in cmdEditDishSelectDelete_Click... could not find Tab4 in recipe: " +
                 std::string(kBreak) + line + std::string(kBreak) + " P=" + std::to_string(P));
      if (status) status("");
      return false;
    }
    numbers.push_back(*J);
  }
  // Sorted ascending before deleting. Duplicate numbers are kept.
  std::sort(numbers.begin(), numbers.end());
  if (status) status("Deleting...");
  const bool deleted = DeleteRecipes(state, numbers, ui);
  if (status) status("");
  return deleted;
}

}  // namespace mj
