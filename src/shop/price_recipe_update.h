#pragma once
// "Update Using Recipes" of the price editor: every ingredient of the open
// cookbook that the table lacks becomes a row.
#include <functional>

#include "shop/price_grid.h"

namespace mj {

struct AppState;
class Ui;

// Sorts the table's rows by name, unit and cells, by character code.
void SortGrid(PriceGrid& grid);

// After its question, reads every recipe of the open cookbook and appends
// each ingredient (trimmed, with its trimmed unit) that no row present before
// that recipe names, the unit not compared. Ingredients with an illegal
// character (after the message) and section headings are skipped.
// `rowsAdded` hears the row count after each recipe; the table is re-sorted
// at the end. Gives nullopt when the user said No; an interrupt keeps what
// was added ("Updating interrupted!").
struct RecipeUpdate {
  int added = 0;
  bool complete = true;  // false when interrupted or a recipe could not be read
};
std::optional<RecipeUpdate> UpdatePricesFromRecipes(
    AppState& state, PriceGrid& grid, Ui& ui, const std::function<void(std::size_t)>& rowsAdded);

}  // namespace mj
