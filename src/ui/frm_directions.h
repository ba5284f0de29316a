#pragma once
// The directions window of the recipe editor: the directions as one text,
// tidied, with degree signs put in at the cursor and a spell check; "&OK"
// stores it into the recipe being edited.
#include <QWidget>

#include "ui/open_window_mark.h"
#include "ui/speller.h"

class QCloseEvent;
class QPlainTextEdit;

namespace mj {

struct Context;
struct EditorSession;

class frmDirections : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // Works on the editor's session, which must outlive the window or be
  // forgotten first.
  frmDirections(Context& ctx, EditorSession& session, QWidget* parent = nullptr);

  // Shows the session's text again (the editor's spell check corrected it).
  void showSessionText();
  // The editor goes: the window closes without its question.
  void forgetSession();
  Speller& speller() { return speller_; }

 signals:
  // "&OK" stored the text into the recipe.
  void directionsStored();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void textEdited();
  void format();
  void insert(const QString& text);
  void ok();
  void spell();
  std::string text() const;
  void setText(const std::string& text);

  Context& ctx_;
  EditorSession* session_;
  Speller speller_;
  QPlainTextEdit* txtDirections_;
  bool showing_ = false;  // the text is being put on show, not edited
};

}  // namespace mj
