// The cookbook print window driven through its controls with a scripted Ui
// over a recording printer: the open cookbook's categories, the list of
// categories to be printed across cookbooks, and how "&Print" begins the
// output and prints the listed categories.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "base/text_file.h"
#include "support/print_format_window.h"
#include "support/printed_lines.h"
#include "support/printing_cookbook.h"
#include "support/qt_controls.h"
#include "ui/frm_print_cookbook.h"
#include "ui/frm_print_format.h"

using namespace mj;

namespace {

// Drives a frmPrintCookbook over a test::PrintingCookbook whose scripted ui and recording printer
// capture every dialog and message, so each test reads back what the window asked for. init builds
// a fresh cookbook before each test, and Open builds the window over that cookbook's context and
// engine. cleanup closes any format windows, flushes deferred deletions, then destroys the window
// before the cookbook it refers to. Helpers act only through controls: List clears the category
// selection, Ctrl-clicks each name and presses "<", and FormatWindows finds the format windows
// that printing opens as separate top-level windows. Texts reads a list's lines in row order for
// comparison with a QStringList.
QStringList Texts(const QListWidget* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
  return texts;
}

// A click on a line of a list, with the keys held that a user holds.
void ClickLine(QListWidget* list, const QString& text, Qt::KeyboardModifiers keys = {}) {
  // The exact match must yield a single line; on none or several, QVERIFY2 reports the text and
  // returns from this helper only, so the calling test goes on but is already failed.
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  QVERIFY2(found.size() == 1, qPrintable(text));
  // Item views take mouse input on their viewport, so the click lands at the centre of the item's
  // rectangle there; holding Ctrl in keys adds to the selection instead of replacing it.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, keys,
                    list->visualItemRect(found.front()).center());
}

// The format windows open on their own beside a window tested alone.
QList<frmPrintFormat*> FormatWindows() {
  // Only visible windows count, so a format window that was closed but not yet deleted is not
  // taken for an open one.
  QList<frmPrintFormat*> windows;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* format = qobject_cast<frmPrintFormat*>(window); format && format->isVisible())
      windows << format;
  return windows;
}

}  // namespace

class TestFrmPrintCookbook : public QObject {
  Q_OBJECT

 private slots:
  // Points the program directory variable at the data directory fixed at build time, once, before
  // any test builds a window.
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  void init();
  void cleanup();

  void listsTheOpenCookbooksCategoriesByName();
  void addListsTheSelectedCategoriesOnce();
  void anotherCookbookOffersItsCategories();
  void deleteKeyAndButtonTakeEntriesOut();
  void printChoosesThePrinterThenTheFormat();
  void cancelledPrinterDialogEndsThePrint();
  void printToFilePrintsTheStandardLayoutAtOnce();

 private:
  frmPrintCookbook& Open();
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }
  QListWidget* Categories() { return Control<QListWidget>("lstCategories"); }
  QListWidget* Printed() { return Control<QListWidget>("lstPrint"); }
  void Click(const char* button) {
    QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton);
  }
  // Lists the categories by clicking them and "<".
  void List(const QStringList& categories) {
    // Clearing first keeps a selection left from an earlier call out of this add; every click then
    // holds Ctrl so the named categories accumulate.
    Categories()->clearSelection();
    for (const QString& category : categories)
      ClickLine(Categories(), category, Qt::ControlModifier);
    Click("cmdAdd");
  }

  std::unique_ptr<test::PrintingCookbook> book_;
  std::unique_ptr<frmPrintCookbook> window_;
};

void TestFrmPrintCookbook::init() {
  // "book": recipes 1 and 2 are soups, 2 and 3 breads.
  book_ = std::make_unique<test::PrintingCookbook>(6, test::SixRecipes);
}

void TestFrmPrintCookbook::cleanup() {
  // Closing the format windows before the flush lets any deletion they scheduled run now, so none
  // survives into the next test's FormatWindows count.
  for (frmPrintFormat* format : FormatWindows()) format->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The window goes before book_ because it was built over book_'s context and engine.
  window_.reset();
  book_.reset();
}

frmPrintCookbook& TestFrmPrintCookbook::Open() {
  // Needs init to have built book_; the window takes the cookbook's context and its print engine.
  window_ = std::make_unique<frmPrintCookbook>(book_->ctx, book_->engine);
  window_->show();
  return *window_;
}

