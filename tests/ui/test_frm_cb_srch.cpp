// The search results window driven through its controls with a scripted
// Ui: lines with their cookbooks and hidden numbers, the display window of
// 1000 lines, tagging in each line's own cookbook, removing lines, and
// handing the selection to the window that started the search.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "base/text_file.h"
#include "find/recipe_line.h"
#include "support/list_cookbook.h"
#include "support/qt_controls.h"
#include "ui/frm_cb_srch.h"

using namespace mj;

namespace {

// The result line of recipe n named "Recipe n" in a cookbook; no cookbook
// for a search of the open cookbook alone.
std::string ResultLine(const std::string& cookbook, int n, const std::string& name = "") {
  const std::string line = RecipeLine(name.empty() ? "Recipe " + std::to_string(n) : name, n);
  return cookbook.empty() ? line : "[" + cookbook + "] " + line;
}

// Lines as a search over many recipes gives them, sorted: "Item 0001" to
// "Item nnnn" behind recipe numbers 1 to n.
std::vector<std::string> ManyLines(int count) {
  std::vector<std::string> lines;
  for (int n = 1; n <= count; ++n)
    lines.push_back(ResultLine("", n, QString("Item %1").arg(n, 4, 10, QChar('0')).toStdString()));
  return lines;
}

}  // namespace

class TestFrmCBSrch : public QObject {
  Q_OBJECT

 private slots:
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

 private:
  // The cookbooks "other" (4 recipes) and "book" (the usual six, open).
  frmCBSrch& Open(std::vector<std::string> lines, ApplyResults apply = {});
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }
  QListWidget* List() { return Control<QListWidget>("lstResults"); }
  QString Label(const char* name) { return Control<QLabel>(name)->text(); }
  void Select(std::initializer_list<int> rows) {
    List()->clearSelection();
    for (const int row : rows) List()->item(row)->setSelected(true);
  }
  void Click(const char* button) { Control<QPushButton>(button)->click(); }
  QStringList Shown() {
    QStringList texts;
    for (int row = 0; row < List()->count(); ++row) texts << List()->item(row)->text();
    return texts;
  }
  std::vector<std::string> TagFile(const std::string& stem) {
    return ReadTextLines(book_->dir.File(stem + ".tag"));
  }

  std::unique_ptr<test::ListCookbook> book_;
  std::unique_ptr<frmCBSrch> window_;
};

void TestFrmCBSrch::cleanup() {
  window_.reset();
  book_.reset();
}

frmCBSrch& TestFrmCBSrch::Open(std::vector<std::string> lines, ApplyResults apply) {
  book_ = std::make_unique<test::ListCookbook>(4, test::ListRecipeFn{}, "other");
  book_->Add("book", 6, test::SixRecipes);
  window_ = std::make_unique<frmCBSrch>(book_->ctx, std::move(apply));
  window_->showResults(std::move(lines));
  return *window_;
}

void TestFrmCBSrch::linesShowTheirCookbooksAndKeepNumbersBehind() {
  Open({ResultLine("book", 2), ResultLine("other", 4), ResultLine("other", 1)});
  QCOMPARE(window_->windowTitle(), QString("Search Results"));
  QVERIFY(book_->state.IsOpen("frmCBSrch"));
  QCOMPARE(Shown(), QStringList({"[book] Recipe 2", "[other] Recipe 4", "[other] Recipe 1"}));
  QCOMPARE(List()->item(1)->data(Qt::UserRole).toByteArray().toStdString(), ResultLine("other", 4));
  QCOMPARE(List()->selectionMode(), QAbstractItemView::ExtendedSelection);
  QCOMPARE(Label("lblCount"), QString("3 recipe(s):"));
  for (const char* paging : {"lblPage", "cmdPageBack", "cmdPageForward"})
    QVERIFY2(Control<QWidget>(paging)->isHidden(), paging);
  // What has no window to go to yet stays disabled.
  for (const char* command : {"cmdOpen", "cmdPrint", "cmdApply"})
    QVERIFY2(!Control<QPushButton>(command)->isEnabled(), command);
  for (const char* command : {"cmdSelectAll", "cmdTag", "cmdRemove"})
    QVERIFY2(Control<QPushButton>(command)->isEnabled(), command);
  window_.reset();
  QVERIFY(!book_->state.IsOpen("frmCBSrch"));
}

