// The keyword search window driven through its controls with a scripted Ui,
// opened from the recipe list window and from the assignment window: the
// modes and fields, the range and cookbooks searched, the results window it
// fills, refused input, an interrupted search and the save-first question.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "base/text_file.h"
#include "support/list_cookbook.h"
#include "support/main_window_session.h"
#include "support/qt_controls.h"
#include "ui/frm_categories.h"
#include "ui/frm_cb_srch.h"
#include "ui/frm_edit_dish_select.h"
#include "ui/frm_keyword_search.h"

using namespace mj;

// Registers Answer so it can be a QTest data column in assignmentWindowSavesFirst_data.
Q_DECLARE_METATYPE(mj::Answer)

namespace {

// A recipe of the kitchen cookbook.
struct Dish {
  const char* title;
  std::vector<const char*> ingredients;
  const char* directions;
  const char* contributor;
  // One character per category, so "001" puts a dish in cakes only and "100" in soups only.
  const char* categories;  // soups, breads, cakes
  // Stored as tag '1' or '0'. Apple Pie and Pumpkin Pie are what the "Tagged Recipes" range finds.
  bool tagged;
};

// Names, ingredients, directions and contributors that tell the modes and
// fields apart: "Apple Crumble" holds apple in its name but pie only in its
// directions; "Egg Noodles" has nothing but eggs and flour.
const std::vector<Dish>& KitchenDishes() {
  // Order gives the recipe numbers the tests check: Apple Pie 1, Apple Crumble 2, Pumpkin Pie 3,
  // Egg Noodles 4, Tomato Soup 5.
  static const std::vector<Dish> dishes = {
      {"Apple Pie", {"apples", "pie crust", "sugar"}, "Bake for an hour.", "Grandma", "001", true},
      {"Apple Crumble", {"apples", "oats", "butter"}, "Serve like a pie.", "Ann", "001", false},
      {"Pumpkin Pie", {"pumpkin", "pie crust", "eggs"}, "Bake until set.", "Ann", "001", true},
      {"Egg Noodles", {"large eggs", "all-purpose flour"}, "Roll out thin.", "Ann", "010", false},
      {"Tomato Soup",
       {"tomatoes", "onion", "milk"},
       "Simmer for 20 minutes.",
       "Grandma",
       "100",
       false},
  };
  return dishes;
}

// The kitchen cookbook "book", open, beside the cookbook "other" of three
// recipes named "Recipe 1" to "Recipe 3".
class Kitchen : public test::ListCookbook {
 public:
  // The base builds "other" with three recipes first. Creating book.qkf afterwards makes it the
  // cookbook that is open, with 5 recipes.
  Kitchen() : test::ListCookbook(3, {}, "other") {
    const std::string path = dir.File("book.qkf");
    if (!CreateCookbook(ctx, path, Show::kNoShow, "")) qFatal("cannot create %s", path.c_str());
    // Each Append adds one dish to the open cookbook and Finish completes the batch. Any failure
    // stops the whole run through qFatal rather than leaving a half-built cookbook.
    RecipeAppender appender(state, ui);
    for (const Dish& dish : KitchenDishes()) {
      Recipe recipe;
      recipe.title = dish.title;
      recipe.contributor = dish.contributor;
      for (const char* ingredient : dish.ingredients) {
        IngredientLine line;
        line.ingredient = ingredient;
        recipe.ingredients.push_back(line);
      }
      RecipeExtras extras;
      // Overwrites the first three category flags with the dish's soups, breads and cakes flags.
      extras.categoryFlags.replace(0, 3, dish.categories);
      extras.tag = dish.tagged ? '1' : '0';
      std::string directions = dish.directions;
      // Directions are passed as a single line padded with spaces, or cut, to exactly 75
      // characters.
      directions.resize(75, ' ');
      if (!appender.Append(recipe, {directions}, extras)) qFatal("cannot append %s", dish.title);
    }
    if (!appender.Finish()) qFatal("cannot finish %s", path.c_str());
    // Drops whatever the setup reported, so tests that compare MessageTexts see only their own
    // messages.
    ui.messages.clear();
  }
};

// Row texts in display order, for comparing against an expected list.
QStringList ShownTexts(const QListWidget* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
  return texts;
}

}  // namespace

