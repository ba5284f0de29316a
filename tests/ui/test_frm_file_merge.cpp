// The recipe selection of a transfer driven through its controls with a
// scripted Ui: filling the transfer list, the whole group, and the
// transfer it starts.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "base/text.h"
#include "support/list_cookbook.h"
#include "support/qt_controls.h"
#include "transfer/export_commands.h"
#include "ui/frm_file_merge.h"

using namespace mj;

// Each test builds its own two cookbooks through Books and its own window through Open.
class TestFrmFileMerge : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  void cleanup();

  void exportFillsTheListAndTransfersByName();
  void groupTakesTheWholeRangeInNumberOrder();
  void importListsTheOtherCookbook();

 private:
  // "book" (5 recipes, open) and "other" (2 recipes).
  void Books();
  frmFileMerge& Open(TransferJob job);
  TransferJob ExportJob() const;
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }
  void Click(const char* button) { Control<QAbstractButton>(button)->click(); }
  // Clears the selection first, so each call leaves exactly the given rows selected, whatever
  // order they come in.
  void Select(const char* list, std::initializer_list<int> rows) {
    auto* l = Control<QListWidget>(list);
    l->clearSelection();
    for (const int row : rows) l->item(row)->setSelected(true);
  }
  QStringList Shown(const char* list) {
    QStringList texts;
    auto* l = Control<QListWidget>(list);
    // Entries are trimmed before comparing, since the list texts may carry padding.
    for (int row = 0; row < l->count(); ++row) texts << l->item(row)->text().trimmed();
    return texts;
  }
  // The titles of a cookbook, opened afresh.
  std::vector<std::string> Titles(const std::string& stem) {
    const std::string path = book_->dir.File(stem + ".qkf");
    // Loading replaces the cookbook open in the shared state, so the tests read titles only as
    // their last check.
    if (!LoadCookbook(book_->ctx, ListMode::kNoList, path, Show::kNoShow)) return {};
    std::vector<std::string> titles;
    for (const auto& entry : book_->state.cookbook.tables.RT) titles.push_back(Trim(entry.name));
    return titles;
  }

  std::unique_ptr<test::ListCookbook> book_;
  std::unique_ptr<frmFileMerge> window_;
};

void TestFrmFileMerge::cleanup() {
  window_.reset();
  book_.reset();
}

void TestFrmFileMerge::Books() {
  book_ = std::make_unique<test::ListCookbook>(2, test::ListRecipeFn{}, "other");
  book_->Add("book", 5, test::SixRecipes);
}

frmFileMerge& TestFrmFileMerge::Open(TransferJob job) {
  window_ = std::make_unique<frmFileMerge>(book_->ctx, std::move(job));
  return *window_;
}

// fast is set, so this export skips the duplicate check.
TransferJob TestFrmFileMerge::ExportJob() const {
  TransferJob job;
  job.mode = TransferMode::kExport;
  job.source = book_->dir.File("book.qkf");
  job.target = book_->dir.File("other.qkf");
  job.fast = true;
  return job;
}

void TestFrmFileMerge::exportFillsTheListAndTransfersByName() {
  Books();
  Open(ExportJob());
  QCOMPARE(window_->windowTitle(), QString("Select Recipes to Export"));
  QCOMPARE(Control<QPushButton>("cmdFileMergeOK")->text(), QString("E&xport"));
  QCOMPARE(Control<QLabel>("lblQueueCount")->text(), QString("0 recipe(s) to export:"));
  // Rows 4 and 1 are picked in that order but queued in list order: Recipe 2, then Recipe 5.
  Select("lstRecipes", {4, 1});
  Click("cmdAdd");
  QCOMPARE(Shown("lstFileMergeInto"), QStringList({"Recipe 2", "Recipe 5"}));
  Click("cmdAddAll");  // each recipe once
  // Add All queues only the three not yet there, five in all rather than seven.
  QCOMPARE(Control<QLabel>("lblQueueCount")->text(), QString("5 recipe(s) to export:"));
  Select("lstFileMergeInto", {0});
  // Row 0 of the queue, Recipe 2, is removed, leaving four to export.
  Click("cmdRemove");
  QCOMPARE(Control<QListWidget>("lstFileMergeInto")->count(), 4);

  QSignalSpy spy(window_.get(), &frmFileMerge::transferred);
  Click("cmdFileMergeOK");
  QCOMPARE(spy.count(), 1);
  // Counts in the message are right-aligned in two places, as in ' 4 of  4'.
  QCOMPARE(book_->ui.MessageTexts(),
           std::vector<std::string>{" 4 of  4 selected recipes added to cookbook."});
  QCOMPARE(book_->state.cookbook.paths.qkf, book_->dir.File("book.qkf"));
  // other's own two recipes come first, then the four exported in number order. With no duplicate
  // check a second Recipe 1 goes in.
  QCOMPARE(Titles("other"), (std::vector<std::string>{"Recipe 1", "Recipe 2", "Recipe 1",
                                                      "Recipe 3", "Recipe 4", "Recipe 5"}));
}

void TestFrmFileMerge::groupTakesTheWholeRangeInNumberOrder() {
  Books();
  Open(ExportJob());
  Click("optUnassigned");
  Select("lstRecipes", {0});
  Click("cmdAdd");
  // The group replaces the single pick with one line standing for the whole group, which here
  // counts two recipes.
  Click("cmdAddGroup");
  QCOMPARE(Shown("lstFileMergeInto"), QStringList({"(all recipes with no category)"}));
  QCOMPARE(Control<QLabel>("lblQueueCount")->text(), QString("2 recipe(s) to export:"));
  Click("cmdFileMergeOK");
  // Only Recipes 4 and 5 reach other, appended in number order after its own two.
  QCOMPARE(Titles("other"),
           (std::vector<std::string>{"Recipe 1", "Recipe 2", "Recipe 4", "Recipe 5"}));
}

void TestFrmFileMerge::importListsTheOtherCookbook() {
  Books();
  // ImportFromCookbook returns a job for reading other into the open book, or nothing; the test
  // needs a job.
  const std::optional<TransferJob> job =
      ImportFromCookbook(book_->ctx, book_->dir.File("other.qkf"));
  QVERIFY(job);
  Open(*job);
  QCOMPARE(window_->windowTitle(), QString("Select Recipes to Import"));
  QCOMPARE(Control<QPushButton>("cmdFileMergeOK")->text(), QString("I&mport"));
  // Searching is not offered when importing.
  QVERIFY(!Control<QPushButton>("cmdSearch")->isEnabled());
  QCOMPARE(Control<QListWidget>("lstRecipes")->count(), 2);
  Select("lstRecipes", {1});
  Click("cmdAdd");
  QCOMPARE(Control<QLabel>("lblQueueCount")->text(), QString("1 recipe(s) to import:"));
  Click("cmdFileMergeOK");
  // "book" has a "Recipe 2" of its own.
  QCOMPARE(book_->ui.MessageTexts(),
           std::vector<std::string>{" 1 duplicate(s) found in selected recipes.\r  0 of  1 "
                                    "selected recipes added to current cookbook."});
  // The duplicate Recipe 2 is skipped, so book keeps its five recipes.
  QCOMPARE(book_->state.cookbook.NumRecipe, 5);
}

QTEST_MAIN(TestFrmFileMerge)
#include "test_frm_file_merge.moc"
