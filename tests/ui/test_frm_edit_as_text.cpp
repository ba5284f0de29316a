// The text editor command and its choice window driven through their
// controls with a scripted Ui and a recording launcher: the selected
// recipes of each kind of recipe list written in either text layout and
// opened in the editor, the blank editor, cancel, and what happens without
// a selection or without an editor.
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "find/recipe_line.h"
#include "support/qt_controls.h"
#include "support/sample_cookbook.h"
#include "ui/frm_categories.h"
#include "ui/frm_cb_srch.h"
#include "ui/frm_edit_as_text.h"
#include "ui/frm_edit_dish_select.h"

using namespace mj;

namespace {

// The editor path that init stores as the LongFileEditor setting. Expected launches compare
// against it as the program name.
constexpr const char* kEditor = "/opt/editors/myedit";

}  // namespace

class TestFrmEditAsText : public QObject {
  Q_OBJECT

 private slots:
  // Points MARJOLET_PROGRAM_DIR at the MARJOLET_DATA_DIR value once, before any test runs.
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  void init();
  void cleanup();

  void formatButtonsOpenTheSelectedRecipes_data();
  void formatButtonsOpenTheSelectedRecipes();
  void searchResultsOfSeveralCookbooks();
  void assignmentWindowTakesTheListLastWorkedIn();
  void editorThatCannotStartOffersTheDesktopChoice();
  void blank_data();
  void blank();
  void cancelLeavesEverythingAsItWas();
  void noSelectionIsReported();
  void withoutASelectionTheEditorStartsAlone_data();
  void withoutASelectionTheEditorStartsAlone();
  void editorCannotStartAlone();

 private:
  // Runs the command with `window` active; the choice window it opens, if
  // any.
  frmEditAsText* Run(const QWidget* window) {
    // The command hands each window it opens to this callback. The test takes ownership in
    // children_ so that cleanup can destroy it, and shows it so that visibility checks mean
    // something.
    RunTextEditorCommand(book_->ctx, window, [this](QWidget* child) {
      children_.emplace_back(child);
      child->show();
    });
    // Only the last child is looked at. The result is nullptr when the command opened nothing,
    // which is how the tests tell "editor started alone" from "choice window offered".
    return children_.empty() ? nullptr : qobject_cast<frmEditAsText*>(children_.back().get());
  }
  // The recipe list with the recipes in `rows` selected.
  QWidget* ListWith(std::initializer_list<int> rows) {
    // Each call replaces list_, destroying the list a previous call built. Only the newest list is
    // ever active.
    list_ = std::make_unique<frmEditDishSelect>(book_->ctx);
    auto* lines = test::Control<QListWidget>(list_.get(), "lstRecipes");
    // Rows are indexes into lstRecipes. ListWith({1, 4}) selects the second and fifth lines, which
    // the tests expect to come out as "Recipe 2" and "Recipe 5".
    for (const int row : rows) lines->item(row)->setSelected(true);
    return list_.get();
  }
  // What the launcher was asked to start: the program and its arguments,
  // each start one text.
  QStringList Launches() const {
    QStringList texts;
    for (const auto& start : book_->launcher.started) {
      QStringList words{QString::fromStdString(start.program)};
      for (const std::string& argument : start.arguments) words << QString::fromStdString(argument);
      // One launch becomes program and arguments joined by '|'. An editor given the scratch file
      // reads "/opt/editors/myedit|" followed by the scratch path.
      texts << words.join(QLatin1Char('|'));
    }
    return texts;
  }
  QString ScratchLaunch(const QString& program) const {
    return program + "|" + QString::fromStdString(Scratch());
  }
  void Click(QWidget* window, const char* name) {
    test::Control<QPushButton>(window, name)->click();
  }
  // The fixed scratch file in the cookbook folder that conversions write and the editor is given.
  std::string Scratch() const { return book_->dir.File("jnkjnk00.tmp"); }
  // The recipe titles the scratch file holds, in file order (either layout).
  QStringList TitlesInScratch() const {
    const std::vector<std::string> lines = ReadTextLines(Scratch());
    QStringList titles;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string line = Trim(lines[i]);
      // Meal-Master output carries a "Title:" line, and substr(6) drops exactly those six
      // characters. Generic output has its title two lines below an "@@@@@" header; the i + 2
      // bound keeps a header near the end of the file from reading past the last line.
      if (StartsWith(line, "Title:"))
        titles << QString::fromStdString(Trim(line.substr(6)));
      else if (StartsWith(line, "@@@@@") && i + 2 < lines.size())
        titles << QString::fromStdString(Trim(lines[i + 2]));
    }
    return titles;
  }

  // Declared as ListCookbook because searchResultsOfSeveralCookbooks swaps in a plain
  // ListCookbook, while init puts a SampleCookbook here.
  std::unique_ptr<test::ListCookbook> book_;
  std::unique_ptr<QWidget> list_;
  std::vector<std::unique_ptr<QWidget>> children_;
};

