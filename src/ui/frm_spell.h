#pragma once
// The spelling window: one word the dictionary does not know, shown in its
// text, with the dictionary's suggestions; the user replaces it, ignores it
// here or everywhere, or cancels the whole check. Modal: Decide() returns
// when the user has chosen.
#include <QDialog>

#include "recipe/spell_check.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace mj {

class frmSpell : public QDialog, public SpellDialog {
  Q_OBJECT

 public:
  explicit frmSpell(QWidget* parent = nullptr);

  SpellDecision Decide(const SpellQuery& query) override;

  // Closing the window cancels the check.
  void reject() override;

 private:
  void showQuery(const SpellQuery& query);
  void choose(SpellAction action);

  QTextEdit* txtContext_;
  QListWidget* lstSuggestions_;
  QLineEdit* txtReplacement_;
  QPushButton* cmdReplace_;
  SpellDecision decision_;
};

}  // namespace mj
