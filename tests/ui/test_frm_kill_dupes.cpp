// The folder-wide window: its list of the folder's cookbooks, its options and
// the three tools it runs, driven by clicks and keys.
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "app/app_state.h"
#include "base/paths.h"
#include "store/cookbook.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"
#include "support/qt_controls.h"
#include "support/sample_recipes.h"
#include "ui/frm_kill_dupes.h"
#include "ui/frm_kill_dupes_local.h"

using namespace mj;
using mj::test::Control;

// Every test starts from init's two cookbooks in one session folder: big.qkf with Soup, Stew, Cake
// and Pie, and open.qkf with Soup and Bread, written last. The tests expect open.qkf to be the
// session's current cookbook after a run. Each Soup is built from sample recipe 1 with 3 lines, so
// the two match beyond their name.
class TestFrmKillDupes : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void listsTheFolderWithTheRoleCaption();
  void killsDuplicatesFromTheChosenSideAndShowsCounts();
  void untagsEveryListedCookbook();
  void removedCookbooksAreLeftAlone();
  void anEmptyListSaysSo();
  void localWindowKillsTheOpenCookbooksDuplicates();

 private:
  // "<stem>.qkf" with recipes titled by `titles`, the first one tagged; each
  // holds 3 ingredient lines unless `ingredients` says otherwise.
  std::string Book(const std::string& stem, const std::vector<std::string>& titles,
                   const std::vector<int>& ingredients = {});
  // A second call replaces the previous window. Waiting for exposure lets the clicks and keys that
  // follow reach its controls.
  void Open(frmKillDupes::Role role);
  // After a run each row also carries a tab and a count, so the same helper reads both the bare
  // names and the results.
  QStringList Lines() const;
  // Loading another cookbook replaces the session's current one. After reading NumRecipe this
  // reloads open_, so the current cookbook is open_ again whichever path was asked.
  int Count(const std::string& path);

  std::unique_ptr<test::CoreSession> session_;
  std::unique_ptr<frmKillDupes> window_;
  std::string open_, other_;
};

// Recipe n (from 1) is sample recipe n retitled. It gets `ingredients[n - 1]` lines when that
// vector is given, so a non-empty `ingredients` needs one entry per title; for {3, 3, 3, 5} the
// fourth recipe gets 5 lines. A failure to create, append or finish aborts the run with qFatal.
std::string TestFrmKillDupes::Book(const std::string& stem, const std::vector<std::string>& titles,
                                   const std::vector<int>& ingredients) {
  const std::string path = session_->dir.File(stem + ".qkf");
  if (!CreateCookbook(session_->ctx, path, Show::kNoShow, "")) qFatal("cannot create");
  RecipeAppender appender(session_->state, session_->ui);
  int n = 0;
  for (const std::string& title : titles) {
    ++n;
    Recipe recipe = test::SampleRecipe(n, ingredients.empty() ? 3 : ingredients[n - 1]);
    recipe.title = title;
    RecipeExtras extras;
    // The untag tests count on one tagged recipe per book: 1 untagged in each, 2 across big and
    // open.
    extras.tag = n == 1 ? '1' : '0';
    if (!appender.Append(recipe, test::SampleDirections(n), extras)) qFatal("cannot append");
  }
  if (!appender.Finish()) qFatal("cannot finish");
  return path;
}

void TestFrmKillDupes::init() {
  session_ = std::make_unique<test::CoreSession>();
  other_ = Book("big", {"Soup", "Stew", "Cake", "Pie"});
  open_ = Book("open", {"Soup", "Bread"});
  // Creating the books may leave messages behind; clearing them lets each test read the window's
  // own report from messages.back().
  session_->ui.messages.clear();
}

// The window was built from session_'s context, so it is destroyed first.
void TestFrmKillDupes::cleanup() {
  window_.reset();
  session_.reset();
}

