// The data statistics window: the counts and the "Did you know?" tips.
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "app/app_state.h"
#include "app/context.h"
#include "base/text_file.h"
#include "support/qt_controls.h"
#include "support/recording_launcher.h"
#include "support/recording_shell.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "ui/frm_data_stats.h"

using namespace mj;

// Each test gets a fresh temporary folder and app state, with the program folder set to that
// folder. The Ui, shell, clock and launcher last for the whole run, and each test builds its own
// Context from them.
class TestFrmDataStats : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void showsTheCountsInMemory();
  void tipButtonsStepThroughEveryTipAndWrap();
  void withoutTipsTheFrameStaysEmpty();

 private:
  template <typename T>
  T* Control(frmDataStats& window, const char* name) {
    return test::Control<T>(&window, name);
  }

  std::unique_ptr<test::TempDir> dir_;
  test::ScriptedUi ui_;
  test::RecordingShell shell_;
  test::FixedClock clock_;
  test::RecordingLauncher launcher_;
  std::unique_ptr<AppState> state_;
};

void TestFrmDataStats::init() {
  dir_ = std::make_unique<test::TempDir>();
  state_ = std::make_unique<AppState>();
  // The window reads tips.def from the program folder. Only the tip test writes that file, so the
  // other tests run without tips.
  state_->folders.program = dir_->path();
}

void TestFrmDataStats::showsTheCountsInMemory() {
  // The counts are set straight in the state, not loaded from a cookbook. The window shows them as
  // they are, and lists it is not given show 0.
  state_->cookbook.NumRecipe = 42;
  state_->cookbook.categoryNames = {"Soups", "Breads", "Cakes"};
  Context ctx{*state_, ui_, shell_, clock_, launcher_};
  frmDataStats window(ctx);
  QCOMPARE(window.windowTitle(), QString("MJT Data Stats"));
  QCOMPARE(Control<QLabel>(window, "lblNumRecipes")->text(), QString("42"));
  QCOMPARE(Control<QLabel>(window, "lblNumCategories")->text(), QString("3"));
  for (const char* name :
       {"lblNumIngredients", "lblNumUnits", "lblNumPreps", "lblNumMiscItems", "lblNumBrands"})
    QCOMPARE(Control<QLabel>(window, name)->text(), QString("0"));
  QVERIFY(state_->IsOpen("frmDataStats"));
}

void TestFrmDataStats::tipButtonsStepThroughEveryTipAndWrap() {
  const QStringList tips = {"Salt the water before the pasta goes in.",
                            "Rest roasted meat before you carve it, always.",
                            "Keep your knives sharp: they are safer that way."};
  std::vector<std::string> lines;
  // Each tip is written in double quotes. A fourth quoted line is added, but it is not among the
  // tips the window steps through: three clicks on Next come back to the first tip.
  for (const auto& tip : tips) lines.push_back("\"" + tip.toStdString() + "\"");
  lines.push_back("\"too short to be a tip\"");
  WriteTextLinesAtomic(dir_->File("tips.def"), lines);
  Context ctx{*state_, ui_, shell_, clock_, launcher_};
  frmDataStats window(ctx);
  auto* tip = Control<QLabel>(window, "lblTip");

  // The first tip shown can be any of the three, so the test finds its index and steps from there.
  // For example, with first = 2, Next shows tips 0, 1 and 2, and Previous then shows tip 1, which
  // is (2 + 2) % 3.
  const int first = tips.indexOf(tip->text());
  QVERIFY(first >= 0);
  for (int step = 1; step <= 3; ++step) {
    Control<QPushButton>(window, "cmdNext")->click();
    QCOMPARE(tip->text(), tips[(first + step) % 3]);
  }
  Control<QPushButton>(window, "cmdPrevious")->click();
  QCOMPARE(tip->text(), tips[(first + 2) % 3]);
}

void TestFrmDataStats::withoutTipsTheFrameStaysEmpty() {
  Context ctx{*state_, ui_, shell_, clock_, launcher_};
  frmDataStats window(ctx);
  // With no tips file, both buttons leave the tip empty and show no message.
  Control<QPushButton>(window, "cmdNext")->click();
  Control<QPushButton>(window, "cmdPrevious")->click();
  QVERIFY(Control<QLabel>(window, "lblTip")->text().isEmpty());
  QVERIFY(ui_.messages.empty());
}

QTEST_MAIN(TestFrmDataStats)
#include "test_frm_data_stats.moc"
