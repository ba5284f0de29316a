// The search results window driven through its controls with a scripted
// Ui: lines with their cookbooks and hidden numbers, the display window of
// 1000 lines, tagging in each line's own cookbook, removing lines, printing
// the selection, and handing it to the window that started the search.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "base/cp1252.h"
#include "base/text.h"
#include "base/text_file.h"
#include "find/recipe_line.h"
#include "support/list_cookbook.h"
#include "support/main_window_session.h"
#include "support/print_format_window.h"
#include "support/printed_lines.h"
#include "support/qt_controls.h"
#include "ui/frm_categories.h"
#include "ui/frm_cb_srch.h"
#include "ui/frm_edit_dish.h"
#include "ui/frm_print_format.h"

using namespace mj;

namespace {

// The result line of recipe n named "Recipe n" in a cookbook; no cookbook
// for a search of the open cookbook alone.
std::string ResultLine(const std::string& cookbook, int n, const std::string& name = "") {
  // The hidden line comes from RecipeLine, and a cookbook name goes in front in brackets; for
  // example, ResultLine("book", 2) is "[book] " followed by RecipeLine("Recipe 2", 2), and the
  // list shows it as "[book] Recipe 2".
  const std::string line = RecipeLine(name.empty() ? "Recipe " + std::to_string(n) : name, n);
  return cookbook.empty() ? line : "[" + cookbook + "] " + line;
}

// Lines as a search over many recipes gives them, sorted: "Item 0001" to
// "Item nnnn" behind recipe numbers 1 to n.
std::vector<std::string> ManyLines(int count) {
  // Names are padded to four digits, so for n = 7 the name is "Item 0007" and text order matches
  // number order up to 9999 lines.
  std::vector<std::string> lines;
  for (int n = 1; n <= count; ++n)
    lines.push_back(ResultLine("", n, QString("Item %1").arg(n, 4, 10, QChar('0')).toStdString()));
  return lines;
}

}  // namespace

class TestFrmCBSrch : public QObject {
  Q_OBJECT

 private slots:
  // Set once, before the first test, so every window opened in this file starts with
  // MARJOLET_PROGRAM_DIR pointing at MARJOLET_DATA_DIR.
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  void cleanup();

  void linesShowTheirCookbooksAndKeepNumbersBehind();
  void displayWindowMovesBy1000();
  void tagInEachLinesOwnCookbook();
  void tagLeavesALineWhoseRecipeChanged();
  void remove_data();
  void remove();
  void nothingSelected_data();
  void nothingSelected();
  void applyHandsTheSelectionToTheCaller();
  void openShowsTheRecipeInTheEditor_data();
  void openShowsTheRecipeInTheEditor();
  void openWaitsForTheAssignmentWindow();
  void printSendsTheSelectedResultsAcrossCookbooks();

 private:
  // The cookbooks "other" (4 recipes) and "book" (the usual six, open).
  frmCBSrch& Open(std::vector<std::string> lines, ApplyResults apply = {});
  template <typename T>
  T* Control(const char* name) {
    // Looks up a child of the results window by object name; the helpers below all read the
    // current window_, so they are valid only after Open.
    return test::Control<T>(window_.get(), name);
  }
  QListWidget* List() { return Control<QListWidget>("lstResults"); }
  QString Label(const char* name) { return Control<QLabel>(name)->text(); }
  void Select(std::initializer_list<int> rows) {
    // Clearing first means only the listed rows end up selected; the order of the rows given has
    // no effect, because Apply hands lines on in list order.
    List()->clearSelection();
    for (const int row : rows) List()->item(row)->setSelected(true);
  }
  void Click(const char* button) { Control<QPushButton>(button)->click(); }
  QStringList Shown() {
    QStringList texts;
    // Only the lines of the current display window are in the widget, not the whole result set.
    for (int row = 0; row < List()->count(); ++row) texts << List()->item(row)->text();
    return texts;
  }
  std::vector<std::string> TagFile(const std::string& stem) {
    // One line per recipe, "1" for tagged and "0" for untagged, read from the cookbook folder.
    return ReadTextLines(book_->dir.File(stem + ".tag"));
  }

