#pragma once
// Collecting the selected lines of a recipe list before a command acts on
// them, with the 1000-line limit and the confirmation of a delete.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui.h"

namespace mj {

struct AppState;

// The window's status text while a command works ("Tagging...", "Deleting...");
// called with "" when it is done. May be empty.
using StatusFn = std::function<void(const std::string&)>;

struct Selection {
  std::vector<std::string> lines;  // at most 1000, in list order
  // kYes when there is something to act on and, for "delete", the user agreed.
  Answer reply = Answer::kNo;
  bool Go() const { return reply == Answer::kYes; }
};

// `SelectedToTemp`: takes the selected lines of a list (in list order; the
// window passes only the selected ones). Beyond 1000 lines it warns once and
// keeps the first 1000. With nothing selected it tells so by action word
// ("map to", "file(s)", "" or a verb such as "print"). The action "delete"
// asks the user (title "Confirm").
Selection SelectedToTemp(std::string_view action, const std::vector<std::string>& selectedLines,
                         Ui& ui);

// The recipe list's delete command: collects the selection with its
// confirmation, takes every line's recipe number, sorts them and deletes the
// recipes from the open cookbook. A line without a recipe number stops the
// command with its message. True when recipes were deleted; the window then
// shows its range again (RecipeListView::Refresh).
bool DeleteSelectedRecipes(AppState& state, const std::vector<std::string>& selectedLines, Ui& ui,
                           const StatusFn& status = {});

}  // namespace mj
