// The directions window driven through its named controls with a scripted
// Ui: the 15,000-character rule, "Forma&t", the degree signs, "&OK" storing
// the text into the recipe, leaving with changes, and the spell check.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QtTest>
#include <memory>

#include "recipe/editor_session.h"
#include "support/core_session.h"
#include "support/fake_spell_engine.h"
#include "support/qt_controls.h"
#include "support/scripted_spell_dialog.h"
#include "ui/frm_directions.h"

using namespace mj;
using test::Control;

// Each test calls Open, which builds a new core session and window. The window edits session_, and
// the tests then read the results from its fields. Cleanup destroys the window before the core it
// was built on.
class TestFrmDirections : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    window_.reset();
    core_.reset();
  }

  void showsTheRecipesDirections();
  void okStoresLinesOfSeventyFive();
  void tooLongTextIsWarnedAndNotStored();
  void formatJoinsLinesAndKeepsParagraphs();
  void degreeSignsReplaceTheSelection();
  void leavingWithChangesAsks_data();
  void leavingWithChangesAsks();
  void spellCheckCoversTheWholeText();

 private:
  frmDirections& Open(const std::string& stored);
  QPlainTextEdit* Text() { return Control<QPlainTextEdit>(window_.get(), "txtDirections"); }
  void Click(const char* name) { Control<QPushButton>(window_.get(), name)->click(); }
  std::vector<std::string> Messages() { return core_->ui.MessageTexts(); }

  std::unique_ptr<test::CoreSession> core_;
  EditorSession session_;
  std::unique_ptr<frmDirections> window_;
};

frmDirections& TestFrmDirections::Open(const std::string& stored) {
  core_ = std::make_unique<test::CoreSession>();
  DirectionLines lines;
  // The stored text is cut into 75-character lines, the form in which a recipe's directions are
  // kept. A 160-character text, for example, gives lines of 75, 75 and 10.
  for (std::size_t at = 0; at < stored.size(); at += 75) lines.push_back(stored.substr(at, 75));
  session_ = EditorSession::ForRecipe(1, Recipe{}, lines);
  window_ = std::make_unique<frmDirections>(core_->ctx, session_);
  window_->show();
  return *window_;
}

void TestFrmDirections::showsTheRecipesDirections() {
  Open("Mix well.\r\n\r\nBake at 350.");
  // Line breaks stored as "\r\n" are shown in the edit as "\n".
  QCOMPARE(Text()->toPlainText(), QString("Mix well.\n\nBake at 350."));
  QVERIFY(!session_.directionsTextChanged);
  QVERIFY(core_->state.IsOpen("frmDirections"));
}

void TestFrmDirections::okStoresLinesOfSeventyFive() {
  Open("Old.");
  bool stored = false;
  connect(window_.get(), &frmDirections::directionsStored, this, [&stored] { stored = true; });
  // Thirty copies of "word " make 150 characters. With the line breaks turned into "\r\n", the
  // stored text is 150 + 4 + 4 = 158 characters, which gives lines of 75, 75 and 8.
  const QString text = QString("word ").repeated(30) + "\n\nEnd.";
  Text()->setPlainText(text);
  // Editing marks only the directions text as changed. The recipe is marked changed only when "OK"
  // stores the text.
  QVERIFY(session_.directionsTextChanged);
  QVERIFY(!session_.changed);
  Click("cmdOK");
  QVERIFY(stored);
  QVERIFY(!window_->isVisible());
  QVERIFY(core_->ui.questions.empty());
  QVERIFY(session_.changed);
  QVERIFY(session_.directionsStored);
  const std::string core = QString(text).replace("\n", "\r\n").toStdString();
  QCOMPARE(session_.directions.size(), std::size_t{3});
  QCOMPARE(session_.directions[0], core.substr(0, 75));
  QCOMPARE(JoinDirections(session_.directions), core);
}

