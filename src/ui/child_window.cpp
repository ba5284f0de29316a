/*
 * Closes a child window through its main-window frame when it has one, else directly.
 */
#include "ui/child_window.h"

#include <QMdiSubWindow>

namespace mj {

void CloseChildWindow(QWidget* window) {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
    frame->close();
  else
    window->close();
}

}  // namespace mj
