// Opens the commands on whole cookbooks from the main window's File menu.
#include "ui/maintenance_commands.h"

#include "store/cookbook_maintenance_commands.h"
#include "ui/frm_qkmdi.h"

namespace mj {

void WireMaintenanceCommands(frmQKMDI& main) {
  Context& ctx = main.context();
  main.setCommand(QStringLiteral("mnuFileSaveCookAs"), [&ctx] { SaveCookbookAsCommand(ctx); });
  main.setCommand(QStringLiteral("mnuFileRenameCook"), [&ctx] { RenameCookbookCommand(ctx); });
  main.setCommand(QStringLiteral("mnuFileAnnotateCook"), [&ctx] { AnnotateCookbookCommand(ctx); });
  main.setCommand(QStringLiteral("mnuFileDeleteCook"), [&ctx] { DeleteCookbooksCommand(ctx); });
}

}  // namespace mj
