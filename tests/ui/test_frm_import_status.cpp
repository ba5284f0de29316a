// The import status window and its conversion report after a run with
// recipes that passed, failed and were duplicates.
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <fstream>
#include <memory>

#include "base/paths.h"
#include "store/cookbook.h"
#include "support/core_session.h"
#include "support/qt_controls.h"
#include "ui/frm_conversion_report.h"
#include "ui/frm_import_status.h"

using namespace mj;
using test::Control;

// Each test runs with a fresh session from init, and window_ keeps the status window alive after
// RunImport so that tests can click its buttons and read its run().
class TestFrmImportStatus : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void showsTheCountsAndEnablesTheButtonsAfterTheRun();
  void hidesTheDuplicatesLineWithoutTheCheck();
  void reportListsFailedAndConvertedRecipes();
  void reportOpensTheFilesInTheEditor();
  void closingRemovesTheStatusListsAndAnEmptyFailedFile();

 private:
  // Two good recipes, one whose title the cookbook holds, one failed.
  std::string WriteImportFile() {
    // Four recipes are separated by "@@@@@" lines with CRLF line ends: Rice, Broken (its title is
    // followed by text where the other recipes have a blank line), Stew, and a second Rice whose
    // title repeats the first. The tests expect 3 passed, 1 failed and 1 duplicate.
    const std::string path = session_->dir.File("club.txt");
    std::ofstream(path, std::ios::binary)
        << "@@@@@\r\n\r\nRice\r\n\r\nnone\r\n\r\n1 c rice\r\n\r\nCook.\r\n"
           "@@@@@\r\n\r\nBroken\r\nno blank line\r\n"
           "@@@@@\r\n\r\nStew\r\n\r\nnone\r\n\r\n1 lb beef\r\n"
           "@@@@@\r\n\r\nRice\r\n\r\nnone\r\n";
    return path;
  }
  frmImportStatus* RunImport() {
    // The window is built on the session's context, so it must be destroyed before the session is
    // replaced. The ImportRun that Run returns is dropped here, and tests that need it call
    // window_->run().
    window_ = std::make_unique<frmImportStatus>(session_->ctx, WriteImportFile(), nullptr);
    window_->Run();
    return window_.get();
  }
  QString Text(QWidget* window, const char* label) {
    return Control<QLabel>(window, label)->text();
  }

  // Rebuilt for each test in init.
  std::unique_ptr<test::CoreSession> session_;
  std::unique_ptr<frmImportStatus> window_;
};

void TestFrmImportStatus::init() {
  // The previous test's window goes first, while the session whose context it was built on still
  // exists.
  window_.reset();
  session_ = std::make_unique<test::CoreSession>();
  // This created cookbook is the import target, which is why lblToPath is expected to show
  // book.qkf.
  QVERIFY(CreateCookbook(session_->ctx, session_->dir.File("book.qkf"), Show::kNoShow, "book"));
}

void TestFrmImportStatus::showsTheCountsAndEnablesTheButtonsAfterTheRun() {
  frmImportStatus* window = RunImport();
  QCOMPARE(window->windowTitle(), QStringLiteral("Import Conversion Status"));
  QCOMPARE(Text(window, "lblFromPath"), QString::fromStdString(session_->dir.File("club.txt")));
  QCOMPARE(Text(window, "lblToPath"), QString::fromStdString(session_->dir.File("book.qkf")));
  // The duplicate Rice counts among the 3 passed recipes but is not stored.
  QCOMPARE(Text(window, "lblPassed"), QStringLiteral("3"));
  QCOMPARE(Text(window, "lblFailed"), QStringLiteral("1"));
  QCOMPARE(Text(window, "lblDuplicates"), QStringLiteral("1 duplicate(s) found (but not added)"));
  QCOMPARE(Control<QProgressBar>(window, "prgImport")->value(), 100);
  QVERIFY(!Control<QPushButton>(window, "cmdInterrupt")->isEnabled());
  for (const char* name : {"cmdDetails", "cmdImportMore", "cmdClose"})
    QVERIFY2(Control<QPushButton>(window, name)->isEnabled(), name);
  // Only Rice and Stew are stored. The second Rice passed conversion but was kept out as a
  // duplicate.
  QCOMPARE(session_->state.cookbook.NumRecipe, 2);
}

void TestFrmImportStatus::hidesTheDuplicatesLineWithoutTheCheck() {
  // With the duplicate check off, the second Rice is stored as well, giving 3 recipes, and the
  // duplicates line is hidden.
  session_->state.settings.Set("ImpExpDupeCheck", "no");
  frmImportStatus* window = RunImport();
  QVERIFY(Control<QLabel>(window, "lblDuplicates")->isHidden());
  QCOMPARE(session_->state.cookbook.NumRecipe, 3);
}

