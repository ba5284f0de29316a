// The assignment window driven through its controls with a scripted Ui:
// assigning, unassigning, saving, leaving with unsaved changes, the two
// modes, the two display windows and its place in the main window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "find/auto_keywords.h"
#include "support/list_cookbook.h"
#include "support/main_window_session.h"
#include "support/qt_controls.h"
#include "ui/frm_categories.h"
#include "ui/frm_qkmdi.h"

using namespace mj;

// Registering Answer lets the data-driven tests carry scripted answers in columns.
Q_DECLARE_METATYPE(mj::Answer)

class TestFrmCategories : public QObject {
  Q_OBJECT

 private slots:
  // The environment variable is set before any session starts, pointing the program folder at the
  // test data.
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  void cleanup();

  void opensOnTheFirstCategory();
  void assign_data();
  void assign();
  void assignedRecipesLeaveTheUnassignedList();
  void unassign();
  void unassignAll_data();
  void unassignAll();
  void saveWritesTheIndex();
  void leavingWithUnsavedChanges_data();
  void leavingWithUnsavedChanges();
  void assignModeAssignsByClick();
  void eachListHasItsOwnDisplayWindow();
  void anotherCookbookOpened();
  void mainWindowOpensOneAndHoldsCommands();
  void goAssignsTheUnassignedByKeywords();
  void goNeedsAKindOfText();
  void keywordsOpenTheKeywordWindow();

 private:
  // Each call builds a fresh cookbook of count recipes from recipeOf, six by default. The window
  // is not shown here; tests that send mouse clicks show it first.
  frmCategories& Open(int count = 6, const test::ListRecipeFn& recipeOf = test::SixRecipes) {
    book_ = std::make_unique<test::ListCookbook>(count, recipeOf);
    window_ = std::make_unique<frmCategories>(book_->ctx);
    return *window_;
  }
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }
  QListWidget* Source() { return Control<QListWidget>("lstRecipes"); }
  QListWidget* Category() { return Control<QListWidget>("lstCatRecipes"); }
  QString Label(const char* name) { return Control<QLabel>(name)->text(); }
  // Select sets the selection directly with no events, which is enough for buttons that act on the
  // selection. ClickRow sends a real click so the mode-dependent click handling runs.
  static void Select(QListWidget* list, std::initializer_list<int> rows) {
    list->clearSelection();
    for (const int row : rows) list->item(row)->setSelected(true);
  }
  static void ClickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  void Click(const char* button) { Control<QPushButton>(button)->click(); }

  std::unique_ptr<test::ListCookbook> book_;
  std::unique_ptr<frmCategories> window_;
};

// The window uses the cookbook's context, so it is reset first.
void TestFrmCategories::cleanup() {
  window_.reset();
  book_.reset();
}

// Categories are listed by name (breads, cakes, soups), but the current one is soups, the
// cookbook's first. Closing the window clears its open mark in the state.
void TestFrmCategories::opensOnTheFirstCategory() {
  Open();
  QCOMPARE(window_->windowTitle(), QString("Assign Recipes To Categories"));
  QVERIFY(book_->state.IsOpen("frmCategories"));
  auto* categories = Control<QListWidget>("lstCategories");
  QCOMPARE(categories->count(), 3);
  QCOMPARE(categories->item(1)->text(), QString("cakes"));        // by name
  QCOMPARE(categories->currentItem()->text(), QString("soups"));  // the cookbook's first
  QCOMPARE(test::ListedNumbers(Category()), QList<int>({1, 2}));
  QCOMPARE(Category()->item(1)->text(), QString("Recipe 2"));
  QCOMPARE(Label("lblCatCount"), QString("2 recipe(s):"));
  QVERIFY(Control<QRadioButton>("optAll")->isChecked());
  QCOMPARE(test::ListedNumbers(Source()), QList<int>({1, 2, 3, 4, 5, 6}));
  QCOMPARE(Control<QPushButton>("cmdMode")->toolTip(),
           QString("Toggle view mode (click a recipe to open recipe quickview)."));
  window_.reset();
  QVERIFY(!book_->state.IsOpen("frmCategories"));
}