void TestFrmEditAsText::init() {
  // Six sample recipes, so list rows 0 to 5 exist for ListWith.
  book_ = std::make_unique<test::SampleCookbook>(6);
  book_->state.settings.Set("LongFileEditor", kEditor);
}

void TestFrmEditAsText::cleanup() {
  // Windows go first, then the cookbook whose ctx they were built with, so no window outlives its
  // context.
  children_.clear();
  list_.reset();
  book_.reset();
}

void TestFrmEditAsText::formatButtonsOpenTheSelectedRecipes_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("firstLine");
  // The expected opening of each layout's output, checked as a prefix of the scratch file.
  QTest::newRow("Meal-Master") << "cmdMealMaster"
                               << "----- Marjolet v";
  QTest::newRow("generic") << "cmdGeneric"
                           << "@@@@@ Marjolet Export Format";
}

void TestFrmEditAsText::formatButtonsOpenTheSelectedRecipes() {
  QFETCH(QString, button);
  QFETCH(QString, firstLine);
  // Longer than any new output. If the scratch file were overwritten in place instead of replaced,
  // a tail of this text would survive and the "earlier conversion" check would catch it.
  WriteFileAtomic(Scratch(), "an earlier conversion that is much longer than the new one");
  frmEditAsText* choice = Run(ListWith({1, 4}));
  QVERIFY(choice != nullptr);
  QVERIFY(book_->state.IsOpen("frmEditAsText"));
  QCOMPARE(test::Control<QLabel>(choice, "lblPrompt")->text(),
           QString("You have 2 recipe(s) selected.  To open the recipe(s) in a text format, press "
                   "a format button below.  To get a blank editor window, press Blank.  To forget "
                   "the whole thing, press Cancel/Close."));
  QCOMPARE(test::Control<QPushButton>(choice, "cmdMealMaster")->text(), QString("&Meal-Master"));
  QCOMPARE(test::Control<QPushButton>(choice, "cmdGeneric")->text(), QString("MJT &Generic"));
  QCOMPARE(test::Control<QPushButton>(choice, "cmdBlank")->text(), QString("&Blank"));
  QCOMPARE(test::Control<QPushButton>(choice, "cmdCancel")->text(), QString("&Cancel"));
  // Opening the choice window starts nothing; a launch happens only after a button is pressed.
  QVERIFY(book_->launcher.started.empty());

  Click(choice, button.toLatin1().constData());
  QVERIFY(StartsWith(ReadWholeFile(Scratch()), firstLine.toStdString()));
  QVERIFY(!Contains(ReadWholeFile(Scratch()), "earlier conversion"));
  QCOMPARE(TitlesInScratch(), QStringList({"Recipe 2", "Recipe 5"}));
  QCOMPARE(Launches(), QStringList{ScratchLaunch(kEditor)});
  QCOMPARE(book_->ui.MessageTexts(), std::vector<std::string>{});
  QVERIFY(book_->ui.questions.empty());
  // A successful conversion and launch hides the choice window.
  QVERIFY(!choice->isVisible());
}

