// The Print Setup window driven through its controls, over a recording
// printer and a scripted Ui.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "app/app_state.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "print/print_engine.h"
#include "support/core_session.h"
#include "support/qt_controls.h"
#include "support/recording_print_device.h"
#include "ui/frm_print_setup.h"

using namespace mj;

// Each slot gets a new CoreSession, printer and engine from init, and cleanup tears them down. The
// test object itself lives across slots, so members such as nextFont_ carry over unless init
// resets them.
class TestFrmPrintSetup : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void showsThePrinterThePageSetupAndTheFontSample();
  void unknownUnitShowsTheMarginsThePagesGet();
  void saveWritesMarginsUnitAndFont();
  void highLeftMarginAsksFirst_data();
  void highLeftMarginAsksFirst();
  void marginThatIsNoNumberIsNotSaved();
  void closingWithAChangedFontAsks_data();
  void closingWithAChangedFontAsks();
  void orientationOptionsTurnThePage();
  void printerButtonShowsThePrinterDialog();
  void printToPdfMakesAFileThePrinter();

 private:
  // The window's font chooser is this lambda, which hands back whatever nextFont_ holds. A test
  // therefore sets nextFont_ before clicking cmdFont, and the window's own font argument is
  // ignored.
  frmPrintSetup& Open();
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }
  // Reads the ini file from disk, so it sees only what a save has really written. It returns "(no
  // line)" when the key is absent, which keeps an absent key apart from an empty value.
  std::string IniValue(const std::string& key);

  std::unique_ptr<test::CoreSession> session_;
  std::unique_ptr<test::RecordingPrintDevice> printer_;
  std::unique_ptr<PrintEngine> engine_;
  std::unique_ptr<frmPrintSetup> window_;
  std::optional<PrintFont> nextFont_;  // what the font dialog answers
};

void TestFrmPrintSetup::init() {
  session_ = std::make_unique<test::CoreSession>();
  // Tests write to a copy in the session's folder, so the shipped data file stays untouched. The
  // margins the tests expect (0.75) come from this copied file.
  CopyFile(std::string(MARJOLET_DATA_DIR) + "/mjt.ini", session_->state.folders.Ini());
  ReadSettings(session_->state.folders.Ini(), session_->state.settings, session_->ui);
  // Fixing the unit and font here makes expectations such as "11   Arial" and the checked optIn
  // independent of the shipped file.
  for (const auto& [key, value] :
       {std::pair{"MarginUnit", "in"}, std::pair{"FontName", "Arial"}, std::pair{"FontSize", "11"}})
    session_->state.StoreSetting(key, value, session_->ui);
  Settings& settings = session_->state.settings;
  printer_ = std::make_unique<test::RecordingPrintDevice>();
  // The engine keeps references to the session's settings and Ui and a raw pointer to printer_. It
  // must therefore be destroyed before both, which cleanup does.
  engine_ = std::make_unique<PrintEngine>(settings, session_->ui, session_->clock, printer_.get());
  engine_->InitPrinterFont();
  // Without this reset, a font chosen by an earlier slot would be answered again by the next one.
  nextFont_.reset();
}

void TestFrmPrintSetup::cleanup() {
  // Teardown runs in reverse order of building: the window refers to the engine, and the engine
  // refers to the printer and the session.
  window_.reset();
  engine_.reset();
  printer_.reset();
  session_.reset();
}

frmPrintSetup& TestFrmPrintSetup::Open() {
  window_ = std::make_unique<frmPrintSetup>(
      session_->ctx, *engine_, [this](const PrintFont&, QWidget*) { return nextFont_; });
  window_->show();
  return *window_;
}

std::string TestFrmPrintSetup::IniValue(const std::string& key) {
  for (const auto& line : ReadTextLines(session_->state.folders.Ini()))
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  return "(no line)";
}

