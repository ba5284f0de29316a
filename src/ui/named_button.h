#pragma once
// A push button carrying the name tests and the Edit menu find it by.
#include <QPushButton>

namespace mj {

// Not a default button: Enter in a window's fields does not press it.
inline QPushButton* AddButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

}  // namespace mj