void TestFrmCategories::assign_data() {
  QTest::addColumn<QList<int>>("rows");
  QTest::addColumn<QList<int>>("listed");
  QTest::addColumn<QString>("message");
  // Rows are 0-based source rows, and recipes 1 and 2 are already in soups. Rows 0 to 4 add
  // recipes 3 to 5 and report 2 already. One already-held recipe gives the singular message.
  QTest::newRow("five, two already")
      << QList<int>{0, 1, 2, 3, 4} << QList<int>{1, 2, 3, 4, 5} << "2 recipes already in category.";
  QTest::newRow("two, one already")
      << QList<int>{0, 2} << QList<int>{1, 2, 3} << "Recipe already in category.";
  QTest::newRow("none already") << QList<int>{5} << QList<int>{1, 2, 6} << "";
  QTest::newRow("nothing selected") << QList<int>{} << QList<int>{1, 2} << "No recipe(s) selected.";
}

void TestFrmCategories::assign() {
  QFETCH(QList<int>, rows);
  QFETCH(QList<int>, listed);
  QFETCH(QString, message);
  Open();
  for (const int row : rows) Source()->item(row)->setSelected(true);
  Click("cmdAssign");
  QCOMPARE(book_->ui.MessageTexts(), message.isEmpty()
                                         ? std::vector<std::string>{}
                                         : std::vector<std::string>{message.toStdString()});
  QCOMPARE(test::ListedNumbers(Category()), listed);
  QCOMPARE(Label("lblCatCount"), QString("%1 recipe(s):").arg(listed.size()));
  // Nothing is written before "&Save".
  for (int J = 3; J <= 6; ++J) QCOMPARE(book_->CdxFlags(J), test::SixRecipes(J).categories);
}

// In unassigned mode the source lists only recipes without any category. After recipes 4 and 6 are
// assigned to breads, only 5 is left. The flags follow the cookbook's order soups, breads, cakes,
// so recipe 6 reads "010" in memory.
void TestFrmCategories::assignedRecipesLeaveTheUnassignedList() {
  Open();
  Control<QRadioButton>("optUnassigned")->click();
  Control<QListWidget>("lstCategories")->setCurrentRow(0);  // breads
  QCOMPARE(test::ListedNumbers(Category()), QList<int>({2, 3}));
  Select(Source(), {0, 2});
  Click("cmdAssign");
  QCOMPARE(test::ListedNumbers(Source()), QList<int>({5}));
  QCOMPARE(Label("lblCount"), QString("1 recipe(s):"));
  QCOMPARE(test::ListedNumbers(Category()), QList<int>({2, 3, 4, 6}));
  QCOMPARE(book_->MemoryFlags(6), std::string("010"));
}

// With nothing selected Unassign only warns. Removing recipe 1 from soups clears its only flag.
// Recipe 2 keeps breads and reads "010".
void TestFrmCategories::unassign() {
  Open();
  Click("cmdUnassign");
  QCOMPARE(book_->ui.MessageTexts(), std::vector<std::string>{"No recipe(s) selected."});
  Select(Category(), {0});
  Click("cmdUnassign");
  QCOMPARE(test::ListedNumbers(Category()), QList<int>({2}));
  QCOMPARE(book_->MemoryFlags(1), std::string("000"));
  // The recipe keeps its other categories.
  Select(Category(), {0});
  Click("cmdUnassign");
  QCOMPARE(book_->MemoryFlags(2), std::string("010"));
  QVERIFY(Category()->count() == 0);
}

void TestFrmCategories::unassignAll_data() {
  QTest::addColumn<Answer>("answer");
  QTest::addColumn<QList<int>>("source");
  QTest::addColumn<QList<int>>("soups");
  QTest::newRow("yes") << Answer::kYes << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>{};
  QTest::newRow("no") << Answer::kNo << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>{1, 2};
}

// Yes clears every flag in memory and switches to unassigned mode, which lists all six and leaves
// soups empty. No changes nothing. In both cases the index file keeps recipe 2's "110" until a
// save.
void TestFrmCategories::unassignAll() {
  QFETCH(Answer, answer);
  QFETCH(QList<int>, source);
  QFETCH(QList<int>, soups);
  Open();
  book_->ui.answers = {answer};
  Click("cmdUnassignAll");
  QCOMPARE(book_->ui.questions,
           std::vector<std::string>{
               "This will unassign ALL your recipes (all categories).  If you Save after this, "
               "you will have to re-assign all recipes to categories.  Continue?"});
  QCOMPARE(test::ListedNumbers(Source()), source);
  QCOMPARE(test::ListedNumbers(Category()), soups);
  QCOMPARE(Control<QRadioButton>("optUnassigned")->isChecked(), answer == Answer::kYes);
  QCOMPARE(book_->MemoryFlags(2), std::string(answer == Answer::kYes ? "000" : "110"));
  QCOMPARE(book_->CdxFlags(2), std::string("110"));
}

