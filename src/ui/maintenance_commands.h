#pragma once
// The main window's commands on whole cookbooks (Save As, Rename, Annotate,
// Delete), wired here.
class frmQKMDI;

namespace mj {

void WireMaintenanceCommands(frmQKMDI& main);

}  // namespace mj