void TestFrmCBSrch::displayWindowMovesBy1000() {
  Open(ManyLines(2500));
  QCOMPARE(Label("lblCount"), QString("2500 recipe(s):"));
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
  Click("cmdPageForward");
  shows("(2001-2500) ", 2001, 500);
  Click("cmdPageBack");
  shows("(1001-2000) ", 1001, 1000);
  Click("cmdSelectAll");
  QCOMPARE(List()->selectedItems().size(), 1000);
  Click("cmdPageBack");
  shows("(1-1000) ", 1, 1000);
  Click("cmdPageBack");
  shows("(1-1000) ", 1, 1000);
}

void TestFrmCBSrch::tagInEachLinesOwnCookbook() {
  Open({ResultLine("book", 1), ResultLine("book", 3), ResultLine("OTHER", 2),
        ResultLine("other", 4), ResultLine("", 6)});
  QCOMPARE(TagFile("other"), std::vector<std::string>({"0", "0", "0", "0"}));
  List()->selectAll();
  Click("cmdTag");
  QVERIFY(book_->ui.messages.empty());
  QCOMPARE(book_->ui.progressCaptions, std::vector<std::string>{"Tagging Recipes"});
  QCOMPARE(TagFile("book"), std::vector<std::string>({"1", "1", "1", "0", "1", "1"}));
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
  QCOMPARE(messages.size(), std::size_t{2});
  QCOMPARE(messages[0],
           std::string("Error in cmdTag_Click... \r\rRecipe 3\rdoes not match \rRecipe 2"));
  QVERIFY2(messages[1].find("gone") != std::string::npos, messages[1].c_str());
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
  QTest::newRow("one of the middle window") << 2500 << 1 << QList<int>{0} << "2499 recipe(s):"
                                            << "(1001-2000) "
                                            << "Item 1002";
  QList<int> lastWindow;
  for (int row = 0; row < 500; ++row) lastWindow << row;
  QTest::newRow("the whole last window") << 2500 << 2 << lastWindow << "2000 recipe(s):"
                                         << "(1-1000) "
                                         << "Item 0001";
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
    removed.push_back(List()->item(row)->data(Qt::UserRole).toByteArray().toStdString());
  }
  Click("cmdRemove");
  QCOMPARE(book_->ui.progressCaptions, std::vector<std::string>{"Removing Recipes"});
  QCOMPARE(Label("lblCount"), countLabel);
  QCOMPARE(Control<QLabel>("lblPage")->isHidden(), window.isEmpty());
  if (!window.isEmpty()) QCOMPARE(Label("lblPage"), window);
  QCOMPARE(List()->item(0)->text(), firstShown);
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
  Open({ResultLine("book", 1), ResultLine("other", 2)},
       [&applied](const std::vector<std::string>&) { applied = true; });
  Click(qPrintable(command));
  QCOMPARE(book_->ui.MessageTexts(), std::vector<std::string>{message.toStdString()});
  QVERIFY(book_->ui.progressCaptions.empty());
  QVERIFY(!applied);
  QCOMPARE(List()->count(), 2);
  QCOMPARE(TagFile("book"), std::vector<std::string>({"0", "1", "0", "0", "1", "0"}));
}

void TestFrmCBSrch::applyHandsTheSelectionToTheCaller() {
  std::vector<std::string> applied;
  Open({ResultLine("book", 1), ResultLine("book", 4), ResultLine("other", 2)},
       [&applied](const std::vector<std::string>& lines) { applied = lines; });
  QVERIFY(Control<QPushButton>("cmdApply")->isEnabled());
  Select({2, 0});
  Click("cmdApply");
  QCOMPARE(applied, std::vector<std::string>({ResultLine("book", 1), ResultLine("other", 2)}));
  QVERIFY(book_->ui.messages.empty());
  // The results stay for another window to take.
  QCOMPARE(List()->count(), 3);
}

QTEST_MAIN(TestFrmCBSrch)
#include "test_frm_cb_srch.moc"
