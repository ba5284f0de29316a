// The recipe selection for printing driven through its controls with a
// scripted Ui: the print queue filled from the recipe list and from a
// search, its messages and its limit, deleting from it, tagging, the print
// it hands on, and a cookbook opened while the window is open.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "base/text_file.h"
#include "print/print_engine.h"
#include "support/list_cookbook.h"
#include "support/qt_controls.h"
#include "support/recording_print_device.h"
#include "ui/frm_cb_srch.h"
#include "ui/frm_keyword_search.h"
#include "ui/frm_print_select.h"

using namespace mj;

// Drives a frmPrintSelect through its controls and records what it asks of the user and what it
// hands on. Each test calls Open, which builds a test::ListCookbook, a PrintEngine over the
// recording device or over none, and the window, then connects two of its signals. Every child
// window requested is owned in children_ and shown, which is how SearchAndApply walks from the
// keyword search window to its results window and applies them; every printRequested call appends
// its entries to printed_. cleanup tears down in the reverse of building: children, window,
// engine, cookbook. Helpers click rows, select all with Ctrl+A and read back a list's lines.
class TestFrmPrintSelect : public QObject {
  Q_OBJECT

 private slots:
  // Points the program directory variable at the data directory fixed at build time, once, before
  // any test builds a window.
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  void cleanup();

  void opensOnAllRecipesOfTheOpenCookbook();
  void printNeedsAPrinter();
  void addRefusesWhatIsNotThere_data();
  void addRefusesWhatIsNotThere();
  void addAndDeleteByButtonAndKey();
  void queueHoldsAtMost600FromTheListAndFromASearch();
  void searchResultsOfAllCookbooksJoinTheQueue();
  void printHandsOnTheQueueByCookbookAndNameThenEmptiesIt();
  void tagAndUntag();
  void anotherCookbookOpenedMeanwhile();

 private:
  // "book" with `count` recipes (the usual six marks), open.
  frmPrintSelect& Open(int count = 6, PrintDevice* printer = nullptr);
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }
  QListWidget* Recipes() { return Control<QListWidget>("lstRecipes"); }
  QListWidget* Queue() { return Control<QListWidget>("lstQueue"); }
  QString Label(const char* name) { return Control<QLabel>(name)->text(); }
  static void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
  void Click(const char* name) { Click(Control<QWidget>(name)); }
  // Clicks the rows, the first alone and the others added with Ctrl.
  static void ClickRows(QListWidget* list, std::initializer_list<int> rows) {
    // The first click has no modifier, so it replaces any earlier selection; later ones add with
    // Ctrl.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    for (const int row : rows) {
      // Scrolling first matters for long lists: a row outside the viewport has a rectangle the
      // click would miss.
      list->scrollToItem(list->item(row));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                        list->visualItemRect(list->item(row)).center());
      modifiers = Qt::ControlModifier;
    }
  }
  static void SelectAll(QListWidget* list) {
    // Focus is set so that Ctrl+A reaches this list.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
  }
  static QStringList Shown(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
  }
  std::vector<std::string> Messages() const { return book_->ui.MessageTexts(); }
  // Runs a blank search (every recipe of the range) over the open cookbook
  // or all of them, and applies the rows of the results.
  void SearchAndApply(bool allCookbooks, std::initializer_list<int> rows);

  std::unique_ptr<test::ListCookbook> book_;
  test::RecordingPrintDevice printer_;
  std::unique_ptr<PrintEngine> engine_;
  std::unique_ptr<frmPrintSelect> window_;
  std::vector<std::unique_ptr<QWidget>> children_;
  std::vector<std::vector<RecipePrintEntry>> printed_;
};

void TestFrmPrintSelect::cleanup() {
  children_.clear();
  window_.reset();
  engine_.reset();
  book_.reset();
  printed_.clear();
}

frmPrintSelect& TestFrmPrintSelect::Open(int count, PrintDevice* printer) {
  book_ = std::make_unique<test::ListCookbook>(count, test::SixRecipes);
  // The engine is built over the cookbook's settings, ui and clock, so book_ must come first; a
  // null printer leaves the engine without a printer.
  engine_ = std::make_unique<PrintEngine>(book_->state.settings, book_->ui, book_->clock, printer);
  // The printer font is set up before the window is built over the engine.
  engine_->InitPrinterFont();
  window_ = std::make_unique<frmPrintSelect>(book_->ctx, *engine_);
  connect(window_.get(), &frmPrintSelect::childWindowRequested, this, [this](QWidget* child) {
    // children_ takes ownership, so cleanup deletes the search and results windows before the
    // window that requested them.
    children_.emplace_back(child);
    child->show();
  });
  connect(window_.get(), &frmPrintSelect::printRequested, this,
          [this](const std::vector<RecipePrintEntry>& entries) { printed_.push_back(entries); });
  window_->show();
  return *window_;
}

