// The main window: start-up, the status bar, the cookbook commands, the
// toolbars, the Edit menu and shut-down, run offscreen with a scripted Ui.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "app/app_state.h"
#include "app/settings.h"
#include "app/startup.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "platform/clock.h"
#include "support/scripted_ui.h"
#include "ui/frm_about.h"
#include "ui/frm_qkmdi.h"
#include "ui/splash.h"

namespace {

// Tuesday 5 March 2024.
class FixedClock : public mj::Clock {
 public:
  // This fixed moment makes the status-bar date, and anything seeded with a date, the same on
  // every run.
  mj::DateTime Now() const override { return {2024, 3, 5, 9, 30, 0, 2}; }
};

// A user folder in a temporary folder; every start of one test uses it.
class UserFolder {
 public:
  // The QTemporaryDir is deleted together with this object, so every test starts with an empty
  // user folder.
  UserFolder() {
    folders = mj::ResolveFolders("", dir_.filePath(QStringLiteral("user")).toStdString());
    // "mjt.ver" goes beside the user folder, not into the source tree.
    folders.programOutput = dir_.path().toStdString();
  }
  // Gives the path of a file inside the user folder.
  std::string File(const std::string& name) const { return folders.InUser(name); }
  // The value of a key as "mjt.ini" holds it.
  std::string Setting(const std::string& key) const {
    // Uses the same prefix match as in the print-setup test, returning "<missing>" when no line
    // starts with key plus "=".
    for (const std::string& line : mj::ReadTextLines(folders.Ini()))
      if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "<missing>";
  }
  void SetSetting(const char* section, const std::string& key, const std::string& value) {
    // A throwaway Ui, so that any messages from the edit do not show up in a Session's Ui.
    mj::test::ScriptedUi quiet;
    QVERIFY(mj::SetIniValue(folders.Ini(), section, key + "=", value, "", quiet));
  }
  // Seeds the folder as a first start does.
  void Seed() {
    mj::test::ScriptedUi quiet;
    // Tests that edit the ini before starting call this first. A Start on an unseeded folder seeds
    // it itself, as the first-start test relies on.
    QVERIFY(mj::SeedUserFolder(folders, FixedClock(), quiet));
  }

  mj::Folders folders;

 private:
  QTemporaryDir dir_;
};

// One run of the program on a user folder.
struct Session {
  // window is built before this body runs, so state.folders is filled in only after the window's
  // constructor. The window reads the folders during Start.
  explicit Session(const mj::Folders& folders) { state.folders = folders; }

  // The splash is optional, and Start reports whether startUp succeeded.
  bool Start(frmSplash* splash = nullptr) { return window.startUp(splash); }
  QString Panel(const char* name) const {
    auto* panel = window.findChild<QLabel*>(QLatin1String(name));
    // A missing panel yields text that names it, so a failed comparison shows which panel was
    // absent.
    return panel != nullptr ? panel->text() : QStringLiteral("<no panel %1>").arg(name);
  }
  QAction* Item(const char* name) const {
    QAction* item = window.findChild<QAction*>(QLatin1String(name));
    // The warning names the missing item, and null is still returned.
    if (item == nullptr) qWarning("no menu item %s", name);
    return item;
  }
  QToolBar* Toolbar(const char* name) const {
    return window.findChild<QToolBar*>(QLatin1String(name));
  }
  QAction* Tool(const char* toolbar, const char* id) const {
    // The lookup is made inside one toolbar, because both toolbars carry actions with the same
    // identifiers.
    return Toolbar(toolbar)->findChild<QAction*>(QLatin1String(id));
  }
  // isVisibleTo asks about visibility relative to the main window, so the answer does not depend
  // on the window being on screen.
  bool Shows(const char* toolbar) const { return Toolbar(toolbar)->isVisibleTo(&window); }
  // How many child windows of that name are open.
  int Windows(const QString& name) const {
    int count = 0;
    // Child windows are counted by their inner widget's object name.
    for (const QMdiSubWindow* child : window.findChild<QMdiArea*>()->subWindowList())
      if (child->widget()->objectName() == name) ++count;
    return count;
  }
  // Only an exact match against a message text counts.
  bool Said(const std::string& text) const {
    for (const auto& shown : ui.MessageTexts())
      if (shown == text) return true;
    return false;
  }

