/*
 * Places each caption above its box in a grid, one column per box, and hooks every box to one
 * shared whole-text watcher and to the add action.
 */
#include "ui/entry_boxes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "ui/whole_text_on_focus.h"

namespace mj {

int LayOutEntryBoxes(QGridLayout* grid,
                     std::initializer_list<std::pair<const char*, QWidget*>> boxes,
                     const std::function<void()>& add) {
  QWidget* frame = grid->parentWidget();
  // One watcher, owned by the frame, serves all the boxes.
  auto* wholeText = new WholeTextOnFocus(frame);
  int column = 0;
  for (const auto& [caption, box] : boxes) {
    auto* label = new QLabel(caption, frame);
    label->setBuddy(box);
    grid->addWidget(label, 0, column);
    grid->addWidget(box, 1, column++);
    wholeText->watch(box);
    QObject::connect(EditOf(box), &QLineEdit::returnPressed, frame, add);
  }
  return column;
}

}  // namespace mj
