// The Options window driven through its controls with a scripted Ui.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "nutrition/nutrition_build.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_db_fixture.h"
#include "nutrition/nutrition_index.h"
#include "support/core_session.h"
#include "support/qt_controls.h"
#include "ui/frm_options.h"

using namespace mj;

// Each slot runs against a fresh session that init makes and cleanup destroys, so a setting stored
// by one test never reaches the next. QtTest calls init and cleanup around every data row as well.
class TestFrmOptions : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void saveWritesTheChangedKeysAndKeepsTheOthers();
  void saveAddsAMissingKeyLineAfterItsMessage();
  void priceListMgtFollowsCostFeatures();
  void priceListMgtStoredWithoutCostIsCleared();
  void zipButtonCaptionFollowsThePreference();
  void cancelledPathDialogChangesNothing();
  void pathButtonAsksAndTheAnswerIsSaved_data();
  void pathButtonAsksAndTheAnswerIsSaved();
  void missingPresetFileIsReported_data();
  void missingPresetFileIsReported();
  void startupPriceListStartsFromTheUserPriceList();
  void pkzipChoiceRefusesTheWrongProgram();
  void rememberWinPosOffDeletesWindowPositions();
  void closingWithChangesAsksFirst();
  void buildMainDatabaseAsksFirst();
  void rebuildIndexesRepairsTheIndexes();

 private:
  // Makes the window after the settings are in place.
  frmOptions& Open();
  // Looks up a child of the open window by object name. It passes window_.get(), so Open must have
  // been called before any control is fetched.
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }
  // Shows the "Nutrition" tab with the mouse; its folders hold a nutrient
  // table of the fixture's five foods.
  void ShowNutritionTab();
  // Checks that the button is visible and then clicks it with the mouse. A failing QVERIFY here
  // returns only from this helper, but QtTest still records the failure.
  void PressNutritionCommand(const char* name);
  // Returns the first ini line that begins with key followed by "=". If there is none, it returns
  // "(no line)", which has no "=" and so can never equal an expected "key=value" string.
  std::string IniLine(const std::string& key);
  // Stores through the session state's StoreSetting with the scripted Ui. Tests call it before
  // Open so the window is made with the stored value.
  void SetIniAndMemory(const std::string& key, const std::string& value);

  // Declared before window_, and cleanup resets it after window_, because the window is built from
  // session_->ctx.
  std::unique_ptr<test::CoreSession> session_;
  std::unique_ptr<frmOptions> window_;
};

// Points the user folder at the session's own directory first, so Ini() names a file inside it. A
// copy of the shipped mjt.ini then goes there and is read into settings, with any message going to
// the scripted Ui.
void TestFrmOptions::init() {
  session_ = std::make_unique<test::CoreSession>();
  session_->state.folders.user = session_->dir.path();
  CopyFile(std::string(MARJOLET_DATA_DIR) + "/mjt.ini", session_->state.folders.Ini());
  ReadSettings(session_->state.folders.Ini(), session_->state.settings, session_->ui);
}

void TestFrmOptions::cleanup() {
  // Destroys the window while the context it was made from still exists.
  window_.reset();
  session_.reset();
}

// Replaces any earlier window, so a test can call Open again after changing settings. Showing the
// window makes the isVisible checks meaningful and lets mouse clicks reach its controls.
frmOptions& TestFrmOptions::Open() {
  window_ = std::make_unique<frmOptions>(session_->ctx);
  window_->show();
  return *window_;
}

std::string TestFrmOptions::IniLine(const std::string& key) {
  // rfind at position 0 is a prefix test. For example, "AddItems" matches "AddItems=no" but not
  // "xAddItems=no".
  for (const auto& line : ReadTextLines(session_->state.folders.Ini()))
    if (line.rfind(key + "=", 0) == 0) return line;
  return "(no line)";
}

void TestFrmOptions::SetIniAndMemory(const std::string& key, const std::string& value) {
  session_->state.StoreSetting(key, value, session_->ui);
}