void TestFrmPrintCookbook::listsTheOpenCookbooksCategoriesByName() {
  Open();
  QCOMPARE(window_->windowTitle(), QString("Print Cookbook Recipes"));
  QVERIFY(book_->state.IsOpen("frmPrintCookbook"));
  QCOMPARE(Control<QLabel>("lblCategories")->text(), QString("Select Categories:"));
  QCOMPARE(Control<QLabel>("lblPrint")->text(), QString("Categories to be Printed:"));
  // The categories come in order of name.
  QCOMPARE(Texts(Categories()), QStringList({"breads", "cakes", "soups"}));
  QCOMPARE(Categories()->selectionMode(), QAbstractItemView::ExtendedSelection);
  QCOMPARE(Printed()->count(), 0);
  QCOMPARE(Control<QPushButton>("cmdPrint")->text(), QString("&Print"));
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Cancel"));
  // Nothing to add, take out or print yet.
  for (const char* command : {"cmdAdd", "cmdDelete", "cmdPrint"})
    QVERIFY2(!Control<QPushButton>(command)->isEnabled(), command);
  // Destroying the window is what clears its open mark in the shared state.
  window_.reset();
  QVERIFY(!book_->state.IsOpen("frmPrintCookbook"));
}

void TestFrmPrintCookbook::addListsTheSelectedCategoriesOnce() {
  Open();
  // Clicked soups then breads, the printed list still shows breads first: entries follow the order
  // of the category list, not the order of the clicks.
  List({"soups", "breads"});
  // The cookbook's name and the category show; the path stays behind them.
  QCOMPARE(Texts(Printed()), QStringList({"[BOOK] breads", "[BOOK] soups"}));
  QVERIFY(Control<QPushButton>("cmdPrint")->isEnabled());
  // breads is listed already and is skipped; only cakes is appended at the end.
  List({"breads", "cakes"});
  QCOMPARE(Texts(Printed()), QStringList({"[BOOK] breads", "[BOOK] soups", "[BOOK] cakes"}));
  // A double click lists a category too, once.
  const QRect soups =
      Categories()->visualItemRect(Categories()->findItems("soups", Qt::MatchExactly).front());
  // soups is listed already, so the double click adds nothing and the count stays at 3.
  QTest::mouseDClick(Categories()->viewport(), Qt::LeftButton, {}, soups.center());
  QCOMPARE(Printed()->count(), 3);
  QCOMPARE(Printed()->item(0)->toolTip(), QString::fromStdString(book_->state.cookbook.paths.qkf));
  // Duplicates are dropped without any message.
  QVERIFY(book_->ui.messages.empty());
}

void TestFrmPrintCookbook::anotherCookbookOffersItsCategories() {
  Open();
  List({"breads"});
  // Written before Add, so the cookbook made next offers these two categories, as the check after
  // cookbookOpened shows.
  WriteTextLinesAtomic(book_->dir.File("catlist.def"), {"2", "\"pies\"", "\"breads\""});
  book_->Add("other", 2, [](int) { return test::ListRecipe{"11"}; });
  // The window is told directly that a cookbook opened and relists the categories of the cookbook
  // now open.
  window_->cookbookOpened();
  QCOMPARE(Texts(Categories()), QStringList({"breads", "pies"}));
  List({"breads"});
  // The same category name from another cookbook is a separate entry, prefixed with that
  // cookbook's name.
  QCOMPARE(Texts(Printed()), QStringList({"[BOOK] breads", "[OTHER] breads"}));
}

void TestFrmPrintCookbook::deleteKeyAndButtonTakeEntriesOut() {
  Open();
  List({"breads", "cakes", "soups"});
  ClickLine(Printed(), "[BOOK] cakes");
  QVERIFY(Control<QPushButton>("cmdDelete")->isEnabled());
  // The click before gave the list focus, so the Delete key reaches it and removes the selected
  // line.
  QTest::keyClick(Printed(), Qt::Key_Delete);
  QCOMPARE(Texts(Printed()), QStringList({"[BOOK] breads", "[BOOK] soups"}));
  ClickLine(Printed(), "[BOOK] breads");
  ClickLine(Printed(), "[BOOK] soups", Qt::ControlModifier);
  // Ctrl-click kept both lines selected; the button removes them together.
  Click("cmdDelete");
  QCOMPARE(Printed()->count(), 0);
  // With the printed list empty again, Print is disabled as at opening.
  QVERIFY(!Control<QPushButton>("cmdPrint")->isEnabled());
  // Taking entries out leaves the categories on offer unchanged.
  QCOMPARE(Texts(Categories()), QStringList({"breads", "cakes", "soups"}));
}