// Every window a caller asks to show is kept in children_, and search() and results() find them by
// type. Cleanup destroys the children, then the caller, then the cookbook.
class TestFrmKeyWordSearch : public QObject {
  Q_OBJECT

 private slots:
  // Set once before any window is built so that windows reading the program directory use the test
  // data.
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  void cleanup();

  void opensFromTheRecipeListOnItsRange();
  void onlyModeTicksIngredientsAlone();
  void modesAndFields_data();
  void modesAndFields();
  void searchLooksInTheListsRange();
  void allCookbooksPrefixTheirLinesAndKeepTheOpenOne();
  void manyHitsArePagedAndANewSearchRefillsTheResults();
  void interruptKeepsWhatWasFound();
  void refusedInput_data();
  void refusedInput();
  void parsingPreviewAnsweredNoSearchesNothing();
  void keywordFileFillsTheSearchString();
  void assignmentWindowSavesFirst_data();
  void assignmentWindowSavesFirst();
  void resultsApplyToTheAssignmentWindowsCategory();
  void closingTheCallerClosesSearchAndResults();
  void mainWindowHoldsSearchAndResultsOfTheAssignmentWindow();

 private:
  // The recipe list window on `book`, with its search window opened.
  frmKeyWordSearch& OpenFromList(std::unique_ptr<test::ListCookbook> book);
  // Opens the search from the category assignment window on a fresh Kitchen, connected the same
  // way as OpenFromList.
  frmKeyWordSearch& OpenFromCategories();
  template <typename T>
  T* Control(const char* name) {
    // Looks up a control of the search window, so it is only usable after one of the Open helpers.
    return test::Control<T>(search(), name);
  }
  template <typename T>
  T* Child() const {
    // The first child of type T, or null if none was requested yet.
    for (const auto& child : children_)
      if (auto* window = qobject_cast<T*>(child.get())) return window;
    return nullptr;
  }
  frmKeyWordSearch* search() const { return Child<frmKeyWordSearch>(); }
  frmCBSrch* results() const { return Child<frmCBSrch>(); }
  QListWidget* ResultList() const { return test::Control<QListWidget>(results(), "lstResults"); }
  QString ResultLabel(const char* name) const {
    return test::Control<QLabel>(results(), name)->text();
  }
  // Clears all four field boxes, then ticks only those given. Tick({}) leaves no field ticked.
  void Tick(std::initializer_list<const char*> boxes);
  void Search(const QString& text) {
    Control<QLineEdit>("txtSearch")->setText(text);
    Control<QPushButton>("cmdSearch")->click();
  }
  // Slot for childWindowRequested. The test takes ownership, so the windows live until cleanup or
  // until children_ is cleared.
  void ShowChild(QWidget* child) {
    children_.emplace_back(child);
    child->show();
  }

  std::unique_ptr<test::ListCookbook> book_;
  std::unique_ptr<QWidget> caller_;
  std::vector<std::unique_ptr<QWidget>> children_;
};

void TestFrmKeyWordSearch::cleanup() {
  // Children go first because they hang on the caller and the cookbook's context.
  children_.clear();
  caller_.reset();
  book_.reset();
}

frmKeyWordSearch& TestFrmKeyWordSearch::OpenFromList(std::unique_ptr<test::ListCookbook> book) {
  book_ = std::move(book);
  auto* list = new frmEditDishSelect(book_->ctx);
  caller_.reset(list);
  // Connected before the click so that the search window's request is caught. If no search window
  // appears, the run stops.
  connect(list, &frmEditDishSelect::childWindowRequested, this, &TestFrmKeyWordSearch::ShowChild);
  test::Control<QPushButton>(list, "cmdSearch")->click();
  if (search() == nullptr) qFatal("no search window");
  return *search();
}

frmKeyWordSearch& TestFrmKeyWordSearch::OpenFromCategories() {
  book_ = std::make_unique<Kitchen>();
  auto* categories = new frmCategories(book_->ctx);
  caller_.reset(categories);
  connect(categories, &frmCategories::childWindowRequested, this, &TestFrmKeyWordSearch::ShowChild);
  test::Control<QPushButton>(categories, "cmdSearch")->click();
  if (search() == nullptr) qFatal("no search window");
  return *search();
}

