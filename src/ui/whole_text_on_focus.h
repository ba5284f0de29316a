#pragma once
// Entry boxes that come pre-filled (a new line's quantity "1", a clicked
// line's fields, an opened recipe's name): a box that takes the focus has
// its whole text selected, so the first key typed replaces it.
#include <QObject>

class QLineEdit;
class QWidget;

namespace mj {

// The line edit that shows the text of an entry box: the box itself, or
// the edit field of a drop-down box (which takes the focus for it).
QLineEdit* EditOf(QObject* box);

// A mouse click places the cursor after the focus arrives, so for a click
// the text is selected when the button goes up, unless the user dragged a
// selection of their own.
class WholeTextOnFocus : public QObject {
 public:
  explicit WholeTextOnFocus(QObject* parent) : QObject(parent) {}

  void watch(QWidget* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void focusArrived(QObject* box, Qt::FocusReason reason);

  QLineEdit* clickedInto_ = nullptr;
};

}  // namespace mj
