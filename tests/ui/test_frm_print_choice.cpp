// The print selection driven through its controls with a scripted Ui: the
// choices by group and when each is offered, the "Latest" frame, list
// reports printed to a file or to the printer, the choices that open
// windows of their own, and its place in the main window.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "base/paths.h"
#include "base/text_file.h"
#include "print/print_engine.h"
#include "support/list_cookbook.h"
#include "support/main_window_session.h"
#include "support/qt_controls.h"
#include "support/recording_print_device.h"
#include "ui/frm_print_choice.h"
#include "ui/frm_print_select.h"
#include "ui/frm_print_setup.h"

using namespace mj;

namespace {

// The captions of the options inside a frame, from the top.
QStringList OptionCaptions(const QWidget* frame) {
  // Collects the captions in the order findChildren returns them, which the tests compare with the
  // expected list.
  QStringList captions;
  for (const QRadioButton* option : frame->findChildren<QRadioButton*>())
    captions << option->text();
  return captions;
}

}  // namespace

// Each slot that needs a window calls Open. cleanup then tears down the window, engine, recorder
// and cookbook in that order, so nothing outlives what it was built on.
class TestFrmPrintChoice : public QObject {
  Q_OBJECT

 private slots:
  // qputenv sets the variable for the whole process, once, before any test slot runs.
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  void cleanup();

  void choicesByGroup();
  void whatIsOffered_data();
  void whatIsOffered();
  void latestNamesTheCurrentLists_data();
  void latestNamesTheCurrentLists();
  void printToFileWritesTheChosenList();
  void aCancelledDialogPrintsNothing_data();
  void aCancelledDialogPrintsNothing();
  void doubleClickPrintsOnThePrinterAtOnce();
  void categoriesAskBeforeTheFileIsChosen();
  void windowChoicesAskForTheirWindows_data();
  void windowChoicesAskForTheirWindows();
  void mainWindowOpensOneOfEachWindow();

 private:
  frmPrintChoice& Open(bool withPrinter = true);
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }
  // Options and check boxes are clicked on their mark: their frame may be
  // wider than mark and caption.
  static QPoint Spot(const QWidget* control) {
    if (!control->inherits("QRadioButton") && !control->inherits("QCheckBox"))
      return control->rect().center();
    return {control->height() / 2, control->height() / 2};
  }
  static void Click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, {}, Spot(control));
  }
  void Click(const char* name) { Click(Control<QWidget>(name)); }
  // The option is chosen with a single click first, then double-clicked at the same spot.
  void DoubleClick(const char* option) {
    auto* button = Control<QRadioButton>(option);
    QTest::mouseClick(button, Qt::LeftButton, {}, Spot(button));
    QTest::mouseDClick(button, Qt::LeftButton, {}, Spot(button));
  }
  std::vector<std::string> Messages() const { return book_->ui.MessageTexts(); }
  // The user folder's units droplist: "bag", "box", "can", "cup".
  void WriteUnits() {
    WriteTextLinesAtomic(book_->state.folders.InUser("units.lst"),
                         {"\"bag\"", "\"box\"", "\"can\"", "\"cup\""});
  }

  // Kept across Open calls unless a test replaces it, so a second Open reuses the same settings,
  // messages and dialogs.
  std::unique_ptr<test::ListCookbook> book_;
  std::unique_ptr<test::RecordingPrintDevice> printer_;
  // Made with printer_ or with no device. The window holds a reference to it, so the window is
  // reset first.
  std::unique_ptr<PrintEngine> engine_;
  std::unique_ptr<frmPrintChoice> window_;
};

void TestFrmPrintChoice::cleanup() {
  window_.reset();
  engine_.reset();
  printer_.reset();
  book_.reset();
}

frmPrintChoice& TestFrmPrintChoice::Open(bool withPrinter) {
  // Three and SixRecipes are passed to the test cookbook only when no test has made one
  // beforehand.
  if (!book_) book_ = std::make_unique<test::ListCookbook>(3, test::SixRecipes);
  // The old window is destroyed before the engine it refers to.
  window_.reset();
  engine_.reset();
  printer_ = std::make_unique<test::RecordingPrintDevice>();
  engine_ = std::make_unique<PrintEngine>(book_->state.settings, book_->ui, book_->clock,
                                          withPrinter ? printer_.get() : nullptr);
  // Called before the window is built on the engine.
  engine_->InitPrinterFont();
  window_ = std::make_unique<frmPrintChoice>(book_->ctx, *engine_);
  window_->show();
  return *window_;
}

