#pragma once
// What a saved recipe offers the price list: its ingredient lines as
// (ingredient, unit) rows.
#include <string>
#include <vector>

#include "shop/shopping_item.h"
#include "store/recipe.h"

namespace mj {

struct AppState;
class Ui;

// The trimmed ingredient and unit of every line that names a food: section
// headings, blank ingredients and lines whose texts hold a double quote are
// left out.
std::vector<ShoppingItem> PriceCandidates(const std::vector<IngredientLine>& lines);

// The recipe save's price-list step: adds the lines' new items to the
// current price list. A missing price list skips the step silently; false
// after the message when the list could not be updated.
bool AddRecipeItemsToPriceList(const AppState& state, const std::vector<IngredientLine>& lines,
                               Ui& ui);

}  // namespace mj
