// The cookbook browser in its roles (new, open, save as, rename, annotate,
// delete), driven through its controls with a scripted Ui.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "base/text.h"
#include "store/cookbook.h"
#include "store/cookbook_file.h"
#include "support/core_session.h"
#include "support/qt_controls.h"
#include "ui/frm_cookbook_browser.h"

using namespace mj;

// Each test starts from init's fresh session, whose open cookbook is a single empty one named
// cook0001 with the note "Everyday", so the browser lists at least that line. Cleanup destroys the
// window before the session whose context it was built on.
class TestFrmCookbookBrowser : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void newCbCreatesTheCookbookAndProposesTheNextName();
  void newCbRefusedNameKeepsTheFields();
  void openCbOpensTheChosenLine();
  void openCbWithoutANameSaysSo();
  void saveCbAsCopiesAndOpensTheCopy();
  void renameAndAnnotateChangeTheChosenCookbook();
  void deleteCbRemovesTheSelectedCookbooks();

 private:
  // Writes an empty cookbook with the given note into the session's temporary folder and returns
  // its full path. It does not open it, so the open cookbook stays as init set it.
  std::string MakeCookbook(const std::string& name, const std::string& note);
  // Replaces any window already open, so one test can use the browser in two roles in turn. The
  // role string picks the title, the labels and what "OK" does.
  void Open(const char* role);
  // Clicks the list line of the cookbook `stem`, adding it to the selection
  // with Ctrl.
  void ClickLine(const QString& stem, Qt::KeyboardModifiers modifiers = {});
  // Types `text` over the line edit's contents.
  void TypeOver(const char* name, const QString& text);
  // Finds a named child of the current window, so it is only usable after Open.
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }

  // Owns the temporary folder, the app state, the scripted Ui and the context that the window is
  // built on. It must therefore outlive window_.
  std::unique_ptr<test::CoreSession> session_;
  std::unique_ptr<frmCookbookBrowser> window_;
};

void TestFrmCookbookBrowser::init() {
  session_ = std::make_unique<test::CoreSession>();
  // The open cookbook's path is set directly instead of opening the file through the app. Each
  // test can then check whether a role changed it or left it alone.
  session_->state.cookbook.paths.qkf = MakeCookbook("cook0001.qkf", "Everyday");
}

void TestFrmCookbookBrowser::cleanup() {
  // The window goes first because it holds the session's context.
  window_.reset();
  session_.reset();
}

std::string TestFrmCookbookBrowser::MakeCookbook(const std::string& name, const std::string& note) {
  const std::string path = session_->dir.File(name);
  WriteEmptyCookbook(path, note, session_->state.folders, session_->ui);
  return path;
}

void TestFrmCookbookBrowser::Open(const char* role) {
  window_ = std::make_unique<frmCookbookBrowser>(session_->ctx, role);
  window_->show();
}

void TestFrmCookbookBrowser::newCbCreatesTheCookbookAndProposesTheNextName() {
  Open("newCB");
  QCOMPARE(window_->windowTitle(), QString("Enter New Cookbook Filename and Notes"));
  QCOMPARE(Control<QLabel>("lblName")->text(), QString("Cookbook name (8 chr. max):"));
  QCOMPARE(Control<QLabel>("lblNote")->text(), QString("Notes about this cookbook (63 chr. max):"));
  QCOMPARE(Control<QLabel>("lblFolder")->text(), QString::fromStdString(session_->dir.path()));
  auto* list = Control<QListWidget>("lstCookbooks");
  auto* name = Control<QLineEdit>("txtName");
  auto* note = Control<QLineEdit>("txtNote");
  QCOMPARE(list->count(), 1);
  // A line holds the upper-cased name in brackets, the recipe count and the note, separated by
  // tabs. ClickLine finds lines by this bracket prefix.
  QCOMPARE(list->item(0)->text(), QString("[COOK0001]\t0\tEveryday"));
  // With cook0001 on disk, the proposed name is the next number, cook0002. The default note is
  // stamped from the session's clock.
  QCOMPARE(name->text(), QString("cook0002"));
  QCOMPARE(note->text(), QString("New cookbook created 13-Dec-2026 10:30"));

  name->setText("Family");
  note->setText(QString::fromUtf8("Sunday dinners \xc3\xa0 la maison"));
  Control<QPushButton>("cmdOK")->click();

  const std::string created = session_->dir.File("Family.qkf");
  QVERIFY(session_->ui.messages.empty());
  QCOMPARE(session_->state.cookbook.paths.qkf, created);
  // The note was typed as UTF-8 with a two-byte accented letter. The file header gives it back
  // with that letter as one byte, so the header stores single-byte text. Trim strips the padding
  // of the fixed-width field.
  QCOMPARE(Trim(ReadFullCookHeader(created, session_->ui)->note),
           std::string("Sunday dinners \xe0 la maison"));
  QCOMPARE(list->count(), 2);
  QCOMPARE(list->item(1)->text(),
           QString::fromUtf8("[FAMILY]\t0\tSunday dinners \xc3\xa0 la maison"));
  QCOMPARE(Control<QLabel>("lblSummary")->text(), QString("0 recipes in 2 cookbooks"));
  // After a create the window stays open for another. It proposes cook0002 again, because Family
  // did not take a numbered name. The name is selected so typing replaces it, and the note is
  // cleared.
  QCOMPARE(name->text(), QString("cook0002"));
  QCOMPARE(name->selectedText(), QString("cook0002"));
  QVERIFY(note->text().isEmpty());
  QVERIFY(window_->isVisible());
}

