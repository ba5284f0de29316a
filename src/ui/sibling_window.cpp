/*
 * Puts a window into the same MDI area as the window that opens it, or shows it alone when that
 * window has no MDI frame; both paths set delete-on-close, so the window frees itself when closed.
 */
#include "ui/sibling_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace mj {

void OpenBeside(QWidget* from, QWidget* window) {
  auto* frame = qobject_cast<QMdiSubWindow*>(from->parentWidget());
  if (frame != nullptr && frame->mdiArea() != nullptr) {
    QMdiSubWindow* opened = frame->mdiArea()->addSubWindow(window);
    opened->setAttribute(Qt::WA_DeleteOnClose);
    opened->show();
    return;
  }
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
}

}  // namespace mj
