/*
 * Edits a recipe's directions in a plain text box tied to an EditorSession: the text is loaded
 * from the session, each edit is reported back to it, and "&OK" asks the session to store it. Text
 * crosses between the widget and the core through text() and setText(), which convert line ends
 * between "\n" and CR LF. forgetSession clears the session pointer, after which edits, "&OK" and
 * the close question are skipped. The showing_ flag keeps loads of the session's text from being
 * reported as user edits.
 */
#include "ui/frm_directions.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "recipe/editor_extras.h"
#include "recipe/editor_session.h"
#include "recipe/spell_check.h"
#include "ui/child_window.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmDirections";
// Room for a stored line of 75 characters and a screenful of them.
constexpr int kShownColumns = 78;
constexpr int kShownLines = 20;

}  // namespace

frmDirections::frmDirections(Context& ctx, EditorSession& session, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, kWindowName),
      ctx_(ctx),
      session_(&session),
      speller_(ctx.ui, this) {
  setWindowTitle("Directions");

  txtDirections_ = new QPlainTextEdit(this);
  txtDirections_->setObjectName("txtDirections");
  txtDirections_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  const QFontMetrics metrics(txtDirections_->font());
  // Minimum size: the width of 78 "x" characters and the height of 20 lines in the box's own font.
  txtDirections_->setMinimumSize(metrics.horizontalAdvance(QString(kShownColumns, 'x')),
                                 metrics.lineSpacing() * kShownLines);
  QPushButton* cmdFormat = AddButton(this, "cmdFormat", "Forma&t");
  QPushButton* cmdDegC = AddButton(this, "cmdInsertDegC", "Insert \u00b0&C");
  QPushButton* cmdDegF = AddButton(this, "cmdInsertDegF", "Insert \u00b0&F");
  QPushButton* cmdSpell = AddButton(this, "cmdSpell", "S&pelling...");
  QPushButton* cmdOK = AddButton(this, "cmdOK", "&OK");
  QPushButton* cmdCancel = AddButton(this, "cmdCancel", "&Cancel");

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {cmdFormat, cmdDegC, cmdDegF, cmdSpell}) buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(txtDirections_, 1);
  layout->addLayout(buttons);

  // Loaded before textChanged is connected, so the first load is not reported as an edit.
  showSessionText();
  connect(txtDirections_, &QPlainTextEdit::textChanged, this, &frmDirections::textEdited);
  connect(cmdFormat, &QPushButton::clicked, this, &frmDirections::format);
  connect(cmdDegC, &QPushButton::clicked, this, [this] { insert(QStringLiteral("\u00b0C ")); });
  connect(cmdDegF, &QPushButton::clicked, this, [this] { insert(QStringLiteral("\u00b0F ")); });
  connect(cmdSpell, &QPushButton::clicked, this, &frmDirections::spell);
  connect(cmdOK, &QPushButton::clicked, this, &frmDirections::ok);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
}

void frmDirections::showSessionText() {
  if (session_ == nullptr) return;
  // setPlainText emits textChanged at once, which would reach textEdited; the flag makes
  // textEdited ignore it.
  showing_ = true;
  setText(session_->directionsText);
  showing_ = false;
}

void frmDirections::forgetSession() {
  session_ = nullptr;
}

void frmDirections::closeEvent(QCloseEvent* event) {
  // Without a session the window closes without asking; otherwise LeaveDirections may refuse, and
  // the ignored event keeps the window open.
  if (session_ != nullptr && !LeaveDirections(*session_, ctx_.ui)) {
    event->ignore();
    return;
  }
  event->accept();
}

void frmDirections::textEdited() {
  // Reports every other change, including those from Format, the degree buttons and the spell
  // check, since they all change the box's text.
  if (showing_ || session_ == nullptr) return;
  session_->DirectionsEdited(text(), ctx_.ui);
}

void frmDirections::format() {
  // Goes through setText, so textChanged reports the tidied text to the session.
  setText(TidyDirections(text()));
}

// Typed over the selection, as if the user had typed it.
void frmDirections::insert(const QString& inserted) {
  // insertText replaces the selection at the box's cursor, or inserts at the cursor when nothing
  // is selected.
  txtDirections_->textCursor().insertText(inserted);
  txtDirections_->setFocus();
}

void frmDirections::ok() {
  // If StoreDirections fails the window stays open and no signal is sent.
  if (session_ == nullptr || !session_->StoreDirections(text(), ctx_.ui)) return;
  emit directionsStored();
  CloseChildWindow(this);
}

void frmDirections::spell() {
  SpellEngine* engine = speller_.engine();
  // Without an engine the spell check does nothing.
  if (engine == nullptr) return;
  const std::optional<std::string> corrected =
      SpellCheckDirections(*engine, text(), speller_.dialog(), ctx_.ui);
  // The text is set only when the check returned a changed text, so an unchanged result reports no
  // edit.
  if (corrected && *corrected != text()) setText(*corrected);
}

// The core keeps the directions' line ends as CR LF, as they are stored and
// counted against the 15,000 characters.
std::string frmDirections::text() const {
  QString shown = txtDirections_->toPlainText();
  // Example: "a\nb" becomes "a\r\nb", one character longer per line break.
  shown.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return ToCore(shown);
}

void frmDirections::setText(const std::string& text) {
  QString shown = FromCore(text);
  // CR LF is replaced before lone CRs, so "a\r\nb" gives one line break, not two.
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  txtDirections_->setPlainText(shown);
}

}  // namespace mj