  mj::AppState state;
  mj::test::ScriptedUi ui;
  FixedClock clock;
  // Declared last, so the references the window takes point to members already built, and it is
  // destroyed before them.
  frmQKMDI window{state, ui, clock};
};

}  // namespace

class TestFrmQKMDI : public QObject {
  Q_OBJECT

 private slots:
  // Set once before any test, so start-up finds the program's data files in the data folder.
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }

  void firstStartShowsSeededCookbookVersionAndDate() {
    UserFolder folder;
    Session session(folder.folders);
    frmSplash splash;
    splash.show();
    QVERIFY(session.Start(&splash));

    QCOMPARE(session.Panel("CB"), QStringLiteral("RECIPES"));
    QCOMPARE(session.Panel("Version"), QStringLiteral("v5.19"));
    // The date is the weekday, three spaces, the day with no leading zero, the month abbreviation
    // and the year.
    QCOMPARE(session.Panel("Date"), QStringLiteral("Tue   5-Mar-2024"));
    auto* clock = session.window.findChild<QTimer*>(QStringLiteral("tmrClock"));
    QVERIFY(clock->isActive());
    // The clock timer fires every 20000 ms.
    QCOMPARE(clock->interval(), 20000);
    QVERIFY(session.window.isMaximized());
    QVERIFY(session.Shows("tbrClassic"));
    QVERIFY(!session.Shows("tbrActivity"));
    // After start-up the scripted Ui's wait depth is back to zero.
    QCOMPARE(session.ui.waitDepth, 0);
    QVERIFY(!splash.isVisible());
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblStatus"))->text(),
             QStringLiteral("loading droplists..."));
  }

  void newCookbook_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("menu item") << "mnuFileNewCook";
    QTest::newRow("classic toolbar") << "tbrClassic";
    QTest::newRow("activity toolbar") << "tbrActivity";
  }
  void newCookbook() {
    QFETCH(QString, how);
    UserFolder folder;
    Session session(folder.folders);
    QVERIFY(session.Start());
    // This path answers the file dialog that a new cookbook opens.
    const std::string created = folder.File("cook0001.qkf");
    session.ui.ChooseNext(created);

    if (how.startsWith(QLatin1String("tbr"))) {
      QToolBar* bar = session.Toolbar(qPrintable(how));
      // Shown first because the activity toolbar is hidden after start-up, so its button would
      // otherwise not be clickable.
      bar->show();
      auto* button =
          qobject_cast<QToolButton*>(bar->widgetForAction(session.Tool(qPrintable(how), "ID_New")));
      QVERIFY(button != nullptr);
      QTest::mouseClick(button, Qt::LeftButton);
    } else {
      session.Item(qPrintable(how))->trigger();
    }

    QCOMPARE(session.ui.dialogs.size(), std::size_t{1});
    QCOMPARE(session.ui.dialogs[0].title, std::string("Enter New Cookbook Name"));
    QCOMPARE(session.ui.dialogs[0].presetName, std::string("cook0001.qkf"));
    QVERIFY(mj::FileExists(created));
    QCOMPARE(session.Panel("CB"), QStringLiteral("COOK0001"));
    // A recent-file entry is "&" plus its number, two spaces and the full path.
    QCOMPARE(session.Item("mnuFileMRU1")->text(), QString::fromStdString("&1  " + created));
  }

  void missingStartupCookbook_data() {
    QTest::addColumn<bool>("choose");
    QTest::addColumn<QString>("panel");
    QTest::newRow("another one chosen") << true << "OTHER";
    // When the dialog is cancelled, start-up creates and uses a new empty cook0001.
    QTest::newRow("dialog cancelled") << false << "COOK0001";
  }
  void missingStartupCookbook() {
    QFETCH(bool, choose);
    QFETCH(QString, panel);
    UserFolder folder;
    folder.Seed();
    const std::string other = folder.File("other.qkf");
    QVERIFY(QFile::copy(QString::fromStdString(folder.File("recipes.qkf")),
                        QString::fromStdString(other)));
    const std::string missing = folder.File("gone.qkf");
    // Points the start-up cookbook at a file that does not exist.
    folder.SetSetting("[Paths]", "StartCookBook", missing);

    Session session(folder.folders);
    // With nothing queued, the file dialog returns no choice.
    if (choose) session.ui.ChooseNext(other);
    QVERIFY(session.Start());

    QVERIFY(session.Said("Startup Cookbook " + missing +
                         " specified in your \\user\\mjt.ini file does not exist.  Select another "
                         "in next window!"));
    QCOMPARE(session.ui.dialogs.at(0).title, std::string("Specify Startup Cookbook"));
    QCOMPARE(session.Panel("CB"), panel);
    // Either way, the chosen or created cookbook is written back as StartCookBook.
    const std::string expected = choose ? other : folder.File("cook0001.qkf");
    QCOMPARE(folder.Setting("StartCookBook"), expected);
    if (!choose) {
      QVERIFY(session.Said("Problem finding a cookbook... creating an empty one."));
      QVERIFY(session.Said("MJT has created a new StartupCookbook:  \r\r" + expected));
    }
  }

  // Each row gives a menu item, its toolbar identifier, and whether it is enabled after start-up.
  // An empty identifier means the command has no toolbar button.
  void commandsNotYetBuiltAreDisabled_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("new cookbook") << "mnuFileNewCook"
                                  << "ID_New" << true;
    QTest::newRow("open cookbook") << "mnuFileOpenCook"
                                   << "ID_Open" << true;
    QTest::newRow("about") << "mnuHelpAbout"
                           << "ID_AboutMJT" << true;
    QTest::newRow("exit") << "mnuFileExit"
                          << "" << true;
    QTest::newRow("tile") << "mnuWindowTileV"
                          << "" << true;
    QTest::newRow("toolbar none") << "mnuViewTBNone"
                                  << "" << true;
    QTest::newRow("save as") << "mnuFileSaveCookAs"
                             << "ID_Save" << true;
    QTest::newRow("zip") << "mnuFileZipCook"
                         << "ID_Zip" << false;
    QTest::newRow("export") << "mnuFileExport"
                            << "ID_Export" << true;
    QTest::newRow("print") << "mnuFilePrint"
                           << "ID_Print" << true;
    QTest::newRow("recipes") << "mnuRecipesList"
                             << "ID_Recipes" << true;
    QTest::newRow("categorize recipes") << "mnuRecipesCategorize"
                                        << "ID_Assign" << true;
    QTest::newRow("cookbook categories") << "mnuRecipesCategories"
                                         << "ID_Categories" << true;
    QTest::newRow("menu plan") << "mnuMenuPlan"
                               << "ID_Menu" << false;
    QTest::newRow("shopping list") << "mnuShoppingList"
                                   << "ID_ShoppingList" << true;
    QTest::newRow("nutrition") << "mnuNutritionDatabase"
                               << "ID_Nutrition" << true;
    QTest::newRow("glossary") << "mnuToolsGlossary"
                              << "ID_Glossary" << false;
    QTest::newRow("help") << "mnuHelpContents"
                          << "ID_Help" << false;
    QTest::newRow("web site") << "mnuHelpWebHome"
                              << "ID_WebSite" << false;
  }
  void commandsNotYetBuiltAreDisabled() {
    QFETCH(QString, item);
    QFETCH(QString, tool);
    QFETCH(bool, enabled);
    UserFolder folder;
    Session session(folder.folders);
    QVERIFY(session.Start());
    QCOMPARE(session.Item(qPrintable(item))->isEnabled(), enabled);
    if (tool.isEmpty()) return;
    // Both toolbars must agree with the menu.
    for (const char* bar : {"tbrActivity", "tbrClassic"})
      QCOMPARE(session.Tool(bar, qPrintable(tool))->isEnabled(), enabled);
  }

  void builtWindowsOpenInsideTheMainWindow_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("data stats") << "mnuViewDataStats"
                                << "frmDataStats";
    QTest::newRow("options") << "mnuToolsOptions"
                             << "frmOptions";
    QTest::newRow("data management") << "mnuToolsDataMgmt"
                                     << "frmDataManagement";
    QTest::newRow("print setup") << "mnuFilePrintSetup"
                                 << "frmPrintSetup";
  }
  void builtWindowsOpenInsideTheMainWindow() {
    QFETCH(QString, item);
    QFETCH(QString, window);
    UserFolder folder;
    Session session(folder.folders);
    QVERIFY(session.Start());
    QVERIFY(session.Item(qPrintable(item))->isEnabled());
    session.Item(qPrintable(item))->trigger();
    const auto* area = session.window.findChild<QMdiArea*>();
    QVERIFY(area != nullptr);
    // The window just opened becomes the active child, and only one copy of it exists.
    QCOMPARE(area->activeSubWindow()->widget()->objectName(), window);
    QCOMPARE(session.Windows(window), 1);
  }

  void startShowsTheCounters() {
    UserFolder folder;
    Session session(folder.folders);
    QVERIFY(session.Start());
    QCOMPARE(session.Windows("frmDataStats"), 1);
    auto* recipes = session.window.findChild<QLabel*>(QStringLiteral("lblNumRecipes"));
    QVERIFY(recipes != nullptr);
    // The start-up cookbook of a first start holds the program's own recipes.
    QCOMPARE(recipes->text(), QString::number(session.state.cookbook.NumRecipe));
    QVERIFY(session.state.cookbook.NumRecipe >= 40);
  }

  void optionsOpenTheColoursWindow() {
    UserFolder folder;
    Session session(folder.folders);
    QVERIFY(session.Start());
    session.Item("mnuToolsOptions")->trigger();
    auto* colors = session.window.findChild<QPushButton*>(QStringLiteral("cmdColors"));
    QVERIFY(colors != nullptr);
    colors->click();
    QCOMPARE(session.Windows("frmColors"), 1);
  }

  void annotationModeOpensTheCookbookBrowser() {
    UserFolder folder;
    folder.Seed();
    // With CBAnnotation "yes", New Cookbook opens the cookbook browser, and no file name is queued
    // for it.
    folder.SetSetting("[Settings]", "CBAnnotation", "yes");
    Session session(folder.folders);
    QVERIFY(session.Start());
    session.Item("mnuFileNewCook")->trigger();
    QCOMPARE(session.Windows("frmCookbookBrowser"), 1);
  }

  void hiddenCommandsAndTheirButtons() {
    UserFolder folder;
    Session session(folder.folders);
    QVERIFY(session.Start());
    for (const char* name : {"mnuToolsSubstitutions", "mnuToolsYields", "mnuFileAnnotateCook"})
      QVERIFY2(!session.Item(name)->isVisible(), name);
    // Cost stays hidden while EnableCost is not "yes", on the toolbars too.
    QVERIFY(!session.Item("mnuViewShopCost")->isVisible());
    QVERIFY(!session.Tool("tbrClassic", "ID_Cost")->isVisible());
  }

  void toolbarStyle_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("activity");
    QTest::addColumn<bool>("classic");
    QTest::newRow("activity") << "mnuViewTBActivity"
                              << "activity" << true << false;
    QTest::newRow("classic") << "mnuViewTBClassic"
                             << "classic" << false << true;
    QTest::newRow("none") << "mnuViewTBNone"
                          << "none" << false << false;
  }
  void toolbarStyle() {
    QFETCH(QString, item);
    QFETCH(QString, stored);
    QFETCH(bool, activity);
    QFETCH(bool, classic);
    UserFolder folder;
    {
      Session session(folder.folders);
      QVERIFY(session.Start());
      // The chosen style is applied at once and stored, and the inner scope then ends this run so
      // that the next one reads it back.
      session.Item(qPrintable(item))->trigger();
      QCOMPARE(session.Shows("tbrActivity"), activity);
      QCOMPARE(session.Shows("tbrClassic"), classic);
      QVERIFY(session.Item(qPrintable(item))->isChecked());
      QCOMPARE(QString::fromStdString(folder.Setting("Toolbar")), stored);
    }
    Session next(folder.folders);
    QVERIFY(next.Start());
    QCOMPARE(next.Shows("tbrActivity"), activity);
    QCOMPARE(next.Shows("tbrClassic"), classic);
  }

  void unknownToolbarStyleStartsClassic() {
    UserFolder folder;
    folder.Seed();
    // "yes" is not a toolbar style, so start-up shows the classic toolbar and writes "classic"
    // back.
    folder.SetSetting("[Settings]", "Toolbar", "yes");
    Session session(folder.folders);
    QVERIFY(session.Start());
    QVERIFY(session.Shows("tbrClassic"));
    QVERIFY(session.Item("mnuViewTBClassic")->isChecked());
    QCOMPARE(folder.Setting("Toolbar"), std::string("classic"));
  }

  void colorSplashTogglesAndIsStored() {
    UserFolder folder;
    Session session(folder.folders);
    QVERIFY(session.Start());
    QToolBar* bar = session.Toolbar("tbrClassic");
    // The color splash is a style sheet on the toolbar: empty when off, set when on, and stored as
    // "yes" or "no".
    QVERIFY(bar->styleSheet().isEmpty());
    session.Item("mnuViewTBSplash")->trigger();
    QVERIFY(!bar->styleSheet().isEmpty());
    QCOMPARE(folder.Setting("TBSplash"), std::string("yes"));
    session.Item("mnuViewTBSplash")->trigger();
    QVERIFY(bar->styleSheet().isEmpty());
    QCOMPARE(folder.Setting("TBSplash"), std::string("no"));
  }

  void toolbarIdentifiers() {
    UserFolder folder;
    Session session(folder.folders);
    QVERIFY(session.Start());
    // An unknown identifier reports itself after a fixed text.
    session.window.runTool(QStringLiteral("ID_Bogus"));
    QCOMPARE(session.ui.MessageTexts().back(),
             std::string("Problem evaluating button command.\r\rID_Bogus"));
    // A disabled command's identifier does nothing.
    const std::size_t shown = session.ui.messages.size();
    session.window.runTool(QStringLiteral("ID_Save"));
    QCOMPARE(session.ui.messages.size(), shown);
    // ID_AboutMJT opens the About window as a child of the main window.
    session.window.runTool(QStringLiteral("ID_AboutMJT"));
    auto* about = session.window.findChild<frmAbout*>();
    QVERIFY(about != nullptr);
    QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
             QStringLiteral("Version 5.19"));
  }

  void editMenuFollowsTheActiveControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("paste");
    // Each row is a focused control and the expected enabled state of Cut, Copy and Paste.
    QTest::newRow("text box") << "text" << true << true << true;
    QTest::newRow("read-only text box") << "readonly" << false << true << false;
    QTest::newRow("list box") << "list" << false << true << false;
    QTest::newRow("grid") << "grid" << true << true << true;
    QTest::newRow("button") << "button" << false << false << false;
  }
  void editMenuFollowsTheActiveControl() {
    QFETCH(QString, control);
    QFETCH(bool, cut);
    QFETCH(bool, copy);
    QFETCH(bool, paste);
    UserFolder folder;
    Session session(folder.folders);
    QVERIFY(session.Start());
    // The clipboard is given text, so Paste can be enabled for editable controls.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QWidget* focus = nullptr;
    if (control == QLatin1String("text") || control == QLatin1String("readonly")) {
      auto* text = new QLineEdit;
      text->setReadOnly(control == QLatin1String("readonly"));
      focus = text;
    } else if (control == QLatin1String("list")) {
      focus = new QListWidget;
    } else if (control == QLatin1String("grid")) {
      focus = new QTableWidget(2, 2);
    } else {
      focus = new QPushButton(QStringLiteral("OK"));
    }
    FocusInChild(session, focus);
    // Emitting aboutToShow runs the menu's state update without opening the menu.
    emit session.Item("mnuEdit")->menu()->aboutToShow();
    QCOMPARE(session.Item("mnuEditCut")->isEnabled(), cut);
    QCOMPARE(session.Item("mnuEditCopy")->isEnabled(), copy);
    QCOMPARE(session.Item("mnuEditPaste")->isEnabled(), paste);
  }

  void editCommandsOnAListBox() {
    UserFolder folder;
    Session session(folder.folders);
    QVERIFY(session.Start());
    auto* list = new QListWidget;
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->addItems({QStringLiteral("Apples"), QStringLiteral("Butter"), QStringLiteral("Cream")});
    FocusInChild(session, list);
    list->item(2)->setSelected(true);
    list->item(0)->setSelected(true);
    emit session.Item("mnuEdit")->menu()->aboutToShow();

    session.Item("mnuEditCopy")->trigger();
    // Each selected item is preceded by CR LF, in row order rather than the order of selection.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("\r\nApples\r\nCream"));

    // NoUpdate makes Butter the current row without changing the selection. Cut then removes
    // Butter, the current row, and not the selected items.
    list->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    session.Item("mnuEditCut")->setEnabled(true);  // as a stale menu state leaves it
    session.Item("mnuEditCut")->trigger();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("Cream"));

    QApplication::clipboard()->setText(QStringLiteral("Dates"));
    session.Item("mnuEditPaste")->setEnabled(true);
    session.Item("mnuEditPaste")->trigger();
    // Paste appends the clipboard text as the last item.
    QCOMPARE(list->item(list->count() - 1)->text(), QStringLiteral("Dates"));
  }

  void recentCookbooksReopenAndSurviveARestart() {
    UserFolder folder;
    // On a first start, the recipes cookbook is the start-up one and becomes recent entry 1.
    const std::string first = folder.File("recipes.qkf");
    const std::string second = folder.File("cook0001.qkf");
    {
      Session session(folder.folders);
      QVERIFY(session.Start());
      QCOMPARE(session.Item("mnuFileMRU1")->text(), QString::fromStdString("&1  " + first));
      session.ui.ChooseNext(second);
      session.Item("mnuFileNewCook")->trigger();
      QCOMPARE(session.Item("mnuFileMRU2")->text(), QString::fromStdString("&2  " + first));
      // Reopening a recent entry moves it back to the top of the list.
      session.Item("mnuFileMRU2")->trigger();
      QCOMPARE(session.Panel("CB"), QStringLiteral("RECIPES"));
      QCOMPARE(session.Item("mnuFileMRU1")->text(), QString::fromStdString("&1  " + first));
      // Closing stores the recent list for the next run.
      session.window.close();
    }
    Session next(folder.folders);
    QVERIFY(next.Start());
    QCOMPARE(next.Item("mnuFileMRU1")->text(), QString::fromStdString("&1  " + first));
    // After the restart, both entries keep their order.
    QCOMPARE(next.Item("mnuFileMRU2")->text(), QString::fromStdString("&2  " + second));
  }

  void shutDownKeepsWindowPlaceAndLastCookbook() {
    UserFolder folder;
    folder.Seed();
    folder.SetSetting("[Settings]", "RememberWinPos", "yes");
    folder.SetSetting("[Settings]", "UseLastCookBook", "yes");
    const QRect place(100, 80, 640, 400);
    const std::string opened = folder.File("cook0001.qkf");
    {
      Session session(folder.folders);
      QVERIFY(session.Start());
      session.ui.ChooseNext(opened);
      session.Item("mnuFileNewCook")->trigger();
      // showNormal comes first because the window starts maximized, and a geometry set while
      // maximized would not be the one remembered.
      session.window.showNormal();
      session.window.setGeometry(place);
      session.window.close();
    }
    // Window placement is kept in windim.lst, and the last cookbook is kept in StartCookBook.
    QVERIFY(mj::FileExists(folder.File("windim.lst")));
    QCOMPARE(folder.Setting("StartCookBook"), opened);

    Session next(folder.folders);
    QVERIFY(next.Start());
    QVERIFY(!next.window.isMaximized());
    // A 2-pixel tolerance allows for the window manager shifting the frame.
    QVERIFY2((next.window.geometry().topLeft() - place.topLeft()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("at %1,%2")
                            .arg(next.window.geometry().left())
                            .arg(next.window.geometry().top())));
    QVERIFY(qAbs(next.window.geometry().width() - place.width()) <= 2);
    QCOMPARE(next.Panel("CB"), QStringLiteral("COOK0001"));
  }

 private:
  // Opens a child window holding the control and gives the control the focus.
  static void FocusInChild(Session& session, QWidget* control) {
    // The control goes into a plain widget with a layout, which is opened as a child window of the
    // main window and activated. processEvents lets the focus change take effect before the Edit
    // menu is checked.
    auto* child = new QWidget;
    auto* layout = new QVBoxLayout(child);
    layout->addWidget(control);
    QMdiSubWindow* window = session.window.openChild(child);
    session.window.findChild<QMdiArea*>()->setActiveSubWindow(window);
    control->setFocus();
    QApplication::processEvents();
  }
};

QTEST_MAIN(TestFrmQKMDI)
#include "test_frm_qkmdi.moc"