void TestFrmImportStatus::reportListsFailedAndConvertedRecipes() {
  frmImportStatus* status = RunImport();
  QWidget* opened = nullptr;
  // The status window hands the report to whoever listens on childWindowRequested instead of
  // showing it itself. The lambda only records the pointer.
  connect(status, &frmImportStatus::childWindowRequested, this,
          [&opened](QWidget* window) { opened = window; });
  Control<QPushButton>(status, "cmdDetails")->click();
  // The test takes ownership so the report is destroyed when the test ends.
  std::unique_ptr<QWidget> report(opened);
  QVERIFY(report != nullptr);
  QCOMPARE(report->windowTitle(), QStringLiteral("Recipe Conversion Report"));
  // Four recipes are in the file: 3 passed and 1, Broken, failed.
  QCOMPARE(Text(report.get(), "lblSummary"), QStringLiteral("3 of 4 converted (1 failed)"));
  QCOMPARE(Text(report.get(), "lblDuplicates"),
           QStringLiteral("1 duplicate(s) found (but not added)"));
  auto* list = Control<QListWidget>(report.get(), "lstRecipes");
  // The report opens on its failed view.
  QVERIFY(Control<QRadioButton>(report.get(), "optFailed")->isChecked());
  QCOMPARE(list->count(), 1);
  // Each line is a status word padded to a fixed width, then the title. Together with the
  // fixed-pitch font checked below, this keeps the titles aligned.
  QVERIFY(list->item(0)->text().startsWith("FAILED!    "));
  QVERIFY(list->item(0)->text().trimmed().endsWith("Broken"));
  QCOMPARE(Text(report.get(), "lblCount"), QStringLiteral("1 recipe(s) in list:"));
  QCOMPARE(list->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());

  Control<QRadioButton>(report.get(), "optConverted")->click();
  QCOMPARE(list->count(), 3);
  // In the converted view the duplicate Rice is the third entry and carries the "Duplicate  "
  // status.
  QVERIFY(list->item(2)->text().startsWith("Duplicate  "));
  QCOMPARE(Text(report.get(), "lblCount"), QStringLiteral("3 recipe(s) in list:"));
  // No print engine: nothing to print on.
  QVERIFY(!Control<QPushButton>(report.get(), "cmdPrint")->isEnabled());
}

void TestFrmImportStatus::reportOpensTheFilesInTheEditor() {
  RunImport();
  // The report is built straight from the finished run instead of through cmdDetails, so its
  // buttons can be clicked on a stack object.
  frmConversionReport report(session_->ctx, window_->run(), nullptr);
  QVERIFY(Control<QPushButton>(&report, "cmdEditFailed")->isEnabled());
  // These are four launches: the source file, the failed file by button, the failed file by
  // double-click, and the source again once the launcher is set to fail.
  Control<QPushButton>(&report, "cmdEditSource")->click();
  Control<QPushButton>(&report, "cmdEditFailed")->click();
  auto* list = Control<QListWidget>(&report, "lstRecipes");
  emit list->itemDoubleClicked(list->item(0));
  session_->launcher.succeed = false;
  Control<QPushButton>(&report, "cmdEditSource")->click();

  const auto& started = session_->launcher.started;
  // The failing launch is still recorded, so four are counted, but only it produces the error
  // message.
  QCOMPARE(started.size(), std::size_t{4});
  // Failed recipes are written beside the source file under its base name with a four-digit
  // number.
  const std::string failed = session_->dir.File("club0001.emx");
  QCOMPARE(started[0].arguments, std::vector<std::string>{session_->dir.File("club.txt")});
  QCOMPARE(started[1].arguments, std::vector<std::string>{failed});
  QCOMPARE(started[2].arguments, std::vector<std::string>{failed});
  QCOMPARE(session_->ui.MessageTexts(),
           std::vector<std::string>{"Error opening default text editor.  Check setting in "
                                    "Options...Text Editor, and make sure the file you specify "
                                    "exists."});
}

void TestFrmImportStatus::closingRemovesTheStatusListsAndAnEmptyFailedFile() {
  const std::string path = session_->dir.File("good.txt");
  std::ofstream(path, std::ios::binary) << "@@@@@\r\n\r\nRice\r\n\r\nnone\r\n";
  // A file with a single good recipe means nothing fails, yet the failed-recipes file is still
  // written and must be removed on close.
  window_ = std::make_unique<frmImportStatus>(session_->ctx, path, nullptr);
  // The returned ImportRun holds the paths of the lists the run wrote, which are checked before
  // and after closing.
  const ImportRun run = window_->Run();
  QVERIFY(FileExists(run.files.failedRecipes));
  QVERIFY(FileExists(run.files.passed));
  Control<QPushButton>(window_.get(), "cmdClose")->click();
  QVERIFY(!FileExists(run.files.failedRecipes));
  QVERIFY(!FileExists(run.files.passed));
  QVERIFY(!FileExists(run.files.failed));
}

QTEST_MAIN(TestFrmImportStatus)
#include "test_frm_import_status.moc"
