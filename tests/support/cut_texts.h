/*
 * Finds window captions that do not fit. CutTexts walks every descendant of the window that would
 * be visible once the window shows, so it works before the window is on screen. For each widget it
 * picks a measure by class, with push buttons tested before other buttons because a push button is
 * also a QAbstractButton. It then compares the size the text has with the size it needs through
 * Narrower, and each shortfall becomes one line from Describe.
 */
#pragma once
// Finding the texts a window cuts: captions of labels, buttons, frames and
// tabs that are narrower or lower than their text needs.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QWidget>

namespace mj::test {

namespace cut_texts_detail {

// The widget is named by its objectName, or by its class name when it has none, giving lines such
// as `QLabel "Total": 40x16, needs 52x16`.
inline QString Describe(const QWidget* widget, const QString& text, QSize has, QSize needs) {
  return QStringLiteral("%1 \"%2\": %3x%4, needs %5x%6")
      .arg(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName(),
           text)
      .arg(has.width())
      .arg(has.height())
      .arg(needs.width())
      .arg(needs.height());
}

// A shortfall in either direction counts, so a widget wide enough but too low is still cut.
inline bool Narrower(QSize has, QSize needs) {
  return has.width() < needs.width() || has.height() < needs.height();
}

// A push button's text gets the room inside its bevel.
inline QSize PushButtonTextRoom(const QPushButton* button) {
  // The option is filled from the button's own state, text and icon, so the style computes the
  // contents rectangle for this button rather than a default one.
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
}

inline QSize PushButtonTextNeeds(const QPushButton* button) {
  const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
  // An icon adds its width plus 4 pixels. For example, a 16-pixel icon beside text 60 pixels wide
  // needs 80.
  const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
  return {text.width() + icon, text.height()};
}

}  // namespace cut_texts_detail

// One line per cut text of the window's visible controls; empty when every
// text shows whole.
inline QStringList CutTexts(const QWidget* window) {
  using namespace cut_texts_detail;
  QStringList cut;
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window)) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      if (label->text().isEmpty()) continue;
      // A word-wrapped label can grow downward, so only the height it needs at its current width
      // is checked; the 0 width never counts as narrower.
      const QSize needs = label->wordWrap() ? QSize(0, label->heightForWidth(label->width()))
                                            : label->minimumSizeHint();
      if (Narrower(label->size(), needs))
        cut << Describe(label, label->text(), label->size(), needs);
    } else if (const auto* push = qobject_cast<const QPushButton*>(widget)) {
      if (push->text().isEmpty()) continue;
      // Only the room inside the bevel is compared, not the button's whole size.
      const QSize has = PushButtonTextRoom(push);
      const QSize needs = PushButtonTextNeeds(push);
      if (Narrower(has, needs)) cut << Describe(push, push->text(), has, needs);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      // Check boxes and option buttons: the mark and the caption.
      if (button->text().isEmpty()) continue;
      // Only buttons that are not push buttons reach this branch.
      if (Narrower(button->size(), button->minimumSizeHint()))
        cut << Describe(button, button->text(), button->size(), button->minimumSizeHint());
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
      // The whole frame is compared with its minimum size hint, and the title is named in the
      // line.
      if (Narrower(frame->size(), frame->minimumSizeHint()))
        cut << Describe(frame, frame->title(), frame->size(), frame->minimumSizeHint());
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) {
        const QSize needs = tabs->fontMetrics().size(Qt::TextShowMnemonic, tabs->tabText(i));
        // A tab also counts as cut when it reaches past the bar's own rectangle, for example one
        // pushed off the end of a narrow bar.
        if (tabs->tabRect(i).width() < needs.width() || !tabs->rect().contains(tabs->tabRect(i)))
          cut << Describe(tabs, tabs->tabText(i), tabs->tabRect(i).size(), needs);
      }
    }
  }
  return cut;
}

}  // namespace mj::test
