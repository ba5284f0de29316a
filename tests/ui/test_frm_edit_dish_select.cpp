// The recipe list window driven through its controls with a scripted Ui:
// ranges, the display window of 1000 lines, tags, delete, the categories
// window, printing the selection, and its place in the main window.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <memory>

#include "base/cp1252.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "find/recipe_line.h"
#include "print/print_engine.h"
#include "support/list_cookbook.h"
#include "support/main_window_session.h"
#include "support/print_format_window.h"
#include "support/printed_lines.h"
#include "support/qt_controls.h"
#include "ui/frm_edit_dish_select.h"
#include "ui/frm_full_view_dish.h"
#include "ui/frm_print_format.h"
#include "ui/frm_qkmdi.h"
#include "ui/frm_show_cats.h"
#include "ui/recipe_viewing.h"

using namespace mj;

// Qt Test fixture for the recipe list window; each test builds its own scripted cookbook and
// window through Open or a started main window, and cleanup drops them after every test function,
// so no state carries from one test to the next.
class TestFrmEditDishSelect : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before any test, pointing the MARJOLET_PROGRAM_DIR environment variable at the
  // build's data directory so every window built later reads the same program files.
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  void cleanup();

  void listShowsNamesAndKeepsNumbersBehindThem();
  void toolbarRunsOnlyWhatIsBuilt();
  void ranges_data();
  void ranges();
  void lastCategoryOpensTheNextWindow();
  void categoryOptionNeedsCategories();
  void displayWindowMovesBy1000();
  void aThousandRecipesNeedNoDisplayWindow();
  void tagAndUntag();
  void nothingSelected_data();
  void nothingSelected();
  void openNeedsRecipesInTheList();
  void deleteAsksAndNoKeepsTheRecipe();
  void deleteKeepsTheDisplayWindowAndScrollPosition();
  void categoriesWindowFollowsTheClickedRecipe();
  void anotherCookbookOpened();
  void mainWindowOpensOneListAndHoldsCookbookCommands();
  void printSendsTheSelectionThroughTheFormatWindow();
  void fullViewPrintsTheRecipeOnShow();

 private:
  // The recipe list of a started main window, opened from its menu, with the
  // start's messages put aside.
  static frmEditDishSelect* OpenRecipeList(test::MainWindowSession& session) {
    // Messages left over from the start are cleared here so that later checks on MessageTexts see
    // only what the list window itself reports.
    session.ui.messages.clear();
    session.Item("mnuRecipesList")->trigger();
    // Takes the first list sub-window and assumes the menu command opened one; the qobject_cast
    // yields null if the sub-window holds some other widget.
    return qobject_cast<frmEditDishSelect*>(session.Windows<frmEditDishSelect>()[0]->widget());
  }
  // Replaces any cookbook and window from an earlier call, building a cookbook of count recipes
  // whose contents come from recipeOf.
  frmEditDishSelect& Open(int count, const test::ListRecipeFn& recipeOf = test::SixRecipes);
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }
  QListWidget* List() { return Control<QListWidget>("lstRecipes"); }
  QString Label(const char* name) { return Control<QLabel>(name)->text(); }
  // The selection is cleared first, so exactly the given rows end up selected, however the
  // selection stood before.
  void Select(std::initializer_list<int> rows) {
    List()->clearSelection();
    for (const int row : rows) List()->item(row)->setSelected(true);
  }
  // Fires a toolbar action by its object name, the same path a toolbar button click takes.
  void Tool(const char* id) { Control<QAction>(id)->trigger(); }
  std::vector<std::string> Questions() const { return book_->ui.questions; }

  // The cookbook owns the context that the window is built from, so it must outlive the window.
  std::unique_ptr<test::ListCookbook> book_;
  std::unique_ptr<frmEditDishSelect> window_;
  // Owns every child window the list asks to open, so tests can inspect them and cleanup can
  // destroy them.
  std::vector<std::unique_ptr<QWidget>> children_;
};

// Destroys children first, then the window, then the cookbook, the reverse of the order in which
// each was built from the one before it.
void TestFrmEditDishSelect::cleanup() {
  children_.clear();
  window_.reset();
  book_.reset();
}

