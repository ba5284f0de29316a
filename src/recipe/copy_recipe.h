#pragma once
// "Copy a Recipe" (`frmCopyDish`): a recipe appended again under a new name.
#include <optional>
#include <string>

namespace mj {

struct AppState;
class Ui;

// Copies recipe J as a new last recipe named `newName` (trimmed, cut to the
// name's 60 characters) with J's categories and picture entry; the copy is
// tagged when the recipe list shows tagged recipes. Gives the copy's number;
// nullopt after "Recipe name not entered.", "That recipe name already
// exists.  Enter another." or a store failure's message.
std::optional<int> CopyRecipe(AppState& state, int J, const std::string& newName,
                              bool listShowsTagged, Ui& ui);

}  // namespace mj