void TestFrmKeyWordSearch::Tick(std::initializer_list<const char*> boxes) {
  for (const char* box : {"chkName", "chkIngredients", "chkDirections", "chkContributor"})
    Control<QCheckBox>(box)->setChecked(false);
  for (const char* box : boxes) Control<QCheckBox>(box)->setChecked(true);
}

void TestFrmKeyWordSearch::opensFromTheRecipeListOnItsRange() {
  frmKeyWordSearch& window = OpenFromList(std::make_unique<Kitchen>());
  QCOMPARE(window.windowTitle(), QString("Search Range:  All Recipes"));
  QVERIFY(book_->state.IsOpen("frmKeyWordSearch"));
  QVERIFY(Control<QRadioButton>("optAny")->isChecked());
  QStringList modes;
  for (const char* name : {"optAny", "optAll", "optNone", "optOnly"})
    modes << Control<QRadioButton>(name)->text();
  QCOMPARE(modes, QStringList({"any of", "all of", "none of", "only"}));
  QVERIFY(Control<QCheckBox>("chkName")->isChecked());
  for (const char* box : {"chkIngredients", "chkDirections", "chkContributor", "chkShowParsing"})
    QVERIFY2(!Control<QCheckBox>(box)->isChecked(), box);
  QCOMPARE(Control<QComboBox>("cboIngred")->currentText(), QString("any"));
  // "any" is current among 11 entries.
  QCOMPARE(Control<QComboBox>("cboIngred")->count(), 11);
  QVERIFY(Control<QRadioButton>("optOpenCookbook")->isChecked());
  // The open cookbook's name is shown in capitals on its option.
  QCOMPARE(Control<QRadioButton>("optOpenCookbook")->text(), QString("BOOK"));
  QCOMPARE(Control<QRadioButton>("optAllCookbooks")->text(), QString("all cookbooks"));

  // The caption follows the list's range while the window is open.
  QWidget* list = caller_.get();
  test::Control<QRadioButton>(list, "optTagged")->click();
  QCOMPARE(window.windowTitle(), QString("Search Range:  Tagged Recipes"));
  test::Control<QRadioButton>(list, "optUnassigned")->click();
  QCOMPARE(window.windowTitle(), QString("Search Range:  Unassigned Recipes"));
  auto* cbo = test::Control<QComboBox>(list, "cboCategory");
  cbo->setCurrentIndex(cbo->findText("breads"));
  // setCurrentIndex does not emit activated, so it is emitted by hand as a user's choice would.
  emit cbo->activated(cbo->currentIndex());
  QCOMPARE(window.windowTitle(), QString("Search Range:  Recipes in Category [breads]"));

  // A second "Search..." brings back the same window.
  test::Control<QPushButton>(list, "cmdSearch")->click();
  // No new child was requested, so the open window was reused.
  QCOMPARE(children_.size(), std::size_t{1});
  // Destroying the search window clears its open mark in the state.
  children_.clear();
  QVERIFY(!book_->state.IsOpen("frmKeyWordSearch"));
}

void TestFrmKeyWordSearch::onlyModeTicksIngredientsAlone() {
  OpenFromList(std::make_unique<Kitchen>());
  // Every field but ingredients is ticked, so the switch to "only" is visible on all four boxes.
  Tick({"chkName", "chkDirections", "chkContributor"});
  Control<QRadioButton>("optOnly")->click();
  QVERIFY(Control<QCheckBox>("chkIngredients")->isChecked());
  QVERIFY(Control<QCheckBox>("chkIngredients")->isEnabled());
  for (const char* box : {"chkName", "chkDirections", "chkContributor"}) {
    QVERIFY2(!Control<QCheckBox>(box)->isChecked(), box);
    QVERIFY2(!Control<QCheckBox>(box)->isEnabled(), box);
  }
  // Leaving "only" for "all of" re-enables the three other boxes and ticks name again. It unticks
  // ingredients but keeps a box that was already ticked, here directions.
  Control<QCheckBox>("chkDirections")->setEnabled(true);  // as if it had stayed ticked
  Control<QCheckBox>("chkDirections")->setChecked(true);
  Control<QRadioButton>("optAll")->click();
  QVERIFY(Control<QCheckBox>("chkName")->isChecked());
  QVERIFY(!Control<QCheckBox>("chkIngredients")->isChecked());
  QVERIFY(Control<QCheckBox>("chkDirections")->isChecked());
  for (const char* box : {"chkName", "chkDirections", "chkContributor"})
    QVERIFY2(Control<QCheckBox>(box)->isEnabled(), box);
}