frmEditDishSelect& TestFrmEditDishSelect::Open(int count, const test::ListRecipeFn& recipeOf) {
  book_ = std::make_unique<test::ListCookbook>(count, recipeOf);
  window_ = std::make_unique<frmEditDishSelect>(book_->ctx);
  // Each requested child is kept in children_ and shown; with this fixture as the connection's
  // context, the slot is dropped if the fixture goes away first.
  connect(window_.get(), &frmEditDishSelect::childWindowRequested, this, [this](QWidget* child) {
    children_.emplace_back(child);
    child->show();
  });
  return *window_;
}

// The text of each row is the recipe name, while Qt::UserRole carries the stored recipe line, so
// rows can be matched to recipes without parsing names.
void TestFrmEditDishSelect::listShowsNamesAndKeepsNumbersBehindThem() {
  Open(6);
  QCOMPARE(window_->windowTitle(), QString("Select Recipe to Edit"));
  QVERIFY(book_->state.IsOpen("frmEditDishSelect"));
  QVERIFY(Control<QRadioButton>("optAll")->isChecked());
  QCOMPARE(List()->count(), 6);
  QCOMPARE(List()->item(1)->text(), QString("Recipe 2"));
  QCOMPARE(List()->item(1)->data(Qt::UserRole).toByteArray().toStdString(),
           RecipeLine("Recipe 2", 2));
  QCOMPARE(List()->selectionMode(), QAbstractItemView::ExtendedSelection);
  QCOMPARE(Label("lblCount"), QString("6 recipe(s):"));
  // Six recipes fit in one display window, so the paging label and both buttons stay hidden.
  for (const char* paging : {"lblPage", "cmdPageBack", "cmdPageForward"})
    QVERIFY2(Control<QWidget>(paging)->isHidden(), paging);
  QCOMPARE(Control<QPushButton>("cmdTag")->text(), QString("&Tag"));
  // Destroying the window must clear its open flag in the shared state, which the next check
  // confirms.
  window_.reset();
  QVERIFY(!book_->state.IsOpen("frmEditDishSelect"));
}

void TestFrmEditDishSelect::toolbarRunsOnlyWhatIsBuilt() {
  Open(2);
  auto* bar = Control<QToolBar>("tbrRecipes");
  QStringList enabled, disabled;
  // Each action lands in one of two lists by its enabled state, so the comparisons below catch
  // both a missing tool and a greyed-out one.
  for (QAction* tool : bar->actions())
    (tool->isEnabled() ? enabled : disabled) << tool->objectName();
  QCOMPARE(enabled, QStringList({"ID_New", "ID_Open", "ID_Save", "ID_Delete", "ID_Print",
                                 "ID_Assign", "ID_Editor", "ID_Move"}));
  QCOMPARE(disabled, QStringList());

  // The selected recipes go to the edit-as-text choice window.
  Select({0, 1});
  // runTool is called directly with the tool id, the same entry point the toolbar actions use; two
  // selected rows must reach the edit-as-text window's prompt.
  window_->runTool("ID_Editor");
  QVERIFY(!children_.empty());
  QCOMPARE(children_.back()->objectName(), QString("frmEditAsText"));
  QVERIFY(
      children_.back()->findChild<QLabel*>("lblPrompt")->text().startsWith("You have 2 recipe"));
  // An id the window does not know produces a message naming the id rather than silently doing
  // nothing.
  window_->runTool("ID_Bogus");
  QCOMPARE(book_->ui.MessageTexts().back(),
           std::string("/ID_Bogus/\r\rProblem evaluating button command."));
}

