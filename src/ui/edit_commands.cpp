/*
 * Sorts a control into a kind and decides by that kind what Cut, Copy and Paste do to it.
 * EditCommandsFor and the three commands each call KindOf afresh, so they agree on the control as
 * it stands at the call. Cut runs Copy first, then empties what was copied. Text moves to and from
 * the system clipboard as plain text, and pictures as pixmaps.
 */
#include "ui/edit_commands.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <algorithm>

namespace mj {
namespace {

// kReadOnlyText allows Copy only, and kOther allows nothing, not even Copy.
enum class Kind { kText, kReadOnlyText, kGrid, kList, kPicture, kOther };

// Picture and image boxes are labels named with their kind prefix.
bool IsPictureBox(const QWidget* control) {
  const QString name = control->objectName();
  return qobject_cast<const QLabel*>(control) != nullptr &&
         (name.startsWith(QLatin1String("pic")) || name.startsWith(QLatin1String("img")));
}

// The text box that takes the commands: a line edit, a text edit, or the
// edit part of a combo box.
QLineEdit* LineEditOf(const QWidget* control) {
  // An editable combo box yields its line edit, and a non-editable one yields null.
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(const_cast<QWidget*>(control));
}

Kind KindOf(const QWidget* control) {
  if (control == nullptr) return Kind::kOther;
  // Checked first so that a combo box without an edit field counts as read-only text, allowing
  // Copy, instead of falling through to kOther. Any editable combo counts as text.
  if (qobject_cast<const QComboBox*>(control) != nullptr)
    return LineEditOf(control) != nullptr ? Kind::kText : Kind::kReadOnlyText;
  if (const QLineEdit* line = LineEditOf(control))
    return line->isReadOnly() ? Kind::kReadOnlyText : Kind::kText;
  if (auto* edit = qobject_cast<const QTextEdit*>(control))
    return edit->isReadOnly() ? Kind::kReadOnlyText : Kind::kText;
  if (auto* edit = qobject_cast<const QPlainTextEdit*>(control))
    return edit->isReadOnly() ? Kind::kReadOnlyText : Kind::kText;
  // The table test must come before the item-view test, because a table view is also an item view.
  if (qobject_cast<const QTableView*>(control) != nullptr) return Kind::kGrid;
  if (qobject_cast<const QAbstractItemView*>(control) != nullptr) return Kind::kList;
  if (IsPictureBox(control)) return Kind::kPicture;
  return Kind::kOther;
}

QString SelectedText(const QWidget* control) {
  if (const QLineEdit* line = LineEditOf(control)) return line->selectedText();
  QString text;
  if (auto* edit = qobject_cast<const QTextEdit*>(control))
    text = edit->textCursor().selectedText();
  else if (auto* edit = qobject_cast<const QPlainTextEdit*>(control))
    text = edit->textCursor().selectedText();
  // Text-edit selections mark paragraph breaks with U+2029, so these become plain newlines for the
  // clipboard.
  return text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// Replaces the selection (an empty text removes it).
void ReplaceSelection(QWidget* control, const QString& text) {
  if (QLineEdit* line = LineEditOf(control)) {
    // insert replaces the selected text, or inserts at the cursor when nothing is selected.
    line->insert(text);
  } else if (auto* edit = qobject_cast<QTextEdit*>(control)) {
    // The copied cursor still edits the document, so the change shows in the box.
    edit->textCursor().insertText(text);
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
    edit->textCursor().insertText(text);
  }
}

QString SelectedLines(const QAbstractItemView* list) {
  QModelIndexList rows = list->selectionModel() != nullptr
                             ? list->selectionModel()->selectedIndexes()
                             : QModelIndexList{};
  // Selected indexes come in selection order, so sorting by row gives top-to-bottom lines. With
  // rows 3 and 1 selected in that order, the text is CR LF, row 1, CR LF, row 3.
  std::sort(rows.begin(), rows.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  QString text;
  for (const QModelIndex& row : rows) text += QStringLiteral("\r\n") + row.data().toString();
  return text;
}

bool ClipboardHasText() {
  return QApplication::clipboard()->mimeData()->hasText();
}
bool ClipboardHasPicture() {
  return QApplication::clipboard()->mimeData()->hasImage();
}

}  // namespace

EditCommands EditCommandsFor(const QWidget* control) {
  EditCommands commands;
  switch (KindOf(control)) {
    case Kind::kText:
    case Kind::kGrid:
      commands.cut = true;
      commands.paste = ClipboardHasText();
      break;
    case Kind::kPicture:
      commands.paste = ClipboardHasPicture();
      break;
    case Kind::kReadOnlyText:
    case Kind::kList:
      break;
    case Kind::kOther:
      // Copy is on by default, so only unknown controls have to turn it off.
      commands.copy = false;
      break;
  }
  return commands;
}

void CopyFromControl(const QWidget* control) {
  QClipboard* clipboard = QApplication::clipboard();
  // Cleared first so that a kOther control leaves the clipboard empty rather than holding an
  // earlier copy.
  clipboard->clear();
  switch (KindOf(control)) {
    case Kind::kText:
    case Kind::kReadOnlyText:
      clipboard->setText(SelectedText(control));
      break;
    case Kind::kGrid:
      // Only the current cell is copied, not the whole selection.
      clipboard->setText(
          qobject_cast<const QAbstractItemView*>(control)->currentIndex().data().toString());
      break;
    case Kind::kList:
      clipboard->setText(SelectedLines(qobject_cast<const QAbstractItemView*>(control)));
      break;
    case Kind::kPicture:
      clipboard->setPixmap(qobject_cast<const QLabel*>(control)->pixmap());
      break;
    case Kind::kOther:
      break;
  }
}

void CutFromControl(QWidget* control) {
  CopyFromControl(control);
  switch (KindOf(control)) {
    case Kind::kText:
      ReplaceSelection(control, QString());
      break;
    case Kind::kGrid: {
      auto* grid = qobject_cast<QAbstractItemView*>(control);
      // Cut empties the value of the current cell in the model and keeps the row.
      grid->model()->setData(grid->currentIndex(), QString());
      break;
    }
    case Kind::kList: {
      auto* list = qobject_cast<QAbstractItemView*>(control);
      // Only the current row is removed, whatever else was selected and copied. With no current
      // row, nothing is removed.
      if (list->currentIndex().isValid()) list->model()->removeRow(list->currentIndex().row());
      break;
    }
    case Kind::kPicture:
      qobject_cast<QLabel*>(control)->clear();
      break;
    case Kind::kReadOnlyText:
    case Kind::kOther:
      break;
  }
}

bool PasteIntoControl(QWidget* control) {
  const QClipboard* clipboard = QApplication::clipboard();
  switch (KindOf(control)) {
    case Kind::kText:
      ReplaceSelection(control, clipboard->text());
      return true;
    case Kind::kGrid: {
      auto* grid = qobject_cast<QAbstractItemView*>(control);
      grid->model()->setData(grid->currentIndex(), clipboard->text());
      return true;
    }
    case Kind::kList: {
      QAbstractItemModel* model = qobject_cast<QAbstractItemView*>(control)->model();
      const int row = model->rowCount();
      // The clipboard text is added as a new last row in column 0 when the model accepts the
      // insertion. The function reports true either way.
      if (model->insertRow(row)) model->setData(model->index(row, 0), clipboard->text());
      return true;
    }
    case Kind::kPicture:
      qobject_cast<QLabel*>(control)->setPixmap(clipboard->pixmap());
      return true;
    case Kind::kReadOnlyText:
    case Kind::kOther:
      break;
  }
  return false;
}

}  // namespace mj
