#include "ui/mdi_arrange.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace mj {
namespace {

QList<QMdiSubWindow*> Windows(const QMdiArea* area, bool minimised) {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder))
    if (window->isVisible() && window->isMinimized() == minimised) windows << window;
  return windows;
}

}  // namespace

void TileSubWindows(QMdiArea* area, Qt::Orientation orientation) {
  const QList<QMdiSubWindow*> windows = Windows(area, false);
  if (windows.isEmpty()) return;
  const QRect space = area->viewport()->rect();
  const int count = static_cast<int>(windows.size());
  for (int i = 0; i < count; ++i) {
    QMdiSubWindow* window = windows[i];
    if (window->isMaximized()) window->showNormal();
    if (orientation == Qt::Horizontal) {
      const int top = space.height() * i / count;
      const int bottom = space.height() * (i + 1) / count;
      window->setGeometry(0, top, space.width(), bottom - top);
    } else {
      const int left = space.width() * i / count;
      const int right = space.width() * (i + 1) / count;
      window->setGeometry(left, 0, right - left, space.height());
    }
  }
}

void ArrangeIcons(QMdiArea* area) {
  const QRect space = area->viewport()->rect();
  int left = 0;
  int bottom = space.height();
  for (QMdiSubWindow* window : Windows(area, true)) {
    const QSize size = window->size();
    if (left > 0 && left + size.width() > space.width()) {
      left = 0;
      bottom -= size.height();
    }
    window->move(left, bottom - size.height());
    left += size.width();
  }
}

}  // namespace mj
