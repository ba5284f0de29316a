// The export window driven through its controls with a scripted Ui: the
// three choices with their boxes, and the transfer job handed on once the
// target is chosen.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "support/list_cookbook.h"
#include "support/qt_controls.h"
#include "ui/frm_export.h"

using namespace mj;

// Registers TransferJob as a meta-type so QSignalSpy can keep it in a QVariant and
// value<TransferJob>() can read it back.
Q_DECLARE_METATYPE(mj::TransferJob)

class TestFrmExport : public QObject {
  Q_OBJECT

 private slots:
  // Sets the program directory to the test data for the whole process before any window is built.
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  void cleanup();

  void boxesFollowTheChoice();
  void fastStartsCheckedWithoutDuplicateCheck();
  void cookbookChoiceHandsOnTheJob();
  void textChoiceAsksForTheFile();
  void cancelledDialogHandsOnNothing();

 private:
  // "book" (5 recipes, open) and the empty "other".
  frmExport& Open(const std::string& dupeCheck = "yes");
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }
  // click() fires the button's own signals without mouse events, so the window is never shown.
  void Click(const char* button) { Control<QAbstractButton>(button)->click(); }

  std::unique_ptr<test::ListCookbook> book_;
  std::unique_ptr<frmExport> window_;
};

void TestFrmExport::cleanup() {
  window_.reset();
  book_.reset();
}

frmExport& TestFrmExport::Open(const std::string& dupeCheck) {
  book_ = std::make_unique<test::ListCookbook>(0, test::ListRecipeFn{}, "other");
  book_->Add("book", 5);
  // The duplicate-check setting is stored before the window is built, because chkFast takes its
  // starting state from it.
  book_->state.settings.Set("ImpExpDupeCheck", dupeCheck);
  window_ = std::make_unique<frmExport>(book_->ctx);
  return *window_;
}

void TestFrmExport::boxesFollowTheChoice() {
  Open();
  QCOMPARE(window_->windowTitle(), QString("Export Recipes"));
  QVERIFY(Control<QRadioButton>("optCookbook")->isChecked());
  QVERIFY(Control<QCheckBox>("chkFast")->isEnabled());
  QVERIFY(!Control<QCheckBox>("chkNoLineBreaks")->isEnabled());
  QCOMPARE(Control<QCheckBox>("chkFast")->text(), QString("FAST!  (no dupe check)"));
  Click("optGeneric");
  QVERIFY(!Control<QCheckBox>("chkFast")->isEnabled());
  QVERIFY(Control<QCheckBox>("chkNoLineBreaks")->isEnabled());
  Click("optMealMaster");
  QVERIFY(!Control<QCheckBox>("chkFast")->isEnabled());
  QVERIFY(!Control<QCheckBox>("chkNoLineBreaks")->isEnabled());
  QCOMPARE(Control<QPushButton>("cmdExport")->text(), QString("&Export..."));
}

void TestFrmExport::fastStartsCheckedWithoutDuplicateCheck() {
  Open("no");
  QVERIFY(Control<QCheckBox>("chkFast")->isChecked());
  // cleanup is called by hand so the second Open builds a fresh book and window under the other
  // setting.
  cleanup();
  Open("yes");
  QVERIFY(!Control<QCheckBox>("chkFast")->isChecked());
}

void TestFrmExport::cookbookChoiceHandsOnTheJob() {
  Open();
  QSignalSpy spy(window_.get(), &frmExport::selectionRequested);
  Click("chkFast");
  // Scripts the file the dialog opened by Export returns.
  book_->ui.ChooseNext(book_->dir.File("other.qkf"));
  Click("cmdExport");
  QCOMPARE(spy.count(), 1);
  // The job is the first argument of the first signal caught.
  const auto job = spy.at(0).at(0).value<TransferJob>();
  QCOMPARE(job.mode, TransferMode::kExport);
  QVERIFY(job.fast);
  QCOMPARE(job.target, book_->dir.File("other.qkf"));
  QCOMPARE(job.source, book_->dir.File("book.qkf"));
}

void TestFrmExport::textChoiceAsksForTheFile() {
  Open();
  QSignalSpy spy(window_.get(), &frmExport::selectionRequested);
  Click("optGeneric");
  Click("chkNoLineBreaks");
  book_->ui.ChooseNext(book_->dir.File("out.txt"));
  Click("cmdExport");
  // The generic text choice asks for its file under its own dialog title.
  QCOMPARE(book_->ui.dialogs.at(0).title, std::string("Provide a File Name For Exported Recipes"));
  QCOMPARE(spy.count(), 1);
  const auto job = spy.at(0).at(0).value<TransferJob>();
  QCOMPARE(job.mode, TransferMode::kConvert);
  QCOMPARE(job.format, TextFormat::kGeneric);
  QVERIFY(job.noLineBreaks);
}

void TestFrmExport::cancelledDialogHandsOnNothing() {
  Open();
  QSignalSpy spy(window_.get(), &frmExport::selectionRequested);
  // No ChooseNext is scripted, so the dialog comes back empty: no job is handed on and no message
  // shown.
  Click("cmdExport");
  QCOMPARE(spy.count(), 0);
  QVERIFY(book_->ui.messages.empty());
}

QTEST_MAIN(TestFrmExport)
#include "test_frm_export.moc"
