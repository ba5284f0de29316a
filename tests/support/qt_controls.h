#pragma once
// Finding a window's controls by name in window tests.
#include <QWidget>
#include <QtGlobal>

namespace mj::test {

// The named control; the test stops when the window has none.
template <typename T>
T* Control(const QWidget* window, const char* name) {
  T* control = window->findChild<T*>(QLatin1String(name));
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

}  // namespace mj::test
