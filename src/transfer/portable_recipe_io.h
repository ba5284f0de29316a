#pragma once
// Loading a recipe of the open or the second cookbook whole: the recipe, its
// directions and the names of its categories, titled by its index entry.
#include "store/recipe_reader.h"
#include "transfer/portable_recipe.h"

namespace mj {

struct AppState;
class Ui;

// Recipe J of the chosen cookbook (kRT the open one, kRT2 the second). The
// title is the index entry's name, as the recipe list shows it. False after
// the message when J is out of range or the recipe cannot be read whole.
bool LoadPortableRecipe(AppState& state, Rtx which, int J, PortableRecipe& out, Ui& ui);

// The same through a record file already open, for runs over many recipes.
bool LoadPortableRecipe(const RecipeReader& reader, AppState& state, Rtx which, int J,
                        PortableRecipe& out, Ui& ui);

}  // namespace mj
