#pragma once
// Finding a window's controls by name in window tests, and what the
// scripted Ui showed, as a window test compares it.
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

#include "support/scripted_ui.h"

namespace mj::test {

// The named control; the test stops when the window has none.
template <typename T>
T* Control(const QWidget* window, const char* name) {
  T* control = window->findChild<T*>(QLatin1String(name));
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

// The texts of the messages shown so far.
inline QStringList MessageList(const ScriptedUi& ui) {
  QStringList texts;
  for (const std::string& text : ui.MessageTexts()) texts << QString::fromStdString(text);
  return texts;
}

}  // namespace mj::test