  std::unique_ptr<test::ListCookbook> book_;
  std::unique_ptr<frmCBSrch> window_;
};

// The window is built on book_->ctx, so it goes first; closing it still updates book_->state,
// which is checked at the end of the first test.
void TestFrmCBSrch::cleanup() {
  window_.reset();
  book_.reset();
}

frmCBSrch& TestFrmCBSrch::Open(std::vector<std::string> lines, ApplyResults apply) {
  // Fresh cookbooks for each test, which keeps tag files from leaking between tests; "book" is
  // added last and is the open one.
  book_ = std::make_unique<test::ListCookbook>(4, test::ListRecipeFn{}, "other");
  book_->Add("book", 6, test::SixRecipes);
  // With an empty apply callback, Apply stays disabled; tests that need Apply pass a callback
  // here.
  window_ = std::make_unique<frmCBSrch>(book_->ctx, std::move(apply));
  window_->showResults(std::move(lines));
  return *window_;
}

void TestFrmCBSrch::linesShowTheirCookbooksAndKeepNumbersBehind() {
  Open({ResultLine("book", 2), ResultLine("other", 4), ResultLine("other", 1)});
  QCOMPARE(window_->windowTitle(), QString("Search Results"));
  QVERIFY(book_->state.IsOpen("frmCBSrch"));
  QCOMPARE(Shown(), QStringList({"[book] Recipe 2", "[other] Recipe 4", "[other] Recipe 1"}));
  // The item's UserRole keeps the whole result line, including cookbook and recipe number, while
  // the text shows only the name with its cookbook.
  QCOMPARE(List()->item(1)->data(Qt::UserRole).toByteArray().toStdString(), ResultLine("other", 4));
  QCOMPARE(List()->selectionMode(), QAbstractItemView::ExtendedSelection);
  QCOMPARE(Label("lblCount"), QString("3 recipe(s):"));
  // Three lines fit in one display window, so the page label and both page buttons stay hidden.
  for (const char* paging : {"lblPage", "cmdPageBack", "cmdPageForward"})
    QVERIFY2(Control<QWidget>(paging)->isHidden(), paging);
  // Outside the main window there is no printer, and no window started the
  // search to take the results.
  for (const char* command : {"cmdPrint", "cmdApply"})
    QVERIFY2(!Control<QPushButton>(command)->isEnabled(), command);
  for (const char* command : {"cmdOpen", "cmdSelectAll", "cmdTag", "cmdRemove"})
    QVERIFY2(Control<QPushButton>(command)->isEnabled(), command);
  // Destroying the window is enough to remove its entry from the session's open windows.
  window_.reset();
  QVERIFY(!book_->state.IsOpen("frmCBSrch"));
}

void TestFrmCBSrch::displayWindowMovesBy1000() {
  Open(ManyLines(2500));
  QCOMPARE(Label("lblCount"), QString("2500 recipe(s):"));
  // Checks the page label, the number of lines shown, the first name and the last hidden number;
  // for the last window that is 2001 + 500 - 1 = 2500.
  const auto shows = [this](const char* window, int first, int lines) {
    QCOMPARE(Label("lblPage"), QString(window));
    QCOMPARE(List()->count(), lines);
    QCOMPARE(List()->item(0)->text(), QString("Item %1").arg(first, 4, 10, QChar('0')));
    QCOMPARE(test::ListedNumbers(List()).back(), first + lines - 1);
  };
  shows("(1-1000) ", 1, 1000);
  Click("cmdPageForward");
  shows("(1001-2000) ", 1001, 1000);
  Click("cmdPageForward");
  shows("(2001-2500) ", 2001, 500);
  // Forward on the last window stays where it is, as Back does on the first one below.
  Click("cmdPageForward");
  shows("(2001-2500) ", 2001, 500);
  Click("cmdPageBack");
  shows("(1001-2000) ", 1001, 1000);
  Click("cmdSelectAll");
  // Select All covers only the 1000 lines on display, not all 2500.
  QCOMPARE(List()->selectedItems().size(), 1000);
  Click("cmdPageBack");
  shows("(1-1000) ", 1, 1000);
  Click("cmdPageBack");
  shows("(1-1000) ", 1, 1000);
}