void TestFrmPrintSetup::showsThePrinterThePageSetupAndTheFontSample() {
  printer_->orientation = PageOrientation::kLandscape;
  Open();
  QCOMPARE(window_->windowTitle(), QString("Print Setup"));
  QCOMPARE(Control<QLabel>("lblPrinterName")->text(), QString("Test Printer"));
  QCOMPARE(Control<QLineEdit>("txtLeftMargin")->text(), QString("0.75"));
  QVERIFY(Control<QRadioButton>("optIn")->isChecked());
  QVERIFY(Control<QRadioButton>("optLandscape")->isChecked());
  auto* sample = Control<QLabel>("lblFontSample");
  QCOMPARE(sample->text(), QString("11   Arial"));
  QCOMPARE(sample->font().pointSizeF(), 11.0);
  // The bound converts 1455 twips to pixels at 1440 twips per inch with integer division. At 96
  // dpi that is 1455*96/1440 = 97 pixels.
  QVERIFY(sample->maximumHeight() <= 1455 * sample->logicalDpiY() / 1440);
}

void TestFrmPrintSetup::unknownUnitShowsTheMarginsThePagesGet() {
  // The change is made only in memory, without a save. The window then checks optCm and shows the
  // top margin as 2, while the stored unit is left as "inches".
  session_->state.settings.Set("MarginUnit", "inches");
  Open();
  QVERIFY(Control<QRadioButton>("optCm")->isChecked());
  QCOMPARE(Control<QLineEdit>("txtTopMargin")->text(), QString("2"));
  QCOMPARE(session_->state.settings.Get("MarginUnit"), std::string("inches"));
}

void TestFrmPrintSetup::saveWritesMarginsUnitAndFont() {
  Open();
  Control<QLineEdit>("txtLeftMargin")->setText("2.5");
  // A comma is accepted as the decimal sign and is written back with a point, as the TopMargin
  // check shows.
  Control<QLineEdit>("txtTopMargin")->setText("1,5");
  Control<QRadioButton>("optCm")->click();
  nextFont_ = PrintFont{"Courier New", 9.5, true, false};
  Control<QPushButton>("cmdFont")->click();
  Control<QPushButton>("cmdSave")->click();
  QCOMPARE(IniValue("LeftMargin"), std::string("2.5"));
  QCOMPARE(IniValue("TopMargin"), std::string("1.5"));
  // Untouched margins are saved with their loaded values.
  QCOMPARE(IniValue("BottomMargin"), std::string("0.75"));
  QCOMPARE(IniValue("MarginUnit"), std::string("cm"));
  QCOMPARE(IniValue("FontName"), std::string("Courier New"));
  QCOMPARE(IniValue("FontSize"), std::string("9.5"));
  QCOMPARE(IniValue("FontBold"), std::string("True"));
  QCOMPARE(IniValue("FontItalic"), std::string("False"));
  QVERIFY(printer_->Font() == *nextFont_);
  QVERIFY(engine_->ChosenFont() == *nextFont_);
  // After a successful save, the Cancel button reads "&Close".
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Close"));
  QVERIFY(session_->ui.messages.empty());
  // Nothing is left to ask about.
  QVERIFY(window_->close());
  QVERIFY(session_->ui.questions.empty());
}

// The limit is 4.5 for inches and 11 for cm, and reaching it exactly does not ask. An empty
// question means no question is expected and the save goes straight through.
void TestFrmPrintSetup::highLeftMarginAsksFirst_data() {
  QTest::addColumn<QString>("unit");
  QTest::addColumn<QString>("left");
  QTest::addColumn<QString>("question");
  QTest::newRow("5 in") << "optIn"
                        << "5"
                        << "Left margin=5\r\rLeft margin > 4.5 seems high.  Are you sure?";
  QTest::newRow("12 cm") << "optCm"
                         << "12"
                         << "Left margin=12\r\rLeft margin > 11 seems high.  Are you sure?";
  QTest::newRow("5 cm") << "optCm"
                        << "5"
                        << "";
  QTest::newRow("4.5 in") << "optIn"
                          << "4.5"
                          << "";
}