// In the six-recipe cookbook, each row gives the option clicked (or, when empty, the category
// picked), the recipe numbers expected in the list, the search range stored in state and the tag
// button caption; for example, the tagged range lists recipes 2 and 5 and turns the button into
// Untag.
void TestFrmEditDishSelect::ranges_data() {
  QTest::addColumn<QString>("option");
  QTest::addColumn<QString>("category");  // picked from the drop-down
  QTest::addColumn<QList<int>>("numbers");
  QTest::addColumn<QString>("searchRange");
  QTest::addColumn<QString>("tagCaption");
  QTest::newRow("unassigned") << "optUnassigned"
                              << "" << QList<int>{4, 5, 6} << "unassigned"
                              << "&Tag";
  QTest::newRow("category option") << "optCategory"
                                   << "" << QList<int>{1, 2} << "category"
                                   << "&Tag";
  QTest::newRow("category picked") << ""
                                   << "breads" << QList<int>{2, 3} << "category"
                                   << "&Tag";
  QTest::newRow("empty category") << ""
                                  << "cakes" << QList<int>{} << "category"
                                  << "&Tag";
  QTest::newRow("tagged") << "optTagged"
                          << "" << QList<int>{2, 5} << "tagged"
                          << "&Untag";
  QTest::newRow("all again") << "optAll"
                             << "" << QList<int>{1, 2, 3, 4, 5, 6} << "all"
                             << "&Tag";
}

// Starting from the tagged range means that the all range, too, has to be reached by a real switch
// rather than being left as it was at opening.
void TestFrmEditDishSelect::ranges() {
  QFETCH(QString, option);
  QFETCH(QString, category);
  QFETCH(QList<int>, numbers);
  QFETCH(QString, searchRange);
  QFETCH(QString, tagCaption);
  Open(6);
  Control<QRadioButton>("optTagged")->click();  // every row starts elsewhere
  if (!option.isEmpty()) {
    Control<QRadioButton>(qPrintable(option))->click();
  } else {
    auto* cbo = Control<QComboBox>("cboCategory");
    cbo->setCurrentIndex(cbo->findText(category));
    // setCurrentIndex does not emit QComboBox::activated, which fires only on a user's choice, so
    // the signal is emitted by hand to act like a pick from the drop-down.
    emit cbo->activated(cbo->currentIndex());
    QVERIFY(Control<QRadioButton>("optCategory")->isChecked());
  }
  QCOMPARE(test::ListedNumbers(List()), numbers);
  // The count label follows the listed rows: an empty category gives "0 recipe(s):".
  QCOMPARE(Label("lblCount"), QString("%1 recipe(s):").arg(numbers.size()));
  // The range is also stored in the shared state, where the next window opened reads it.
  QCOMPARE(QString::fromStdString(book_->state.searchRange), searchRange);
  QCOMPARE(Control<QPushButton>("cmdTag")->text(), tagCaption);
}

void TestFrmEditDishSelect::lastCategoryOpensTheNextWindow() {
  Open(6);
  auto* cbo = Control<QComboBox>("cboCategory");
  cbo->setCurrentIndex(cbo->findText("breads"));
  emit cbo->activated(cbo->currentIndex());
  // A second window built on the same context must come back on the category picked in the first;
  // make_unique builds the new window before the assignment destroys the old one.
  window_ = std::make_unique<frmEditDishSelect>(book_->ctx);
  QVERIFY(Control<QRadioButton>("optCategory")->isChecked());
  QCOMPARE(Control<QComboBox>("cboCategory")->currentText(), QString("breads"));
  QCOMPARE(test::ListedNumbers(List()), QList<int>({2, 3}));
}

void TestFrmEditDishSelect::categoryOptionNeedsCategories() {
  book_ = std::make_unique<test::ListCookbook>(3);
  // The category names are cleared before the window is built, so the window sees a cookbook
  // without categories from its first moment.
  book_->state.cookbook.categoryNames.clear();
  window_ = std::make_unique<frmEditDishSelect>(book_->ctx);
  QVERIFY(!Control<QRadioButton>("optCategory")->isEnabled());
  QVERIFY(Control<QRadioButton>("optAll")->isChecked());
  QCOMPARE(List()->count(), 3);
}