void TestFrmCBSrch::tagInEachLinesOwnCookbook() {
  // "OTHER" in capitals still finds the cookbook "other", and the empty cookbook means the open
  // one ("book").
  Open({ResultLine("book", 1), ResultLine("book", 3), ResultLine("OTHER", 2),
        ResultLine("other", 4), ResultLine("", 6)});
  QCOMPARE(TagFile("other"), std::vector<std::string>({"0", "0", "0", "0"}));
  List()->selectAll();
  Click("cmdTag");
  QVERIFY(book_->ui.messages.empty());
  QCOMPARE(book_->ui.progressCaptions, std::vector<std::string>{"Tagging Recipes"});
  // Before tagging, "book" had recipes 2 and 5 tagged; tagging 1, 3 and 6 adds to them, giving
  // 1,1,1,0,1,1, with recipe 4 left untouched.
  QCOMPARE(TagFile("book"), std::vector<std::string>({"1", "1", "1", "0", "1", "1"}));
  // The open cookbook's table in memory is updated together with its file, one character per
  // recipe.
  QCOMPARE(book_->state.cookbook.tables.RTag, std::string("111011"));
  QCOMPARE(TagFile("other"), std::vector<std::string>({"0", "1", "0", "1"}));
  // The other cookbook was not opened for it.
  QCOMPARE(book_->state.cookbook.paths.qkf, book_->dir.File("book.qkf"));
}

void TestFrmCBSrch::tagLeavesALineWhoseRecipeChanged() {
  // Recipe 3 of "book" was recipe 2's number when the search ran.
  Open({ResultLine("book", 3, "Recipe 2"), ResultLine("other", 3), ResultLine("gone", 1)});
  List()->selectAll();
  Click("cmdTag");
  const std::vector<std::string> messages = book_->ui.MessageTexts();
  // One message for the mismatched name and one for the missing cookbook; the "other" line is
  // still tagged.
  QCOMPARE(messages.size(), std::size_t{2});
  QCOMPARE(messages[0],
           std::string("Error in cmdTag_Click... \r\rRecipe 3\rdoes not match \rRecipe 2"));
  QVERIFY2(messages[1].find("gone") != std::string::npos, messages[1].c_str());
  // Unchanged from the starting tags, with only recipes 2 and 5 tagged.
  QCOMPARE(TagFile("book"), std::vector<std::string>({"0", "1", "0", "0", "1", "0"}));
  QCOMPARE(TagFile("other"), std::vector<std::string>({"0", "0", "1", "0"}));
}

void TestFrmCBSrch::remove_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<int>("pages");  // "+" clicks before the removal
  QTest::addColumn<QList<int>>("rows");
  QTest::addColumn<QString>("countLabel");
  QTest::addColumn<QString>("window");  // "" when paging is hidden
  QTest::addColumn<QString>("firstShown");
  QTest::newRow("two of six") << 6 << 0 << QList<int>{0, 2} << "4 recipe(s):"
                              << ""
                              << "Item 0002";
  // One page forward shows 1001-2000; removing its first line (Item 1001) leaves 2499 lines in the
  // same window, which now starts at Item 1002.
  QTest::newRow("one of the middle window") << 2500 << 1 << QList<int>{0} << "2499 recipe(s):"
                                            << "(1001-2000) "
                                            << "Item 1002";
  QList<int> lastWindow;
  for (int row = 0; row < 500; ++row) lastWindow << row;
  // Removing all 500 lines of the last window (2001-2500) leaves 2000 lines, and the display goes
  // back to the first window.
  QTest::newRow("the whole last window") << 2500 << 2 << lastWindow << "2000 recipe(s):"
                                         << "(1-1000) "
                                         << "Item 0001";
  // Removing Item 0006 from 1001 lines leaves exactly 1000 lines, which fit in one window, so
  // paging is hidden again.
  QTest::newRow("down to 1000") << 1001 << 0 << QList<int>{5} << "1000 recipe(s):"
                                << ""
                                << "Item 0001";
}