// The four check boxes flip the values in the copied mjt.ini, as their trailing notes say, and
// optActivity changes Toolbar, so exactly five ini lines should change.
void TestFrmOptions::saveWritesTheChangedKeysAndKeepsTheOthers() {
  Open();
  QSignalSpy saved(window_.get(), &frmOptions::settingsSaved);
  Control<QCheckBox>("chkAddItems")->click();     // yes -> no
  Control<QCheckBox>("chkExportNutri")->click();  // no -> yes
  Control<QCheckBox>("chkQuickFill")->click();    // yes -> no
  Control<QCheckBox>("chkOmitPageNo")->click();   // no -> yes
  Control<QRadioButton>("optActivity")->click();
  // Taken after the clicks but before the save. If clicking alone wrote to the file, fewer than
  // five lines would differ below.
  const auto before = ReadTextLines(session_->state.folders.Ini());

  Control<QPushButton>("cmdSave")->click();

  QCOMPARE(IniLine("AddItems"), std::string("AddItems=no"));
  QCOMPARE(IniLine("ExportNutri"), std::string("ExportNutri=yes"));
  QCOMPARE(IniLine("QuickFill"), std::string("QuickFill=no"));
  QCOMPARE(IniLine("OmitPageNo"), std::string("OmitPageNo=yes"));
  QCOMPARE(IniLine("Toolbar"), std::string("Toolbar=activity"));
  QCOMPARE(session_->state.settings.Get("AddItems"), std::string("no"));
  // Everything else reads as it did, line for line.
  auto after = ReadTextLines(session_->state.folders.Ini());
  // The save rewrites lines in place and adds none, so both line lists keep the same length.
  QCOMPARE(after.size(), before.size());
  int differing = 0;
  // Each bool comparison adds 0 or 1, so differing counts the lines that changed.
  for (std::size_t i = 0; i < after.size(); ++i) differing += after[i] != before[i];
  QCOMPARE(differing, 5);
  QVERIFY(session_->ui.messages.empty());
  QCOMPARE(saved.count(), 1);
  // After a save the cancel button reads "&Close". The nutrition build test shows it keeps
  // "&Cancel" when nothing has changed.
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Close"));
}

// Removes one key line from the ini before the window exists. Saving must report it and write it
// back.
void TestFrmOptions::saveAddsAMissingKeyLineAfterItsMessage() {
  auto lines = ReadTextLines(session_->state.folders.Ini());
  // The copied mjt.ini must hold this exact line for the erase to remove it.
  lines.erase(std::find(lines.begin(), lines.end(), "ExportNutri=no"));
  WriteTextLinesAtomic(session_->state.folders.Ini(), lines);
  Open();

  Control<QPushButton>("cmdSave")->click();

  QCOMPARE(session_->ui.MessageTexts(),
           std::vector<std::string>{"ExportNutri= line not found in mjt.ini"});
  lines = ReadTextLines(session_->state.folders.Ini());
  const auto added = std::find(lines.begin(), lines.end(), "ExportNutri=no");
  QVERIFY(added != lines.end());
  // The re-added line lands immediately before the "[Printing]" header.
  QCOMPARE(*(added + 1), std::string("[Printing]"));
}

// Traces the enable chain. Cost off disables both management and the price list button. Cost on
// enables management, still unchecked. Management on enables the price list button. Cost off again
// clears and disables both.
void TestFrmOptions::priceListMgtFollowsCostFeatures() {
  Open();
  auto* cost = Control<QCheckBox>("chkEnableCost");
  auto* mgt = Control<QCheckBox>("chkEnablePriceListMgt");
  auto* priceList = Control<QPushButton>("cmdStartupPriceList");
  QVERIFY(!cost->isChecked());
  QVERIFY(!mgt->isEnabled());
  QVERIFY(!priceList->isEnabled());

  cost->click();
  QVERIFY(mgt->isEnabled());
  QVERIFY(!mgt->isChecked());
  QVERIFY(!priceList->isEnabled());

  mgt->click();
  QVERIFY(priceList->isEnabled());

  cost->click();
  QVERIFY(!mgt->isChecked());
  QVERIFY(!mgt->isEnabled());
  QVERIFY(!priceList->isEnabled());

  // Turning cost back on does not restore the management check, so the save writes
  // EnablePriceListMgt=no.
  cost->click();
  Control<QPushButton>("cmdSave")->click();
  QCOMPARE(IniLine("EnableCost"), std::string("EnableCost=yes"));
  QCOMPARE(IniLine("EnablePriceListMgt"), std::string("EnablePriceListMgt=no"));
}

// A stored management "yes" without cost is shown unchecked when the window opens. That correction
// is not counted as a user change, so closing asks no question.
void TestFrmOptions::priceListMgtStoredWithoutCostIsCleared() {
  SetIniAndMemory("EnablePriceListMgt", "yes");
  Open();
  QVERIFY(!Control<QCheckBox>("chkEnablePriceListMgt")->isChecked());
  QVERIFY(!Control<QPushButton>("cmdStartupPriceList")->isEnabled());
  // Nothing the user did: closing asks nothing.
  Control<QPushButton>("cmdCancel")->click();
  QVERIFY(session_->ui.questions.empty());
  QVERIFY(!window_->isVisible());
}

