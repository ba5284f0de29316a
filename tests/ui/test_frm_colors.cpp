// The colours window driven through its controls with a scripted Ui and a
// scripted colour dialog.
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "support/core_session.h"
#include "ui/frm_colors.h"

using namespace mj;

class TestFrmColors : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void rgbValuesConvertBothWays();
  void changeTakesTheChosenColourAndSaveWritesIt();
  void cancelledColourDialogChangesNothing();
  void defaultsAfterYesResetEveryGroup();
  void defaultsAfterNoKeepTheColours();
  void closingWithoutSaveLeavesTheFileAlone();

 private:
  void Open();
  QPushButton* Button(const char* name) { return window_->findChild<QPushButton*>(name); }
  QListWidget* List() { return window_->findChild<QListWidget*>("lstColors"); }
  // The user folder is set to the session's temporary folder in init, so saves never reach a real
  // colors.lst.
  std::string ColorsFile() const { return session_->state.folders.InUser("colors.lst"); }

  std::unique_ptr<test::CoreSession> session_;
  std::unique_ptr<frmColors> window_;
  // Each call to the chooser adds the colour it was offered; answer_ left empty stands for a
  // cancelled dialog.
  std::vector<QColor> offered_;  // the colours the dialog started from
  std::optional<QColor> answer_;
};

void TestFrmColors::init() {
  // A new session for every test, so saved files and colours do not carry over between tests.
  session_ = std::make_unique<test::CoreSession>();
  session_->state.folders.user = session_->dir.path();
  // With the value R + 256·G + 65536·B, the value 255 means pure red.
  session_->state.colors.entries()[1].color = "255";  // red
  offered_.clear();
  answer_.reset();
}

void TestFrmColors::cleanup() {
  window_.reset();
  session_.reset();
}

void TestFrmColors::Open() {
  window_ = std::make_unique<frmColors>(session_->ctx);
  // The scripted chooser replaces the real colour dialog.
  window_->setColorChooser([this](const QColor& current) {
    offered_.push_back(current);
    return answer_;
  });
  window_->show();
}

void TestFrmColors::rgbValuesConvertBothWays() {
  // 1 + 2·256 + 3·65536 = 197121, and 192·(1 + 256 + 65536) = 12632256.
  QCOMPARE(RgbValueFromColor(QColor(1, 2, 3)), std::string("197121"));
  QCOMPARE(RgbValueFromColor(QColor(192, 192, 192)), std::string("12632256"));
  QCOMPARE(ColorFromRgbValue("197121"), QColor(1, 2, 3));
  // 16711680 is 255·65536, which is pure blue; surrounding spaces are ignored.
  QCOMPARE(ColorFromRgbValue(" 16711680 "), QColor(0, 0, 255));
  QVERIFY(!ColorFromRgbValue("").isValid());
  QVERIFY(!ColorFromRgbValue("green").isValid());
  // 16777216 is 2^24, one more than the largest 24-bit value, so the colour is invalid.
  QVERIFY(!ColorFromRgbValue("16777216").isValid());
}

void TestFrmColors::changeTakesTheChosenColourAndSaveWritesIt() {
  Open();
  QCOMPARE(List()->count(), 18);
  QCOMPARE(List()->item(1)->text(), QString("droplists (ingredients, units, preps)"));
  QSignalSpy saved(window_.get(), &frmColors::colorsSaved);

  List()->setCurrentRow(1);
  answer_ = QColor(1, 2, 3);
  Button("cmdChange")->click();
  // The chooser is offered the entry's current colour, which is red from the stored value 255.
  QCOMPARE(offered_, std::vector<QColor>{QColor(255, 0, 0)});
  // Not saved yet: the program's table keeps the old colour.
  QCOMPARE(session_->state.colors.entries()[1].color, std::string("255"));

  Button("cmdSave")->click();

  const auto lines = ReadTextLines(ColorsFile());
  // A count line comes first, followed by one quoted "name","value" line for each of the 18
  // entries.
  QCOMPARE(lines.size(), std::size_t{19});
  QCOMPARE(lines[0], std::string("18"));
  QCOMPARE(lines[1], std::string("\"edit recipes\",\"12632256\""));
  QCOMPARE(lines[2], std::string("\"droplists (ingredients, units, preps)\",\"197121\""));
  QCOMPARE(session_->state.colors.entries()[1].color, std::string("197121"));
  QCOMPARE(saved.count(), 1);
  // After a save, the button reads Close, and closing does not ask any question.
  QCOMPARE(Button("cmdCancel")->text(), QString("&Close"));
  Button("cmdCancel")->click();
  QVERIFY(session_->ui.questions.empty());
}

void TestFrmColors::cancelledColourDialogChangesNothing() {
  Open();
  List()->setCurrentRow(4);
  Button("cmdChange")->click();  // answer_ empty: cancelled
  QCOMPARE(offered_.size(), std::size_t{1});
  Button("cmdCancel")->click();
  QVERIFY(session_->ui.questions.empty());
  // No change was made, so closing asks nothing and no file is written.
  QVERIFY(!FileExists(ColorsFile()));
}

void TestFrmColors::defaultsAfterYesResetEveryGroup() {
  Open();
  session_->ui.answers.push_back(Answer::kYes);
  Button("cmdDefaults")->click();
  // Defaults asks for confirmation first, then reports the change once it is confirmed.
  QCOMPARE(session_->ui.questions,
           std::vector<std::string>{"This will replace your current background color settings "
                                    "with MJT defaults.\r\rContinue?"});
  QCOMPARE(session_->ui.MessageTexts(),
           std::vector<std::string>{"Background colors changed to defaults."});

  Button("cmdSave")->click();
  // After a Yes, every entry holds 12632256 once saved.
  for (const auto& entry : session_->state.colors.entries())
    QCOMPARE(entry.color, std::string("12632256"));
  QCOMPARE(ReadTextLines(ColorsFile())[2],
           std::string("\"droplists (ingredients, units, preps)\",\"12632256\""));
}

void TestFrmColors::defaultsAfterNoKeepTheColours() {
  Open();
  session_->ui.answers.push_back(Answer::kNo);
  Button("cmdDefaults")->click();
  Button("cmdSave")->click();
  // After a No, entry 1 keeps its value 255.
  QCOMPARE(ReadTextLines(ColorsFile())[2],
           std::string("\"droplists (ingredients, units, preps)\",\"255\""));
}

void TestFrmColors::closingWithoutSaveLeavesTheFileAlone() {
  Open();
  List()->setCurrentRow(0);
  answer_ = QColor(Qt::white);
  Button("cmdChange")->click();

  session_->ui.answers.push_back(Answer::kNo);
  // The change is unsaved, so Cancel asks "Save changes?"; the No answer closes the window without
  // writing anything.
  Button("cmdCancel")->click();

  QCOMPARE(session_->ui.questions, std::vector<std::string>{"Save changes?"});
  QVERIFY(!window_->isVisible());
  QVERIFY(!FileExists(ColorsFile()));
  // The program's table keeps its old value for entry 0.
  QCOMPARE(session_->state.colors.entries()[0].color, std::string("12632256"));
}

QTEST_MAIN(TestFrmColors)
#include "test_frm_colors.moc"