void TestFrmPrintChoice::choicesByGroup() {
  Open();
  QCOMPARE(window_->windowTitle(), QString("Make Print Selection"));
  QVERIFY(book_->state.IsOpen("frmPrintChoice"));
  QCOMPARE(Control<QGroupBox>("fraRecipes")->title(), QString("Recipes"));
  QCOMPARE(OptionCaptions(Control<QGroupBox>("fraRecipes")),
           QStringList({"cookbook...", "recipes...", "recipe names...", "categories...",
                        "ingredients", "units", "preparations"}));
  QCOMPARE(OptionCaptions(Control<QGroupBox>("fraMenu")),
           QStringList({"menu plan", "menu recipes"}));
  QCOMPARE(OptionCaptions(Control<QGroupBox>("fraShopping")),
           QStringList({"list", "list cost", "list (low price store)", "list by aisle...",
                        "coupons", "units conversions", "store names", "prices", "aisles",
                        "misc items", "brands"}));
  QCOMPARE(Control<QLabel>("lblRecipeDroplists")->text(), QString("droplists:"));
  QCOMPARE(Control<QLabel>("lblShopDroplists")->text(), QString("droplists:"));
  // One choice at a time across the groups; "list" at first.
  QVERIFY(Control<QRadioButton>("optList")->isChecked());
  // Choosing an option in another frame clears "list", so the options of every frame act as one
  // group.
  Click("optUnits");
  QVERIFY(!Control<QRadioButton>("optList")->isChecked());
  QCOMPARE(Control<QCheckBox>("chkPrintToFile")->text(), QString("print to file"));
  QVERIFY(!Control<QCheckBox>("chkPrintToFile")->isChecked());
  QCOMPARE(Control<QPushButton>("cmdPrint")->text(), QString("&Print"));
  QCOMPARE(Control<QPushButton>("cmdPrintSetup")->text(), QString("Print Se&tup..."));
  QCOMPARE(Control<QPushButton>("cmdClose")->text(), QString("&Close"));
  QCOMPARE(Control<QGroupBox>("fraLatest")->title(), QString("Latest"));
  // Destroying the window removes it from the state's list of open windows.
  window_.reset();
  QVERIFY(!book_->state.IsOpen("frmPrintChoice"));
}

// Each row gives the EnableCost value to store, with empty meaning unset, whether a printer device
// exists, and the option names expected to be disabled. The two menu options are disabled in every
// row.
void TestFrmPrintChoice::whatIsOffered_data() {
  QTest::addColumn<QString>("enableCost");
  QTest::addColumn<bool>("printer");
  QTest::addColumn<QStringList>("disabled");
  const QStringList menus{"optMenuPlan", "optMenuRecipes"};
  const QStringList costs{"optListCost", "optLowPrice", "optPrices"};
  QTest::newRow("costs enabled") << "yes" << true << menus;
  QTest::newRow("costs not enabled") << "no" << true << (QStringList(menus) << costs);
  QTest::newRow("no cost setting") << "" << true << (QStringList(menus) << costs);
  QTest::newRow("no printer") << "yes" << false << menus;
}

void TestFrmPrintChoice::whatIsOffered() {
  QFETCH(QString, enableCost);
  QFETCH(bool, printer);
  QFETCH(QStringList, disabled);
  // A fresh cookbook is made so EnableCost can be set before Open builds the window.
  book_ = std::make_unique<test::ListCookbook>(3, test::SixRecipes);
  if (!enableCost.isEmpty()) book_->state.settings.Set("EnableCost", enableCost.toStdString());
  Open(printer);
  QStringList shown;
  for (const QRadioButton* option : window_->findChildren<QRadioButton*>())
    if (!option->isEnabled()) shown << option->objectName();
  QCOMPARE(shown, disabled);
  QCOMPARE(Control<QPushButton>("cmdPrint")->isEnabled(), printer);
  for (const char* always : {"chkPrintToFile", "cmdPrintSetup", "cmdClose"})
    QVERIFY2(Control<QWidget>(always)->isEnabled(), always);

  // A cost choice that is taken away leaves "list" chosen.
  if (enableCost != "yes") return;
  Click("optPrices");
  book_->state.settings.Set("EnableCost", "no");
  // refresh reads the changed setting again. The chosen prices option becomes disabled and "list"
  // is chosen in its place.
  window_->refresh();
  QVERIFY(!Control<QRadioButton>("optPrices")->isEnabled());
  QVERIFY(Control<QRadioButton>("optList")->isChecked());
}