void TestFrmPrintSetup::highLeftMarginAsksFirst() {
  QFETCH(QString, unit);
  QFETCH(QString, left);
  QFETCH(QString, question);
  Open();
  Control<QRadioButton>(unit.toLatin1().constData())->click();
  Control<QLineEdit>("txtLeftMargin")->setText(left);
  // ScriptedUi answers questions from this queue in order, so the first save is refused.
  session_->ui.answers = {Answer::kNo};
  Control<QPushButton>("cmdSave")->click();
  if (question.isEmpty()) {
    QVERIFY(session_->ui.questions.empty());
    QCOMPARE(IniValue("LeftMargin"), left.toStdString());
    return;
  }
  QCOMPARE(session_->ui.questions, std::vector<std::string>{question.toStdString()});
  // The refused save writes nothing and leaves the button as "&Cancel".
  QCOMPARE(IniValue("LeftMargin"), std::string("0.75"));
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Cancel"));
  session_->ui.answers = {Answer::kYes};
  Control<QPushButton>("cmdSave")->click();
  QCOMPARE(IniValue("LeftMargin"), left.toStdString());
}

// A margin that is not a number gives one message and leaves the stored value as it was.
void TestFrmPrintSetup::marginThatIsNoNumberIsNotSaved() {
  Open();
  Control<QLineEdit>("txtBottomMargin")->setText("one");
  Control<QPushButton>("cmdSave")->click();
  QCOMPARE(session_->ui.MessageTexts(), std::vector<std::string>{"Margins must be numbers."});
  QCOMPARE(IniValue("BottomMargin"), std::string("0.75"));
}

void TestFrmPrintSetup::closingWithAChangedFontAsks_data() {
  QTest::addColumn<bool>("save");
  QTest::newRow("yes saves") << true;
  QTest::newRow("no keeps the saved font") << false;
}

void TestFrmPrintSetup::closingWithAChangedFontAsks() {
  QFETCH(bool, save);
  Open();
  nextFont_ = PrintFont{"DejaVu Sans", 14, false, true};
  Control<QPushButton>("cmdFont")->click();
  QCOMPARE(Control<QLabel>("lblFontSample")->text(), QString("14   DejaVu Sans"));
  // This is the answer to the "Save changes?" question that closing asks, since the font changed
  // without a save.
  session_->ui.answers = {save ? Answer::kYes : Answer::kNo};
  QVERIFY(window_->close());
  QCOMPARE(session_->ui.questions, std::vector<std::string>{"Save changes?"});
  // Answering no restores Arial in the ini, in the engine and on the printer alike.
  const std::string name = save ? "DejaVu Sans" : "Arial";
  QCOMPARE(IniValue("FontName"), name);
  QCOMPARE(IniValue("FontSize"), std::string(save ? "14" : "11"));
  QCOMPARE(IniValue("FontItalic"), std::string(save ? "True" : "False"));
  QCOMPARE(engine_->ChosenFont().name, name);
  QCOMPARE(printer_->Font().name, name);
}

void TestFrmPrintSetup::orientationOptionsTurnThePage() {
  Open();
  Control<QRadioButton>("optLandscape")->click();
  QVERIFY(printer_->orientation == PageOrientation::kLandscape);
  QCOMPARE(engine_->OrientationText(), std::string("Landscape"));
  Control<QRadioButton>("optPortrait")->click();
  QVERIFY(printer_->orientation == PageOrientation::kPortrait);
}

void TestFrmPrintSetup::printerButtonShowsThePrinterDialog() {
  Open();
  // Queues the outcome the recording printer's dialog reports.
  printer_->dialogAnswers = {DialogOutcome::kChosen};
  // The dialog turns the page, as a printer chosen there may.
  printer_->orientation = PageOrientation::kLandscape;
  Control<QPushButton>("cmdPrinter")->click();
  QCOMPARE(printer_->dialogTitles, std::vector<std::string>{"Select Printer and Orientation"});
  // After the dialog, the window re-reads the printer's orientation into the option buttons.
  QVERIFY(Control<QRadioButton>("optLandscape")->isChecked());
}

void TestFrmPrintSetup::printToPdfMakesAFileThePrinter() {
  Open();
  const std::string pdf = session_->dir.File("recipes.pdf");
  // This path is what the next file chooser returns.
  session_->ui.ChooseNext(pdf);
  Control<QPushButton>("cmdPrintToPdf")->click();
  QCOMPARE(printer_->pdfFile, pdf);
  // The printer label shows "PDF " followed by the chosen path.
  QCOMPARE(Control<QLabel>("lblPrinterName")->text(), QString::fromStdString("PDF " + pdf));
}

QTEST_MAIN(TestFrmPrintSetup)
#include "test_frm_print_setup.moc"