void TestFrmEditDishSelect::displayWindowMovesBy1000() {
  // An empty recipe function leaves each of the 2500 recipes at its default, named "Recipe n".
  Open(2500, {});
  auto* back = Control<QPushButton>("cmdPageBack");
  auto* forward = Control<QPushButton>("cmdPageForward");
  QVERIFY(!back->isHidden() && !forward->isHidden() && !Control<QLabel>("lblPage")->isHidden());
  QCOMPARE(Label("lblCount"), QString("2500 recipe(s):"));
  // Checks the label, the row count, the first name and the last number; for the last window 2001
  // + 500 - 1 gives 2500.
  const auto shows = [this](const char* window, int first, int lines) {
    QCOMPARE(Label("lblPage"), QString(window));
    QCOMPARE(List()->count(), lines);
    QCOMPARE(List()->item(0)->text(), QString("Recipe %1").arg(first));
    QCOMPARE(test::ListedNumbers(List()).back(), first + lines - 1);
  };
  shows("(1-1000) ", 1, 1000);
  forward->click();
  shows("(1001-2000) ", 1001, 1000);
  forward->click();
  shows("(2001-2500) ", 2001, 500);
  // Forward on the last window and back on the first one leave the window where it is instead of
  // running past either end.
  forward->click();
  shows("(2001-2500) ", 2001, 500);
  back->click();
  shows("(1001-2000) ", 1001, 1000);
  back->click();
  shows("(1-1000) ", 1, 1000);
  back->click();
  shows("(1-1000) ", 1, 1000);
}

// Exactly 1000 recipes fill one display window, so this is the edge at which paging must still
// stay hidden.
void TestFrmEditDishSelect::aThousandRecipesNeedNoDisplayWindow() {
  Open(1000, {});
  QCOMPARE(List()->count(), 1000);
  for (const char* paging : {"lblPage", "cmdPageBack", "cmdPageForward"})
    QVERIFY2(Control<QWidget>(paging)->isHidden(), paging);
}

// The tag file holds one "1" or "0" line per recipe; recipes 2 and 5 start tagged, so tagging rows
// 0 and 2 (recipes 1 and 3) gives 1,1,1,0,1,0.
void TestFrmEditDishSelect::tagAndUntag() {
  Open(6);
  Select({0, 2});
  Control<QPushButton>("cmdTag")->click();
  QCOMPARE(ReadTextLines(book_->state.cookbook.paths.tag),
           std::vector<std::string>({"1", "1", "1", "0", "1", "0"}));
  // A successful tag leaves the status label empty.
  QCOMPARE(Label("lblStatus"), QString());

  Control<QRadioButton>("optTagged")->click();
  QCOMPARE(test::ListedNumbers(List()), QList<int>({1, 2, 3, 5}));
  // In the tagged range the button untags: rows 1 and 3 are recipes 2 and 5, which leave both the
  // list and the tag file.
  Select({1, 3});
  Control<QPushButton>("cmdTag")->click();
  QCOMPARE(test::ListedNumbers(List()), QList<int>({1, 3}));
  QCOMPARE(Label("lblCount"), QString("2 recipe(s):"));
  QCOMPARE(ReadTextLines(book_->state.cookbook.paths.tag),
           std::vector<std::string>({"1", "0", "1", "0", "0", "0"}));
  // Tagging and untagging report nothing through the message box.
  QVERIFY(book_->ui.messages.empty());
}

void TestFrmEditDishSelect::nothingSelected_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("message");
  // A command whose name starts with "cmd" is a push button on the form; the others are toolbar
  // actions, and each has its own message for an empty selection.
  QTest::newRow("delete") << "ID_Delete"
                          << "No recipe(s) selected to delete.";
  QTest::newRow("categories") << "ID_Assign"
                              << "No recipe selected to categorize.";
  QTest::newRow("tag") << "cmdTag"
                       << "No recipe(s) selected to tag.";
  QTest::newRow("open") << "ID_Open"
                        << "No recipe selected to open.";
  QTest::newRow("copy") << "ID_Save"
                        << "No recipe selected to copy.";
}

void TestFrmEditDishSelect::nothingSelected() {
  QFETCH(QString, command);
  QFETCH(QString, message);
  Open(6);
  if (command.startsWith("cmd"))
    Control<QPushButton>(qPrintable(command))->click();
  else
    Tool(qPrintable(command));
  // Exactly one message and no question means the command stopped before asking anything; the list
  // stays whole and no child window opens.
  QCOMPARE(book_->ui.MessageTexts(), std::vector<std::string>{message.toStdString()});
  QVERIFY(book_->ui.questions.empty());
  QCOMPARE(List()->count(), 6);
  QVERIFY(children_.empty());
}

