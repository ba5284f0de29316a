// The print format window driven through its controls with a scripted Ui
// over a recording printer: the formats and their options, how OK begins
// the output (printer or print file) and what it hands to the printing.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "base/text_file.h"
#include "support/print_format_window.h"
#include "support/printed_lines.h"
#include "support/printing_cookbook.h"
#include "support/qt_controls.h"
#include "ui/frm_print_format.h"

using namespace mj;

namespace {

// Drives a frmPrintFormat over a test::PrintingCookbook whose scripted ui and recording printer
// capture each dialog and message. Each window is opened with a print job: by default a lambda
// that stores the options it receives in printed_ and the status label's text in
// statusWhilePrinting_, so tests check what OK handed over without real output; one test passes
// PrintMultiRecipes instead and prints into a file. init makes the cookbook and clears both
// recordings before each test, and cleanup destroys the window before the cookbook it was built
// over. The PrinterChoice argument tells the window whether the printer still has to be asked for
// on OK. kCardNote is the exact text expected in the note label.
constexpr const char* kCardNote =
    "NOTE:  All index card options require 8.5 x 11 inch sheets of paper/card stock.  Do not "
    "feed index card sized sheets into your printer.";

}  // namespace

class TestFrmPrintFormat : public QObject {
  Q_OBJECT

 private slots:
  // Points the program directory variable at the data directory fixed at build time, once, before
  // any test builds a window.
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  void init();
  void cleanup();

  void showsTheFormatsTheOptionsAndTheNote();
  void optionsFollowTheFormat_data();
  void optionsFollowTheFormat();
  void okChoosesThePrinterAndPrintsTheChoice_data();
  void okChoosesThePrinterAndPrintsTheChoice();
  void cancelledDialogPrintsNothing_data();
  void cancelledDialogPrintsNothing();
  void printToFileAsksForTheFile();
  void printToFileChosenBeforeIsNotOfferedAgain();
  void printerChosenByTheOpenerIsNotAskedAgain();
  void cancelClosesWithoutPrinting();
  void printsTheRecipesIntoTheChosenFile();

 private:
  // The window over a job that records what it was asked to print and the
  // status the window showed while it ran.
  frmPrintFormat& Open(PrinterChoice printer = PrinterChoice::kOnOK);
  frmPrintFormat& Open(RecipePrintJob job, PrinterChoice printer = PrinterChoice::kOnOK);
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }
  void Click(const char* button) {
    QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton);
  }

  std::unique_ptr<test::PrintingCookbook> book_;
  std::unique_ptr<frmPrintFormat> window_;
  std::vector<RecipePrintOptions> printed_;
  QString statusWhilePrinting_;
};

void TestFrmPrintFormat::init() {
  book_ = std::make_unique<test::PrintingCookbook>(3);
  printed_.clear();
  statusWhilePrinting_.clear();
}

void TestFrmPrintFormat::cleanup() {
  window_.reset();
  book_.reset();
}

frmPrintFormat& TestFrmPrintFormat::Open(PrinterChoice printer) {
  return Open(
      [this](const RecipePrintOptions& options, const PrintStatus& status) {
        printed_.push_back(options);
        status("Printing...");
        statusWhilePrinting_ = Control<QLabel>("lblStatus")->text();
        return true;
      },
      printer);
}

frmPrintFormat& TestFrmPrintFormat::Open(RecipePrintJob job, PrinterChoice printer) {
  // The job is moved into the window; init must have built book_, whose context and engine the
  // window uses.
  window_ = std::make_unique<frmPrintFormat>(book_->ctx, book_->engine, std::move(job), printer);
  window_->show();
  return *window_;
}