void TestFrmEditAsText::searchResultsOfSeveralCookbooks() {
  // Two cookbooks: "other" with three recipes and "book" with six. The results below mix lines
  // from both.
  book_ = std::make_unique<test::ListCookbook>(3, test::ListRecipeFn{}, "other");
  book_->Add("book", 6, test::SixRecipes);
  book_->state.settings.Set("LongFileEditor", kEditor);
  auto results = std::make_unique<frmCBSrch>(book_->ctx, ApplyResults{});
  // The rows are given in the order 6, 3, 1, unlike the order the scratch file is expected to
  // hold.
  results->showResults({"[book] " + RecipeLine("Recipe 6", 6),
                        "[other] " + RecipeLine("Recipe 3", 3),
                        "[book] " + RecipeLine("Recipe 1", 1)});
  auto* lines = test::Control<QListWidget>(results.get(), "lstResults");
  for (int row = 0; row < lines->count(); ++row) lines->item(row)->setSelected(true);
  list_ = std::move(results);

  frmEditAsText* choice = Run(list_.get());
  QVERIFY(choice != nullptr);
  QVERIFY(test::Control<QLabel>(choice, "lblPrompt")->text().startsWith("You have 3 recipe(s)"));
  Click(choice, "cmdGeneric");
  // Each recipe comes from its own cookbook, the cookbooks one after another.
  QCOMPARE(TitlesInScratch(), QStringList({"Recipe 1", "Recipe 6", "Recipe 3"}));
  QCOMPARE(Launches(), QStringList{ScratchLaunch(kEditor)});
}

void TestFrmEditAsText::assignmentWindowTakesTheListLastWorkedIn() {
  // frmCategories shows two recipe lists at once, so focus alone decides which one's selection
  // counts.
  frmCategories categories(book_->ctx);
  categories.show();
  auto* all = test::Control<QListWidget>(&categories, "lstRecipes");
  auto* ofCategory = test::Control<QListWidget>(&categories, "lstCatRecipes");
  QVERIFY(all->count() == 6 && ofCategory->count() > 0);
  all->item(3)->setSelected(true);
  ofCategory->item(0)->setSelected(true);

  // With the category list focused, its row 0 is used, which the expectation names "Recipe 1". Row
  // 3 of the full list ("Recipe 4") is ignored until that list gets focus.
  ofCategory->setFocus();
  frmEditAsText* choice = Run(&categories);
  QVERIFY(choice != nullptr);
  Click(choice, "cmdGeneric");
  QCOMPARE(TitlesInScratch(), QStringList({"Recipe 1"}));

  all->setFocus();
  choice = Run(&categories);
  QVERIFY(choice != nullptr);
  Click(choice, "cmdGeneric");
  QCOMPARE(TitlesInScratch(), QStringList({"Recipe 4"}));
}

void TestFrmEditAsText::editorThatCannotStartOffersTheDesktopChoice() {
  frmEditAsText* choice = Run(ListWith({0}));
  // Launching fails, and the one scripted answer accepts the fallback question.
  book_->launcher.succeed = false;
  book_->ui.answers = {Answer::kYes};
  Click(choice, "cmdMealMaster");
  QCOMPARE(book_->ui.questions,
           std::vector<std::string>{"Error... Probably your editor could not be found.\r You may "
                                    "need to use Tools... Options... External Apps...\rto tell "
                                    "MJT where to find your editor.\r\rOpen Notepad instead?"});
  // The fallback is a second launch of xdg-open on the same scratch file. The message after it
  // shows that this launch reports nothing opened too.
  QCOMPARE(Launches(), QStringList({ScratchLaunch(kEditor), ScratchLaunch("xdg-open")}));
  // Nothing opened, and the user is told: the window stays for another choice.
  QCOMPARE(book_->ui.MessageTexts(),
           std::vector<std::string>{"No program to open text files was found on this "
                                    "desktop.\r\rSet your text editor in Tools... Options... "
                                    "External Apps..., then try again."});
  QVERIFY(choice->isVisible());
}

void TestFrmEditAsText::blank_data() {
  QTest::addColumn<QString>("editor");
  QTest::addColumn<bool>("starts");
  QTest::newRow("editor set") << kEditor << true;
  // A value of only spaces counts as no editor set, so the desktop's handler is used.
  QTest::newRow("editor not set") << "  " << false;  // starts the desktop's choice
}

