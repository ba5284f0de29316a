// The keyword window driven through its controls with real mouse and key
// events and a scripted Ui: choosing category strings, adding, replacing and
// deleting both kinds of string, saving, the defaults and leaving with
// unsaved changes.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "base/text_file.h"
#include "find/auto_keywords.h"
#include "support/core_session.h"
#include "support/qt_controls.h"
#include "ui/frm_auto_keys.h"

using namespace mj;

// init builds a fresh session for every slot, so each test starts from the same two rows in the
// user keyword file.
class TestFrmAutoKeys : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void opensOnTheUserRows();
  void keywordsAreAddedAsTyped();
  void categoryStringsAreAddedReplacedAndDeleted();
  void keywordsNeedACategoryString();
  void keywordsAreReplacedAndDeleted();
  void defaultsReplaceTheRowsAtOnce();
  void leavingWithUnsavedChanges();

 private:
  // Reads the keyword file back from disk, so comparisons show what "&Save" wrote rather than what
  // the window holds. Each row holds a category string first, then its keywords.
  AutoKeys Written() {
    AutoKeys rows;
    GetAutoKeys(session_->state.folders.InUser(kAutoKeysFile), rows, session_->ui);
    return rows;
  }
  // Waiting for exposure gives the list rows real geometry, so the mouse clicks from ClickRow land
  // on items.
  void Open() {
    window_ = std::make_unique<frmAutoKeys>(session_->ctx);
    window_->resize(700, 500);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }
  QListWidget* CatStrings() { return Control<QListWidget>("lstCatStrings"); }
  QListWidget* Keywords() { return Control<QListWidget>("lstKeywords"); }
  QStringList Texts(QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
  }
  void ClickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  void Click(const char* button) {
    QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton);
  }
  // Selecting all and deleting before typing leaves only the new text in the field. keyClicks
  // sends each character as a key event, so the field's own handlers run.
  void Type(const char* field, const QString& text) {
    auto* edit = Control<QLineEdit>(field);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  std::vector<std::string> Messages() { return session_->ui.MessageTexts(); }

  // The window is built on this session's context, so cleanup resets the window first.
  std::unique_ptr<test::CoreSession> session_;
  std::unique_ptr<frmAutoKeys> window_;
};

void TestFrmAutoKeys::init() {
  session_ = std::make_unique<test::CoreSession>();
  // The program folder points at the shipped data, where the defaults test reads autokeys.def.
  session_->state.folders.program = MARJOLET_DATA_DIR;
  // " stew" and "egg " carry blanks so that every test can check keywords keep their leading and
  // trailing blanks.
  PutAutoKeys(session_->state.folders.InUser(kAutoKeysFile),
              {{"soup", "broth", " stew"}, {"eggs", "egg "}}, session_->ui);
}

void TestFrmAutoKeys::cleanup() {
  window_.reset();
  session_.reset();
}

// The keyword list stays empty until a category string is chosen. Choosing one fills the keywords,
// the count label and the category field.
void TestFrmAutoKeys::opensOnTheUserRows() {
  Open();
  QCOMPARE(window_->windowTitle(), QString("Set Keywords for Auto Assign"));
  QVERIFY(session_->state.IsOpen("frmAutoKeys"));
  QCOMPARE(Texts(CatStrings()), QStringList({"soup", "eggs"}));
  QCOMPARE(Keywords()->count(), 0);
  ClickRow(CatStrings(), 0);
  QCOMPARE(Texts(Keywords()), QStringList({"broth", " stew"}));
  QCOMPARE(Control<QLabel>("lblKeywordCount")->text(), QString("2 item(s):"));
  QCOMPARE(Control<QLineEdit>("txtCatString")->text(), QString("soup"));
  ClickRow(CatStrings(), 1);
  QCOMPARE(Texts(Keywords()), QStringList({"egg "}));
  QVERIFY(Messages().empty());
}

// Blanks before and after a keyword are part of it, and the row takes the
// list in when another category string is chosen.
void TestFrmAutoKeys::keywordsAreAddedAsTyped() {
  Open();
  ClickRow(CatStrings(), 0);
  Type("txtKeyword", " stock ");
  Click("cmdAddKeyword");
  Type("txtKeyword", "chowder");
  // Return in the keyword field adds like "cmdAddKeyword" and empties the field.
  QTest::keyClick(Control<QLineEdit>("txtKeyword"), Qt::Key_Return);
  QCOMPARE(Texts(Keywords()), QStringList({"broth", " stew", " stock ", "chowder"}));
  QCOMPARE(Control<QLineEdit>("txtKeyword")->text(), QString());
  // Switching away and back shows the added keywords, so they are kept in the row before any save.
  ClickRow(CatStrings(), 1);
  ClickRow(CatStrings(), 0);
  QCOMPARE(Texts(Keywords()), QStringList({"broth", " stew", " stock ", "chowder"}));
  QCOMPARE(Written()[0].size(), std::size_t(3));  // nothing written before "&Save"
  Click("cmdSave");
  QCOMPARE(Written(),
           (AutoKeys{{"soup", "broth", " stew", " stock ", "chowder"}, {"eggs", "egg "}}));
}