void TestFrmPrintFormat::showsTheFormatsTheOptionsAndTheNote() {
  Open();
  QCOMPARE(window_->windowTitle(), QString("Select Recipe Print Format"));
  QVERIFY(book_->state.IsOpen("frmPrintFormat"));
  const std::pair<const char*, const char*> formats[] = {
      {"optStd", "standard"},
      {"opt3x5", "3 x 5            generic"},
      {"opt3x5A5388", "3 x 5         Avery (5388)"},
      {"opt425x55", "4.25 x 5.5    generic "},
      {"opt4x6", "4 x 6            generic"},
      {"opt55x85", "5.5 x 8.5      generic"}};
  // Labels are compared exactly, inner spaces included, and the 4.25 x 5.5 label ends in a space.
  for (const auto& [name, label] : formats) QCOMPARE(Control<QRadioButton>(name)->text(), label);
  // standard is the format checked at opening, with the MJT defaults as the margin choice.
  QVERIFY(Control<QRadioButton>("optStd")->isChecked());
  QCOMPARE(Control<QCheckBox>("chkOnePerPage")->text(), QString("one recipe per page"));
  QCOMPARE(Control<QCheckBox>("chkImages")->text(), QString("print image if available"));
  QCOMPARE(Control<QCheckBox>("chkPrintToFile")->text(), QString("print to file"));
  // Visible because the engine is not in print-to-file mode here; set before opening, it hides the
  // box.
  QVERIFY(Control<QCheckBox>("chkPrintToFile")->isVisible());
  QCOMPARE(Control<QRadioButton>("optMJTDefaults")->text(), QString("use MJT defaults"));
  QCOMPARE(Control<QRadioButton>("optPrintSetupMargins")->text(),
           QString("use Print Setup margins"));
  QVERIFY(Control<QRadioButton>("optMJTDefaults")->isChecked());
  QCOMPARE(Control<QLabel>("lblNote")->text(), QString(kCardNote));
  QCOMPARE(Control<QPushButton>("cmdOK")->text(), QString("&OK"));
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Cancel"));
  // Destroying the window clears its open mark.
  window_.reset();
  QVERIFY(!book_->state.IsOpen("frmPrintFormat"));
}

void TestFrmPrintFormat::optionsFollowTheFormat_data() {
  QTest::addColumn<QString>("format");
  QTest::addColumn<bool>("toFile");
  QTest::addColumn<bool>("pageOptions");  // one recipe per page
  QTest::addColumn<bool>("images");
  QTest::addColumn<bool>("margins");  // the cards' margin choice
  // standard enables the page and image options and disables the margin choice; printing it to a
  // file turns images off too.
  QTest::newRow("standard") << "optStd" << false << true << true << false;
  QTest::newRow("standard to a file") << "optStd" << true << true << false << false;
  // Every card format disables the page and image options and enables the margin choice, to a
  // printer or to a file alike.
  for (const char* card : {"opt3x5", "opt3x5A5388", "opt425x55", "opt4x6", "opt55x85"})
    QTest::newRow(card) << card << false << false << false << true;
  QTest::newRow("cards to a file") << "opt4x6" << true << false << false << true;
}

void TestFrmPrintFormat::optionsFollowTheFormat() {
  QFETCH(QString, format);
  QFETCH(bool, toFile);
  QFETCH(bool, pageOptions);
  QFETCH(bool, images);
  QFETCH(bool, margins);
  Open();
  // Away and back: each choice sets the options anew.
  test::ClickMark(Control<QRadioButton>(format == "optStd" ? "opt3x5" : "optStd"));
  test::ClickMark(Control<QRadioButton>(qPrintable(format)));
  QVERIFY(Control<QRadioButton>(qPrintable(format))->isChecked());
  // Print-to-file is ticked after the format, so its effect is checked on top of the format's.
  if (toFile) test::ClickMark(Control<QCheckBox>("chkPrintToFile"));
  QCOMPARE(Control<QCheckBox>("chkOnePerPage")->isEnabled(), pageOptions);
  QCOMPARE(Control<QCheckBox>("chkImages")->isEnabled(), images);
  QCOMPARE(Control<QRadioButton>("optMJTDefaults")->isEnabled(), margins);
  QCOMPARE(Control<QRadioButton>("optPrintSetupMargins")->isEnabled(), margins);
}