void TestFrmCBSrch::remove() {
  QFETCH(int, count);
  QFETCH(int, pages);
  QFETCH(QList<int>, rows);
  QFETCH(QString, countLabel);
  QFETCH(QString, window);
  QFETCH(QString, firstShown);
  Open(ManyLines(count));
  for (int i = 0; i < pages; ++i) Click("cmdPageForward");
  List()->clearSelection();
  std::vector<std::string> removed;
  for (const int row : rows) {
    List()->item(row)->setSelected(true);
    // The hidden lines are recorded before the click because removal takes those items out of the
    // list.
    removed.push_back(List()->item(row)->data(Qt::UserRole).toByteArray().toStdString());
  }
  Click("cmdRemove");
  QCOMPARE(book_->ui.progressCaptions, std::vector<std::string>{"Removing Recipes"});
  QCOMPARE(Label("lblCount"), countLabel);
  QCOMPARE(Control<QLabel>("lblPage")->isHidden(), window.isEmpty());
  if (!window.isEmpty()) QCOMPARE(Label("lblPage"), window);
  QCOMPARE(List()->item(0)->text(), firstShown);
  // results() is the whole result set across all display windows, so it shrinks by the number of
  // rows removed.
  QCOMPARE(window_->results().size(), static_cast<std::size_t>(count - rows.size()));
  for (const std::string& line : removed)
    QVERIFY(std::find(window_->results().begin(), window_->results().end(), line) ==
            window_->results().end());
}

void TestFrmCBSrch::nothingSelected_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("message");
  QTest::newRow("tag") << "cmdTag"
                       << "No recipe(s) selected to tag.";
  QTest::newRow("remove") << "cmdRemove"
                          << "No recipe(s) selected to remove.";
  QTest::newRow("apply") << "cmdApply"
                         << "No recipe(s) selected.";
}

void TestFrmCBSrch::nothingSelected() {
  QFETCH(QString, command);
  QFETCH(QString, message);
  bool applied = false;
  // An apply callback is passed so that Apply is enabled and its empty-selection check is reached.
  Open({ResultLine("book", 1), ResultLine("other", 2)},
       [&applied](const std::vector<std::string>&) { applied = true; });
  Click(qPrintable(command));
  QCOMPARE(book_->ui.MessageTexts(), std::vector<std::string>{message.toStdString()});
  QVERIFY(book_->ui.progressCaptions.empty());
  QVERIFY(!applied);
  QCOMPARE(List()->count(), 2);
  // The starting tags of "book" are unchanged, so nothing was written.
  QCOMPARE(TagFile("book"), std::vector<std::string>({"0", "1", "0", "0", "1", "0"}));
}

void TestFrmCBSrch::applyHandsTheSelectionToTheCaller() {
  std::vector<std::string> applied;
  Open({ResultLine("book", 1), ResultLine("book", 4), ResultLine("other", 2)},
       [&applied](const std::vector<std::string>& lines) { applied = lines; });
  QVERIFY(Control<QPushButton>("cmdApply")->isEnabled());
  // Rows are chosen as 2 then 0, but the caller receives them in list order.
  Select({2, 0});
  Click("cmdApply");
  QCOMPARE(applied, std::vector<std::string>({ResultLine("book", 1), ResultLine("other", 2)}));
  QVERIFY(book_->ui.messages.empty());
  // The results stay for another window to take.
  QCOMPARE(List()->count(), 3);
}

