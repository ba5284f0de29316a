// The main window's part in automatic categorising. The keyword window has
// no menu item or toolbar button of its own: the assignment window opens it
// ("&Keywords...") beside the "&Go" command that uses the keywords, so there
// is nothing for the main window to wire.
#include "ui/category_commands.h"
#include "ui/frm_qkmdi.h"

namespace mj {

void WireAutoKeywordCommands(frmQKMDI& /*main*/) {}

}  // namespace mj
