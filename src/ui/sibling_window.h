#pragma once
// Opening a window from inside another child window: it opens beside it in
// the main window's area, as the main window's own commands open theirs.
class QWidget;

namespace mj {

// Shows `window` in the area that holds `from`; outside the main window
// (a window test) it shows on its own, closing with `from`'s program.
void OpenBeside(QWidget* from, QWidget* window);

}  // namespace mj