namespace {

// The main window on its start-up cookbook (the starter recipes), a copy of
// it named "other" beside it, and a results window inside it.
struct ResultsInMainWindow {
  ResultsInMainWindow() {
    QVERIFY(session.Start());
    const std::string& qkf = session.state.cookbook.paths.qkf;
    // The stem is the open cookbook's path without its four-character ".qkf" extension.
    const QString stem = QString::fromStdString(qkf.substr(0, qkf.size() - 4));
    // Copying every cookbook file under the stem "other" in the same folder makes a second
    // cookbook with the same recipes as the open one.
    for (const char* extension : {".qkf", ".idx", ".cdx", ".cli", ".tag", ".imx", ".ima"})
      QFile::copy(stem + extension, QFileInfo(stem).path() + "/other" + extension);
    // No apply callback is given, and the window is opened as a child of the main window, which is
    // where Print becomes available.
    results = new frmCBSrch(session.main.context(), {});
    session.main.openChild(results);
  }
  QString EditorName() {
    const QList<QMdiSubWindow*> editors = session.Windows<frmEditDish>();
    // Returns a count instead of a name when there is not exactly one editor, so the comparison
    // shows how many were open.
    if (editors.size() != 1) return QString("(%1 editors)").arg(editors.size());
    return test::Control<QLineEdit>(editors.front()->widget(), "txtName")->text();
  }
  std::string NameOf(int J) const {
    // J is a 1-based recipe number, used as an index into the open cookbook's RT table.
    return session.state.cookbook.tables.RT[static_cast<std::size_t>(J - 1)].name;
  }

  test::MainWindowSession session;
  frmCBSrch* results = nullptr;
};

}  // namespace

void TestFrmCBSrch::openShowsTheRecipeInTheEditor_data() {
  QTest::addColumn<QString>("cookbook");  // "": a search of the open cookbook
  QTest::addColumn<bool>("doubleClick");
  QTest::newRow("open cookbook, button") << "" << false;
  QTest::newRow("open cookbook, double click") << "" << true;
  QTest::newRow("another cookbook, button") << "other" << false;
  QTest::newRow("another cookbook, double click") << "other" << true;
}

