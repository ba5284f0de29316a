// Opens the shopping-list editor and the view of the current shopping list
// from the main window's menus and toolbar.
#include "ui/frm_edit_shop.h"
#include "ui/frm_qkmdi.h"
#include "ui/frm_view_shop_list.h"
#include "ui/shopping_commands.h"
#include "ui/show_one.h"

namespace mj {
namespace {

// One window of the kind: an open one comes to the front, else a new one opens.
template <typename Window>
void ShowOne(frmQKMDI& main) {
  if (!RaiseOpen<Window>(main)) main.openChild(new Window(main.context(), &main.printEngine()));
}

}  // namespace

void WireShoppingListCommands(frmQKMDI& main) {
  main.setCommand("mnuShoppingList", [&main] { ShowOne<frmEditShop>(main); });
  main.setCommand("mnuViewShopList", [&main] { ShowOne<frmViewShopList>(main); });
}

}  // namespace mj
