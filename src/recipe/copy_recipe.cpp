/*
 * Copies one recipe of the open cookbook as a new last recipe. The new name is checked first. The
 * recipe and its directions are then read, renamed and appended with the source recipe's extras,
 * the tag set by what the list shows and the search flag set to '0'.
 */
#include "recipe/copy_recipe.h"

#include "app/app_state.h"
#include "base/text.h"
#include "platform/ui.h"
#include "recipe/field_limits.h"
#include "recipe/recipe_names.h"
#include "store/recipe_reader.h"
#include "store/recipe_writer.h"

namespace mj {

std::optional<int> CopyRecipe(AppState& state, int J, const std::string& newName,
                              bool listShowsTagged, Ui& ui) {
  // Trimming before cutting keeps surrounding blanks from taking up the name's width.
  const std::string name = CutTo(Trim(newName), kTitleWidth);
  if (name.empty()) {
    ui.Message("Recipe name not entered.");
    return std::nullopt;
  }
  if (RecipeNameInUse(state.cookbook, name)) {
    ui.Message("That recipe name already exists.  Enter another.");
    return std::nullopt;
  }
  // The name is checked before J, so a bad name is reported even for a recipe number out of range.
  if (J < 1 || J > state.cookbook.NumRecipe) {
    ui.Message("Recipe not found in file.");
    return std::nullopt;
  }
  const std::string& path = state.cookbook.paths.qkf;
  Recipe recipe;
  DirectionLines lines;
  // A recipe that cannot be read whole is not copied: the copy would be
  // an empty or partial recipe under the new name.
  if (!ReadaRecipe(state, path, J, Rtx::kRT, recipe, ui) ||
      !ReadDirections(state, path, J, Rtx::kRT, lines, ui))
    return std::nullopt;
  recipe.title = name;
  RecipeExtras extras = ExtrasOf(state.cookbook.tables, J);
  extras.tag = listShowsTagged ? '1' : '0';
  extras.searchFlag = '0';
  if (!AppendRecipe(state, recipe, lines, ui, extras)) return std::nullopt;
  return state.cookbook.NumRecipe;
}

}  // namespace mj