void TestFrmKeyWordSearch::modesAndFields_data() {
  QTest::addColumn<QString>("mode");
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("ingred");
  QTest::addColumn<QStringList>("found");
  const QStringList name{"chkName"};
  // Only names are searched, so Apple Crumble, with pie only in its directions, is not found.
  QTest::newRow("any of, name") << "optAny" << name << "pie"
                                << "any" << QStringList{"Apple Pie", "Pumpkin Pie"};
  // A blank string finds the whole range, listed in title order.
  QTest::newRow("blank finds the range")
      << "optAny" << name << "  "
      << "any"
      << QStringList{"Apple Crumble", "Apple Pie", "Egg Noodles", "Pumpkin Pie", "Tomato Soup"};
  // Apple Crumble has apple in its name and pie in its directions, yet is not found. Only Apple
  // Pie holds both words in one field.
  QTest::newRow("all of, in one field")
      << "optAll" << QStringList{"chkName", "chkDirections"} << "apple pie"
      << "any" << QStringList{"Apple Pie"};
  // Apple Pie and Apple Crumble hold apple in name or ingredients, so the other three remain.
  QTest::newRow("none of") << "optNone" << QStringList{"chkName", "chkIngredients"} << "Apple"
                           << "any" << QStringList{"Egg Noodles", "Pumpkin Pie", "Tomato Soup"};
  // Egg Noodles' ingredients are only "large eggs" and "all-purpose flour". Pumpkin Pie has eggs
  // but also other ingredients, so it is left out.
  QTest::newRow("only") << "optOnly" << QStringList{"chkIngredients"} << "eggs flour"
                        << "any" << QStringList{"Egg Noodles"};
  QTest::newRow("ingredients") << "optAny" << QStringList{"chkIngredients"} << "oats"
                               << "any" << QStringList{"Apple Crumble"};
  // "SIMMER" finds "Simmer" and "grandma" finds "Grandma", so case does not matter.
  QTest::newRow("directions") << "optAny" << QStringList{"chkDirections"} << "SIMMER"
                              << "any" << QStringList{"Tomato Soup"};
  QTest::newRow("contributor") << "optAny" << QStringList{"chkContributor"} << "grandma"
                               << "any" << QStringList{"Apple Pie", "Tomato Soup"};
  // " 2 ", spaces included, is taken as two ingredients. Egg Noodles is the only two-ingredient
  // dish.
  QTest::newRow("#ingred= typed") << "optAny" << name << ""
                                  << " 2 " << QStringList{"Egg Noodles"};
  // Of the three-ingredient dishes, Apple Pie and Apple Crumble have apple in their names. That
  // leaves Pumpkin Pie and Tomato Soup, while Egg Noodles has 2 ingredients.
  QTest::newRow("none of with #ingred=") << "optNone" << name << "apple"
                                         << "3" << QStringList{"Pumpkin Pie", "Tomato Soup"};
}

void TestFrmKeyWordSearch::modesAndFields() {
  QFETCH(QString, mode);
  QFETCH(QStringList, fields);
  QFETCH(QString, text);
  QFETCH(QString, ingred);
  QFETCH(QStringList, found);
  OpenFromList(std::make_unique<Kitchen>());
  // The mode is clicked before the boxes are set, because choosing "only" changes the boxes
  // itself.
  Control<QRadioButton>(qPrintable(mode))->click();
  for (const char* box : {"chkName", "chkIngredients", "chkDirections", "chkContributor"})
    Control<QCheckBox>(box)->setChecked(fields.contains(box));
  Control<QComboBox>("cboIngred")->setEditText(ingred);
  Search(text);
  QCOMPARE(book_->ui.MessageTexts(), std::vector<std::string>{});
  // One progress caption per search, naming the caller's range.
  QCOMPARE(book_->ui.progressCaptions, std::vector<std::string>{"Searching All Recipes"});
  QVERIFY(results() != nullptr);
  QCOMPARE(results()->windowTitle(), QString("Search Results"));
  QCOMPARE(ShownTexts(ResultList()), found);
  QCOMPARE(ResultLabel("lblCount"), QString("%1 recipe(s):").arg(found.size()));
}

