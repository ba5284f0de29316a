#pragma once
// Closing a child window from inside: the window alone only hides within
// the frame the main window put around it, so the frame is closed with it.
class QWidget;

namespace mj {

// Closes the window and, in the main window, its frame (which closes the
// window first, so its close event runs as when the user closes the frame).
void CloseChildWindow(QWidget* window);

}  // namespace mj
