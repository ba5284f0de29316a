/*
 * Saves the editor session into the cookbook. SaveFromEditor runs the user-facing checks in order
 * and calls SaveRecipe only for a changed recipe. SaveRecipe builds a Recipe from the session,
 * settles the directions through DirectionsToWrite, stores it with StoreEditedRecipe and then
 * updates the session. `location` records the step reached so a FileError message can name it.
 * Progress texts go through the optional SaveStatus callback and are cleared on every exit path.
 */
#include "recipe/editor_save.h"

#include "app/app_state.h"
#include "app/context.h"
#include "base/file_error.h"
#include "base/text.h"
#include "platform/ui.h"
#include "recipe/droplist_growth.h"
#include "recipe/field_limits.h"
#include "recipe/ingredient_list_line.h"
#include "recipe/recipe_names.h"
#include "shop/recipe_price_items.h"
#include "store/limits.h"
#include "store/recipe_reader.h"
#include "store/recipe_tables_io.h"
#include "store/recipe_writer.h"

namespace mj {
namespace {

void Show(const SaveStatus& status, const std::string& text) {
  // A default-constructed SaveStatus is empty, and the progress texts are then skipped.
  if (status) status(text);
}

// The session's directions as they are to be written, or nullopt when the
// directions window's text is refused (after the message): the save stops
// rather than write the recipe without the user's new directions.
std::optional<DirectionLines> DirectionsToWrite(AppState& state, EditorSession& s,
                                                std::string& location, Ui& ui) {
  // Without stored directions the file copy is still current: a new recipe writes its session
  // lines, and an existing one re-reads its lines from the cookbook.
  if (!s.directionsStored) {
    if (!s.existing) {
      location = "2c";
      // An empty direction list is written as a single blank line.
      return s.directions.empty() ? DirectionLines{" "} : s.directions;
    }
    DirectionLines stored;
    ReadDirections(state, state.cookbook.paths.qkf, s.J, Rtx::kRT, stored, ui);
    return stored;
  }
  location = "2d";
  // Text still open in the directions window is stored first; if it is refused, the whole save
  // stops.
  if (s.directionsTextChanged && !s.StoreDirections(s.directionsText, ui)) return std::nullopt;
  return s.directions;
}

bool AskYield(EditorSession& s, Ui& ui) {
  const std::string yield = Trim(s.yield);
  // A blank yield, or one that already has a space (such as "6 servings"), is not asked about.
  if (yield.empty() || Contains(yield, " ")) return false;
  if (ui.AskYesNo(YieldQuestion(yield)) == Answer::kYes) {
    // The unit is added only on Yes; No leaves the bare number to be saved as it is.
    s.yield = yield + " servings";
    s.changed = true;
  }
  return true;
}

// False when a rescaled recipe may not be saved now.
bool MaySaveRescaled(const EditorSession& s, const Settings& settings, Ui& ui) {
  if (!s.scaled) return true;
  // The "SaveRecipe" setting allows the save but still asks each time.
  if (settings.IsYes("SaveRescaled")) {
    return ui.AskYesNo(
               "Recipe has been resized. Saving the recipe will keep the resized quantities." +
               std::string(kBreak) + "Continue with Save?") == Answer::kYes;
  }
  ui.Message("You cannot save a rescaled recipe." + std::string(kBreak) +
             "See Tools... Options... Import/Export tab... [allow scaled recipe to be saved]" +
             std::string(kCr) +
             "if you really want to save scaled recipes to replace the original.");
  return false;
}

}  // namespace

std::string YieldQuestion(const std::string& yield) {
  const std::string b(kBreak);
  return "Yield must include a quantity AND unit (e.g., '6 servings')." + std::string(kCr) +
         "Yield will be changed from:" + b + yield + b + "to:" + b + yield + " servings" + b +
         "Continue?";
}

NutritionLink LinkFromListText(const std::string& linkText, const std::string& ingredient, Ui& ui) {
  if (Trim(linkText).empty()) {
    ui.Message("Nutrition link not found for ingredient:" + std::string(kBreak) + ingredient +
               std::string(kBreak) + "Resetting to unlinked.");
    return {};
  }
  return NutritionLink::FromText(linkText);
}

Recipe RecipeFromEditor(EditorSession& s, int categoryCount, Ui& ui) {
  Recipe r;
  // Texts are trimmed before cutting, so leading blanks do not use up the field width.
  r.title = CutTo(Trim(s.name), kTitleWidth);
  r.contributor = CutTo(Trim(s.contributor), kContributorWidth);
  // The trimmed yield and preparation time are written back so the session shows what is stored.
  s.yield = Trim(s.yield);
  r.yield = CutTo(s.yield, kYieldWidth);
  s.prepTime = Trim(s.prepTime);
  r.prepTime = CutTo(s.prepTime, kPrepTimeWidth);
  r.categoryCount = static_cast<std::int16_t>(categoryCount);
  for (const ListedIngredient& listed : s.lines) {
    const IngredientFields f = ReadIngredientListLine(listed.text);
    r.ingredients.push_back({f.quantity, f.unit, f.ingredient, f.preparation,
                             LinkFromListText(listed.link, f.ingredient, ui)});
  }
  return r;
}

bool SaveRecipe(Context& ctx, EditorSession& s, const SaveStatus& status) {
  AppState& state = ctx.state;
  // The location moves on at each step ("2a" to "2e"), so the catch below reports the last step
  // reached.
  std::string location = "2a";
  try {
    Show(status, "Preparing recipe...");
    const int categoryCount = static_cast<int>(state.cookbook.categoryNames.size());
    location = "2b";
    Recipe recipe = RecipeFromEditor(s, categoryCount, ctx.ui);
    const std::optional<DirectionLines> lines = DirectionsToWrite(state, s, location, ctx.ui);
    if (!lines) {
      Show(status, "");
      return false;
    }
    location = "2e";
    Show(status, "Writing recipe to file...");
    // A save that fails leaves the old version where it was: the next try
    // replaces it again.
    const std::optional<int> stored =
        StoreEditedRecipe(state, s.existing ? s.J : 0, recipe, *lines, ctx.ui, s.newCategoryFlags);
    Show(status, "");
    if (!stored) return false;
    // After a store, the session describes the stored recipe. It takes the number returned by the
    // store, and its directions are now the file's. The pending category flags are spent.
    s.J = *stored;
    s.existing = true;
    s.directions = *lines;
    s.directionsStored = false;
    s.newCategoryFlags.reset();
    s.changed = false;
    // New items go to the droplists only after a successful store, using the ingredients as
    // written; the price or aisle list follows only when ingredients were added.
    if (state.settings.IsYes("AddItems")) {
      const NewListItems added =
          AddNewListItems(recipe.ingredients, state.droplists, state.folders, ctx.ui, ctx.shell,
                          [&](const std::string& text) { Show(status, text); });
      if (added.ingredientsAdded) {
        Show(status, state.settings.IsYes("EnableCost") ? "Adding new items to price/aisle list..."
                                                        : "Adding new items to aisle list...");
        AddRecipeItemsToPriceList(state, recipe.ingredients, ctx.ui);
      }
      Show(status, "");
    }
    return true;
  } catch (const FileError& e) {
    Show(status, "");
    ctx.ui.Message("SaveRecipe: VB Error " + std::to_string(e.number()) + " at Location " +
                   location);
    return false;
  }
}

SaveResult SaveFromEditor(Context& ctx, EditorSession& s, const SaveStatus& status) {
  Ui& ui = ctx.ui;
  // The checks run in this order, and the first one that fails stops the save. The yield
  // question's answer never stops it.
  if (Trim(s.name).empty()) {
    ui.Message("You must enter a recipe name.");
    return SaveResult::kStopped;
  }
  AskYield(s, ui);
  if (!MaySaveRescaled(s, ctx.state.settings, ui)) return SaveResult::kStopped;
  // A renamed recipe may not take another recipe's name either: names are
  // what the recipe lists and the transfers find recipes by.
  if (RecipeNameInUse(ctx.state.cookbook, CutTo(Trim(s.name), kTitleWidth), s.existing ? s.J : 0)) {
    ui.Message("Recipe name is already in use.");
    return SaveResult::kStopped;
  }
  // kUnchanged is given only after every check has passed, so an unchanged recipe with a clashing
  // name still reports the clash.
  if (!s.changed) return SaveResult::kUnchanged;
  // Only a new recipe adds to the count; an existing one replaces itself.
  if (!s.existing && ctx.state.cookbook.NumRecipe + 1 > kMaxRecipes) {
    ui.Message("Adding another recipe would exceed the maximum number allowable (" +
               std::to_string(kMaxRecipes) + ") per cookbook.  Please use multiple cookbooks.");
    return SaveResult::kStopped;
  }
  if (!SaveRecipe(ctx, s, status)) return SaveResult::kStopped;
  s.saved = true;
  // The stored recipe is the scaled one now: later saves need no consent.
  s.scaled = false;
  s.scaleFactor = 1;
  // The entry boxes go back to a new ingredient after a save.
  s.ClearEntry();
  return SaveResult::kSaved;
}

}  // namespace mj