void TestFrmKeyWordSearch::searchLooksInTheListsRange() {
  OpenFromList(std::make_unique<Kitchen>());
  test::Control<QRadioButton>(caller_.get(), "optTagged")->click();
  Search("");
  // The tagged range holds Apple Pie and Pumpkin Pie, recipes 1 and 3.
  QCOMPARE(book_->ui.progressCaptions, std::vector<std::string>{"Searching Tagged Recipes"});
  QCOMPARE(ShownTexts(ResultList()), QStringList({"Apple Pie", "Pumpkin Pie"}));
  // The numbers behind the names are the recipes' own.
  QCOMPARE(test::ListedNumbers(ResultList()), QList<int>({1, 3}));

  auto* cbo = test::Control<QComboBox>(caller_.get(), "cboCategory");
  cbo->setCurrentIndex(cbo->findText("cakes"));
  emit cbo->activated(cbo->currentIndex());
  // The cakes category holds Apple Pie, Apple Crumble and Pumpkin Pie. Only the first two have
  // apple in the name.
  Search("apple");
  QCOMPARE(book_->ui.progressCaptions.back(), std::string("Searching Category Recipes"));
  QCOMPARE(ShownTexts(ResultList()), QStringList({"Apple Crumble", "Apple Pie"}));
}

void TestFrmKeyWordSearch::allCookbooksPrefixTheirLinesAndKeepTheOpenOne() {
  OpenFromList(std::make_unique<Kitchen>());
  const std::string open = book_->state.cookbook.paths.qkf;
  Control<QRadioButton>("optAllCookbooks")->click();
  // The comma separates "pie" from the phrase "recipe 2". That phrase finds Recipe 2 only, not
  // Recipe 1 or 3.
  Search("pie,recipe 2");
  QCOMPARE(book_->ui.MessageTexts(), std::vector<std::string>{});
  QCOMPARE(ShownTexts(ResultList()),
           QStringList({"[book] Apple Pie", "[book] Pumpkin Pie", "[other] Recipe 2"}));
  // Numbers are each cookbook's own: Recipe 2 is number 2 of "other".
  QCOMPARE(test::ListedNumbers(ResultList()), QList<int>({1, 3, 2}));
  // Searching every cookbook leaves the open cookbook and its count as they were.
  QCOMPARE(book_->state.cookbook.paths.qkf, open);
  QCOMPARE(book_->state.cookbook.NumRecipe, 5);
}

void TestFrmKeyWordSearch::manyHitsArePagedAndANewSearchRefillsTheResults() {
  OpenFromList(std::make_unique<test::ListCookbook>(2500));
  Search("recipe");
  QCOMPARE(ResultLabel("lblCount"), QString("2500 recipe(s):"));
  // Results are paged by 1000, so two clicks forward reach the third page: 2001-2500, with 500
  // rows.
  QCOMPARE(ResultLabel("lblPage"), QString("(1-1000) "));
  QCOMPARE(ResultList()->count(), 1000);
  auto* forward = test::Control<QPushButton>(results(), "cmdPageForward");
  forward->click();
  forward->click();
  QCOMPARE(ResultLabel("lblPage"), QString("(2001-2500) "));
  QCOMPARE(ResultList()->count(), 500);
  // Sorted by text: "Recipe 1", "Recipe 10", "Recipe 100", "Recipe 1000", ...
  QCOMPARE(ResultList()->item(0)->text(), QString("Recipe 549"));
  QCOMPARE(ResultList()->item(499)->text(), QString("Recipe 999"));

  // The next search shows its results in the same window, from the top.
  frmCBSrch* first = results();
  // The quoted phrase matches Recipe 12, Recipe 120 to 129 and Recipe 1200 to 1299. That is 1 + 10
  // + 100 = 111 titles, which fits on one page, so the page label is hidden.
  Search("\"recipe 12\"");
  QCOMPARE(results(), first);
  QCOMPARE(children_.size(), std::size_t{2});
  QCOMPARE(ResultLabel("lblCount"), QString("111 recipe(s):"));
  QVERIFY(test::Control<QLabel>(results(), "lblPage")->isHidden());
  QCOMPARE(ResultList()->item(0)->text(), QString("Recipe 12"));
}