void TestFrmPrintSelect::SearchAndApply(bool allCookbooks, std::initializer_list<int> rows) {
  // Counting children before the click lets the check confirm that a new window was requested.
  const std::size_t before = children_.size();
  Click("cmdSearch");
  QVERIFY(children_.size() > before);
  QWidget* search = children_.back().get();
  QCOMPARE(search->objectName(), QString("frmKeyWordSearch"));
  if (allCookbooks) Click(test::Control<QRadioButton>(search, "optAllCookbooks"));
  // Searching opens the results window as a further child, the last one recorded.
  Click(test::Control<QPushButton>(search, "cmdSearch"));
  QWidget* results = children_.back().get();
  QCOMPARE(results->objectName(), QString("frmCBSrch"));
  auto* lines = test::Control<QListWidget>(results, "lstResults");
  // No rows means every result is selected.
  if (rows.size() == 0)
    SelectAll(lines);
  else
    ClickRows(lines, rows);
  Click(test::Control<QPushButton>(results, "cmdApply"));
}

void TestFrmPrintSelect::opensOnAllRecipesOfTheOpenCookbook() {
  Open(6, &printer_);
  const std::string path = book_->state.cookbook.paths.qkf;
  // The title holds the first nine characters of the cookbook path, then "...BOOK".
  QCOMPARE(window_->windowTitle(), "Select Recipe(s) to Print           Cookbook=" +
                                       QString::fromStdString(path.substr(0, 9)) + "...BOOK");
  QVERIFY(book_->state.IsOpen("frmPrintSelect"));
  QCOMPARE(Label("lblRecipesOnFile"), QString("recipes on file:"));
  QVERIFY(Control<QRadioButton>("optAll")->isChecked());
  QCOMPARE(Recipes()->count(), 6);
  QCOMPARE(Label("lblCount"), QString("6 recipe(s):"));
  QCOMPARE(Queue()->count(), 0);
  QCOMPARE(Label("lblQueueCount"), QString("0 recipe(s) to print:"));
  QCOMPARE(Control<QPushButton>("cmdAdd")->text(), QString("<"));
  QVERIFY(!Control<QPushButton>("cmdAdd")->toolTip().isEmpty());
  QCOMPARE(Control<QPushButton>("cmdTag")->text(), QString("&Tag"));
  // Print is enabled because a printer device was supplied; the next test passes none.
  QVERIFY(Control<QPushButton>("cmdPrint")->isEnabled());
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Cancel"));
  // Destroying the window clears its open mark.
  window_.reset();
  QVERIFY(!book_->state.IsOpen("frmPrintSelect"));
}

void TestFrmPrintSelect::printNeedsAPrinter() {
  Open(6, nullptr);
  QVERIFY(!engine_->PrinterAvailable());
  QVERIFY(!Control<QPushButton>("cmdPrint")->isEnabled());
}

void TestFrmPrintSelect::addRefusesWhatIsNotThere_data() {
  QTest::addColumn<QString>("range");  // an option of the range chooser
  QTest::addColumn<QString>("message");
  // Both rows press "<" with nothing selected; the message tells a non-empty list with no
  // selection from an empty list.
  QTest::newRow("nothing selected") << "optAll"
                                    << "Nothing selected to copy.";
  QTest::newRow("empty list") << "optUnassigned"
                              << "No recipe(s) selected.";
}

void TestFrmPrintSelect::addRefusesWhatIsNotThere() {
  QFETCH(QString, range);
  QFETCH(QString, message);
  // Each of the three recipes has a category: none is unassigned.
  Open(3, &printer_);
  // Clicks the range's option button before adding.
  Click(qPrintable(range));
  Click("cmdAdd");
  QCOMPARE(Messages(), std::vector<std::string>{message.toStdString()});
  QCOMPARE(Queue()->count(), 0);
  QCOMPARE(Label("lblQueueCount"), QString("0 recipe(s) to print:"));
}