// The label shows the list's base name in upper case. A 25-character name fits whole. The
// 26-character name "twenty-six-characters-long" is cut to its first 22 characters plus "...",
// again 25 characters. An empty path shows nothing.
void TestFrmPrintChoice::latestNamesTheCurrentLists_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("shown");
  QTest::newRow("none") << ""
                        << "";
  QTest::newRow("short") << "/lists/latest.shp"
                         << "LATEST";
  QTest::newRow("25 characters") << "/lists/twenty-five-characters-ab.shp"
                                 << "TWENTY-FIVE-CHARACTERS-AB";
  QTest::newRow("26 characters") << "/lists/twenty-six-characters-long.shp"
                                 << "TWENTY-SIX-CHARACTERS-...";
}

void TestFrmPrintChoice::latestNamesTheCurrentLists() {
  QFETCH(QString, path);
  QFETCH(QString, shown);
  book_ = std::make_unique<test::ListCookbook>(3, test::SixRecipes);
  book_->state.shoppingListPath = path.toStdString();
  book_->state.menuPlanPath = "/menus/latest.mnu";
  Open();
  QCOMPARE(Control<QLabel>("lblLatestShop")->text(), shown);
  // The menu plan path set below becomes "LATEST" in the same way.
  QCOMPARE(Control<QLabel>("lblLatestMenu")->text(), QString("LATEST"));
  book_->state.shoppingListPath = "/lists/party.shp";
  // Refreshing picks up the shopping list path changed after opening.
  window_->refresh();
  QCOMPARE(Control<QLabel>("lblLatestShop")->text(), QString("PARTY"));
}

void TestFrmPrintChoice::printToFileWritesTheChosenList() {
  Open();
  WriteUnits();
  Click("chkPrintToFile");
  // Checking the box turns print-to-file on in the engine straight away.
  QVERIFY(engine_->PrintToFile());
  Click("optUnits");
  const std::string out = book_->dir.File("units.txt");
  book_->ui.ChooseNext(out);
  Click("cmdPrint");
  QCOMPARE(book_->ui.dialogs.size(), std::size_t{1});
  QCOMPARE(book_->ui.dialogs.front().title, std::string("Specify File for Print"));
  QVERIFY(printer_->dialogTitles.empty());
  QVERIFY(FileExists(out));
  const std::vector<std::string> lines = ReadTextLines(out);
  QVERIFY(lines.size() >= 3);
  QCOMPARE(lines[0], std::string("INGREDIENT UNITS:"));
  QCOMPARE(lines[1], std::string());
  // The units are printed across one line, starting with "bag" and including "can".
  QVERIFY2(lines[2].rfind("bag", 0) == 0 && lines[2].find("can") != std::string::npos,
           lines[2].c_str());
  QCOMPARE(Messages().size(), std::size_t{1});
  QVERIFY(Messages().front().rfind("Print-to-file is complete.", 0) == 0);

  // Finishing the file turned print-to-file off; the box still says where
  // the next print goes.
  QVERIFY(!engine_->PrintToFile());
  QVERIFY(Control<QCheckBox>("chkPrintToFile")->isChecked());
  const std::string again = book_->dir.File("again.txt");
  book_->ui.ChooseNext(again);
  // The second print still asks for a file and writes the same lines, with no printer dialog.
  Click("cmdPrint");
  QVERIFY(FileExists(again));
  QCOMPARE(ReadTextLines(again), lines);
  QVERIFY(printer_->dialogTitles.empty());
}

void TestFrmPrintChoice::aCancelledDialogPrintsNothing_data() {
  QTest::addColumn<bool>("toFile");
  QTest::newRow("print file") << true;
  QTest::newRow("printer") << false;
}

