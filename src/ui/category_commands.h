#pragma once
// The main window's category commands: the category editor and the keyword
// window are opened from the menu items and toolbar buttons wired here.
class frmQKMDI;

namespace mj {

void WireCategoryEditorCommands(frmQKMDI& main);
void WireAutoKeywordCommands(frmQKMDI& main);

}  // namespace mj