// Save writes the assign of recipe 4 and the unassign of recipe 1 together. Cancel is relabelled
// "&Close", and closing asks nothing.
void TestFrmCategories::saveWritesTheIndex() {
  Open();
  Select(Source(), {3});
  Click("cmdAssign");
  Select(Category(), {0});
  Click("cmdUnassign");
  Click("cmdSave");
  QCOMPARE(book_->CdxFlags(4), std::string("100"));
  QCOMPARE(book_->CdxFlags(1), std::string("000"));
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Close"));
  Click("cmdCancel");
  QVERIFY(book_->ui.questions.empty());
}

void TestFrmCategories::leavingWithUnsavedChanges_data() {
  QTest::addColumn<Answer>("answer");
  QTest::addColumn<QString>("flags");
  QTest::newRow("save") << Answer::kYes << "100";
  QTest::newRow("drop") << Answer::kNo << "000";
}

// After the answer, memory is reloaded to match the index file, and the status label is cleared.
void TestFrmCategories::leavingWithUnsavedChanges() {
  QFETCH(Answer, answer);
  QFETCH(QString, flags);
  Open();
  Select(Source(), {3});
  Click("cmdAssign");
  book_->ui.answers = {answer};
  Click("cmdCancel");
  QCOMPARE(book_->ui.questions, std::vector<std::string>{"Save changes?"});
  QCOMPARE(QString::fromStdString(book_->CdxFlags(4)), flags);
  // Memory holds what the files hold, whatever was answered.
  QCOMPARE(QString::fromStdString(book_->MemoryFlags(4)), flags);
  QCOMPARE(Label("lblStatus"), QString());
}

// In the starting view mode a click on a recipe leaves the lists unchanged. In assign mode a click
// in the source list assigns and a click in the category list unassigns, without messages.
// Toggling back stops that.
void TestFrmCategories::assignModeAssignsByClick() {
  Open();
  window_->resize(900, 500);
  window_->show();
  ClickRow(Source(), 3);
  QCOMPARE(test::ListedNumbers(Category()), QList<int>({1, 2}));

  Click("cmdMode");
  QCOMPARE(Control<QPushButton>("cmdMode")->toolTip(),
           QString("Toggle assign mode (click a recipe to assign or unassign it)."));
  ClickRow(Source(), 3);
  QCOMPARE(test::ListedNumbers(Category()), QList<int>({1, 2, 4}));
  ClickRow(Category(), 0);
  QCOMPARE(test::ListedNumbers(Category()), QList<int>({2, 4}));
  QVERIFY(book_->ui.messages.empty());

  Click("cmdMode");
  ClickRow(Category(), 0);
  QCOMPARE(test::ListedNumbers(Category()), QList<int>({2, 4}));
}

// Each list shows pages of 1000 rows and keeps its own page. Paging the category list leaves the
// source on 1-1000, and the source's third page is 2001-2500.
void TestFrmCategories::eachListHasItsOwnDisplayWindow() {
  Open(2500, [](int) { return test::ListRecipe{"100"}; });
  QCOMPARE(Label("lblCatCount"), QString("2500 recipe(s):"));
  QCOMPARE(Label("lblCatPage"), QString("(1-1000) "));
  Click("cmdCatPageForward");
  QCOMPARE(Label("lblCatPage"), QString("(1001-2000) "));
  QCOMPARE(Category()->item(0)->text(), QString("Recipe 1001"));
  QCOMPARE(Label("lblPage"), QString("(1-1000) "));
  QCOMPARE(Source()->item(0)->text(), QString("Recipe 1"));
  Click("cmdPageForward");
  Click("cmdPageForward");
  QCOMPARE(Label("lblPage"), QString("(2001-2500) "));
  QCOMPARE(Label("lblCatPage"), QString("(1001-2000) "));
}

// After another cookbook opens, both lists show its recipes. Closing then asks no question about
// the assignment made in the first cookbook.
void TestFrmCategories::anotherCookbookOpened() {
  Open();
  Select(Source(), {3});
  Click("cmdAssign");
  book_->Add("other", 2, [](int n) { return test::ListRecipe{n == 2 ? "100" : "000"}; });
  window_->cookbookOpened();
  QCOMPARE(test::ListedNumbers(Source()), QList<int>({1, 2}));
  QCOMPARE(test::ListedNumbers(Category()), QList<int>({2}));
  window_->close();
  QVERIFY(book_->ui.questions.empty());
}