void TestFrmCookbookBrowser::newCbRefusedNameKeepsTheFields() {
  Open("newCB");
  auto* name = Control<QLineEdit>("txtName");
  name->setText("my pies");
  Control<QPushButton>("cmdOK")->click();

  // A name with a space is refused with exactly one message. Nothing else moves: the typed name
  // stays, no line is added, and the open cookbook is still cook0001.
  QCOMPARE(session_->ui.messages.size(), std::size_t{1});
  QVERIFY(StartsWith(session_->ui.messages[0].text, "Spaces ' ' are not allowed"));
  QCOMPARE(name->text(), QString("my pies"));
  QCOMPARE(Control<QListWidget>("lstCookbooks")->count(), 1);
  QCOMPARE(session_->state.cookbook.paths.qkf, session_->dir.File("cook0001.qkf"));
}

void TestFrmCookbookBrowser::openCbOpensTheChosenLine() {
  const std::string soups = MakeCookbook("Soups.qkf", "Winter soups");
  Open("openCB");
  QCOMPARE(window_->windowTitle(), QString("Select Cookbook to Open"));
  auto* list = Control<QListWidget>("lstCookbooks");
  QCOMPARE(list->count(), 2);
  // In the open role the name starts empty and the note cannot be edited. Choosing a line fills
  // both fields from that cookbook.
  QVERIFY(Control<QLineEdit>("txtName")->text().isEmpty());
  QVERIFY(Control<QLineEdit>("txtNote")->isReadOnly());

  // Row 1 is the Soups line, the second of the two listed.
  list->setCurrentRow(1);
  QCOMPARE(Control<QLineEdit>("txtName")->text(), QString("Soups"));
  QCOMPARE(Control<QLineEdit>("txtNote")->text(), QString("Winter soups"));
  Control<QPushButton>("cmdOK")->click();

  QVERIFY(session_->ui.messages.empty());
  QCOMPARE(session_->state.cookbook.paths.qkf, soups);
  // Opening goes through the shell, which counts exactly one open. The window hides once the open
  // succeeds.
  QCOMPARE(session_->shell.cookbooksOpened, 1);
  QVERIFY(!window_->isVisible());
}

void TestFrmCookbookBrowser::openCbWithoutANameSaysSo() {
  Open("openCB");
  Control<QPushButton>("cmdOK")->click();
  // With no line chosen, "OK" gives one message and does nothing else. The window stays and the
  // open cookbook is unchanged.
  QCOMPARE(session_->ui.MessageTexts(), std::vector<std::string>{"No cookbook selected."});
  QVERIFY(window_->isVisible());
  QCOMPARE(session_->state.cookbook.paths.qkf, session_->dir.File("cook0001.qkf"));
}

// Finds the one line whose text starts with the upper-cased stem in brackets and clicks the centre
// of its rectangle in the viewport. Selection therefore changes as it would for a user, and Ctrl
// extends it.
void TestFrmCookbookBrowser::ClickLine(const QString& stem, Qt::KeyboardModifiers modifiers) {
  auto* list = Control<QListWidget>("lstCookbooks");
  const QList<QListWidgetItem*> found =
      list->findItems("[" + stem.toUpper() + "]", Qt::MatchStartsWith);
  // A failing QVERIFY returns from this helper only. The test is marked failed, but the caller
  // goes on.
  QVERIFY(found.size() == 1);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                    list->visualItemRect(found[0]).center());
}

void TestFrmCookbookBrowser::TypeOver(const char* name, const QString& text) {
  auto* edit = Control<QLineEdit>(name);
  edit->setFocus();
  // Ctrl+A selects the whole text first, so the typed keys replace it rather than append. Typing
  // real keys, rather than calling setText, fires the edit's key-driven signals.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, text);
}