void TestFrmPrintSelect::addAndDeleteByButtonAndKey() {
  Open(6, &printer_);
  // Rows 4 and 1 are Recipe 5 and Recipe 2; within one add they are queued in list order, so
  // Recipe 2 comes first.
  ClickRows(Recipes(), {4, 1});
  Click("cmdAdd");
  // Each recipe once, in the order added.
  ClickRows(Recipes(), {1, 2, 3});
  // Recipe 2 is queued already, so only Recipe 3 and Recipe 4 are appended.
  Click("cmdAdd");
  QCOMPARE(Shown(Queue()), QStringList({"Recipe 2", "Recipe 5", "Recipe 3", "Recipe 4"}));
  QCOMPARE(Queue()->item(0)->toolTip().toStdString(), book_->state.cookbook.paths.qkf);
  QCOMPARE(Label("lblQueueCount"), QString("4 recipe(s) to print:"));
  QVERIFY(Messages().empty());

  // Rows 0 and 2 are Recipe 2 and Recipe 3, leaving Recipe 5 and Recipe 4.
  ClickRows(Queue(), {0, 2});
  Click("cmdDelete");
  QCOMPARE(Shown(Queue()), QStringList({"Recipe 5", "Recipe 4"}));
  ClickRows(Queue(), {1});
  // The click gave the queue focus, so the Delete key removes Recipe 4.
  QTest::keyClick(Queue(), Qt::Key_Delete);
  QCOMPARE(Shown(Queue()), QStringList({"Recipe 5"}));
  QCOMPARE(Label("lblQueueCount"), QString("1 recipe(s) to print:"));
  // Delete with nothing selected leaves the queue.
  Queue()->clearSelection();
  Click("cmdDelete");
  QCOMPARE(Queue()->count(), 1);
}

void TestFrmPrintSelect::queueHoldsAtMost600FromTheListAndFromASearch() {
  // 650 recipes, 50 more than the queue may hold.
  Open(650, &printer_);
  const std::string limit = "Print queue cannot hold more than 600 recipes!";
  ClickRows(Recipes(), {0, 1});
  Click("cmdAdd");
  SelectAll(Recipes());
  // Recipes 1 and 2 are skipped as queued, Recipes 3 to 600 fill the queue, and the limit message
  // shows once for this add.
  Click("cmdAdd");
  QCOMPARE(Messages(), std::vector<std::string>{limit});
  QCOMPARE(Label("lblQueueCount"), QString("600 recipe(s) to print:"));
  QCOMPARE(Queue()->item(599)->text(), QString("Recipe 600"));

  // A search adds only while there is room: the results come by name.
  ClickRows(Queue(), {7});
  Click("cmdDelete");
  // By name "Recipe 6" < "Recipe 60" < "Recipe 600" < "Recipe 601" < "Recipe 8", so Recipe 601 is
  // the first result not yet queued; it takes the free place and the limit message shows a second
  // time.
  SearchAndApply(false, {});
  QCOMPARE(Messages(), std::vector<std::string>({limit, limit}));
  QCOMPARE(Label("lblQueueCount"), QString("600 recipe(s) to print:"));
  QCOMPARE(Queue()->item(599)->text(), QString("Recipe 601"));
}

void TestFrmPrintSelect::searchResultsOfAllCookbooksJoinTheQueue() {
  Open(6, &printer_);
  const std::string book = book_->state.cookbook.paths.qkf;
  // Adding "other" leaves it open; LoadCookbook then reopens "book" without listing or showing it.
  book_->Add("other", 2);
  const std::string other = book_->state.cookbook.paths.qkf;
  LoadCookbook(book_->ctx, ListMode::kNoList, book, Show::kNoShow);
  ClickRows(Recipes(), {0});
  // book's Recipe 1 is queued from the list before the search.
  Click("cmdAdd");
  // The results of both cookbooks come sorted: [book] 1-6, then [other] 1-2.
  SearchAndApply(true, {0, 1, 6, 7});
  // Result row 0, book's Recipe 1, is skipped as queued; the second Recipe 1 line is other's, a
  // separate recipe since it belongs to another cookbook.
  QCOMPARE(Shown(Queue()), QStringList({"Recipe 1", "Recipe 2", "Recipe 1", "Recipe 2"}));
  QStringList cookbooks;
  // The tooltips show which cookbook each line comes from.
  for (int row = 0; row < Queue()->count(); ++row) cookbooks << Queue()->item(row)->toolTip();
  QCOMPARE(cookbooks, QStringList({QString::fromStdString(book), QString::fromStdString(book),
                                   QString::fromStdString(other), QString::fromStdString(other)}));
  QVERIFY(Messages().empty());
}