// The button caption and enabled state follow the zip radio option. It starts disabled under the
// default choice, PKZip enables it, and the WinZip choice is what gets saved.
void TestFrmOptions::zipButtonCaptionFollowsThePreference() {
  Open();
  auto* zip = Control<QPushButton>("cmdZipUnzipPrograms");
  QCOMPARE(zip->text(), QString("&Zip/Unzip Programs..."));
  QVERIFY(!zip->isEnabled());

  Control<QRadioButton>("optPKZip")->click();
  QCOMPARE(zip->text(), QString("&PKZip/UnZip Programs..."));
  QVERIFY(zip->isEnabled());

  Control<QRadioButton>("optWinZip")->click();
  QCOMPARE(zip->text(), QString("&WinZip Program..."));
  Control<QPushButton>("cmdSave")->click();
  QCOMPARE(IniLine("ZipPref"), std::string("ZipPref=winzip"));
}

void TestFrmOptions::cancelledPathDialogChangesNothing() {
  // The browser file is created so that the preset path exists and no not-found message is raised.
  const std::string browser = session_->dir.File("browser");
  WriteTextLinesAtomic(browser, {});
  SetIniAndMemory("WebBrowser", browser);
  Open();

  // The scripted dialog cancels when no answer has been queued with ChooseNext.
  Control<QPushButton>("cmdWebBrowser")->click();  // nothing queued: cancelled

  QCOMPARE(session_->ui.dialogs.size(), std::size_t{1});
  QCOMPARE(Control<QLineEdit>("txtWebBrowser")->text(), QString::fromStdString(browser));
  Control<QPushButton>("cmdCancel")->click();
  QVERIFY(session_->ui.questions.empty());
  QVERIFY(!window_->isVisible());
  // The ini still holds the value stored before Open.
  QCOMPARE(IniLine("WebBrowser"), "WebBrowser=" + browser);
}

// The key column names both the ini key and the line edit, which is "txt" plus the key. The
// remaining columns hold the expected dialog title, default extension and filter, and the file
// name the scripted dialog returns.
void TestFrmOptions::pathButtonAsksAndTheAnswerIsSaved_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("extension");
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QString>("chosen");
  QTest::newRow("startup cookbook") << "cmdStartupCookbook"
                                    << "StartCookBook"
                                    << "Specify Startup Cookbook"
                                    << "qkf"
                                    << "MJT cookbooks (*.qkf)|*.qkf"
                                    << "Family.qkf";
  QTest::newRow("startup price list") << "cmdStartupPriceList"
                                      << "DefPriceList"
                                      << "Specify Startup Price List"
                                      << "pls"
                                      << "Price lists (price.lst; *.pls; )|price.lst; *.pls"
                                      << "summer.pls";
  QTest::newRow("web browser") << "cmdWebBrowser"
                               << "WebBrowser"
                               << "Select a Web Browser"
                               << ""
                               << "Programs (*)|*"
                               << "firefox";
  QTest::newRow("text editor") << "cmdTextEditor"
                               << "LongFileEditor"
                               << "Select a Text Editor to Open Long Files"
                               << ""
                               << "Programs (*)|*"
                               << "gedit";
  QTest::newRow("image editor") << "cmdImageEditor"
                                << "ImageEditor"
                                << "Select an Image Editor"
                                << ""
                                << "Programs (*)|*"
                                << "gimp";
}

void TestFrmOptions::pathButtonAsksAndTheAnswerIsSaved() {
  QFETCH(QString, button);
  QFETCH(QString, key);
  QFETCH(QString, title);
  QFETCH(QString, extension);
  QFETCH(QString, filter);
  QFETCH(QString, chosen);
  // Cost and price-list management are turned on so that cmdStartupPriceList is enabled for the
  // price list row.
  SetIniAndMemory("EnableCost", "yes");
  SetIniAndMemory("EnablePriceListMgt", "yes");
  // Chosen names keep their case.
  const std::string path = session_->dir.File("Apps/" + chosen.toStdString());
  Open();
  // Queued after Open, so the next file dialog returns this path.
  session_->ui.ChooseNext(path);

  Control<QPushButton>(button.toUtf8().constData())->click();

  QCOMPARE(session_->ui.dialogs.size(), std::size_t{1});
  const FileDialogRequest& asked = session_->ui.dialogs[0];
  QCOMPARE(QString::fromStdString(asked.title), title);
  QCOMPARE(QString::fromStdString(asked.defaultExtension), extension);
  QCOMPARE(QString::fromStdString(asked.filter), filter);
  // For example, the web browser row checks txtWebBrowser.
  QCOMPARE(Control<QLineEdit>(("txt" + key).toUtf8().constData())->text(),
           QString::fromStdString(path));
  Control<QPushButton>("cmdSave")->click();
  QCOMPARE(IniLine(key.toStdString()), key.toStdString() + "=" + path);
  QCOMPARE(session_->state.settings.Get(key.toStdString()), path);
}