// Opening through the menu and then the tool still leaves one window. While it is open the four
// held commands are disabled. They come back once every subwindow is closed and the deferred
// deletes have run.
void TestFrmCategories::mainWindowOpensOneAndHoldsCommands() {
  test::MainWindowSession session;
  QVERIFY(session.Start());
  const auto open = [&session] { return session.Windows<frmCategories>().size(); };
  const char* held[] = {"mnuFileNewCook", "mnuFileOpenCook", "mnuRecipesList",
                        "mnuRecipesCategories"};

  for (const char* name : held) QVERIFY2(session.Item(name)->isEnabled(), name);
  session.Item("mnuRecipesCategorize")->trigger();
  session.main.runTool("ID_Assign");
  QCOMPARE(open(), 1);
  for (const char* name : held) QVERIFY2(!session.Item(name)->isEnabled(), name);

  for (QMdiSubWindow* window : session.Area()->subWindowList()) window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCOMPARE(open(), 0);
  for (const char* name : held) QVERIFY2(session.Item(name)->isEnabled(), name);
}

// "&Go" with the keywords "recipe 5" for soups and "recipe 6" for cakes:
// the source list shows the unassigned recipes, the two are assigned in
// memory and the rest stays unassigned until "&Save".
void TestFrmCategories::goAssignsTheUnassignedByKeywords() {
  Open();
  // The keyword file is written after the window is built but before "&Go", so it is read when Go
  // is clicked. The category strings soup and cake reach the categories soups and cakes, and the
  // lower-case keywords match the titles Recipe 5 and Recipe 6.
  PutAutoKeys(book_->state.folders.InUser(kAutoKeysFile),
              {{"soup", "recipe 5"}, {"cake", "recipe 6"}}, book_->ui);
  window_->resize(900, 500);
  window_->show();
  auto* cmdGo = Control<QPushButton>("cmdGo");
  QCOMPARE(cmdGo->toolTip(), QString("Let MJT auto-assign any unassigned recipes to categories."));
  QVERIFY(Control<QCheckBox>("chkName")->isChecked());
  QTest::mouseClick(cmdGo, Qt::LeftButton);
  QVERIFY(book_->ui.messages.empty());
  QVERIFY(Control<QRadioButton>("optUnassigned")->isChecked());
  QCOMPARE(test::ListedNumbers(Source()), QList<int>({4}));
  QCOMPARE(Label("lblCount"), QString("1 recipe(s):"));
  QCOMPARE(book_->MemoryFlags(5), std::string("100"));
  QCOMPARE(book_->MemoryFlags(6), std::string("001"));
  QCOMPARE(book_->CdxFlags(5), std::string("000"));
  QCOMPARE(Label("lblStatus"), QString());
  book_->ui.answers = {Answer::kYes};
  QTest::mouseClick(Control<QPushButton>("cmdCancel"), Qt::LeftButton);
  QCOMPARE(book_->ui.questions, std::vector<std::string>{"Save changes?"});
  QCOMPARE(book_->CdxFlags(6), std::string("001"));
}

// Unchecking the name box while the ingredient box is already off leaves Go nothing to search. It
// warns, and the view stays on all recipes.
void TestFrmCategories::goNeedsAKindOfText() {
  Open();
  window_->show();
  QTest::mouseClick(Control<QCheckBox>("chkName"), Qt::LeftButton);
  QVERIFY(!Control<QCheckBox>("chkName")->isChecked());
  QVERIFY(!Control<QCheckBox>("chkIngred")->isChecked());
  QTest::mouseClick(Control<QPushButton>("cmdGo"), Qt::LeftButton);
  QCOMPARE(book_->ui.MessageTexts(),
           std::vector<std::string>{"You must check at least one box (recipe name, ingredients)."});
  QVERIFY(Control<QRadioButton>("optAll")->isChecked());
}

// The keyword window is handed out through childWindowRequested rather than shown by the
// assignment window. It is already registered as open, and the test deletes it itself.
void TestFrmCategories::keywordsOpenTheKeywordWindow() {
  Open();
  QWidget* opened = nullptr;
  connect(window_.get(), &frmCategories::childWindowRequested, this,
          [&](QWidget* window) { opened = window; });
  QTest::mouseClick(Control<QPushButton>("cmdKeywords"), Qt::LeftButton);
  QVERIFY(opened != nullptr);
  QCOMPARE(opened->windowTitle(), QString("Set Keywords for Auto Assign"));
  QVERIFY(book_->state.IsOpen("frmAutoKeys"));
  delete opened;
}

QTEST_MAIN(TestFrmCategories)
#include "test_frm_categories.moc"
