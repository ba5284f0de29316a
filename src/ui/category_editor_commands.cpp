// Opens the category editor from the main window's menus and toolbar.
#include "ui/category_commands.h"
#include "ui/frm_qkmdi.h"

namespace mj {

void WireCategoryEditorCommands(frmQKMDI& /*main*/) {}

}  // namespace mj