// An empty category gives an empty list, and Open then reports the empty list instead of the
// missing selection.
void TestFrmEditDishSelect::openNeedsRecipesInTheList() {
  Open(6);
  auto* cbo = Control<QComboBox>("cboCategory");
  cbo->setCurrentIndex(cbo->findText("cakes"));
  emit cbo->activated(cbo->currentIndex());
  QCOMPARE(List()->count(), 0);
  Tool("ID_Open");
  QCOMPARE(book_->ui.MessageTexts(), std::vector<std::string>{"No recipes in list."});
  QVERIFY(children_.empty());
}

void TestFrmEditDishSelect::deleteAsksAndNoKeepsTheRecipe() {
  Open(6);
  Select({1});
  // The scripted answers are set before the command that asks, so the question is answered with No
  // as soon as it is put.
  book_->ui.answers = {Answer::kNo};
  Tool("ID_Delete");
  QCOMPARE(Questions(), std::vector<std::string>{"You have 1 recipe(s) selected.  Delete it now?"});
  QCOMPARE(book_->state.cookbook.NumRecipe, 6);
  QCOMPARE(List()->count(), 6);
  // After No, the recipe stays in place and still selected.
  QVERIFY(List()->item(1)->isSelected());

  book_->ui.answers = {Answer::kYes};
  Select({1, 4});
  Tool("ID_Delete");
  // The question says "it" for one recipe and "them" for more than one.
  QCOMPARE(Questions().back(), std::string("You have 2 recipe(s) selected.  Delete them now?"));
  QCOMPARE(book_->state.cookbook.NumRecipe, 4);
  QCOMPARE(book_->shell.recipeCount, 4);
  QCOMPARE(Label("lblCount"), QString("4 recipe(s):"));
  QStringList names;
  for (int row = 0; row < List()->count(); ++row) names << List()->item(row)->text();
  // Deleting recipes 2 and 5 keeps the other names but renumbers the rest 1 to 4, so names and
  // numbers no longer match.
  QCOMPARE(names, QStringList({"Recipe 1", "Recipe 3", "Recipe 4", "Recipe 6"}));
  QCOMPARE(test::ListedNumbers(List()), QList<int>({1, 2, 3, 4}));
}

void TestFrmEditDishSelect::deleteKeepsTheDisplayWindowAndScrollPosition() {
  Open(2500, {});
  // A real size and a shown window give the viewport geometry, without which indexAt and scrolling
  // have no meaning.
  window_->resize(500, 400);
  window_->show();
  Control<QPushButton>("cmdPageForward")->click();
  // With row 500 scrolled to the top, the delete below is done well inside the second display
  // window, away from either end.
  List()->scrollToItem(List()->item(500), QAbstractItemView::PositionAtTop);
  QCOMPARE(List()->indexAt(QPoint(1, 1)).row(), 500);
  Select({600});
  book_->ui.answers = {Answer::kYes};
  Tool("ID_Delete");

  QCOMPARE(book_->state.cookbook.NumRecipe, 2499);
  QCOMPARE(Label("lblPage"), QString("(1001-2000) "));
  QCOMPARE(Label("lblCount"), QString("2499 recipe(s):"));
  // Row 600 of the window at 1001 held recipe 1601; after its deletion the next name moves up into
  // that row, while the window label and top row stay the same.
  QCOMPARE(List()->item(600)->text(), QString("Recipe 1602"));
  QCOMPARE(List()->indexAt(QPoint(1, 1)).row(), 500);
}