// No file answer and no printer answer are queued, so whichever dialog opens cancels. The check
// box decides which dialog that is.
void TestFrmPrintChoice::aCancelledDialogPrintsNothing() {
  QFETCH(bool, toFile);
  Open();
  WriteUnits();
  if (toFile) Click("chkPrintToFile");
  Click("optUnits");
  Click("cmdPrint");  // the scripted dialogs cancel
  // The print-to-file route opens only the file dialog, and the printer route opens only the
  // printer dialog.
  QCOMPARE(book_->ui.dialogs.size(), std::size_t{toFile ? 1u : 0u});
  QCOMPARE(printer_->dialogTitles.size(), std::size_t{toFile ? 0u : 1u});
  QVERIFY(printer_->sent.empty());
  QVERIFY(Messages().empty());
  QVERIFY(book_->ui.progressCaptions.empty());
}

void TestFrmPrintChoice::doubleClickPrintsOnThePrinterAtOnce() {
  Open();
  WriteUnits();
  // The printer dialog is answered as chosen, so the double click prints without using cmdPrint.
  printer_->dialogAnswers.push_back(DialogOutcome::kChosen);
  DoubleClick("optUnits");
  QCOMPARE(printer_->dialogTitles, std::vector<std::string>{"Select Printer and Orientation"});
  QCOMPARE(printer_->sent.size(), std::size_t{1});
  bool titled = false;
  // Searches the first entry of what was sent for the units title line.
  for (const test::PrintedText& text : printer_->sent.front().front())
    titled = titled || text.text == "INGREDIENT UNITS:";
  QVERIFY(titled);
  QVERIFY(Messages().empty());

  // Without a printer a double click prints nothing.
  Open(false);
  DoubleClick("optUnits");
  QVERIFY(printer_->dialogTitles.empty());
  QVERIFY(book_->ui.dialogs.empty());
}

void TestFrmPrintChoice::categoriesAskBeforeTheFileIsChosen() {
  Open();
  Click("chkPrintToFile");
  Click("optCategories");
  // Cancelling the question stops the print before any file dialog is shown.
  book_->ui.answers.push_back(Answer::kCancel);
  Click("cmdPrint");
  QCOMPARE(book_->ui.questions,
           std::vector<std::string>{
               "Preparing to print recipe categories.  Include recipe names in each category?"});
  QVERIFY(book_->ui.dialogs.empty());

  book_->ui.answers.push_back(Answer::kYes);
  const std::string out = book_->dir.File("categories.txt");
  book_->ui.ChooseNext(out);
  Click("cmdPrint");
  // The question is asked once for each print, so the two prints leave two questions.
  QCOMPARE(book_->ui.questions.size(), std::size_t{2});  // asked once per print
  QVERIFY(FileExists(out));
  const std::vector<std::string> lines = ReadTextLines(out);
  QVERIFY(lines.size() > 3);
  QCOMPARE(lines[0], std::string("RECIPE CATEGORIES:"));
  // With the names: "soups" holds recipes 1 and 2.
  bool named = false;
  for (const std::string& line : lines) named = named || line.rfind("    Recipe 2", 0) == 0;
  QVERIFY(named);
}

// The signal column indexes the four spies: 0 recipes, 1 cookbook, 2 by aisle, 3 print setup. An
// empty option means the Print Setup button is clicked instead.
void TestFrmPrintChoice::windowChoicesAskForTheirWindows_data() {
  QTest::addColumn<QString>("option");  // "" for the Print Setup button
  QTest::addColumn<int>("signal");      // 0 recipes, 1 cookbook, 2 by aisle, 3 page setup
  QTest::newRow("recipes") << "optRecipes" << 0;
  QTest::newRow("cookbook") << "optCookbook" << 1;
  QTest::newRow("list by aisle") << "optListByAisle" << 2;
  QTest::newRow("print setup") << "" << 3;
}

