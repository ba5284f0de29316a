// Opens the shopping cost and by-aisle views from the main window's menus and toolbar.
#include "ui/frm_qkmdi.h"
#include "ui/shopping_commands.h"

namespace mj {

void WireCostCommands(frmQKMDI& /*main*/) {}

}  // namespace mj