void TestFrmEditDishSelect::categoriesWindowFollowsTheClickedRecipe() {
  Open(6);
  // Shown so that the mouse clicks below land on a laid-out viewport.
  window_->show();
  Select({1});
  Tool("ID_Assign");
  QCOMPARE(children_.size(), std::size_t{1});
  auto* cats = qobject_cast<frmShowCats*>(children_.front().get());
  QVERIFY(cats != nullptr);
  // Row 1 holds recipe 2, which the categories window takes as its recipe.
  QCOMPARE(cats->recipe(), 2);

  // A click on another recipe shows that recipe's categories there.
  QListWidgetItem* third = List()->item(2);
  // A real mouse click, not setSelected, because the categories window follows clicks on the list.
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(third).center());
  QCOMPARE(cats->recipe(), 3);
  QCOMPARE(cats->findChild<QLabel*>("lblRecipe")->text(), QString("Recipe 3"));

  // Saved categories move the recipe out of the unassigned list.
  Control<QRadioButton>("optUnassigned")->click();
  // In the unassigned range the recipes are 4, 5 and 6, so row 0 is recipe 4.
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                    List()->visualItemRect(List()->item(0)).center());
  QCOMPARE(cats->recipe(), 4);
  auto* categories = cats->findChild<QListWidget*>("lstCategories");
  categories->findItems("cakes", Qt::MatchExactly).value(0)->setCheckState(Qt::Checked);
  cats->findChild<QPushButton*>("cmdSave")->click();
  // Saving cakes for recipe 4 takes it out of the unassigned list at once, and its stored flags
  // become "001".
  QCOMPARE(test::ListedNumbers(List()), QList<int>({5, 6}));
  QCOMPARE(book_->CdxFlags(4), std::string("001"));
}

void TestFrmEditDishSelect::anotherCookbookOpened() {
  Open(6);
  Control<QRadioButton>("optTagged")->click();
  // Add writes a second cookbook with two recipes; cookbookOpened then makes the open window
  // reload from it.
  const std::string small = book_->Add("small", 2);
  window_->cookbookOpened();
  // The title shows the cookbook name in capitals, padded, followed by the directory in brackets.
  QCOMPARE(window_->windowTitle(),
           QString::fromStdString("SMALL          [" + book_->dir.path() + "]"));
  QVERIFY(Control<QRadioButton>("optAll")->isChecked());
  QCOMPARE(test::ListedNumbers(List()), QList<int>({1, 2}));

  // A large cookbook starts on its first category.
  book_->Add("large", 1000, [](int n) { return test::ListRecipe{n % 2 ? "100" : "000"}; });
  window_->cookbookOpened();
  QVERIFY(Control<QRadioButton>("optCategory")->isChecked());
  QCOMPARE(Control<QComboBox>("cboCategory")->currentText(), QString("soups"));
  QCOMPARE(Label("lblCount"), QString("500 recipe(s):"));
}

void TestFrmEditDishSelect::mainWindowOpensOneListAndHoldsCookbookCommands() {
  test::MainWindowSession session;
  QVERIFY(session.Start());
  const char* held[] = {"mnuFileNewCook", "mnuFileOpenCook", "mnuRecipesCategorize"};
  const auto lists = [&session] { return session.Windows<frmEditDishSelect>(); };

  QVERIFY(session.Item("mnuRecipesList")->isEnabled());
  // Both the menu item and the toolbar tool are used, and only one list window may result.
  session.Item("mnuRecipesList")->trigger();
  session.main.runTool("ID_Recipes");
  QCOMPARE(lists().size(), 1);
  // While a list is open, the cookbook commands listed in held stay disabled in the menu, as does
  // the open tool on the classic toolbar.
  for (const char* name : held) QVERIFY2(!session.Item(name)->isEnabled(), name);
  QVERIFY(!session.main.findChild<QToolBar*>("tbrClassic")
               ->findChild<QAction*>("ID_Open")
               ->isEnabled());

  lists().front()->close();
  // Closing only posts the window's deletion; sending deferred deletes now destroys it, so the
  // window count and the menus are checked after it is gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(lists().isEmpty());
  for (const char* name : held) QVERIFY2(session.Item(name)->isEnabled(), name);
  QVERIFY(!session.state.IsOpen("frmEditDishSelect"));
}