void TestFrmCBSrch::openShowsTheRecipeInTheEditor() {
  QFETCH(QString, cookbook);
  QFETCH(bool, doubleClick);
  ResultsInMainWindow main;
  const std::string name = main.NameOf(3);
  main.results->showResults({ResultLine(cookbook.toStdString(), 5, main.NameOf(5)),
                             ResultLine(cookbook.toStdString(), 3, name)});
  auto* list = test::Control<QListWidget>(main.results, "lstResults");
  // The first click selects row 1 (recipe 3), and then the button or a double click opens it.
  const QRect line = list->visualItemRect(list->item(1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
  if (doubleClick)
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
  else
    QTest::mouseClick(test::Control<QPushButton>(main.results, "cmdOpen"), Qt::LeftButton);
  QCOMPARE(main.session.ui.MessageTexts(), std::vector<std::string>{});
  QCOMPARE(main.EditorName(), QString::fromStdString(name));
  // Opening a line from "other" makes "other" the open cookbook; a search of the open cookbook
  // leaves "recipes" open.
  QCOMPARE(QFileInfo(QString::fromStdString(main.session.state.cookbook.paths.qkf)).baseName(),
           cookbook.isEmpty() ? QString("recipes") : cookbook);
}

void TestFrmCBSrch::openWaitsForTheAssignmentWindow() {
  ResultsInMainWindow main;
  // The categorize window is opened first, so the results window has to refuse to open an editor.
  main.session.Item("mnuRecipesCategorize")->trigger();
  QCOMPARE(main.session.Windows<frmCategories>().size(), 1);
  main.results->showResults({ResultLine("", 3, main.NameOf(3))});
  auto* list = test::Control<QListWidget>(main.results, "lstResults");
  list->item(0)->setSelected(true);
  QTest::mouseClick(test::Control<QPushButton>(main.results, "cmdOpen"), Qt::LeftButton);
  // A single message is shown, and no editor is opened.
  QCOMPARE(main.session.ui.messages.size(), std::size_t{1});
  QCOMPARE(main.EditorName(), QString("(0 editors)"));
}

// The selected lines print from their own cookbooks, through the format
// window; the open cookbook stays open.
void TestFrmCBSrch::printSendsTheSelectedResultsAcrossCookbooks() {
  ResultsInMainWindow main;
  test::MainWindowSession& session = main.session;
  const std::string open = session.state.cookbook.paths.qkf;
  auto* cmdPrint = test::Control<QPushButton>(main.results, "cmdPrint");
  // Print is enabled inside the main window, even when the list is empty.
  QVERIFY(cmdPrint->isEnabled());
  session.ui.messages.clear();
  QTest::mouseClick(cmdPrint, Qt::LeftButton);
  QCOMPARE(session.ui.MessageTexts(), std::vector<std::string>{"No recipe(s) in print queue."});

  // "gone" is no cookbook of the folder: its line is the one left out.
  main.results->showResults(
      {ResultLine("other", 3, main.NameOf(3)), ResultLine("gone", 2, main.NameOf(2)),
       ResultLine("recipes", 1, main.NameOf(1)), ResultLine("recipes", 5, main.NameOf(5))});
  session.ui.messages.clear();
  // With lines but no selection, the message is different, and no format window opens.
  QTest::mouseClick(cmdPrint, Qt::LeftButton);
  QCOMPARE(session.ui.MessageTexts(), std::vector<std::string>{"No recipe(s) selected to print."});
  QVERIFY(session.Windows<frmPrintFormat>().isEmpty());

  session.ui.messages.clear();
  auto* list = test::Control<QListWidget>(main.results, "lstResults");
  // Ctrl-clicking rows 0, 1 and 3 selects the lines for "other" 3, "gone" 2 and "recipes" 5,
  // leaving "recipes" 1 unselected.
  for (const int row : {0, 1, 3})
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(row)).center());
  QTest::mouseClick(cmdPrint, Qt::LeftButton);
  QCOMPARE(session.Windows<frmPrintFormat>().size(), 1);
  const std::string path = session.dir.filePath("found.txt").toStdString();
  test::PrintToFileThrough(session.Windows<frmPrintFormat>()[0]->widget(), session.ui, path);
  const auto printedName = [&main](int J) { return UpperCase(Trim(main.NameOf(J))); };
  const std::vector<std::string> lines = ReadTextLines(path);
  // Recipes print in list order, so recipe 3 from "other" comes before recipe 5.
  QVERIFY(test::LineWith(lines, printedName(3)) < test::LineWith(lines, printedName(5)));
  QVERIFY(test::Printed(lines, printedName(5)));
  QVERIFY(!test::Printed(lines, printedName(1)));
  // Recipe 2 was selected, but its line names the missing cookbook, so it is skipped and not
  // printed.
  QVERIFY(!test::Printed(lines, printedName(2)));
  const std::vector<std::string> messages = session.ui.MessageTexts();
  QCOMPARE(messages.size(), std::size_t{2});
  // The message about the missing cookbook comes before the print-to-file notice.
  QVERIFY2(messages[0].find("gone") != std::string::npos, messages[0].c_str());
  QCOMPARE(messages[1], "Print-to-file is complete.\r\rOutput file:\r\r" + path);
  // Printing from "other" did not change the open cookbook.
  QCOMPARE(session.state.cookbook.paths.qkf, open);
}

QTEST_MAIN(TestFrmCBSrch)
#include "test_frm_cb_srch.moc"
