// The QuickView driven through its controls with a scripted Ui: opened by a
// click in the assignment window's view mode, its lines, and the arrows
// stepping through the list it came from.
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "find/recipe_line.h"
#include "support/qt_controls.h"
#include "support/sample_cookbook.h"
#include "ui/frm_categories.h"
#include "ui/frm_view_recipe.h"

using namespace mj;

// Each test builds its own sample cookbook and windows in these fields, and cleanup drops them
// again, so no window or cookbook carries over from one test to the next.
class TestFrmViewRecipe : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before the first test, so every window built afterwards already sees
  // MARJOLET_PROGRAM_DIR set to MARJOLET_DATA_DIR.
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  // QtTest calls this after every test function, including one whose checks failed.
  void cleanup();

  void viewModeClickOpensTheRecipe();
  void assignModeClickOpensNothing();
  void categoryListClickStepsThroughTheCategory();
  void arrowsWrap_data();
  void arrowsWrap();
  void recipeZeroIsNotFound();

 private:
  frmCategories& OpenCategories(int count);
  frmViewRecipe* QuickView();
  void Click(const char* listName, int row);
  // The text of every row of the view's lstView, top to bottom; an empty list when the view shows
  // nothing.
  QStringList Shown(const frmViewRecipe* view) {
    auto* list = test::Control<QListWidget>(view, "lstView");
    QStringList lines;
    for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
    return lines;
  }

  // The cookbook whose ctx every window of a test is built on.
  std::unique_ptr<test::SampleCookbook> book_;
  std::unique_ptr<frmCategories> categories_;
  // A QuickView built directly, without the categories window.
  std::unique_ptr<frmViewRecipe> alone_;
  // Owns the windows frmCategories asks to open, in the order they were requested.
  std::vector<std::unique_ptr<QWidget>> children_;
};

// Destroys in the reverse order of building: the windows go before book_, whose ctx they were
// built with.
void TestFrmViewRecipe::cleanup() {
  children_.clear();
  alone_.reset();
  categories_.reset();
  book_.reset();
}

// Builds a cookbook of `count` sample recipes and its categories window, sized and shown, so the
// rows Click aims at have rectangles on screen.
frmCategories& TestFrmViewRecipe::OpenCategories(int count) {
  book_ = std::make_unique<test::SampleCookbook>(count);
  categories_ = std::make_unique<frmCategories>(book_->ctx);
  // Takes ownership of each window the categories window asks to open, and shows it.
  connect(categories_.get(), &frmCategories::childWindowRequested, this, [this](QWidget* child) {
    children_.emplace_back(child);
    child->show();
  });
  categories_->resize(800, 500);
  categories_->show();
  return *categories_;
}

// The first QuickView among the opened windows, or null when none was opened; the tests use null
// to prove that a click opened nothing.
frmViewRecipe* TestFrmViewRecipe::QuickView() {
  for (const auto& child : children_)
    if (auto* view = qobject_cast<frmViewRecipe*>(child.get())) return view;
  return nullptr;
}

// Mouse events go to the list's viewport, not to the list itself; the click lands in the centre of
// the row's rectangle, and the row must exist.
void TestFrmViewRecipe::Click(const char* listName, int row) {
  auto* list = test::Control<QListWidget>(categories_.get(), listName);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(row)).center());
}

// Rows count from 0, so row 1 of lstRecipes is recipe 2.
void TestFrmViewRecipe::viewModeClickOpensTheRecipe() {
  OpenCategories(3);
  Click("lstRecipes", 1);
  frmViewRecipe* view = QuickView();
  QVERIFY(view != nullptr);
  QCOMPARE(view->windowTitle(), QString("QuickView Recipe"));
  QCOMPARE(view->recipe(), 2);
  // Ingredients sit two to a line in columns 35 characters wide, joined by a tab; the third one is
  // alone on its line.
  const QString ingredient1 = QString("ingredient 1 of 2").leftJustified(35);
  const QString ingredient2 = QString("ingredient 2 of 2").leftJustified(35);
  const QString ingredient3 = QString("ingredient 3 of 2").leftJustified(35);
  // Yield is padded to 15 characters and the time to 5, with 20 blanks between them.
  const QString yield = "Yield:  " + QString("4 servings").leftJustified(15) + QString(20, ' ') +
                        "Prep. Time (hh:mm):  " + QString("0:45").leftJustified(5);
  QCOMPARE(Shown(view), QStringList({"RECIPE 2", "Categories:  soups, breads", "", "Ingredients:",
                                     "  " + ingredient1 + "\t" + ingredient2, "  " + ingredient3,
                                     "", "Step 1 of recipe 2.", "Step 2 of recipe 2.", "", yield}));
  QVERIFY(book_->ui.messages.empty());

  // Another click shows its recipe in the same window.
  Click("lstRecipes", 2);
  // Still one window: the second click reused the first QuickView instead of opening another.
  QCOMPARE(children_.size(), std::size_t{1});
  QCOMPARE(view->recipe(), 3);
  QCOMPARE(Shown(view).front(), QString("RECIPE 3"));
}

