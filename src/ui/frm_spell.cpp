/*
 * Runs a modal dialog that shows one unknown word in its surrounding text and collects the user's
 * answer. Decide fills the dialog from the query, clears the last decision and blocks in exec()
 * until a button or double-click calls choose(), or the dialog is rejected. choose stores the
 * action, with the replacement text only for kReplace, and accepts. reject puts back the default
 * decision, which Decide then returns. Picking a suggestion copies it into the editable
 * replacement field, so the word is always replaced with that field's text.
 */
#include "ui/frm_spell.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/qt_text.h"

namespace mj {
namespace {

// The directions keep their CR LF line ends; the context shows them as line
// breaks.
QString ContextText(std::string_view text) {
  QString shown = FromCore(text);
  // CR LF pairs are replaced before lone CRs; the other order would turn "a\r\nb" into two line
  // breaks instead of one.
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

QPushButton* AddButton(QVBoxLayout* column, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption));
  button->setObjectName(QLatin1String(name));
  // Without auto-default a focused button does not take Enter, so Enter always reaches
  // cmdReplace_, the dialog's default.
  button->setAutoDefault(false);
  column->addWidget(button);
  return button;
}

// The label's mnemonic moves focus to its buddy widget.
QLabel* BuddyLabel(const char* name, const char* caption, QWidget* buddy) {
  auto* label = new QLabel(QString::fromLatin1(caption));
  label->setObjectName(QLatin1String(name));
  label->setBuddy(buddy);
  return label;
}

}  // namespace

frmSpell::frmSpell(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSpell"));
  setWindowTitle(QStringLiteral("Spelling"));
  setModal(true);

  txtContext_ = new QTextEdit;
  txtContext_->setObjectName(QStringLiteral("txtContext"));
  txtContext_->setReadOnly(true);
  txtReplacement_ = new QLineEdit;
  txtReplacement_->setObjectName(QStringLiteral("txtReplacement"));
  lstSuggestions_ = new QListWidget;
  lstSuggestions_->setObjectName(QStringLiteral("lstSuggestions"));

  auto* commands = new QVBoxLayout;
  cmdReplace_ = AddButton(commands, "cmdReplace", "&Replace");
  cmdReplace_->setDefault(true);
  QPushButton* cmdIgnore = AddButton(commands, "cmdIgnore", "&Ignore");
  QPushButton* cmdIgnoreAll = AddButton(commands, "cmdIgnoreAll", "Ignore &All");
  QPushButton* cmdCancel = AddButton(commands, "cmdCancel", "&Cancel");
  commands->addStretch(1);

  auto* layout = new QGridLayout(this);
  layout->addWidget(BuddyLabel("lblContext", "Not in dictionary:", txtContext_), 0, 0);
  layout->addWidget(txtContext_, 1, 0);
  layout->addWidget(BuddyLabel("lblReplacement", "Change &to:", txtReplacement_), 2, 0);
  layout->addWidget(txtReplacement_, 3, 0);
  layout->addWidget(BuddyLabel("lblSuggestions", "Suggestio&ns:", lstSuggestions_), 4, 0);
  layout->addWidget(lstSuggestions_, 5, 0);
  layout->addLayout(commands, 1, 1, 5, 1);
  setMinimumSize(460, 380);

  connect(lstSuggestions_, &QListWidget::currentTextChanged, txtReplacement_, &QLineEdit::setText);
  connect(lstSuggestions_, &QListWidget::itemDoubleClicked, this,
          [this] { choose(SpellAction::kReplace); });
  connect(cmdReplace_, &QPushButton::clicked, this, [this] { choose(SpellAction::kReplace); });
  connect(cmdIgnore, &QPushButton::clicked, this, [this] { choose(SpellAction::kIgnore); });
  connect(cmdIgnoreAll, &QPushButton::clicked, this, [this] { choose(SpellAction::kIgnoreAll); });
  connect(cmdCancel, &QPushButton::clicked, this, &frmSpell::reject);
}

SpellDecision frmSpell::Decide(const SpellQuery& query) {
  showQuery(query);
  // Cleared after showQuery and before exec(), so each call returns only what the user chose this
  // time.
  decision_ = {};
  exec();
  return decision_;
}

void frmSpell::reject() {
  decision_ = {};
  QDialog::reject();
}

void frmSpell::showQuery(const SpellQuery& query) {
  txtContext_->clear();
  QTextCursor cursor(txtContext_->document());
  // query.start and query.length are offsets into the core string; the word's position in the
  // document is read from the cursor instead, since line break conversion can shift it.
  cursor.insertText(ContextText(query.text.substr(0, query.start)));
  const int wordStart = cursor.position();
  QTextCharFormat marked;
  marked.setFontWeight(QFont::Bold);
  cursor.insertText(FromCore(query.Word()), marked);
  const int wordEnd = cursor.position();
  // The explicit plain format keeps the text after the word from taking the bold format just used.
  cursor.insertText(ContextText(query.text.substr(query.start + query.length)), QTextCharFormat());
  cursor.setPosition(wordStart);
  // Selecting the word and scrolling to it keeps it in view in long directions.
  cursor.setPosition(wordEnd, QTextCursor::KeepAnchor);
  txtContext_->setTextCursor(cursor);
  txtContext_->ensureCursorVisible();

  lstSuggestions_->clear();
  for (const std::string& suggestion : query.suggestions)
    lstSuggestions_->addItem(FromCore(suggestion));
  // The best suggestion is offered; without one the word itself, to edit.
  if (lstSuggestions_->count() > 0)
    lstSuggestions_->setCurrentRow(0);
  else
    txtReplacement_->setText(FromCore(query.Word()));
  txtReplacement_->setFocus();
  txtReplacement_->selectAll();
}

void frmSpell::choose(SpellAction action) {
  // Only kReplace carries text; Ignore and Ignore All return an empty replacement.
  decision_ = {action, action == SpellAction::kReplace ? ToCore(txtReplacement_->text()) : ""};
  accept();
}

}  // namespace mj
