#pragma once
// What the price editor ("Edit Prices", mode "P") and the aisle editor
// ("Edit Aisles", mode "A") do with their table and their file; the windows
// hold the controls only.
#include <functional>
#include <optional>
#include <string>

#include "shop/price_grid.h"
#include "shop/price_recipe_update.h"

namespace mj {

struct AppState;
class Ui;

class PriceEditor {
 public:
  PriceEditor(AppState& state, PriceMode mode);

  PriceMode mode() const { return grid_.mode; }
  const PriceGrid& grid() const { return grid_; }
  const std::string& path() const;
  bool changed() const { return changed_; }
  // "Edit Prices in:  PRICE.LST", "New Price List".
  std::string Title() const;
  std::string CountText() const { return ItemCountText(grid_.rows.size()); }

  // Loads the current price list; false after the warning when it is
  // missing, empty or unreadable (the table is then empty).
  bool Load(Ui& ui);
  // The add rules; gives the new row, or nullopt after the message.
  std::optional<std::size_t> Add(const std::string& ingredient, const std::string& miscItem,
                                 const std::string& unit, Ui& ui);
  void DeleteRow(std::size_t row);
  // Column 0 is the item, 1 the unit, 2 on the stores.
  void SetCell(std::size_t row, std::size_t column, const std::string& text);
  // "&Update Using Recipes"; nullopt when the user said No.
  std::optional<RecipeUpdate> UpdateFromRecipes(Ui& ui,
                                                const std::function<void(std::size_t)>& rowsAdded);
  // "Add to &Shopping List": the row's item and unit with quantity 1.
  bool AddToShoppingList(std::size_t row, Ui& ui) const;

  // Save: only when changed; with no path, Save As. False when not saved.
  bool Save(Ui& ui);
  bool SaveAs(Ui& ui);
  // Open (after "Save changes?"), New (after it), Delete a ".pls", Merge.
  bool OpenOther(Ui& ui);
  bool New(Ui& ui);
  bool DeletePriceListFile(Ui& ui);
  bool Merge(Ui& ui);
  // "Save changes?" when changed: false when the user cancelled or the save failed.
  bool MayDiscard(Ui& ui);

 private:
  std::string WarningTab() const;
  bool Write(Ui& ui);
  bool LoadFrom(const std::string& path, Ui& ui);

  AppState& state_;
  PriceGrid grid_;
  bool changed_ = false;
};

}  // namespace mj
