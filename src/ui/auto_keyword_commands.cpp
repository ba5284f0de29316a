// Opens the keyword window of automatic categorising from the main window's menus and toolbar.
#include "ui/category_commands.h"
#include "ui/frm_qkmdi.h"

namespace mj {

void WireAutoKeywordCommands(frmQKMDI& /*main*/) {}

}  // namespace mj
