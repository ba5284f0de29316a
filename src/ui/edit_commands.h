#pragma once
// The Edit menu's clipboard commands on the active control of the active
// window.
class QWidget;

namespace mj {

struct EditCommands {
  bool cut = false;
  bool copy = true;
  bool paste = false;
};

// Which of Cut, Copy and Paste apply to the control (null: no control).
EditCommands EditCommandsFor(const QWidget* control);

// Copy: the selected text, the picture, the current cell, or every selected
// line of a list, each preceded by CR LF.
void CopyFromControl(const QWidget* control);
// Cut: Copy, then the selection, picture, current line or cell is emptied.
void CutFromControl(QWidget* control);
// Paste; false when the control takes no paste.
bool PasteIntoControl(QWidget* control);

}  // namespace mj
