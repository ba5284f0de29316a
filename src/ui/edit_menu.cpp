/*
 * Builds an Edit menu whose three items apply the clipboard commands to whichever control of the
 * window holds the focus when the item is triggered.
 */
#include "ui/edit_menu.h"

#include <QMenuBar>

#include "ui/edit_commands.h"

namespace mj {

QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

QMenu* AddEditMenu(QMenuBar* bar, QWidget* window) {
  QMenu* edit = bar->addMenu("&Edit");
  edit->setObjectName("mnuEdit");
  // The window is the context of each connection, so the items stop acting once the window is
  // destroyed.
  QObject::connect(AddMenuItem(edit, "mnuEditCut", "&Cut"), &QAction::triggered, window,
                   [window] { CutFromControl(window->focusWidget()); });
  QObject::connect(AddMenuItem(edit, "mnuEditCopy", "&Copy"), &QAction::triggered, window,
                   [window] { CopyFromControl(window->focusWidget()); });
  QObject::connect(AddMenuItem(edit, "mnuEditPaste", "&Paste"), &QAction::triggered, window,
                   [window] { PasteIntoControl(window->focusWidget()); });
  return edit;
}

}  // namespace mj
