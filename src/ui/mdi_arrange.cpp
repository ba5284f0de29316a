/*
 * Tiles the MDI area's visible, non-minimised child windows into equal bands that are never
 * smaller than each window's minimum, and sets the minimised ones in rows along the bottom. Both
 * arrangements take the windows in creation order.
 */
#include "ui/mdi_arrange.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace mj {
namespace {

// Hidden windows are left out of both arrangements.
QList<QMdiSubWindow*> Windows(const QMdiArea* area, bool minimised) {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder))
    if (window->isVisible() && window->isMinimized() == minimised) windows << window;
  return windows;
}

// A tile never squeezes a window below the size its layout needs to show
// every caption whole.
QSize SmallestSize(const QMdiSubWindow* window) {
  return window->minimumSizeHint().expandedTo(window->minimumSize());
}

}  // namespace

void TileSubWindows(QMdiArea* area, Qt::Orientation orientation) {
  const QList<QMdiSubWindow*> windows = Windows(area, false);
  if (windows.isEmpty()) return;
  // Windows kept at their smallest may reach past the area's edge.
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  const QRect space = area->viewport()->rect();
  const int count = static_cast<int>(windows.size());
  int reached = 0;  // where the previous tile ended
  for (int i = 0; i < count; ++i) {
    QMdiSubWindow* window = windows[i];
    if (window->isMaximized()) window->showNormal();
    const QSize smallest = SmallestSize(window);
    if (orientation == Qt::Horizontal) {
      // Cumulative rounding makes the bands add up to the full height: 100 px over 3 windows gives
      // 33, 33 and 34.
      const int share = space.height() * (i + 1) / count - space.height() * i / count;
      const int height = std::max(share, smallest.height());
      window->setGeometry(0, reached, std::max(space.width(), smallest.width()), height);
      // Each tile starts where the previous one ended, so an enlarged window pushes later ones
      // down instead of overlapping them.
      reached += height;
    } else {
      const int share = space.width() * (i + 1) / count - space.width() * i / count;
      const int width = std::max(share, smallest.width());
      window->setGeometry(reached, 0, width, std::max(space.height(), smallest.height()));
      reached += width;
    }
  }
}

void ArrangeIcons(QMdiArea* area) {
  const QRect space = area->viewport()->rect();
  int left = 0;
  int bottom = space.height();
  for (QMdiSubWindow* window : Windows(area, true)) {
    const QSize size = window->size();
    // A new row starts only after the current row has a window, so a window wider than the area is
    // still placed. Rows climb upward by the height of the window that starts each new one.
    if (left > 0 && left + size.width() > space.width()) {
      left = 0;
      bottom -= size.height();
    }
    window->move(left, bottom - size.height());
    left += size.width();
  }
}

}  // namespace mj
