#include "ui/droplist_combo.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "recipe/auto_complete.h"
#include "recipe/droplists.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

// The key as the completion takes it: Backspace, or one character that
// Windows-1252 can hold. nullopt for keys that act normally.
std::optional<char> CompletionKey(const QKeyEvent* key) {
  if (key->key() == Qt::Key_Backspace) return kBackspace;
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return std::nullopt;
  const QString text = key->text();
  if (text.size() != 1 || !text.at(0).isPrint()) return std::nullopt;
  const std::string core = ToCore(text);
  if (core.size() != 1) return std::nullopt;
  return core.front();
}

}  // namespace

DroplistCombo::DroplistCombo(const Settings& settings, const Droplist& list, const char* name,
                             QWidget* parent)
    : QComboBox(parent), settings_(settings), list_(list) {
  setObjectName(name);
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  // The droplist's own completion takes the place of Qt's.
  setCompleter(nullptr);
  setMaxVisibleItems(20);
  reload();
}

void DroplistCombo::reload() {
  const QString typed = currentText();
  const QSignalBlocker quiet(this);
  clear();
  for (const std::string& entry : list_.entries()) addItem(FromCore(entry).trimmed());
  setEditText(typed);
}

// Keys reach the box itself (it keeps the focus for its edit field), which
// hands them to the field directly: the completion has to be made here.
void DroplistCombo::keyPressEvent(QKeyEvent* event) {
  if (!complete(event)) QComboBox::keyPressEvent(event);
}

bool DroplistCombo::complete(const QKeyEvent* event) {
  const std::optional<char> key = CompletionKey(event);
  if (!key) return false;
  QLineEdit* edit = lineEdit();
  const std::string text = ToCore(edit->text());
  // Positions count characters; Windows-1252 holds one byte per character.
  const std::size_t start = static_cast<std::size_t>(
      edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition());
  const std::size_t length = static_cast<std::size_t>(edit->selectedText().size());
  const std::optional<Completion> done =
      AutoComplete(settings_, {text, start, length}, *key, list_.entries());
  if (!done) return false;
  edit->setText(FromCore(done->field.text));
  edit->setSelection(static_cast<int>(done->field.selectionStart),
                     static_cast<int>(done->field.selectionLength));
  return true;
}

}  // namespace mj