void TestFrmKeyWordSearch::interruptKeepsWhatWasFound() {
  OpenFromList(std::make_unique<test::ListCookbook>(2500));
  // The scripted Ui interrupts the search before it covers all 2500 recipes.
  book_->ui.interruptAfter = 2;
  Search("");
  QCOMPARE(book_->ui.progressCaptions, std::vector<std::string>{"Searching All Recipes"});
  QCOMPARE(book_->ui.MessageTexts(), std::vector<std::string>{"Search interrupted!"});
  QVERIFY(results() != nullptr);
  const QList<int> numbers = test::ListedNumbers(ResultList());
  QVERIFY(!numbers.isEmpty());
  QVERIFY(numbers.size() < 1000);
  QCOMPARE(ResultLabel("lblCount"), QString("%1 recipe(s):").arg(numbers.size()));
  // What was found are the first recipes of the range.
  QCOMPARE(*std::max_element(numbers.begin(), numbers.end()), numbers.size());
}

void TestFrmKeyWordSearch::refusedInput_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("ingred");
  QTest::addColumn<bool>("noField");
  QTest::addColumn<QString>("message");
  QTest::newRow("#ingred= not a number")
      << "pie"
      << "some" << false << "You have entered a non-numeric # of ingredients.";
  QTest::newRow("no field") << "pie"
                            << "any" << true
                            << "You must check 'name', 'ingredients', 'directions', or "
                               "'contributor'.";
  QTest::newRow("quote missing") << "\"apple pie"
                                 << "any" << false
                                 << "Leading or trailing quote missing in your search string!";
  QTest::newRow("empty quotes") << "apple \"\""
                                << "any" << false
                                << "Search string cannot contain an empty string between quotes!";
  QStringList words;
  // The words w1 to w101 are one over the limit of 100.
  for (int i = 1; i <= 101; ++i) words << QString("w%1").arg(i);
  QTest::newRow("101 keywords") << words.join(' ') << "any" << false
                                << "Max number keywords (100) exceeded!";
  QTest::newRow("nothing found") << "caviar"
                                 << "any" << false << "No recipes found.";
}

void TestFrmKeyWordSearch::refusedInput() {
  QFETCH(QString, text);
  QFETCH(QString, ingred);
  QFETCH(bool, noField);
  QFETCH(QString, message);
  OpenFromList(std::make_unique<Kitchen>());
  search()->show();
  if (noField) Tick({});
  Control<QComboBox>("cboIngred")->setEditText(ingred);
  Search(text);
  QCOMPARE(book_->ui.MessageTexts(), std::vector<std::string>{message.toStdString()});
  QVERIFY(results() == nullptr);
  // Nothing found leaves the search string selected for correction.
  auto* txtSearch = Control<QLineEdit>("txtSearch");
  // Only "No recipes found." selects the text. The other refusals leave no selection.
  QCOMPARE(txtSearch->selectedText(), message == "No recipes found." ? text : QString());
}

void TestFrmKeyWordSearch::parsingPreviewAnsweredNoSearchesNothing() {
  OpenFromList(std::make_unique<Kitchen>());
  Control<QCheckBox>("chkShowParsing")->setChecked(true);
  // The queued answer No is given to the first question asked.
  book_->ui.answers = {Answer::kNo};
  Search("apple \"pie crust\"");
  QCOMPARE(book_->ui.questions,
           std::vector<std::string>{
               "MJT will search for 2 string(s):\r\r/apple/pie crust/\r\rContinue?"});
  QVERIFY(book_->ui.progressCaptions.empty());
  QVERIFY(results() == nullptr);

  // The queue is empty now, so the default answer continues. Only names are searched, so Pumpkin
  // Pie's "pie crust" ingredient does not count.
  Search("apple \"pie crust\"");  // the default answer goes on
  QCOMPARE(ShownTexts(ResultList()), QStringList({"Apple Crumble", "Apple Pie"}));
}