void TestFrmDirections::tooLongTextIsWarnedAndNotStored() {
  Open("Old.");
  // 15,000 characters pass without a word. One more warns at once, while editing, and leaves the
  // text as it is.
  Text()->setPlainText(QString(15000, 'x'));
  QVERIFY(Messages().empty());
  Text()->setPlainText(QString(15001, 'x'));
  QCOMPARE(Messages(), std::vector<std::string>{
                           "Recipe directions exceed MJT limit (15,000 characters) with your "
                           "changes.\r\r#characters in your directions = 15001"});
  // The text is not cut.
  QCOMPARE(Text()->toPlainText().size(), 15001);
  // "OK" then refuses with a second message. The window stays, the directions remain "Old." and
  // the recipe is not marked changed.
  Click("cmdOK");
  QCOMPARE(Messages().back(),
           std::string("Recipe directions exceed MJT limit (15,000 characters), so changes not "
                       "saved.\r\r#characters in your directions = 15001"));
  QVERIFY(window_->isVisible());
  QCOMPARE(JoinDirections(session_.directions), std::string("Old."));
  QVERIFY(!session_.changed);
}

void TestFrmDirections::formatJoinsLinesAndKeepsParagraphs() {
  Open("");
  // Format trims the ends, collapses runs of spaces and joins single line breaks with a space. A
  // blank line stays as a paragraph break.
  Text()->setPlainText("  Mix   the flour\nand the  eggs.\n\nBake.  ");
  Click("cmdFormat");
  QCOMPARE(Text()->toPlainText(), QString("Mix the flour and the eggs.\n\nBake."));
  QVERIFY(session_.directionsTextChanged);
}

void TestFrmDirections::degreeSignsReplaceTheSelection() {
  Open("Bake at 350 F until done.");
  QTextCursor cursor = Text()->textCursor();
  cursor.setPosition(12);
  cursor.setPosition(14, QTextCursor::KeepAnchor);  // "F "
  Text()->setTextCursor(cursor);
  // The button replaces the selected "F " with a degree sign, the letter and a space. With no
  // selection, "cmdInsertDegC" inserts the same kind of text at the cursor.
  Click("cmdInsertDegF");
  QCOMPARE(Text()->toPlainText(), QString("Bake at 350 \u00b0F until done."));
  cursor.setPosition(0);
  Text()->setTextCursor(cursor);
  Click("cmdInsertDegC");
  QCOMPARE(Text()->toPlainText(), QString("\u00b0C Bake at 350 \u00b0F until done."));
  // The core holds the degree sign as its Windows-1252 byte.
  QCOMPARE(session_.directionsText, std::string("\xb0"
                                                "C Bake at 350 \xb0"
                                                "F until done."));
}

void TestFrmDirections::leavingWithChangesAsks_data() {
  QTest::addColumn<bool>("keep");
  QTest::newRow("keep") << true;
  QTest::newRow("drop") << false;
}

void TestFrmDirections::leavingWithChangesAsks() {
  QFETCH(bool, keep);
  Open("Old.");
  Text()->setPlainText("New.");
  // Cancel after an edit asks one question and always closes the window. Yes stores "New." and
  // marks the recipe changed; No keeps "Old.".
  core_->ui.answers = {keep ? Answer::kYes : Answer::kNo};
  Click("cmdCancel");
  QCOMPARE(core_->ui.questions, std::vector<std::string>{"Keep changes to directions?"});
  QVERIFY(!window_->isVisible());
  QCOMPARE(JoinDirections(session_.directions), std::string(keep ? "New." : "Old."));
  QCOMPARE(session_.directionsText, std::string(keep ? "New." : "Old."));
  QCOMPARE(session_.changed, keep);
}

void TestFrmDirections::spellCheckCoversTheWholeText() {
  Open("Stir teh sauce.\r\n\r\nServe hot.");
  // The fake engine knows the listed words and suggests "the" for "teh". The scripted dialog takes
  // that replacement.
  test::FakeSpellEngine engine({"Stir", "sauce", "Serve", "hot", "the"}, {{"teh", {"the"}}});
  test::ScriptedSpellDialog dialog;
  dialog.decisions = {{SpellAction::kReplace, "the"}};
  window_->speller().use(&engine, &dialog);
  Click("cmdSpell");
  // Only "teh" reaches the dialog, even though the text has two paragraphs, so the check covers
  // the whole text. The replacement counts as an edit of the directions.
  QCOMPARE(dialog.words, std::vector<std::string>{"teh"});
  QCOMPARE(Text()->toPlainText(), QString("Stir the sauce.\n\nServe hot."));
  QCOMPARE(Messages(), std::vector<std::string>{"Spell check complete!"});
  QVERIFY(session_.directionsTextChanged);
}

QTEST_MAIN(TestFrmDirections)
#include "test_frm_directions.moc"