// The format window that follows prints the listed categories with the
// printer chosen here; told to print to a file, it asks for the file.
void TestFrmPrintCookbook::printChoosesThePrinterThenTheFormat() {
  Open();
  List({"soups", "breads"});
  // The single scripted answer makes the printer dialog report a choice.
  book_->printer.dialogAnswers = {DialogOutcome::kChosen};
  Click("cmdPrint");
  QCOMPARE(book_->printer.dialogTitles, std::vector<std::string>{"Select Printer and Orientation"});
  // Once a print has begun, Cancel turns into Close.
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Close"));
  QCOMPARE(FormatWindows().size(), 1);
  frmPrintFormat* format = FormatWindows().front();

  // A second print replaces the format window still open.
  book_->printer.dialogAnswers = {DialogOutcome::kChosen};
  Click("cmdPrint");
  // The replaced window may be queued for deletion; flushing makes the count and the pointer
  // fetched below refer to the new window only.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCOMPARE(FormatWindows().size(), 1);
  format = FormatWindows().front();

  const std::string path = book_->dir.File("cookbook.txt");
  test::PrintToFileThrough(format, book_->ui, path);
  // One printer dialog per Print click; printing to a file asked for no further printer.
  QCOMPARE(book_->printer.dialogTitles.size(), std::size_t{2});
  const std::vector<std::string> lines = ReadTextLines(path);
  // In the list's order (breads, soups), each category's recipes by name.
  const long breads = test::LineWith(lines, "BREADS:");
  const long soups = test::LineWith(lines, "SOUPS:");
  QVERIFY(breads < test::LineWith(lines, "RECIPE 2", breads));
  QVERIFY(test::LineWith(lines, "RECIPE 2", breads) < test::LineWith(lines, "RECIPE 3", breads));
  QVERIFY(test::LineWith(lines, "RECIPE 3", breads) < soups);
  QVERIFY(soups < test::LineWith(lines, "RECIPE 1", soups));
  QVERIFY(test::LineWith(lines, "RECIPE 1", soups) < test::LineWith(lines, "RECIPE 2", soups));
  QVERIFY(test::Printed(lines, "RECIPE 1"));
  // Recipe 4 is in neither soups nor breads, so it must not appear.
  QVERIFY(!test::Printed(lines, "RECIPE 4"));
  // The completion message separates its parts with carriage returns.
  QCOMPARE(book_->ui.MessageTexts(),
           std::vector<std::string>{"Print-to-file is complete.\r\rOutput file:\r\r" + path});
}

void TestFrmPrintCookbook::cancelledPrinterDialogEndsThePrint() {
  Open();
  List({"cakes"});
  // No answer is scripted, so the printer dialog ends without a choice and the print stops there.
  Click("cmdPrint");
  QCOMPARE(book_->printer.dialogTitles.size(), std::size_t{1});
  QVERIFY(FormatWindows().isEmpty());
  // Nothing began, so Cancel keeps its label.
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Cancel"));
  QVERIFY(book_->ui.messages.empty());
}

void TestFrmPrintCookbook::printToFilePrintsTheStandardLayoutAtOnce() {
  // Print-to-file is switched on before the window opens.
  book_->engine.SetPrintToFile(true);
  Open();
  List({"breads"});
  const std::string path = book_->dir.File("breads.txt");
  // Queues the path that the next file dialog returns.
  book_->ui.ChooseNext(path);
  Click("cmdPrint");
  // In print-to-file mode neither a printer dialog nor a format window appears; the standard
  // layout goes straight into the file.
  QVERIFY(book_->printer.dialogTitles.empty());
  QVERIFY(FormatWindows().isEmpty());
  QCOMPARE(book_->ui.dialogs.size(), std::size_t{1});
  QCOMPARE(book_->ui.dialogs[0].title, std::string("Specify File for Print"));
  const std::vector<std::string> lines = ReadTextLines(path);
  QVERIFY(test::LineWith(lines, "BREADS:") < test::LineWith(lines, "RECIPE 2"));
  QVERIFY(test::LineWith(lines, "RECIPE 2") < test::LineWith(lines, "RECIPE 3"));
  QVERIFY(test::Printed(lines, "RECIPE 3"));
  // Recipe 1 is a soup, not a bread, so it is left out.
  QVERIFY(!test::Printed(lines, "RECIPE 1"));
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Close"));
  // The print-to-file mode is off again once the print is done.
  QVERIFY(!book_->engine.PrintToFile());
}

QTEST_MAIN(TestFrmPrintCookbook)
#include "test_frm_print_cookbook.moc"