void TestFrmPrintFormat::okChoosesThePrinterAndPrintsTheChoice_data() {
  QTest::addColumn<QStringList>("clicks");  // the options and boxes, in order
  QTest::addColumn<QString>("format");
  QTest::addColumn<bool>("onePerPage");
  QTest::addColumn<bool>("images");
  QTest::addColumn<bool>("cardMargins");
  // The MJT defaults are chosen at opening, so cardMargins is true even for the standard layout.
  QTest::newRow("standard as it opens") << QStringList{} << "std" << false << false << true;
  QTest::newRow("standard, a page each, images")
      << QStringList{"chkOnePerPage", "chkImages"} << "std" << true << true << true;
  QTest::newRow("Avery cards, their own margins")
      << QStringList{"opt3x5A5388"} << "3x5A5388" << false << false << true;
  QTest::newRow("4.25 x 5.5 cards, the page setup's margins")
      << QStringList{"opt425x55", "optPrintSetupMargins"} << "4.25x5.5" << false << false << false;
  // What was ticked for the standard layout does not go with cards.
  QTest::newRow("options of the standard layout left behind")
      << QStringList{"chkOnePerPage", "chkImages", "opt55x85"} << "5.5x8.5" << false << false
      << true;
}

void TestFrmPrintFormat::okChoosesThePrinterAndPrintsTheChoice() {
  QFETCH(QStringList, clicks);
  QFETCH(QString, format);
  QFETCH(bool, onePerPage);
  QFETCH(bool, images);
  QFETCH(bool, cardMargins);
  Open();
  // ClickMark takes radio buttons and check boxes alike, in the order listed.
  for (const QString& name : clicks) test::ClickMark(Control<QAbstractButton>(qPrintable(name)));
  // The single scripted answer makes the printer dialog report a choice.
  book_->printer.dialogAnswers = {DialogOutcome::kChosen};
  Click("cmdOK");
  QCOMPARE(book_->printer.dialogTitles, std::vector<std::string>{"Select Printer and Orientation"});
  QCOMPARE(printed_.size(), std::size_t{1});
  // The job gets short format names such as "std", "3x5A5388" or "4.25x5.5", not the label texts.
  QCOMPARE(printed_[0].format, format.toStdString());
  QCOMPARE(printed_[0].onePerPage, onePerPage);
  QCOMPARE(printed_[0].images, images);
  QCOMPARE(printed_[0].cardMargins, cardMargins);
  QCOMPARE(statusWhilePrinting_, QString("Printing..."));
  // Printing to the printer leaves print-to-file off.
  QVERIFY(!book_->engine.PrintToFile());
  // After a successful print the window hides itself.
  QVERIFY(!window_->isVisible());
  QVERIFY(book_->ui.messages.empty());
}

void TestFrmPrintFormat::cancelledDialogPrintsNothing_data() {
  QTest::addColumn<bool>("toFile");
  QTest::newRow("printer dialog") << false;
  QTest::newRow("print file dialog") << true;
}

// The window stays for another choice.
void TestFrmPrintFormat::cancelledDialogPrintsNothing() {
  QFETCH(bool, toFile);
  Open();
  if (toFile) test::ClickMark(Control<QCheckBox>("chkPrintToFile"));
  Click("cmdOK");
  // Exactly one dialog is shown, the printer's or the file's; with no answer scripted it ends
  // without a choice.
  QCOMPARE(book_->printer.dialogTitles.size(), std::size_t{toFile ? 0u : 1u});
  QCOMPARE(book_->ui.dialogs.size(), std::size_t{toFile ? 1u : 0u});
  QVERIFY(printed_.empty());
  // A file dialog ended without a choice leaves the engine out of print-to-file mode.
  QVERIFY(!book_->engine.PrintToFile());
  QVERIFY(window_->isVisible());
  QVERIFY(book_->ui.messages.empty());
}

void TestFrmPrintFormat::printToFileAsksForTheFile() {
  Open();
  const std::string path = book_->dir.File("printed.txt");
  // Drives the window to print to path, answering its file dialog.
  test::PrintToFileThrough(window_.get(), book_->ui, path);
  QCOMPARE(book_->ui.dialogs.size(), std::size_t{1});
  QCOMPARE(book_->ui.dialogs[0].title, std::string("Specify File for Print"));
  // The file dialog opens in the cookbook's folder.
  QCOMPARE(book_->ui.dialogs[0].folder, book_->dir.path());
  // No printer dialog is shown when printing to a file.
  QVERIFY(book_->printer.dialogTitles.empty());
  QCOMPARE(printed_.size(), std::size_t{1});
  // The job prints into the file that is open.
  QVERIFY(book_->engine.PrintToFile());
  // The recording job leaves the mode on with the chosen path; the real print in the last test
  // ends it.
  QCOMPARE(book_->engine.PrintFilePath(), path);
}

