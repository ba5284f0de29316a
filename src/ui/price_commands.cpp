// Opens the price, aisle and store windows from the main window's menus and toolbar.
#include "ui/frm_edit_price.h"
#include "ui/frm_edit_stores.h"
#include "ui/frm_qkmdi.h"
#include "ui/frm_view_prices.h"
#include "ui/shopping_commands.h"
#include "ui/show_one.h"

namespace mj {
namespace {

// The open price and aisle editors read the list again after the store
// names changed.
void ReloadEditors(frmQKMDI& main) {
  for (frmEditPrice* editor : main.findChildren<frmEditPrice*>()) editor->reload();
}

// One window of each kind edits the price list; an open one comes to the front.
void OpenStores(frmQKMDI& main) {
  if (RaiseOpen<frmEditStores>(main)) return;
  main.openChild(new frmEditStores(main.context(), [&main] { ReloadEditors(main); }));
}

void OpenEditor(frmQKMDI& main, PriceMode mode) {
  if (RaiseOpen<frmEditPrice>(main,
                              [mode](const frmEditPrice& open) { return open.mode() == mode; }))
    return;
  main.openChild(
      new frmEditPrice(main.context(), mode, &main.printEngine(), [&main] { OpenStores(main); }));
}

void OpenView(frmQKMDI& main) {
  if (!RaiseOpen<frmViewPrices>(main)) main.openChild(new frmViewPrices(main.context()));
}

}  // namespace

void WirePriceCommands(frmQKMDI& main) {
  main.setCommand("mnuShoppingStores", [&main] { OpenStores(main); });
  main.setCommand("mnuShoppingAisles", [&main] { OpenEditor(main, PriceMode::kAisles); });
  main.setCommand("mnuShoppingPrices", [&main] { OpenEditor(main, PriceMode::kPrices); });
  main.setCommand("mnuViewPrices", [&main] { OpenView(main); });
}

}  // namespace mj