// Each message holds %1, which the test replaces with the path that does not exist. The price
// list's case is covered by startupPriceListStartsFromTheUserPriceList.
void TestFrmOptions::missingPresetFileIsReported_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("message");
  QTest::newRow("startup cookbook")
      << "cmdStartupCookbook"
      << "StartCookBook"
      << "Error in Tools... Options... Cookbooks tab... Startup Cookbook..  %1 (file specified "
         "in mjt.ini) was not found.";
  QTest::newRow("web browser") << "cmdWebBrowser"
                               << "WebBrowser"
                               << "Error 53 in Tools... Options... External Apps tab... "
                                  "WebBrowser...  %1 (file specified in mjt.ini) was not found.";
  QTest::newRow("text editor") << "cmdTextEditor"
                               << "LongFileEditor"
                               << "Error 53 in Tools... Options... External Apps tab... "
                                  "TextEditor...  %1 (file specified in mjt.ini) was not found.";
  QTest::newRow("image editor") << "cmdImageEditor"
                                << "ImageEditor"
                                << "Error 53 in Tools... Options... External Apps tab... "
                                   "ImageEditor...  %1 (file specified in mjt.ini) was not found.";
}

void TestFrmOptions::missingPresetFileIsReported() {
  QFETCH(QString, button);
  QFETCH(QString, key);
  QFETCH(QString, message);
  // The gone folder is never created, so the stored file cannot exist.
  const std::string gone = session_->dir.File("gone/program");
  SetIniAndMemory(key.toStdString(), gone);
  Open();

  Control<QPushButton>(button.toUtf8().constData())->click();

  QCOMPARE(session_->ui.MessageTexts(),
           std::vector<std::string>{message.arg(QString::fromStdString(gone)).toStdString()});
  // The dialog still opens, preset with the old value.
  QCOMPARE(session_->ui.dialogs.size(), std::size_t{1});
  // The dialog is preset with the stored path split into its folder and its file name, here
  // "<dir>/gone" and "program".
  QCOMPARE(session_->ui.dialogs[0].folder, session_->dir.File("gone"));
  QCOMPARE(session_->ui.dialogs[0].presetName, std::string("program"));
}

// An absolute price list path that does not exist is not what gets reported. The window looks for
// the user folder's price.lst instead and names it in the message.
void TestFrmOptions::startupPriceListStartsFromTheUserPriceList() {
  SetIniAndMemory("EnableCost", "yes");
  SetIniAndMemory("EnablePriceListMgt", "yes");
  SetIniAndMemory("DefPriceList", "/nowhere/old.pls");
  Open();

  // No "price.lst" in the user folder either: the message names it.
  Control<QPushButton>("cmdStartupPriceList")->click();
  QCOMPARE(session_->ui.MessageTexts(),
           std::vector<std::string>{"Error 53 in Tools... Options... Shopping tab... Startup "
                                    "Price List...  " +
                                    session_->dir.File("price.lst") +
                                    " (file specified in mjt.ini) was not found."});

  // A bare name is a list of the user folder.
  WriteTextLinesAtomic(session_->dir.File("winter.pls"), {});
  SetIniAndMemory("DefPriceList", "winter.pls");
  // Replaces the first window so the new DefPriceList value is read.
  Open();
  // Drops the message from the first half so the empty check below concerns only this click.
  session_->ui.messages.clear();
  Control<QPushButton>("cmdStartupPriceList")->click();
  QVERIFY(session_->ui.messages.empty());
  QCOMPARE(session_->ui.dialogs.back().folder, session_->dir.path());
  QCOMPARE(session_->ui.dialogs.back().presetName, std::string("winter.pls"));
}