void TestFrmKeyWordSearch::keywordFileFillsTheSearchString() {
  OpenFromList(std::make_unique<Kitchen>());
  const std::string file = book_->dir.File("keys.txt");
  WriteTextLinesAtomic(file, {"  Pumpkin ", "", "oats"});
  // The next file dialog returns this path.
  book_->ui.ChooseNext(file);
  Control<QPushButton>("cmdBrowse")->click();
  QCOMPARE(book_->ui.dialogs.back().title, std::string("Provide Filename for Search Keywords"));
  QCOMPARE(Control<QLineEdit>("txtSearch")->text(), QString("Pumpkin  oats"));

  // A file that is refused leaves the search string as it was.
  std::vector<std::string> tooMany(101, "word");
  WriteTextLinesAtomic(file, tooMany);
  book_->ui.ChooseNext(file);
  Control<QPushButton>("cmdBrowse")->click();
  QCOMPARE(
      book_->ui.MessageTexts(),
      std::vector<std::string>{"File contains over 100 lines. It is not a valid keyword file."});
  QCOMPARE(Control<QLineEdit>("txtSearch")->text(), QString("Pumpkin  oats"));
}

void TestFrmKeyWordSearch::assignmentWindowSavesFirst_data() {
  QTest::addColumn<Answer>("answer");
  QTest::newRow("yes saves and searches") << Answer::kYes;
  QTest::newRow("no stops") << Answer::kNo;
}

void TestFrmKeyWordSearch::assignmentWindowSavesFirst() {
  QFETCH(Answer, answer);
  frmKeyWordSearch& window = OpenFromCategories();
  QWidget* categories = caller_.get();
  // The search looks in the recipes offered for assignment.
  QCOMPARE(window.windowTitle(), QString("Search Range:  All Recipes"));

  // Recipe 4 ("Egg Noodles") goes into soups, the category shown.
  auto* source = test::Control<QListWidget>(categories, "lstRecipes");
  // Row 3 is recipe 4, Egg Noodles. It is assigned to soups, the category shown. Its stored flags
  // stay "010" until the assignment is saved.
  source->item(3)->setSelected(true);
  test::Control<QPushButton>(categories, "cmdAssign")->click();
  QCOMPARE(book_->CdxFlags(4), std::string("010"));

  book_->ui.answers = {answer};
  Search("egg");
  QCOMPARE(book_->ui.questions,
           std::vector<std::string>{"Changes you have made in category assignments will be "
                                    "saved prior to this search.  Continue?"});
  const bool yes = answer == Answer::kYes;
  // Yes saves first, so the stored flags become "110". No leaves them and runs no search.
  QCOMPARE(book_->CdxFlags(4), std::string(yes ? "110" : "010"));
  // Once saved, nothing is pending and the button reads "&Close".
  QCOMPARE(test::Control<QPushButton>(categories, "cmdCancel")->text(),
           QString(yes ? "&Close" : "&Cancel"));
  QCOMPARE(results() != nullptr, yes);
  QCOMPARE(book_->ui.progressCaptions.size(), std::size_t{yes ? 1u : 0u});

  // Saved, the next search asks nothing.
  if (!yes) return;
  Search("pie");
  // Still one question, so the saved window asked nothing the second time.
  QCOMPARE(book_->ui.questions.size(), std::size_t{1});
}

void TestFrmKeyWordSearch::resultsApplyToTheAssignmentWindowsCategory() {
  OpenFromCategories();
  QWidget* categories = caller_.get();
  Control<QRadioButton>("optAllCookbooks")->click();
  Search("pie,recipe 1");
  QCOMPARE(ShownTexts(ResultList()),
           QStringList({"[book] Apple Pie", "[book] Pumpkin Pie", "[other] Recipe 1"}));
  auto* apply = test::Control<QPushButton>(results(), "cmdApply");
  QVERIFY(apply->isEnabled());
  ResultList()->selectAll();
  // All rows are selected, but "[other] Recipe 1" belongs to another cookbook and is skipped.
  // Recipes 1 and 3 join Tomato Soup, recipe 5, which was already in soups.
  apply->click();
  // Only the open cookbook's recipes can go into its category.
  QCOMPARE(test::ListedNumbers(test::Control<QListWidget>(categories, "lstCatRecipes")),
           QList<int>({1, 3, 5}));
  // These flags are in memory only: soups added to their cakes flag.
  QCOMPARE(book_->MemoryFlags(1), std::string("101"));
  QCOMPARE(book_->MemoryFlags(3), std::string("101"));
  QVERIFY(book_->ui.messages.empty());
}

