#pragma once
// How the droplists grow from recipes: "&Update Using Recipes" gathers the
// words of the open cookbook into an editor's list, and saving a recipe adds
// its new ingredients, units and preparations (when AddItems is "yes").
#include <functional>
#include <string>
#include <vector>

#include "recipe/droplists.h"
#include "store/recipe.h"

namespace mj {

struct AppState;
struct Folders;
class Shell;
class Ui;

// Adds to `list` every ingredient, unit or preparation (by `kind`) of the
// open cookbook's recipes, in recipe order, that the list lacks when both
// are trimmed. Ingredients come with their lines' links. A progress window
// shows the work; `countChanged` hears the list's count after each recipe.
// False when the work stopped short (interrupted, the list full, the
// cookbook unreadable), after the message; what was added stays.
bool UpdateDroplistFromRecipes(AppState& state, DroplistKind kind, Droplist& list, Ui& ui,
                               const std::function<void(int count)>& countChanged);

struct NewListItems {
  bool written = true;            // false after the message: a file could not be written
  bool ingredientsAdded = false;  // the price list step follows
};

// The save step, run when AddItems is "yes", that adds a saved recipe's new
// ingredients, units and preparations to the droplists in memory and
// rewrites the files of those that changed. A line that is a section
// heading, or whose texts hold a double quote, adds nothing. An ingredient
// already listed takes the line's nutrition link when the line is linked.
// `status` shows the step's texts.
NewListItems AddNewListItems(const std::vector<IngredientLine>& lines, Droplists& lists,
                             const Folders& folders, Ui& ui, Shell& shell,
                             const std::function<void(const std::string&)>& status);

}  // namespace mj