// With ZipPref set to pkzip, the button asks first for the zip program and then for the unzip
// program, and each choice is refused if it is the other kind.
void TestFrmOptions::pkzipChoiceRefusesTheWrongProgram() {
  SetIniAndMemory("ZipPref", "pkzip");
  Open();
  auto* zip = Control<QPushButton>("cmdZipUnzipPrograms");

  // An unzip program given as the zip program is refused. The second dialog never opens and
  // txtPkzipPath stays empty.
  session_->ui.ChooseNext("/opt/pk/PKUNZIP.EXE");
  zip->click();
  QCOMPARE(session_->ui.MessageTexts(),
           std::vector<std::string>{"Specify the ZIP program, not the UNZIP program!"});
  QCOMPARE(session_->ui.dialogs.size(), std::size_t{1});
  QCOMPARE(session_->ui.dialogs[0].title, std::string("Provide Path to Your PKZIP25 program"));
  QVERIFY(Control<QLineEdit>("txtPkzipPath")->text().isEmpty());

  session_->ui.messages.clear();
  // A plain "unzip" path is refused in the same way as the upper-case name.
  session_->ui.ChooseNext("/usr/bin/unzip");
  zip->click();
  QCOMPARE(session_->ui.MessageTexts(),
           std::vector<std::string>{"Specify the ZIP program, not the UNZIP program!"});

  session_->ui.messages.clear();
  // Two answers are queued: the first is accepted as the zip program, and the second is refused by
  // the PKUNZIP dialog.
  session_->ui.ChooseNext("/opt/pk/pkzip25.exe");
  session_->ui.ChooseNext("/usr/bin/zip");
  zip->click();
  QCOMPARE(session_->ui.dialogs.back().title, std::string("Provide Path to Your PKUNZIP program"));
  QCOMPARE(session_->ui.MessageTexts(),
           std::vector<std::string>{"Specify the UNZIP program, not the ZIP program!"});
  QCOMPARE(Control<QLineEdit>("txtPkzipPath")->text(), QString("/opt/pk/pkzip25.exe"));
  QVERIFY(Control<QLineEdit>("txtPkunzipPath")->text().isEmpty());

  // The same pkzip25.exe is accepted for both dialogs, and both keys are saved with it.
  session_->ui.ChooseNext("/opt/pk/pkzip25.exe");
  session_->ui.ChooseNext("/opt/pk/pkzip25.exe");
  zip->click();
  Control<QPushButton>("cmdSave")->click();
  QCOMPARE(IniLine("PkzipPath"), std::string("PkzipPath=/opt/pk/pkzip25.exe"));
  QCOMPARE(IniLine("PkunzipPath"), std::string("PkunzipPath=/opt/pk/pkzip25.exe"));
}

// Saving with RememberWinPos still on keeps windim.lst. Unchecking the box and saving deletes the
// file and writes "no".
void TestFrmOptions::rememberWinPosOffDeletesWindowPositions() {
  const std::string windim = session_->dir.File("windim.lst");
  SetIniAndMemory("RememberWinPos", "yes");
  WriteTextLinesAtomic(windim, {"\"frmQKMDI\",0,0,1,1"});

  Open();
  Control<QPushButton>("cmdSave")->click();
  QVERIFY(FileExists(windim));

  Control<QCheckBox>("chkRememberWinPos")->click();
  Control<QPushButton>("cmdSave")->click();
  QVERIFY(!FileExists(windim));
  QCOMPARE(IniLine("RememberWinPos"), std::string("RememberWinPos=no"));
}

// Changes made in the window lead to a "Save changes?" question when it is closed. Answers are
// queued before each close and used in order.
void TestFrmOptions::closingWithChangesAsksFirst() {
  const auto before = ReadTextLines(session_->state.folders.Ini());
  Open();
  Control<QCheckBox>("chkCBAnnotation")->click();

  // Cancel keeps the window open.
  session_->ui.answers.push_back(Answer::kCancel);
  Control<QPushButton>("cmdCancel")->click();
  QCOMPARE(session_->ui.questions, std::vector<std::string>{"Save changes?"});
  QVERIFY(window_->isVisible());

  // No closes the window without writing anything, so the ini matches the snapshot taken before
  // Open.
  session_->ui.answers.push_back(Answer::kNo);
  Control<QPushButton>("cmdCancel")->click();
  QVERIFY(!window_->isVisible());
  QCOMPARE(ReadTextLines(session_->state.folders.Ini()), before);

  Open();
  Control<QCheckBox>("chkCBAnnotation")->click();
  session_->ui.answers.push_back(Answer::kYes);
  // Closing the window itself, not through cmdCancel, still asks, and Yes saves the change.
  window_->close();
  QVERIFY(!window_->isVisible());
  QCOMPARE(IniLine("CBAnnotation"), std::string("CBAnnotation=yes"));
}