void TestFrmCookbookBrowser::saveCbAsCopiesAndOpensTheCopy() {
  // A whole file set, categories included, is open.
  const std::string family = session_->dir.File("Family.qkf");
  // Creates a full file set for Family and leaves it as the current cookbook without showing
  // anything. Save as then has a current cookbook to copy.
  QVERIFY(CreateCookbook(session_->ctx, family, Show::kNoShow, "Everyday"));
  Open("saveCBas");
  QCOMPARE(window_->windowTitle(), QString("Save Current Cookbook As..."));
  // Only the name is typed. The copy takes the current cookbook's note "Everyday", as its header
  // shows below.
  TypeOver("txtName", "Copy");
  QTest::mouseClick(Control<QPushButton>("cmdOK"), Qt::LeftButton);
  QCOMPARE(session_->ui.MessageTexts(), std::vector<std::string>{});
  const std::string copy = session_->dir.File("Copy.qkf");
  QCOMPARE(session_->state.cookbook.paths.qkf, copy);
  // Family is still on disk: save as writes a copy and opens it rather than moving the file.
  QVERIFY(FileExists(family));
  QCOMPARE(Trim(ReadFullCookHeader(copy, session_->ui)->note), std::string("Everyday"));
  QVERIFY(!window_->isVisible());
}

void TestFrmCookbookBrowser::renameAndAnnotateChangeTheChosenCookbook() {
  MakeCookbook("Soups.qkf", "Winter soups");
  Open("renameCB");
  QCOMPARE(window_->windowTitle(), QString("Select Cookbook, Rename, Press OK"));
  // The rename role works on the clicked line, not on the open cookbook. A new name and a new note
  // typed before "OK" are both applied.
  ClickLine("Soups");
  TypeOver("txtName", "Stews");
  TypeOver("txtNote", "Hearty stews");
  QTest::mouseClick(Control<QPushButton>("cmdOK"), Qt::LeftButton);
  QVERIFY(session_->ui.messages.empty());
  // Soups.qkf is gone, so the rename moves the file rather than copying it.
  QVERIFY(!FileExists(session_->dir.File("Soups.qkf")));
  const std::string stews = session_->dir.File("Stews.qkf");
  QCOMPARE(Trim(ReadFullCookHeader(stews, session_->ui)->note), std::string("Hearty stews"));
  // The list shows the cookbook under its new name.
  QCOMPARE(Control<QListWidget>("lstCookbooks")->findItems("[STEWS]", Qt::MatchStartsWith).size(),
           1);

  // Open replaces the rename window with a new one in the annotate role. The new window lists the
  // renamed Stews file.
  Open("annotateCB");
  QCOMPARE(window_->windowTitle(), QString("Select Cookbook, Change Notes, Press OK"));
  ClickLine("Stews");
  TypeOver("txtNote", "Stews for cold days");
  QTest::mouseClick(Control<QPushButton>("cmdOK"), Qt::LeftButton);
  QVERIFY(session_->ui.messages.empty());
  // The note is rewritten in the same file; the path of Stews does not change.
  QCOMPARE(Trim(ReadFullCookHeader(stews, session_->ui)->note), std::string("Stews for cold days"));
}

void TestFrmCookbookBrowser::deleteCbRemovesTheSelectedCookbooks() {
  const std::string soups = MakeCookbook("Soups.qkf", "Winter soups");
  const std::string pies = MakeCookbook("Pies.qkf", "Pies");
  const std::string cakes = MakeCookbook("Cakes.qkf", "Cakes");
  Open("deleteCB");
  QCOMPARE(window_->windowTitle(), QString("Select Cookbook(s) to Delete"));
  // With nothing selected, "OK" gives a message and asks no question.
  QTest::mouseClick(Control<QPushButton>("cmdOK"), Qt::LeftButton);
  QCOMPARE(session_->ui.MessageTexts(), std::vector<std::string>{"No cookbook(s) selected."});

  // Answered No, nothing goes; answered Yes, both selected cookbooks go.
  for (const Answer answer : {Answer::kNo, Answer::kYes}) {
    // Each round selects Soups and then Ctrl-clicks Pies to add it. The scripted answer replies to
    // the confirmation. After No both files remain, so the second round can select the same two
    // lines again.
    ClickLine("Soups");
    ClickLine("Pies", Qt::ControlModifier);
    session_->ui.answers = {answer};
    QTest::mouseClick(Control<QPushButton>("cmdOK"), Qt::LeftButton);
    QCOMPARE(FileExists(soups), answer == Answer::kNo);
    QCOMPARE(FileExists(pies), answer == Answer::kNo);
  }
  // Cakes was never selected, so it survives. The list keeps two lines, cook0001 and Cakes.
  QVERIFY(FileExists(cakes));
  QCOMPARE(Control<QListWidget>("lstCookbooks")->count(), 2);
}

QTEST_MAIN(TestFrmCookbookBrowser)
#include "test_frm_cookbook_browser.moc"