// The selected recipes print in the list's order: through the format
// window, or at once into the print file while print-to-file is on.
void TestFrmEditDishSelect::printSendsTheSelectionThroughTheFormatWindow() {
  test::MainWindowSession session;
  QVERIFY(session.Start());
  frmEditDishSelect* list = OpenRecipeList(session);
  auto* recipes = test::Control<QListWidget>(list, "lstRecipes");
  auto* bar = test::Control<QToolBar>(list, "tbrRecipes");
  const auto print = [bar] {
    QTest::mouseClick(bar->widgetForAction(test::Control<QAction>(bar, "ID_Print")),
                      Qt::LeftButton);
  };
  const auto click = [recipes](int row, Qt::KeyboardModifiers keys) {
    QTest::mouseClick(recipes->viewport(), Qt::LeftButton, keys,
                      recipes->visualItemRect(recipes->item(row)).center());
  };
  // Takes a recipe number J counted from 1 and gives its name as it appears in printed output:
  // trimmed and in capitals.
  const auto printedName = [&session](int J) {
    return UpperCase(Trim(session.state.cookbook.tables.RT[static_cast<std::size_t>(J - 1)].name));
  };

  print();
  QCOMPARE(session.ui.MessageTexts(), std::vector<std::string>{"No recipe(s) selected to print."});
  QVERIFY(session.Windows<frmPrintFormat>().isEmpty());

  session.ui.messages.clear();
  // A plain click on row 3, then a control-click on row 1, selects recipes 4 and 2, in that order
  // of clicks.
  click(3, {});
  click(1, Qt::ControlModifier);
  print();
  QCOMPARE(session.Windows<frmPrintFormat>().size(), 1);
  const std::string path = session.dir.filePath("list.txt").toStdString();
  test::PrintToFileThrough(session.Windows<frmPrintFormat>()[0]->widget(), session.ui, path);
  std::vector<std::string> lines = ReadTextLines(path);
  // Recipe 2 prints before recipe 4, following the list's order rather than the order of the
  // clicks.
  QVERIFY(test::LineWith(lines, printedName(2)) < test::LineWith(lines, printedName(4)));
  QVERIFY(test::Printed(lines, printedName(4)));
  QVERIFY(!test::Printed(lines, printedName(1)));
  QCOMPARE(session.ui.MessageTexts(),
           std::vector<std::string>{"Print-to-file is complete.\r\rOutput file:\r\r" + path});
  // The format window deletes itself once done; sending deferred deletes makes that visible to the
  // count.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(session.Windows<frmPrintFormat>().isEmpty());

  // With print-to-file on, printing skips the format window; ChooseNext answers the file-name
  // question with the given path.
  session.main.printEngine().SetPrintToFile(true);
  const std::string again = session.dir.filePath("again.txt").toStdString();
  session.ui.ChooseNext(again);
  // A click without modifiers replaces the earlier selection with row 0 alone.
  click(0, {});
  print();
  QVERIFY(session.Windows<frmPrintFormat>().isEmpty());
  lines = ReadTextLines(again);
  QVERIFY(test::Printed(lines, printedName(1)));
  QVERIFY(!test::Printed(lines, printedName(2)));
}

// The full view of the list prints the one recipe it shows.
void TestFrmEditDishSelect::fullViewPrintsTheRecipeOnShow() {
  test::MainWindowSession session;
  QVERIFY(session.Start());
  frmEditDishSelect* list = OpenRecipeList(session);
  auto* recipes = test::Control<QListWidget>(list, "lstRecipes");
  frmFullViewDish view(session.main.context());
  // The view opens on row 2 of the list; recipe() gives the number it settled on, used to find the
  // expected name.
  view.showList(PositionIn(recipes, 2));
  const std::string shown = UpperCase(
      Trim(session.state.cookbook.tables.RT[static_cast<std::size_t>(view.recipe() - 1)].name));
  session.main.printEngine().SetPrintToFile(true);
  const std::string path = session.dir.filePath("view.txt").toStdString();
  session.ui.ChooseNext(path);
  QTest::mouseClick(test::Control<QPushButton>(&view, "cmdPrint"), Qt::LeftButton);
  const std::vector<std::string> lines = ReadTextLines(path);
  QVERIFY(test::Printed(lines, shown));
  // rfind with position 0 tests only the start of each line; exactly one "Yield:" line shows that
  // a single recipe was printed.
  QCOMPARE(std::count_if(lines.begin(), lines.end(),
                         [](const std::string& line) { return line.rfind("Yield:", 0) == 0; }),
           1);
}

// QTEST_MAIN supplies main, creating the application and running every private slot; the moc
// include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestFrmEditDishSelect)
#include "test_frm_edit_dish_select.moc"