void TestFrmPrintFormat::printToFileChosenBeforeIsNotOfferedAgain() {
  // Set before opening, so the window does not offer print-to-file.
  book_->engine.SetPrintToFile(true);
  Open();
  // The box is hidden rather than disabled, and images are off as for any print to a file.
  QVERIFY(Control<QCheckBox>("chkPrintToFile")->isHidden());
  QVERIFY(!Control<QCheckBox>("chkImages")->isEnabled());
  const std::string path = book_->dir.File("printed.txt");
  // The queued path answers the single file dialog; no printer is asked for.
  book_->ui.ChooseNext(path);
  Click("cmdOK");
  QCOMPARE(book_->ui.dialogs.size(), std::size_t{1});
  QVERIFY(book_->printer.dialogTitles.empty());
  QCOMPARE(printed_.size(), std::size_t{1});
  QCOMPARE(book_->engine.PrintFilePath(), path);
}

void TestFrmPrintFormat::printerChosenByTheOpenerIsNotAskedAgain() {
  // kMade means the printer was chosen already, so OK prints at once with no dialog.
  Open(PrinterChoice::kMade);
  test::ClickMark(Control<QRadioButton>("opt4x6"));
  Click("cmdOK");
  QVERIFY(book_->printer.dialogTitles.empty());
  QVERIFY(book_->ui.dialogs.empty());
  QCOMPARE(printed_.size(), std::size_t{1});
  // The chosen radio button reaches the job as "4x6".
  QCOMPARE(printed_[0].format, std::string("4x6"));
}

void TestFrmPrintFormat::cancelClosesWithoutPrinting() {
  Open();
  Click("cmdCancel");
  // Cancel hides the window with no dialog and no job.
  QVERIFY(!window_->isVisible());
  QVERIFY(printed_.empty());
  QVERIFY(book_->printer.dialogTitles.empty());
}

// The recipes the window was opened for go into the file it asks for.
void TestFrmPrintFormat::printsTheRecipesIntoTheChosenFile() {
  const std::string cookbook = book_->state.cookbook.paths.qkf;
  // Recipe 3 comes before Recipe 1 so the output is shown to keep the given order rather than sort
  // by number.
  const std::vector<RecipePrintEntry> entries = {{cookbook, "Recipe 3", 3},
                                                 {cookbook, "Recipe 1", 1}};
  // The job here is the real multi-recipe print under the "RECIPES:" heading, writing into the
  // file the window opened.
  Open([this, entries](const RecipePrintOptions& options, const PrintStatus& status) {
    return PrintMultiRecipes(book_->state, book_->engine, options, "RECIPES:", entries, book_->ui,
                             status);
  });
  const std::string path = book_->dir.File("printed.txt");
  test::PrintToFileThrough(window_.get(), book_->ui, path);
  const std::vector<std::string> lines = ReadTextLines(path);
  // at gives the index of the first line containing text, or lines.size() when none does.
  const auto at = [&lines](const std::string& text) {
    return std::find_if(
               lines.begin(), lines.end(),
               [&text](const std::string& line) { return line.find(text) != std::string::npos; }) -
           lines.begin();
  };
  QVERIFY(at("RECIPE 3") < at("RECIPE 1"));
  // Recipe 1 must be found at all, not just placed after Recipe 3.
  QVERIFY(at("RECIPE 1") < static_cast<long>(lines.size()));
  QCOMPARE(book_->ui.MessageTexts(),
           std::vector<std::string>{"Print-to-file is complete.\r\rOutput file:\r\r" + path});
  // Unlike the recording job, the real print ends print-to-file mode when it completes.
  QVERIFY(!book_->engine.PrintToFile());
}

QTEST_MAIN(TestFrmPrintFormat)
#include "test_frm_print_format.moc"
