#pragma once
// Push buttons and labels carrying the names tests and the Edit menu find them by.
#include <QLabel>
#include <QPushButton>

namespace mj {

// Not a default button: Enter in a window's fields does not press it.
inline QPushButton* AddButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

// A label tests find by its name.
inline QLabel* AddLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace mj
