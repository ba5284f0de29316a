/*
 * Turns a recipe's ingredient lines into (ingredient, unit) candidates and passes them to
 * UpdatePriceList for the default price-list file. The step is skipped when that file does not
 * exist.
 */
#include "shop/recipe_price_items.h"

#include "app/app_state.h"
#include "base/paths.h"
#include "base/text.h"
#include "shop/startup_price_list.h"
#include "shop/update_price_list.h"

namespace mj {

std::vector<ShoppingItem> PriceCandidates(const std::vector<IngredientLine>& lines) {
  std::vector<ShoppingItem> rows;
  for (const IngredientLine& line : lines) {
    if (line.IsSectionHeading() || Trim(line.ingredient).empty()) continue;
    if (Contains(line.ingredient, "\"") || Contains(line.unit, "\"") ||
        Contains(line.preparation, "\""))
      continue;
    rows.push_back({Trim(line.ingredient), Trim(line.unit), "", false});
  }
  return rows;
}

bool AddRecipeItemsToPriceList(const AppState& state, const std::vector<IngredientLine>& lines,
                               Ui& ui) {
  const std::string path = DefaultPriceListPath(state.settings, state.folders);
  // A missing price list counts as success.
  if (!FileExists(path)) return true;
  return UpdatePriceList(path, state.folders.user, PriceCandidates(lines), ui);
}

}  // namespace mj