void TestFrmOptions::ShowNutritionTab() {
  Folders& folders = session_->state.folders;
  // The program folder is set and created before Open, so the window is made with a folder that
  // holds the fixture's nutrient table.
  folders.program = session_->dir.File("program");
  MakeFolders(folders.program);
  test::WriteTableFile(folders.InProgram(kNutrientTableName), test::FixtureFoods());
  Open();
  auto* tabs = Control<QTabWidget>("tabOptions");
  const int nutrition = tabs->indexOf(Control<QWidget>("tabNutrition"));
  QCOMPARE(tabs->tabText(nutrition), QString("Nutrition"));
  // Clicks the centre of the tab's rectangle on the tab bar, as a user would, instead of setting
  // currentIndex directly.
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier,
                    tabs->tabBar()->tabRect(nutrition).center());
  QCOMPARE(tabs->currentIndex(), nutrition);
}

void TestFrmOptions::PressNutritionCommand(const char* name) {
  auto* button = Control<QPushButton>(name);
  QVERIFY(button->isVisible());
  QTest::mouseClick(button, Qt::LeftButton);
}

void TestFrmOptions::buildMainDatabaseAsksFirst() {
  ShowNutritionTab();
  const NutritionPaths paths = NutritionPathsOf(session_->state.folders);
  QCOMPARE(Control<QPushButton>("cmdBuildMainDatabase")->text(),
           QString("&Build Main Database..."));
  const std::string question =
      "This routine will create your main nutrition database.\r\rYou should not interrupt this "
      "process once it is started.\r\rContinue with creation of database?";
  // Assigning replaces any earlier answers, so exactly one answer is queued for each press.
  session_->ui.answers = {Answer::kNo};
  PressNutritionCommand("cmdBuildMainDatabase");
  QCOMPARE(session_->ui.questions, std::vector<std::string>{question});
  // Answering No builds nothing: there is no data file and no message.
  QVERIFY(!FileExists(paths.mainData));
  QVERIFY(session_->ui.messages.empty());

  session_->ui.answers = {Answer::kYes};
  PressNutritionCommand("cmdBuildMainDatabase");
  // Each press asks the same question again, so the list holds it twice.
  QCOMPARE(session_->ui.questions, (std::vector<std::string>{question, question}));
  QCOMPARE(session_->ui.MessageTexts(),
           std::vector<std::string>{"#food items = 5\r\rNutrition database successfully created!"});
  // Five items in the header and five index entries match the fixture's five foods.
  QCOMPARE(ReadNutritionHeader(paths.mainData).items, 5);
  QCOMPARE(ReadNutritionIndex(paths.mainIndex).size(), std::size_t{5});
  // Nothing to save: the window has no changes.
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Cancel"));
}

void TestFrmOptions::rebuildIndexesRepairsTheIndexes() {
  ShowNutritionTab();
  const NutritionPaths paths = NutritionPathsOf(session_->state.folders);
  // Builds the main database and its index first, without asking, so there is a correct index to
  // compare against.
  QVERIFY(ReadNutri(paths, session_->state.folders.InProgram(kNutrientTableName),
                    BuildQuestion::kNoAsk, session_->ui));
  session_->ui.messages.clear();
  const std::string built = ReadWholeFile(paths.mainIndex);
  // Overwrites the index with a one-line index that differs from the built one.
  WriteTextLinesAtomic(paths.mainIndex, {"\"butter\",\"M2\",\"01001\""});
  QCOMPARE(Control<QPushButton>("cmdRebuildIndexes")->text(), QString("&Rebuild Indexes"));
  PressNutritionCommand("cmdRebuildIndexes");
  // Rebuilding restores the index byte for byte, with no message and no question.
  QCOMPARE(ReadWholeFile(paths.mainIndex), built);
  QVERIFY(session_->ui.messages.empty());
  QVERIFY(session_->ui.questions.empty());

  // Without the main data file, the rebuild reports the full path it could not find.
  RemoveFile(paths.mainData);
  PressNutritionCommand("cmdRebuildIndexes");
  QCOMPARE(session_->ui.MessageTexts(),
           std::vector<std::string>{"Error rebuilding NDB index... file not found:\r\r" +
                                    paths.mainData});
}

QTEST_MAIN(TestFrmOptions)
#include "test_frm_options.moc"