void TestFrmPrintChoice::windowChoicesAskForTheirWindows() {
  QFETCH(QString, option);
  QFETCH(int, signal);
  Open();
  QSignalSpy recipes(window_.get(), &frmPrintChoice::recipesRequested);
  QSignalSpy cookbook(window_.get(), &frmPrintChoice::cookbookRequested);
  QSignalSpy byAisle(window_.get(), &frmPrintChoice::listByAisleRequested);
  QSignalSpy setup(window_.get(), &frmPrintChoice::printSetupRequested);
  // Print-to-file is turned on first, to show it stays on for the window that is asked for.
  Click("chkPrintToFile");
  if (option.isEmpty()) {
    Click("cmdPrintSetup");
  } else {
    Click(qPrintable(option));
    Click("cmdPrint");
  }
  const QList<int> counts{static_cast<int>(recipes.count()), static_cast<int>(cookbook.count()),
                          static_cast<int>(byAisle.count()), static_cast<int>(setup.count())};
  // Exactly one signal should fire, the one the row names.
  QList<int> wanted{0, 0, 0, 0};
  wanted[signal] = 1;
  QCOMPARE(counts, wanted);
  // The window that prints finds print-to-file on; nothing printed here.
  QVERIFY(engine_->PrintToFile());
  QVERIFY(book_->ui.dialogs.empty());
  QVERIFY(printer_->dialogTitles.empty());
}

// Print is triggered twice but opens only one choice window, and each command below it likewise
// opens at most one window of its kind.
void TestFrmPrintChoice::mainWindowOpensOneOfEachWindow() {
  test::MainWindowSession session;
  QVERIFY(session.Start());
  QAction* print = session.Item("mnuFilePrint");
  QVERIFY(print->isEnabled());
  QCOMPARE(print->shortcut(), QKeySequence("Ctrl+P"));
  print->trigger();
  print->trigger();
  QCOMPARE(session.Windows<frmPrintChoice>().size(), 1);
  QWidget* choice = session.Windows<frmPrintChoice>().front()->widget();
  // Click is static, so the lambda can call it without capturing this.
  const auto choose = [choice](const char* name) { Click(test::Control<QWidget>(choice, name)); };

  choose("optRecipes");
  choose("cmdPrint");
  // Printing the recipes choice twice still leaves one print selection window.
  choose("cmdPrint");
  QCOMPARE(session.Windows<frmPrintSelect>().size(), 1);
  // The queue goes to the print format window.
  QWidget* select = session.Windows<frmPrintSelect>().front()->widget();
  auto* recipes = test::Control<QListWidget>(select, "lstRecipes");
  // Selects the first recipe, queues it, and prints the queue. That opens the print format window.
  QTest::mouseClick(recipes->viewport(), Qt::LeftButton, {},
                    recipes->visualItemRect(recipes->item(0)).center());
  QTest::mouseClick(test::Control<QPushButton>(select, "cmdAdd"), Qt::LeftButton);
  QTest::mouseClick(test::Control<QPushButton>(select, "cmdPrint"), Qt::LeftButton);
  const auto titled = [&session](const QString& title) {
    int found = 0;
    for (const QMdiSubWindow* window : session.Area()->subWindowList())
      found += window->widget()->windowTitle() == title ? 1 : 0;
    return found;
  };
  QCOMPARE(titled("Select Recipe Print Format"), 1);

  // The choice window comes forward again, naming the lists of now.
  session.state.shoppingListPath = "/lists/party.shp";
  // Triggering print again brings the existing choice window forward and shows the current
  // shopping list name.
  print->trigger();
  QCOMPARE(session.Area()->activeSubWindow()->widget(), choice);
  QCOMPARE(test::Control<QLabel>(choice, "lblLatestShop")->text(), QString("PARTY"));

  choose("optCookbook");
  choose("cmdPrint");
  QCOMPARE(titled("Print Cookbook Recipes"), 1);
  choose("cmdPrintSetup");
  // Pressing Print Setup twice opens a single setup window.
  choose("cmdPrintSetup");
  QCOMPARE(session.Windows<frmPrintSetup>().size(), 1);
  // The by-aisle list opens as its own command does: here without a list.
  session.state.shoppingListPath.clear();
  session.ui.messages.clear();
  choose("optListByAisle");
  choose("cmdPrint");
  QCOMPARE(session.ui.messages.size(), std::size_t{1});
}

QTEST_MAIN(TestFrmPrintChoice)
#include "test_frm_print_choice.moc"
