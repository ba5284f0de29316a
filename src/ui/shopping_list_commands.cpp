// Opens the shopping-list editor from the main window's menus and toolbar.
#include "ui/frm_qkmdi.h"
#include "ui/shopping_commands.h"

namespace mj {

void WireShoppingListCommands(frmQKMDI& /*main*/) {}

}  // namespace mj
