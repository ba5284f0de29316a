#pragma once
// The "&Edit" menu of an editing window: Cut, Copy and Paste on the control
// that has the focus.
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace mj {

// A menu item tests find by its name.
QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption);

// Adds "&Edit" ("mnuEdit") with "&Cut", "&Copy" and "&Paste" to the bar.
QMenu* AddEditMenu(QMenuBar* bar, QWidget* window);

}  // namespace mj
