/*
 * Adds price-grid rows for ingredients found in the open cookbook's recipes. After a confirmation,
 * UpdatePricesFromRecipes reads each recipe through RecipeReader and appends a row for every
 * trimmed ingredient not yet named. It reports progress through a Progress window and the
 * rowsAdded callback. SortGrid then orders all rows by a tab-joined key. The returned RecipeUpdate
 * gives the rows added and whether every recipe was read.
 */
#include "shop/price_recipe_update.h"

#include <algorithm>
#include <unordered_set>

#include "app/app_state.h"
#include "base/text.h"
#include "platform/ui.h"
#include "shop/price_item_text.h"
#include "store/recipe_reader.h"

namespace mj {
namespace {

// The tab separates the fields and sorts below printable characters, so "Milk" sorts before "Milk
// powder".
std::string RowKey(const PriceGridRow& row) {
  std::string key = row.item + "\t" + row.unit;
  for (const std::string& cell : row.cells) key += "\t" + cell;
  return key;
}

}  // namespace

void SortGrid(PriceGrid& grid) {
  // Stable, so rows with identical keys keep their previous order; the keys are rebuilt on each
  // comparison.
  std::stable_sort(
      grid.rows.begin(), grid.rows.end(),
      [](const PriceGridRow& a, const PriceGridRow& b) { return RowKey(a) < RowKey(b); });
}

std::optional<RecipeUpdate> UpdatePricesFromRecipes(
    AppState& state, PriceGrid& grid, Ui& ui, const std::function<void(std::size_t)>& rowsAdded) {
  if (ui.AskYesNo("This will check every recipe for ingredients that do not exist in your "
                  "price/aisle list, and it will update the list if new items are found.  This "
                  "process can be lengthy.  Are you prepared to wait?") != Answer::kYes)
    return std::nullopt;
  const std::size_t before = grid.rows.size();
  RecipeUpdate update;
  const int count = state.cookbook.NumRecipe;
  // The reader is opened only when there are recipes. A failed open marks the update incomplete,
  // but the grid is still sorted and a result is returned.
  const auto reader = count > 0 ? RecipeReader::Open(state.cookbook.paths.qkf, ui) : nullptr;
  if (count > 0 && reader == nullptr) update.complete = false;
  if (reader != nullptr) {
    // Only used to call NewItem with the grid's store list.
    const PriceList shape{grid.stores, {}};
    std::unordered_set<std::string> named;
    // Trimmed names only; a known name in another unit is still treated as present.
    for (const PriceGridRow& row : grid.rows) named.insert(Trim(row.item));
    std::unique_ptr<Progress> progress =
        ui.StartProgress("Updating Price/Aisle List", "One moment please...", true);
    for (int n = 1; n <= count; ++n) {
      // The progress window is closed before the message is shown.
      if (progress->InterruptRequested()) {
        progress.reset();
        ui.Message("Updating interrupted!");
        update.complete = false;
        break;
      }
      progress->SetStatus("Updating using #" + std::to_string(n) + "/" + std::to_string(count) +
                          " recipes");
      // Integer percent: recipe 1 of 3 gives 33.
      progress->SetPercent(100 * n / count);
      Recipe recipe;
      if (!reader->ReadaRecipe(state, n, Rtx::kRT, recipe, ui)) {
        update.complete = false;
        continue;
      }
      std::vector<std::string> found;
      for (const IngredientLine& line : recipe.ingredients) {
        std::string item = Trim(line.ingredient), unit = Trim(line.unit);
        // The check uses names from before this recipe, since `found` is merged in afterward, so
        // an ingredient repeated within one recipe adds two rows.
        if (item.empty() || line.IsSectionHeading() || named.count(item) > 0) continue;
        if (!CheckPriceItemText(item, ui) || !CheckPriceItemText(unit, ui)) continue;
        grid.rows.push_back(GridRowFromItem(shape.NewItem(item, unit), grid.mode));
        found.push_back(std::move(item));
      }
      named.insert(found.begin(), found.end());
      if (!found.empty()) rowsAdded(grid.rows.size());
    }
  }
  SortGrid(grid);
  // Sorting does not change the row count, so the size difference is the number of rows appended.
  update.added = static_cast<int>(grid.rows.size() - before);
  return update;
}

}  // namespace mj
