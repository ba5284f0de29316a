#pragma once
// Push buttons and labels carrying the names tests and the Edit menu find them by.
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <initializer_list>

namespace mj {

// Not a default button: Enter in a window's fields does not press it.
inline QPushButton* AddButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

// A window's closing row of buttons (OK, Cancel and the like), kept to the
// right as the window widens.
inline QHBoxLayout* RightAlignedRow(std::initializer_list<QWidget*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QWidget* button : buttons) row->addWidget(button);
  return row;
}

// A label tests find by its name.
inline QLabel* AddLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace mj