void TestFrmPrintSelect::printHandsOnTheQueueByCookbookAndNameThenEmptiesIt() {
  Open(12, &printer_);
  // An empty queue is refused with a message and nothing is handed on.
  Click("cmdPrint");
  QCOMPARE(Messages(), std::vector<std::string>{"No recipe(s) in print queue."});
  QVERIFY(printed_.empty());
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Cancel"));

  const std::string book = book_->state.cookbook.paths.qkf;
  book_->Add("another", 3);
  const std::string another = book_->state.cookbook.paths.qkf;
  LoadCookbook(book_->ctx, ListMode::kNoList, book, Show::kNoShow);
  // Rows 1, 9 and 0 are Recipe 2, Recipe 10 and Recipe 1, queued in list order as Recipe 1, Recipe
  // 2, Recipe 10.
  ClickRows(Recipes(), {1, 9, 0});
  Click("cmdAdd");
  SearchAndApply(true, {1});  // "[another] Recipe 2", sorted before [book]
  QCOMPARE(Shown(Queue()), QStringList({"Recipe 1", "Recipe 2", "Recipe 10", "Recipe 2"}));
  Click("cmdPrint");
  QCOMPARE(printed_.size(), std::size_t{1});
  // "[" path "]" and name without regard to case: "another" before "book",
  // "Recipe 10" before "Recipe 2".
  QCOMPARE(printed_.front(), (std::vector<RecipePrintEntry>{{another, "Recipe 2", 2},
                                                            {book, "Recipe 1", 1},
                                                            {book, "Recipe 10", 10},
                                                            {book, "Recipe 2", 2}}));
  // Handing the queue on empties it, and Cancel becomes Close.
  QCOMPARE(Queue()->count(), 0);
  QCOMPARE(Label("lblQueueCount"), QString("0 recipe(s) to print:"));
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Close"));
  QVERIFY(Messages().empty());  // since the cookbooks were made
}

void TestFrmPrintSelect::tagAndUntag() {
  Open(6, &printer_);
  // The tag file holds one line per recipe, "1" for tagged.
  const auto tags = [this] { return ReadTextLines(book_->dir.File("book.tag")); };
  ClickRows(Recipes(), {0, 3});
  Click("cmdTag");
  // Recipes 2 and 5 carried tags already; tagging rows 0 and 3 adds Recipes 1 and 4.
  QCOMPARE(tags(), std::vector<std::string>({"1", "1", "0", "1", "1", "0"}));
  // Listing the tagged recipes also turns the button into Untag and records the range in the
  // shared state.
  Click("optTagged");
  QCOMPARE(test::ListedNumbers(Recipes()), QList<int>({1, 2, 4, 5}));
  QCOMPARE(Control<QPushButton>("cmdTag")->text(), QString("&Untag"));
  QCOMPARE(QString::fromStdString(book_->state.searchRange), QString("tagged"));
  // Row 1 of the tagged list is Recipe 2; the button now untags it and it leaves the list.
  ClickRows(Recipes(), {1});
  Click("cmdTag");
  QCOMPARE(tags(), std::vector<std::string>({"1", "0", "0", "1", "1", "0"}));
  QCOMPARE(test::ListedNumbers(Recipes()), QList<int>({1, 4, 5}));
}

void TestFrmPrintSelect::anotherCookbookOpenedMeanwhile() {
  Open(6, &printer_);
  const std::string book = book_->state.cookbook.paths.qkf;
  // Row 5 is Recipe 6, selected before another cookbook opens.
  ClickRows(Recipes(), {5});
  // Adding "small" makes it the open cookbook while the window still lists "book".
  book_->Add("small", 2);
  // The lines shown still stand for the recipes they were listed from.
  Click("cmdAdd");
  QCOMPARE(Queue()->item(0)->toolTip().toStdString(), book);
  QCOMPARE(Queue()->item(0)->text(), QString("Recipe 6"));
  // Tags go by number into the open cookbook: the window first lists it.
  ClickRows(Recipes(), {0});
  // Neither tag file gains a tag: small.tag stays all zero and book.tag keeps its marks on Recipes
  // 2 and 5.
  Click("cmdTag");
  QCOMPARE(ReadTextLines(book_->dir.File("small.tag")), std::vector<std::string>({"0", "0"}));
  QCOMPARE(ReadTextLines(book_->dir.File("book.tag")),
           std::vector<std::string>({"0", "1", "0", "0", "1", "0"}));
  QVERIFY(window_->windowTitle().endsWith("...SMALL"));
  QCOMPARE(test::ListedNumbers(Recipes()), QList<int>({1, 2}));
  // The queue keeps the entry from the earlier cookbook.
  QCOMPARE(Queue()->count(), 1);
  QVERIFY(Messages().empty());
}

QTEST_MAIN(TestFrmPrintSelect)
#include "test_frm_print_select.moc"