void TestFrmEditAsText::blank() {
  QFETCH(QString, editor);
  QFETCH(bool, starts);
  book_->state.settings.Set("LongFileEditor", editor.toStdString());
  // VISUAL is cleared so that no editor can come from the environment in the "not set" row.
  qunsetenv("VISUAL");
  frmEditAsText* choice = Run(ListWith({2}));
  Click(choice, "cmdBlank");
  // Blank converts nothing, so no scratch file is written in either row.
  QVERIFY(!FileExists(Scratch()));
  if (starts) {
    // A lone program name means the editor is started with no file argument.
    QCOMPARE(Launches(), QStringList{kEditor});
    // The editor's working folder is the cookbook folder.
    QCOMPARE(book_->launcher.started.at(0).folder, book_->dir.path());
    QCOMPARE(book_->ui.MessageTexts(), std::vector<std::string>{});
    QVERIFY(!choice->isVisible());
  } else {
    // Without an editor, a new empty text file in the user folder opens as
    // any text file does.
    const QString blank = QString::fromStdString(book_->dir.File("new text.txt"));
    QVERIFY(QFileInfo::exists(blank));
    QCOMPARE(Launches(), QStringList{"xdg-open|" + blank});
    QCOMPARE(book_->ui.MessageTexts(), std::vector<std::string>{});
    QVERIFY(!choice->isVisible());
  }
}

void TestFrmEditAsText::cancelLeavesEverythingAsItWas() {
  frmEditAsText* choice = Run(ListWith({0, 1}));
  Click(choice, "cmdCancel");
  QVERIFY(!choice->isVisible());
  QVERIFY(!FileExists(Scratch()));
  QVERIFY(book_->launcher.started.empty());
  QVERIFY(book_->ui.messages.empty());
  // Destroying the hidden window is what removes its open mark from state; hiding it alone is not
  // checked to do so.
  children_.clear();
  QVERIFY(!book_->state.IsOpen("frmEditAsText"));
}

// Lines that name no recipe (the list's own toolbar may open the window on
// nothing) convert nothing.
void TestFrmEditAsText::noSelectionIsReported() {
  // Built directly with an empty selection, not through Run. This shows that 0 recipes is reported
  // rather than refused.
  frmEditAsText choice(book_->ctx, {});
  choice.show();
  QVERIFY(test::Control<QLabel>(&choice, "lblPrompt")->text().startsWith("You have 0 recipe(s)"));
  // Both format buttons give the same message. Messages are cleared between them so each click is
  // checked alone.
  for (const char* button : {"cmdMealMaster", "cmdGeneric"}) {
    book_->ui.messages.clear();
    Click(&choice, button);
    QCOMPARE(book_->ui.MessageTexts(),
             std::vector<std::string>{"No recipe(s) selected for conversion."});
  }
  QVERIFY(!FileExists(Scratch()));
  QVERIFY(book_->launcher.started.empty());
  // The window stays up after the message so that another choice can be made.
  QVERIFY(choice.isVisible());
}

void TestFrmEditAsText::withoutASelectionTheEditorStartsAlone_data() {
  QTest::addColumn<QString>("window");
  QTest::newRow("no window") << "";
  QTest::newRow("recipe list without a selection") << "list";
  QTest::newRow("another window") << "other";
}

void TestFrmEditAsText::withoutASelectionTheEditorStartsAlone() {
  QFETCH(QString, window);
  // Stays nullptr in the "no window" row, meaning the command runs with no active window.
  const QWidget* active = nullptr;
  if (window == "list") active = ListWith({});
  if (window == "other") {
    // A window that lists no recipes.
    list_ = std::make_unique<QWidget>();
    active = list_.get();
  }
  // No choice window is offered in any row; the editor is started directly with no file.
  QVERIFY(Run(active) == nullptr);
  QCOMPARE(Launches(), QStringList{kEditor});
  QCOMPARE(book_->launcher.started.at(0).folder, book_->dir.path());
  QVERIFY(book_->ui.messages.empty());
}

void TestFrmEditAsText::editorCannotStartAlone() {
  // Whether or not an editor is configured, a failed launch without a selection gives the same
  // error message and no window.
  for (const bool editorSet : {true, false}) {
    book_->ui.messages.clear();
    book_->state.settings.Set("LongFileEditor", editorSet ? kEditor : "");
    book_->launcher.succeed = false;
    QVERIFY(Run(ListWith({})) == nullptr);
    QCOMPARE(book_->ui.MessageTexts(),
             std::vector<std::string>{"Error 53 opening external editor.\r\rUse Tools... "
                                      "Options... External Apps tab... Text Editor button to "
                                      "check the path of your editor."});
  }
}

QTEST_MAIN(TestFrmEditAsText)
#include "test_frm_edit_as_text.moc"