void TestFrmViewRecipe::assignModeClickOpensNothing() {
  OpenCategories(3);
  // One press of cmdMode leaves view mode, so the same click as in the test above opens no window.
  test::Control<QPushButton>(categories_.get(), "cmdMode")->click();
  Click("lstRecipes", 1);
  QVERIFY(QuickView() == nullptr);
}

// The category's own list is a list the QuickView can come from too.
void TestFrmViewRecipe::categoryListClickStepsThroughTheCategory() {
  OpenCategories(3);
  Click("lstCatRecipes", 1);  // soups: recipes 1 and 2
  frmViewRecipe* view = QuickView();
  QVERIFY(view != nullptr);
  QCOMPARE(view->recipe(), 2);
  // Recipe 2 is row 1, the last of the category's two rows, so Next wraps to row 0, which is
  // recipe 1.
  test::Control<QPushButton>(view, "cmdNext")->click();
  QCOMPARE(view->recipe(), 1);
}

// Rows 0 to 3 hold recipes 1 to 4. From row 0, Previous wraps to row 3 (recipe 4), then goes to
// recipe 3. From row 3, Next wraps to recipe 1, then goes to recipe 2. From row 1, the presses
// give 3, 2, 1.
void TestFrmViewRecipe::arrowsWrap_data() {
  QTest::addColumn<int>("startRow");
  QTest::addColumn<QStringList>("presses");
  QTest::addColumn<QList<int>>("recipes");  // shown after each press
  QTest::newRow("previous from the first")
      << 0 << QStringList{"cmdPrevious", "cmdPrevious"} << QList<int>{4, 3};
  QTest::newRow("next from the last") << 3 << QStringList{"cmdNext", "cmdNext"} << QList<int>{1, 2};
  QTest::newRow("there and back") << 1 << QStringList{"cmdNext", "cmdPrevious", "cmdPrevious"}
                                  << QList<int>{3, 2, 1};
}

void TestFrmViewRecipe::arrowsWrap() {
  QFETCH(int, startRow);
  QFETCH(QStringList, presses);
  QFETCH(QList<int>, recipes);
  book_ = std::make_unique<test::SampleCookbook>(4);
  // A QuickView fed directly with a list of four lines, each line "Recipe n" carrying the number
  // n.
  alone_ = std::make_unique<frmViewRecipe>(book_->ctx);
  ListPosition position;
  for (int n = 1; n <= 4; ++n)
    position.lines.push_back(RecipeLine("Recipe " + std::to_string(n), n));
  position.row = startRow;
  alone_->showList(position);
  for (int i = 0; i < presses.size(); ++i) {
    test::Control<QPushButton>(alone_.get(), qPrintable(presses[i]))->click();
    QCOMPARE(alone_->recipe(), recipes[i]);
    QCOMPARE(Shown(alone_.get()).front(), QString("RECIPE %1").arg(recipes[i]));
  }
  QVERIFY(book_->ui.messages.empty());
}

void TestFrmViewRecipe::recipeZeroIsNotFound() {
  book_ = std::make_unique<test::SampleCookbook>(2);
  alone_ = std::make_unique<frmViewRecipe>(book_->ctx);
  ListPosition position;
  // The second line carries no recipe number, so Next from recipe 1 lands on recipe 0.
  position.lines = {RecipeLine("Recipe 1", 1), "a line without a number"};
  alone_->showList(position);
  QCOMPARE(Shown(alone_.get()).front(), QString("RECIPE 1"));
  test::Control<QPushButton>(alone_.get(), "cmdNext")->click();
  QCOMPARE(book_->ui.MessageTexts(),
           std::vector<std::string>({"Cannot find recipe number 0!", "Recipe not found in file."}));
  // After both messages the view shows no lines at all.
  QVERIFY(Shown(alone_.get()).isEmpty());
  // The arrows still lead back to the recipes.
  test::Control<QPushButton>(alone_.get(), "cmdNext")->click();
  // Next from the last row wraps to row 0, which is recipe 1 again.
  QCOMPARE(alone_->recipe(), 1);
}

QTEST_MAIN(TestFrmViewRecipe)
#include "test_frm_view_recipe.moc"
