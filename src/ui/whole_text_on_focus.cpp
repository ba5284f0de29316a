/*
 * Filters focus and mouse events of watched entry boxes. Focus from the keyboard selects the whole
 * text at once. A click only marks the edit in clickedInto_, and the selection waits for the
 * button release. Losing focus or any release clears the mark, so one click acts once.
 */
#include "ui/whole_text_on_focus.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

namespace mj {

QLineEdit* EditOf(QObject* box) {
  if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(box);
}

void WholeTextOnFocus::watch(QWidget* box) {
  box->installEventFilter(this);
  // A drop-down box's edit field receives the focus and mouse events itself, so it is watched as
  // well; for a plain line edit, EditOf returns the box and no second filter is installed.
  if (QLineEdit* edit = EditOf(box); edit != box) edit->installEventFilter(this);
}

bool WholeTextOnFocus::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      focusArrived(watched, static_cast<QFocusEvent*>(event)->reason());
      break;
    case QEvent::FocusOut:
      clickedInto_ = nullptr;
      break;
    case QEvent::MouseButtonRelease:
      // A selection the user dragged during the click is kept.
      if (watched == clickedInto_ && !clickedInto_->hasSelectedText()) clickedInto_->selectAll();
      clickedInto_ = nullptr;
      break;
    default:
      break;
  }
  // Returning false lets every event still reach the box.
  return false;
}

void WholeTextOnFocus::focusArrived(QObject* box, Qt::FocusReason reason) {
  QLineEdit* edit = EditOf(box);
  if (edit == nullptr) return;
  switch (reason) {
    case Qt::MouseFocusReason:
      clickedInto_ = edit;
      break;
    // Coming back to the window, or out of a popup, leaves the text as the
    // user left it.
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      break;
    default:
      edit->selectAll();
      break;
  }
}

}  // namespace mj
