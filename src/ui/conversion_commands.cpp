// Opens the unit-conversion editor from the main window's menus and toolbar.
#include "ui/frm_qkmdi.h"
#include "ui/shopping_commands.h"

namespace mj {

void WireConversionCommands(frmQKMDI& /*main*/) {}

}  // namespace mj
