#pragma once
// The Window menu's arrangements that QMdiArea does not offer itself.
#include <Qt>

class QMdiArea;

namespace mj {

// Horizontal: the open child windows one above the other, each as wide as
// the area; vertical: side by side, each as tall as the area. A window keeps
// at least its smallest size, the area then scrolls to the rest. Minimised
// windows stay where they are.
void TileSubWindows(QMdiArea* area, Qt::Orientation orientation);

// The minimised child windows in rows along the bottom of the area.
void ArrangeIcons(QMdiArea* area);

}  // namespace mj