void TestFrmKillDupes::Open(frmKillDupes::Role role) {
  window_ = std::make_unique<frmKillDupes>(session_->ctx, role);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

QStringList TestFrmKillDupes::Lines() const {
  auto* list = Control<QListWidget>(window_.get(), "lstCookbooks");
  QStringList lines;
  for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
  return lines;
}

int TestFrmKillDupes::Count(const std::string& path) {
  LoadCookbook(session_->ctx, ListMode::kNoList, path, Show::kNoShow);
  const int count = session_->state.cookbook.NumRecipe;
  LoadCookbook(session_->ctx, ListMode::kNoList, open_, Show::kNoShow);
  return count;
}

// Each role reopens the window on the same folder. Before any run the rows carry bare names,
// big.qkf then open.qkf, and only the duplicates role has the optLarger choice.
void TestFrmKillDupes::listsTheFolderWithTheRoleCaption() {
  const struct {
    frmKillDupes::Role role;
    const char* caption;
    const char* run;
  } roles[] = {
      {frmKillDupes::Role::kDuplicates, "Kill Duplicate Recipes Across Cookbooks", "&Kill Dupes"},
      {frmKillDupes::Role::kUntag, "Untag Recipes Across Cookbooks", "&Untag"},
      {frmKillDupes::Role::kDefrag, "Defrag All Cookbooks", "&Defrag"}};
  for (const auto& r : roles) {
    Open(r.role);
    QCOMPARE(window_->windowTitle(), QString(r.caption));
    QCOMPARE(Control<QPushButton>(window_.get(), "cmdRun")->text(), QString(r.run));
    QCOMPARE(Lines(), (QStringList{"big.qkf", "open.qkf"}));
    QCOMPARE(window_->findChild<QRadioButton*>("optLarger") != nullptr,
             r.role == frmKillDupes::Role::kDuplicates);
  }
}

// The Soup shared by both books is deleted from big.qkf (4 to 3 recipes) while open.qkf keeps 2.
// Each row then shows how many it lost, and the session's current cookbook is still open.qkf.
void TestFrmKillDupes::killsDuplicatesFromTheChosenSideAndShowsCounts() {
  Open(frmKillDupes::Role::kDuplicates);
  QVERIFY(Control<QRadioButton>(window_.get(), "optLarger")->isChecked());
  QVERIFY(Control<QRadioButton>(window_.get(), "optMoreThanName")->isChecked());
  QTest::mouseClick(Control<QRadioButton>(window_.get(), "optOthers"), Qt::LeftButton);
  QTest::mouseClick(Control<QPushButton>(window_.get(), "cmdRun"), Qt::LeftButton);
  QCOMPARE(Lines(), (QStringList{"big.qkf\t1", "open.qkf\t0"}));
  QCOMPARE(QString::fromStdString(session_->ui.messages.back().text),
           QString("# duplicate recipes deleted throughout cookbooks:  1"));
  QCOMPARE(session_->state.cookbook.paths.qkf, open_);
  QCOMPARE(Count(other_), 3);
  QCOMPARE(Count(open_), 2);
}

// Space on the focused Run button runs it as a click does. Each book loses its one tag, shown as 1
// per row and 2 in the total. The open book's tag table then reads one '0' per recipe.
void TestFrmKillDupes::untagsEveryListedCookbook() {
  Open(frmKillDupes::Role::kUntag);
  auto* run = Control<QPushButton>(window_.get(), "cmdRun");
  run->setFocus();
  QTest::keyClick(run, Qt::Key_Space);
  QCOMPARE(Lines(), (QStringList{"big.qkf\t1", "open.qkf\t1"}));
  QCOMPARE(QString::fromStdString(session_->ui.messages.back().text),
           QString("#recipes untagged throughout cookbooks:  2"));
  QCOMPARE(QString::fromStdString(session_->state.cookbook.tables.RTag), QString("00"));
}

// Clicking the first row selects big.qkf, and Remove drops it from the list only. The run untags
// open.qkf alone, and reloading big.qkf shows its first recipe still tagged.
void TestFrmKillDupes::removedCookbooksAreLeftAlone() {
  Open(frmKillDupes::Role::kUntag);
  auto* list = Control<QListWidget>(window_.get(), "lstCookbooks");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(0)).center());
  QTest::mouseClick(Control<QPushButton>(window_.get(), "cmdRemove"), Qt::LeftButton);
  QCOMPARE(Lines(), QStringList{"open.qkf"});
  QTest::mouseClick(Control<QPushButton>(window_.get(), "cmdRun"), Qt::LeftButton);
  QCOMPARE(QString::fromStdString(session_->ui.messages.back().text),
           QString("#recipes untagged throughout cookbooks:  1"));
  LoadCookbook(session_->ctx, ListMode::kNoList, other_, Show::kNoShow);
  QCOMPARE(QString::fromStdString(session_->state.cookbook.tables.RTag), QString("1000"));
}

// Ctrl+A selects every row so Remove empties the list; a run with no rows only reports that.
void TestFrmKillDupes::anEmptyListSaysSo() {
  Open(frmKillDupes::Role::kDefrag);
  auto* list = Control<QListWidget>(window_.get(), "lstCookbooks");
  list->setFocus();
  QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
  QTest::mouseClick(Control<QPushButton>(window_.get(), "cmdRemove"), Qt::LeftButton);
  QCOMPARE(list->count(), 0);
  QTest::mouseClick(Control<QPushButton>(window_.get(), "cmdRun"), Qt::LeftButton);
  QCOMPARE(QString::fromStdString(session_->ui.messages.back().text),
           QString("No cookbooks in list."));
}

// local.qkf holds Soup (3 lines), Bread, Soup (3 lines) and Soup (5 lines). Comparing more than
// the name, the first run deletes the later 3-line Soup (4 to 3) and the next finds nothing, since
// the 5-line Soup differs. By name only, the 5-line Soup goes (3 to 2) and the last run finds
// nothing. The two modes word their empty reports differently.
void TestFrmKillDupes::localWindowKillsTheOpenCookbooksDuplicates() {
  const struct {
    const char* option;
    const char* report;
    int left;
  } runs[] = {{"optMoreThanName", "1 duplicate(s) deleted.", 3},
              {"optMoreThanName", "No duplicate recipes found.", 3},
              {"optNameOnly", "1 duplicate(s) deleted.", 2},
              {"optNameOnly", "No duplicate recipe names found.", 2}};
  const std::string local = Book("local", {"Soup", "Bread", "Soup", "Soup"}, {3, 3, 3, 5});
  frmKillDupesLocal window(session_->ctx);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // More than the name is the default comparison before any option is clicked.
  QVERIFY(Control<QRadioButton>(&window, "optMoreThanName")->isChecked());
  for (const auto& run : runs) {
    QTest::mouseClick(Control<QRadioButton>(&window, run.option), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(&window, "cmdRun"), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(session_->ui.messages.back().text), QString(run.report));
    QCOMPARE(session_->state.cookbook.NumRecipe, run.left);
  }
  // Of each group the first stays.
  QCOMPARE(session_->state.cookbook.tables.RT[0].name.substr(0, 4), std::string("Soup"));
  // Count rereads local.qkf from disk, so the deletions were written to the file, and it leaves
  // open_ current again.
  QCOMPARE(Count(local), 2);
}

QTEST_MAIN(TestFrmKillDupes)
#include "test_frm_kill_dupes.moc"
