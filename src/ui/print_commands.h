#pragma once
// The main window's print commands: File > Print... and the Print button
// open the print selection.
class frmQKMDI;

namespace mj {

void WirePrintSelectionCommands(frmQKMDI& main);

}  // namespace mj