void TestFrmKeyWordSearch::closingTheCallerClosesSearchAndResults() {
  OpenFromList(std::make_unique<Kitchen>());
  Search("pie");
  QVERIFY(search()->isVisible() && results()->isVisible());
  // A recipe list window does not take results.
  QVERIFY(!test::Control<QPushButton>(results(), "cmdApply")->isEnabled());
  // Destroying the caller hides both windows, although the test still owns them.
  caller_.reset();
  QVERIFY(!search()->isVisible());
  QVERIFY(!results()->isVisible());
}

void TestFrmKeyWordSearch::mainWindowHoldsSearchAndResultsOfTheAssignmentWindow() {
  test::MainWindowSession session;
  QVERIFY(session.Start());
  {
    // The block lets Finish complete before the categories window opens. Two of the three titles
    // share "potage".
    RecipeAppender appender(session.state, session.ui);
    // Words the start-up cookbook's own recipes do not use.
    for (const char* title : {"Pea Potage", "Bean Potage", "Rye Bread"}) {
      Recipe recipe;
      recipe.title = title;
      QVERIFY(appender.Append(recipe, {}));
    }
    QVERIFY(appender.Finish());
  }
  session.Item("mnuRecipesCategorize")->trigger();
  QCOMPARE(session.Windows<frmCategories>().size(), 1);
  // Windows<T> yields frames, and widget() is the form inside each.
  auto* categories = qobject_cast<frmCategories*>(session.Windows<frmCategories>()[0]->widget());
  test::Control<QPushButton>(categories, "cmdSearch")->click();
  QCOMPARE(session.Windows<frmKeyWordSearch>().size(), 1);
  auto* window = qobject_cast<frmKeyWordSearch*>(session.Windows<frmKeyWordSearch>()[0]->widget());
  test::Control<QLineEdit>(window, "txtSearch")->setText("potage");
  test::Control<QPushButton>(window, "cmdSearch")->click();
  QCOMPARE(session.Windows<frmCBSrch>().size(), 1);
  auto* found = qobject_cast<frmCBSrch*>(session.Windows<frmCBSrch>()[0]->widget());
  QCOMPARE(ShownTexts(test::Control<QListWidget>(found, "lstResults")),
           QStringList({"Bean Potage", "Pea Potage"}));

  // Deferred deletions are flushed twice so that deletions posted while the first batch runs are
  // done before the windows are counted.
  const auto allClosed = [&session] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return session.Windows<frmKeyWordSearch>().isEmpty() &&
           session.Windows<frmCBSrch>().isEmpty() && !session.state.IsOpen("frmKeyWordSearch") &&
           !session.state.IsOpen("frmCBSrch");
  };
  // "Cancel" closes the search, frame and all, with its results.
  test::Control<QPushButton>(window, "cmdCancel")->click();
  QVERIFY(allClosed());
  // Cancelling the search leaves the categories window open.
  QCOMPARE(session.Windows<frmCategories>().size(), 1);

  // So does closing the window that started it.
  test::Control<QPushButton>(categories, "cmdSearch")->click();
  window = qobject_cast<frmKeyWordSearch*>(session.Windows<frmKeyWordSearch>()[0]->widget());
  test::Control<QPushButton>(window, "cmdSearch")->click();
  QCOMPARE(session.Windows<frmCBSrch>().size(), 1);
  // Closing the categories frame takes the search and results windows with it.
  session.Windows<frmCategories>()[0]->close();
  QVERIFY(allClosed());
}

QTEST_MAIN(TestFrmKeyWordSearch)
#include "test_frm_keyword_search.moc"