// " soup " is compared without its blanks, matches "soup" and is refused with "already exists",
// unlike keywords, which keep their blanks. The newly added row becomes current, so Replace acts
// on "cake". Deleting "eggs" leaves nothing selected, so the second Delete only warns.
void TestFrmAutoKeys::categoryStringsAreAddedReplacedAndDeleted() {
  Open();
  Type("txtCatString", " soup ");
  Click("cmdAddCatString");
  Type("txtCatString", "cake");
  QTest::keyClick(Control<QLineEdit>("txtCatString"), Qt::Key_Return);
  QCOMPARE(Texts(CatStrings()), QStringList({"soup", "eggs", "cake"}));
  QCOMPARE(CatStrings()->currentRow(), 2);
  Type("txtCatString", "pie");
  Click("cmdReplaceCatString");
  QCOMPARE(Texts(CatStrings()), QStringList({"soup", "eggs", "pie"}));
  ClickRow(CatStrings(), 1);
  Click("cmdDeleteCatString");
  QCOMPARE(Texts(CatStrings()), QStringList({"soup", "pie"}));
  Click("cmdDeleteCatString");
  QCOMPARE(Messages(), (std::vector<std::string>{"Category string already exists.",
                                                 "No category keystring entered or selected."}));
  // Saving drops the eggs row together with its keyword.
  Click("cmdSave");
  QCOMPARE(Written(), (AutoKeys{{"soup", "broth", " stew"}, {"pie"}}));
}

// With no category string chosen, adding a keyword is refused with a message. Clear then empties
// the field.
void TestFrmAutoKeys::keywordsNeedACategoryString() {
  Open();
  Type("txtKeyword", "stock");
  Click("cmdAddKeyword");
  QCOMPARE(Messages(),
           std::vector<std::string>{
               "You must select a category string before adding keyword strings (keyword "
               "strings must be associated with a category string!)"});
  Click("cmdClearKeyword");
  QCOMPARE(Control<QLineEdit>("txtKeyword")->text(), QString());
}

// Choosing a keyword copies it into the field with its leading blank. Replace swaps the chosen row
// in place. After a Delete nothing is selected, so the second Delete warns and leaves the list
// alone.
void TestFrmAutoKeys::keywordsAreReplacedAndDeleted() {
  Open();
  ClickRow(CatStrings(), 0);
  ClickRow(Keywords(), 1);
  QCOMPARE(Control<QLineEdit>("txtKeyword")->text(), QString(" stew"));
  Type("txtKeyword", "bouillon");
  Click("cmdReplaceKeyword");
  QCOMPARE(Texts(Keywords()), QStringList({"broth", "bouillon"}));
  ClickRow(Keywords(), 0);
  Click("cmdDeleteKeyword");
  QCOMPARE(Texts(Keywords()), QStringList({"bouillon"}));
  Click("cmdDeleteKeyword");
  QCOMPARE(Messages(), std::vector<std::string>{"No keyword string entered or selected."});
  QCOMPARE(Texts(Keywords()), QStringList({"bouillon"}));
}

// The shipped rows are read first to compare against. A No answer leaves the two user rows. A Yes
// replaces them and writes the file at once, which is why closing asks no third question.
void TestFrmAutoKeys::defaultsReplaceTheRowsAtOnce() {
  AutoKeys shipped;
  GetAutoKeys(std::string(MARJOLET_DATA_DIR) + "/autokeys.def", shipped, session_->ui);
  Open();
  session_->ui.answers = {Answer::kNo};
  Click("cmdDefaults");
  QCOMPARE(CatStrings()->count(), 2);
  session_->ui.answers = {Answer::kYes};
  Click("cmdDefaults");
  QCOMPARE(session_->ui.questions.size(), std::size_t(2));
  QCOMPARE(session_->ui.questions[1],
           std::string("This will erase your user-defined category and keyword strings and "
                       "replace them with MJT defaults.  Are you absolutely sure you want to do "
                       "this?"));
  QCOMPARE(CatStrings()->count(), int(shipped.size()));
  QCOMPARE(CatStrings()->item(0)->text(), QString("soup"));
  QCOMPARE(Written(), shipped);
  QCOMPARE(Control<QLabel>("lblStatus")->text(), QString());
  window_->close();
  QCOMPARE(session_->ui.questions.size(), std::size_t(2));  // nothing left unsaved
}

// Closing with an unsaved keyword asks "Save changes?". A Yes writes the file before the window
// goes.
void TestFrmAutoKeys::leavingWithUnsavedChanges() {
  Open();
  ClickRow(CatStrings(), 1);
  Type("txtKeyword", "omelet");
  Click("cmdAddKeyword");
  session_->ui.answers = {Answer::kYes};
  window_->close();
  QCOMPARE(session_->ui.questions, std::vector<std::string>{"Save changes?"});
  QCOMPARE(Written(), (AutoKeys{{"soup", "broth", " stew"}, {"eggs", "egg ", "omelet"}}));
}

QTEST_MAIN(TestFrmAutoKeys)
#include "test_frm_auto_keys.moc"
