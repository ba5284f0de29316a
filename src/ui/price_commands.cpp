// Opens the price, aisle and store windows from the main window's menus and toolbar.
#include "ui/frm_qkmdi.h"
#include "ui/shopping_commands.h"

namespace mj {

void WirePriceCommands(frmQKMDI& /*main*/) {}

}  // namespace mj
