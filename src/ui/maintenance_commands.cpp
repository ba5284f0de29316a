// Opens the commands on whole cookbooks from the main window's File menu.
#include "ui/maintenance_commands.h"

#include "ui/frm_qkmdi.h"

namespace mj {

void WireMaintenanceCommands(frmQKMDI& /*main*/) {}

}  // namespace mj
