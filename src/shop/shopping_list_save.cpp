/*
 * Saves the editor's list in a fixed order, reporting each step through the status callback. The
 * list file comes first. Only once that write succeeds is the changed flag cleared. Then, when
 * AddItems is "yes", the droplists that gained words are written and the price list is updated
 * from the rows.
 */
#include "shop/shopping_list_save.h"

#include "app/folders.h"
#include "app/settings.h"
#include "base/file_error.h"
#include "base/text.h"
#include "platform/ui.h"
#include "recipe/droplists.h"
#include "shop/shopping_list.h"
#include "shop/shopping_list_file.h"
#include "shop/startup_price_list.h"
#include "shop/update_price_list.h"

namespace mj {
namespace {

bool WriteListFile(const ShoppingList& list, Ui& ui) {
  try {
    // RowsToWrite drops blank-item rows and quotes every quantity.
    WriteShoppingListFile(list.path, RowsToWrite(list.rows));
    return true;
  } catch (const FileError& e) {
    ui.Message("EditShopSave: Error " + std::to_string(e.number()) + std::string(kBreak) +
               list.path);
    return false;
  }
}

// The droplist files of the words the list added, when it added any.
bool WriteGainedDroplists(ShoppingList& list, const ShoppingSaveContext& context, Ui& ui) {
  // The members are references to the list's own flags, so clearing `gain.gained` clears the
  // list's flag.
  const struct {
    bool& gained;
    DroplistKind kind;
  } gains[] = {{list.unitsGained, DroplistKind::kUnits},
               {list.miscItemsGained, DroplistKind::kMiscItems}};
  for (const auto& gain : gains) {
    if (!gain.gained) continue;
    // Units are written before misc items. A failure returns at once, leaving the failed flag and
    // any later one set for the next save, while earlier ones are already cleared.
    if (!SaveDroplist(context.folders, gain.kind, context.droplists.Of(gain.kind), ui))
      return false;
    gain.gained = false;
  }
  return true;
}

}  // namespace

bool SaveShoppingList(ShoppingList& list, const ShoppingSaveContext& context, Ui& ui) {
  // An unchanged list writes nothing, not even droplists with gained words.
  if (!list.changed) return true;
  context.status("Saving changes...");
  if (!WriteListFile(list, ui)) return false;
  list.changed = false;
  if (!context.settings.IsYes("AddItems")) return true;

  context.status("Adding to droplists...");
  bool done = WriteGainedDroplists(list, context, ui);
  context.status(context.settings.IsYes("EnableCost") ? "Adding to price/aisle list..."
                                                      : "Adding to aisle list...");
  // `&=` lets the price list update run even after a droplist failure; the result is false if
  // either step failed.
  done &= UpdatePriceList(DefaultPriceListPath(context.settings, context.folders),
                          context.folders.user, list.rows, ui);
  return done;
}

bool WriteEntryDroplists(const Folders& folders, const Droplists& droplists, Ui& ui) {
  // `&&` skips the units file when the misc-items file could not be written.
  return SaveDroplist(folders, DroplistKind::kMiscItems, droplists.miscItems, ui) &&
         SaveDroplist(folders, DroplistKind::kUnits, droplists.units, ui);
}

}  // namespace mj
