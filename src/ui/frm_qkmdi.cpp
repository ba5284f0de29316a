/*
 * Builds the main window's menus, toolbars, status bar and child-window area, then connects each
 * menu item to a handler by its name in menus_.byName. Toolbar buttons run their menu item through
 * its tool identifier and copy its enabled and visible state, so disabling an item also disables
 * its button. Handlers run inside RunCommand, which turns an escaping exception into a message.
 * Windows that must not overlap other work "hold" menu items through a count stored on each item,
 * and the count drops when the window is destroyed. The constructor wires everything with all
 * commands disabled at first, startUp then loads the user's data and shows the window, and
 * closeEvent saves once.
 */
#include "ui/frm_qkmdi.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <optional>

#include "app/app_state.h"
#include "app/startup.h"
#include "base/date_format.h"
#include "base/file_error.h"
#include "base/text.h"
#include "find/recipe_line.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "print/print_engine.h"
#include "store/cookbook.h"
#include "transfer/export_commands.h"
#include "ui/category_commands.h"
#include "ui/edit_commands.h"
#include "ui/frm_about.h"
#include "ui/frm_categories.h"
#include "ui/frm_colors.h"
#include "ui/frm_cookbook_browser.h"
#include "ui/frm_data_management.h"
#include "ui/frm_data_stats.h"
#include "ui/frm_edit_as_text.h"
#include "ui/frm_edit_dish.h"
#include "ui/frm_edit_dish_select.h"
#include "ui/frm_edit_droplist.h"
#include "ui/frm_export.h"
#include "ui/frm_file_merge.h"
#include "ui/frm_import_status.h"
#include "ui/frm_options.h"
#include "ui/frm_print_cookbook.h"
#include "ui/frm_print_setup.h"
#include "ui/frm_show_cats.h"
#include "ui/main_toolbars.h"
#include "ui/maintenance_commands.h"
#include "ui/mdi_arrange.h"
#include "ui/nutrition_commands.h"
#include "ui/print_commands.h"
#include "ui/qt_print_device.h"
#include "ui/qt_text.h"
#include "ui/shopping_commands.h"
#include "ui/splash.h"

namespace {

// The date panel is refreshed every 20 seconds; startUp also shows the date once, before the timer
// starts.
constexpr int kClockIntervalMs = 20000;
// Serves as both the object name and the key for restoring and recording the window's place, so
// the two always use the same key.
const char kWindowName[] = "frmQKMDI";

// The menu items that set the toolbar style, with the style each sets.
const std::pair<const char*, const char*> kToolbarStyles[] = {
    {"mnuViewTBActivity", "activity"}, {"mnuViewTBClassic", "classic"}, {"mnuViewTBNone", "none"}};

// Copies left, top, width and height as they are; no right or bottom edge is computed.
mj::Rect ToRect(const QRect& r) {
  return {r.left(), r.top(), r.width(), r.height()};
}
QRect ToQRect(const mj::Rect& r) {
  return {r.left, r.top, r.width, r.height};
}

// Uses the primary screen when the window reports no screen. Available geometry leaves out the
// areas the desktop reserves, such as task bars.
QRect ScreenArea(const QWidget* window) {
  const QScreen* screen =
      window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
  return screen->availableGeometry();
}

// A failure that escapes an operation ends the command, not the program.
void RunCommand(mj::Ui& ui, const QString& commandName, const std::function<void()>& handler) {
  // Only FileError and other std::exception types are caught. FileError is tried first so it gets
  // its own message with its number and path; any other exception shows its what() text.
  try {
    handler();
  } catch (const mj::FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " in " + mj::ToCore(commandName) +
               std::string(mj::kBreak) + e.path());
  } catch (const std::exception& e) {
    ui.Message("Error in " + mj::ToCore(commandName) + std::string(mj::kBreak) + e.what());
  }
}

// The minimum width is the font's average character width times minimumChars, so 40 gives room for
// about 40 characters. Permanent widgets stay visible beside status messages and are placed left
// to right in the order they are added.
QLabel* AddPanel(QStatusBar* bar, const QString& name, int minimumChars) {
  auto* panel = new QLabel(bar);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setMinimumWidth(panel->fontMetrics().averageCharWidth() * minimumChars);
  panel->setAlignment(Qt::AlignCenter);
  bar->addPermanentWidget(panel);
  return panel;
}

// A recent-cookbook caption as the menu shows it: an "&" in the path is text.
QString RecentCaptionText(const std::string& caption) {
  // The first four characters are kept as they are, so an "&" there still marks a shortcut. Only
  // the path part has each "&" doubled, so a path such as "A&B" appears as written instead of
  // underlining B.
  return mj::FromPath(caption.substr(0, 4)) +
         mj::FromPath(mj::RecentCookbooks::PathOfCaption(caption))
             .replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The open child window holding a window of this kind.
template <typename Window>
QMdiSubWindow* SubWindowOf(const QMdiArea* area) {
  // Returns the first match in the area's window order, or null. Window must be a QObject type for
  // qobject_cast.
  for (QMdiSubWindow* window : area->subWindowList())
    if (qobject_cast<Window*>(window->widget()) != nullptr) return window;
  return nullptr;
}

// Returns the widget inside that child window, or null when none of that kind is open.
template <typename Window>
Window* OpenWindowOf(const QMdiArea* area) {
  const QMdiSubWindow* window = SubWindowOf<Window>(area);
  return window != nullptr ? qobject_cast<Window*>(window->widget()) : nullptr;
}

}  // namespace

// launcher_ is declared before ctx_, so it already exists when ctx_ takes it; ctx_ also takes this
// window as the Shell.
frmQKMDI::frmQKMDI(mj::AppState& state, mj::Ui& ui, const mj::Clock& clock, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      ui_(ui),
      clock_(clock),
      ctx_{state, ui, *this, clock, launcher_},
      mdiArea_(new QMdiArea(this)),
      tmrClock_(new QTimer(this)) {
  setObjectName(QLatin1String(kWindowName));
  setWindowTitle(QStringLiteral("Marjolet"));
  // The toolbars follow the View menu only, not a right click.
  setContextMenuPolicy(Qt::PreventContextMenu);
  mdiArea_->setObjectName(QStringLiteral("mdiMain"));
  setCentralWidget(mdiArea_);
  // Everything after this looks items up in menus_, so the menus must be built first.
  menus_ = mj::BuildMenus(menuBar(), mj::MainMenuTree());
  // Recent cookbooks are appended after this separator at the end of the File menu.
  recentSeparator_ = menus_.byName.value(QStringLiteral("mnuFile"))->menu()->addSeparator();
  recentSeparator_->setVisible(false);
  // Toolbars are connected to menu items here, before wireBuiltCommands, so the later disabling
  // and hiding of items reaches their buttons through the changed signal.
  buildToolbars();
  buildStatusBar();
  wireBuiltCommands();
  tmrClock_->setObjectName(QStringLiteral("tmrClock"));
  // Only configured here; startUp starts the timer.
  tmrClock_->setInterval(kClockIntervalMs);
  connect(tmrClock_, &QTimer::timeout, this, &frmQKMDI::showDate);
}

// splash_ is set only during start-up, so SplashStatus calls made later do nothing.
bool frmQKMDI::startUp(frmSplash* splash) {
  splash_ = splash;
  SplashStatus("initializing...");
  {
    // The wait cursor lasts only for the loading steps in this block and is restored before the
    // window is shown.
    mj::WaitCursor wait(ui_);
    if (!mj::SeedUserFolder(state_.folders, clock_, ui_)) return false;
    mj::StartupInit(ctx_);
    // Runs after StartupInit, because it reads the settings; showInPlace below reads
    // RememberWinPos too.
    applyStartupSettings();
    mj::LoadStartupCookbook(ctx_);
    initPrinting();
  }
  // Called directly because the first timeout comes only after the interval.
  showDate();
  tmrClock_->start();
  showInPlace();
  showDataStats();
  mj::BuildNutritionDatabaseAtStart(ctx_);
  if (splash_ != nullptr) splash_->close();
  splash_ = nullptr;
  return true;
}

QMdiSubWindow* frmQKMDI::openChild(QWidget* child) {
  QMdiSubWindow* window = mdiArea_->addSubWindow(child);
  // Closing the window deletes it and its widget, which emits destroyed and releases any items it
  // held.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  // A window opens at least as large as its captions need.
  window->resize(window->size().expandedTo(window->minimumSizeHint()));
  return window;
}

// A missing item is only logged. Calling this again for the same item replaces the handler. The
// item's iconText names the command in error messages.
void frmQKMDI::setCommand(const QString& itemName, std::function<void()> handler) {
  QAction* item = menus_.byName.value(itemName);
  if (item == nullptr) {
    qWarning("frmQKMDI: no menu item %s", qPrintable(itemName));
    return;
  }
  // Removes only connections whose receiver is this window, so handlers do not stack up.
  disconnect(item, &QAction::triggered, this, nullptr);
  connect(item, &QAction::triggered, this, [this, item, handler = std::move(handler)] {
    RunCommand(ui_, item->iconText(), handler);
  });
  item->setEnabled(true);
}

// A disabled command is ignored silently. An identifier with no menu item produces a message
// instead.
void frmQKMDI::runTool(const QString& id) {
  QAction* command = menus_.byTool.value(id);
  if (command == nullptr) {
    ui_.Message("Problem evaluating button command." + std::string(mj::kBreak) + mj::ToCore(id));
    return;
  }
  if (command->isEnabled()) command->trigger();
}

void frmQKMDI::bringToFront() {
  // Clears only the minimized flag, so a maximized window stays maximized when restored.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void frmQKMDI::SplashStatus(const std::string& text) {
  if (splash_ != nullptr) splash_->setStatus(text);
}

void frmQKMDI::ShowCookbookName(const std::string& text) {
  pnlCB_->setText(mj::FromPath(text));
}

void frmQKMDI::RecentListChanged() {
  QMenu* file = menus_.byName.value(QStringLiteral("mnuFile"))->menu();
  // The entry being chosen may be the one that asked for this refresh, so it
  // is deleted later; its name goes now, to the new entry of its place.
  for (QAction* entry : recentEntries_) {
    file->removeAction(entry);
    entry->setObjectName(QString());
    entry->deleteLater();
  }
  recentEntries_.clear();
  const std::vector<std::string> captions = state_.recent.Captions();
  for (std::size_t i = 0; i < captions.size(); ++i) {
    // The lambda keeps its own copy of the caption, so it still works after the vector is gone.
    const std::string caption = captions[i];
    QAction* entry = file->addAction(RecentCaptionText(caption));
    // Entries are named mnuFileMRU1, mnuFileMRU2 and so on, in caption order.
    entry->setObjectName(QStringLiteral("mnuFileMRU%1").arg(i + 1));
    connect(entry, &QAction::triggered, this, [this, entry, caption] {
      RunCommand(ui_, entry->iconText(), [this, caption] {
        mj::OpenCookbook(ctx_, mj::RecentCookbooks::PathOfCaption(caption));
      });
    });
    recentEntries_ << entry;
  }
  // The separator is shown only while at least one recent entry follows it.
  recentSeparator_->setVisible(!captions.empty());
}

void frmQKMDI::closeEvent(QCloseEvent* event) {
  // The flag makes the saving steps run only once even if a second close event arrives. The event
  // is always accepted, so closing cannot be stopped here.
  if (!shutDown_) {
    shutDown_ = true;
    tmrClock_->stop();
    // State is saved before the child windows close, and the main window's place is recorded
    // before ShutdownSaveWindows.
    mj::ShutdownSaveState(ctx_);
    mdiArea_->closeAllSubWindows();
    recordPlace();
    mj::ShutdownSaveWindows(ctx_);
  }
  event->accept();
}

void frmQKMDI::buildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("sbrStatus"));
  // Panels appear in this order: cookbook name, version, date. Only the cookbook and date panels
  // are kept for later updates; the version text is set once.
  pnlCB_ = AddPanel(bar, QStringLiteral("CB"), 40);
  AddPanel(bar, QStringLiteral("Version"), 8)
      ->setText(QStringLiteral("v") + mj::FromCore(mj::kVersionText));
  pnlDate_ = AddPanel(bar, QStringLiteral("Date"), 18);
}

void frmQKMDI::buildToolbars() {
  tbrActivity_ = mj::BuildToolbar(mj::ToolbarKind::kActivity, this);
  tbrClassic_ = mj::BuildToolbar(mj::ToolbarKind::kClassic, this);
  for (QToolBar* bar : {tbrActivity_, tbrClassic_}) {
    // Hiding the toggle actions, together with PreventContextMenu, leaves the View menu as the
    // only way to show or hide toolbars.
    bar->toggleViewAction()->setVisible(false);
    addToolBar(bar);
    connectToolbar(bar);
  }
  // Only the classic toolbar shows until applyStartupSettings applies the stored style.
  tbrActivity_->hide();
}

// Each button runs its identifier and follows its menu item: disabled or
// hidden with it.
void frmQKMDI::connectToolbar(QToolBar* bar) {
  for (QAction* tool : bar->actions()) {
    const QString id = tool->data().toString();
    // Buttons with no identifier get no connection.
    if (id.isEmpty()) continue;
    connect(tool, &QAction::triggered, this, [this, id] { runTool(id); });
    QAction* command = menus_.byTool.value(id);
    // A button whose identifier has no menu item keeps its default state; clicking it calls
    // runTool, which then shows its problem message.
    if (command == nullptr) continue;
    tool->setToolTip(command->iconText());
    const auto follow = [tool, command] {
      tool->setEnabled(command->isEnabled());
      tool->setVisible(command->isVisible());
    };
    // Applied once now for the current state, then again on every change of the item.
    follow();
    connect(command, &QAction::changed, tool, follow);
  }
}

// Every command starts disabled; those whose windows and operations exist
// are given their handlers here.
void frmQKMDI::wireBuiltCommands() {
  // Items that open a submenu stay enabled so their menus can still be opened.
  for (QAction* item : std::as_const(menus_.byName))
    if (item->menu() == nullptr) item->setEnabled(false);
  // Their toolbar buttons are hidden as well, through connectToolbar's follow.
  for (const char* hidden : {"mnuToolsSubstitutions", "mnuToolsYields"})
    menus_.byName.value(QLatin1String(hidden))->setVisible(false);

  setCommand(QStringLiteral("mnuFileNewCook"),
             [this] { mj::FileNewCook(ctx_, mj::Show::kShow, true); });
  setCommand(QStringLiteral("mnuFileOpenCook"), [this] { mj::OpenCookbookCommand(ctx_); });
  setCommand(QStringLiteral("mnuFileExit"), [this] { close(); });
  setCommand(QStringLiteral("mnuFilePrintSetup"), [this] { openPrintSetup(); });

  setCommand(QStringLiteral("mnuEditCut"), [this] { mj::CutFromControl(activeControl()); });
  setCommand(QStringLiteral("mnuEditCopy"), [this] { mj::CopyFromControl(activeControl()); });
  setCommand(QStringLiteral("mnuEditPaste"), [this] {
    if (!mj::PasteIntoControl(activeControl()))
      ui_.Message("No paste action available for this control.");
  });
  // The Edit items start disabled and are set again from the focused control each time the Edit
  // menu is about to open.
  showEditCommands(mj::EditCommands{});
  connect(menus_.byName.value(QStringLiteral("mnuEdit"))->menu(), &QMenu::aboutToShow, this,
          &frmQKMDI::updateEditMenu);

  // The group makes the three style items mutually exclusive. Each handler applies the style that
  // ChangeToolbarStyle returns.
  auto* styles = new QActionGroup(this);
  for (const auto& [itemName, style] : kToolbarStyles) {
    QAction* item = menus_.byName.value(QLatin1String(itemName));
    item->setCheckable(true);
    styles->addAction(item);
    setCommand(QLatin1String(itemName), [this, style = std::string(style)] {
      applyToolbarStyle(mj::ChangeToolbarStyle(state_, ui_, style));
    });
  }
  QAction* splash = menus_.byName.value(QStringLiteral("mnuViewTBSplash"));
  splash->setCheckable(true);
  setCommand(QStringLiteral("mnuViewTBSplash"), [this, splash] {
    // Qt toggles a checkable item before triggered is emitted, so isChecked already holds the new
    // value.
    state_.StoreSetting("TBSplash", splash->isChecked() ? "yes" : "no", ui_);
    applySplash();
  });

  setCommand(QStringLiteral("mnuWindowCascade"), [this] { mdiArea_->cascadeSubWindows(); });
  setCommand(QStringLiteral("mnuWindowTileH"),
             [this] { mj::TileSubWindows(mdiArea_, Qt::Horizontal); });
  setCommand(QStringLiteral("mnuWindowTileV"),
             [this] { mj::TileSubWindows(mdiArea_, Qt::Vertical); });
  setCommand(QStringLiteral("mnuWindowArrange"), [this] { mj::ArrangeIcons(mdiArea_); });

  setCommand(QStringLiteral("mnuHelpAbout"), [this] { about(); });
  setCommand(QStringLiteral("mnuToolsOptions"), [this] { openOptions(); });
  setCommand(QStringLiteral("mnuToolsDataMgmt"),
             [this] { openChild(new mj::frmDataManagement(ctx_)); });
  setCommand(QStringLiteral("mnuViewDataStats"), [this] { showDataStats(); });
  setCommand(QStringLiteral("mnuRecipesList"), [this] { ShowRecipeList(); });
  setCommand(QStringLiteral("mnuRecipesCategorize"), [this] { openCategories(); });
  setCommand(QStringLiteral("mnuFileExport"), [this] { openExport(); });
  setCommand(QStringLiteral("mnuFileRunEditor"), [this] {
    const QMdiSubWindow* active = mdiArea_->currentSubWindow();
    mj::RunTextEditorCommand(ctx_, active != nullptr ? active->widget() : nullptr,
                             [this](QWidget* window) { openChild(window); });
  });
  // One ImportWindows is made when the command is wired and shared between runs. The print engine
  // is set at each run, so it is only created when an import actually happens.
  setCommand(QStringLiteral("mnuFileImport"),
             [this, import = std::make_shared<mj::ImportWindows>(mj::ImportWindows{
                        ctx_, [this](QWidget* w) { openChild(w); }, nullptr, {}})] {
               import->printEngine = &printEngine();
               mj::ImportRecipes(import);
             });
  const std::pair<const char*, mj::DroplistKind> droplists[] = {
      {"mnuRecipesDropIngred", mj::DroplistKind::kIngredients},
      {"mnuRecipesDropUnits", mj::DroplistKind::kUnits},
      {"mnuRecipesDropPrep", mj::DroplistKind::kPreparations},
      {"mnuShoppingDropMisc", mj::DroplistKind::kMiscItems},
      {"mnuShoppingDropBrand", mj::DroplistKind::kBrands}};
  for (const auto& [itemName, kind] : droplists)
    setCommand(QLatin1String(itemName), [this, kind = kind] { showDroplistEditor(kind); });
  // These functions wire their own groups of commands through this window's public setCommand and
  // holdCommands.
  mj::WireShoppingListCommands(*this);
  mj::WireConversionCommands(*this);
  mj::WirePriceCommands(*this);
  mj::WireCostCommands(*this);
  mj::WireCouponCommands(*this);
  mj::WireCategoryEditorCommands(*this);
  mj::WireAutoKeywordCommands(*this);
  mj::WireMaintenanceCommands(*this);
  mj::WirePrintSelectionCommands(*this);
  mj::WireNutritionCommands(*this);
}

// One recipe list. While it is open the open cookbook stays, and the
// assignment window, whose changes a delete in the list would misplace,
// stays shut.
void frmQKMDI::ShowRecipeList() {
  // If the list is already open, it is brought forward and nothing new is held.
  if (QMdiSubWindow* open = SubWindowOf<mj::frmEditDishSelect>(mdiArea_)) {
    mdiArea_->setActiveSubWindow(open);
    return;
  }
  auto* list = new mj::frmEditDishSelect(ctx_);
  connect(list, &mj::frmEditDishSelect::childWindowRequested, this,
          [this](QWidget* window) { openChild(window); });
  openChild(list);
  holdCommands(list, {"mnuFileNewCook", "mnuFileOpenCook", "mnuRecipesCategorize"});
}

// Recipes open in the list's editor. A window that holds the open cookbook
// (or, the assignment window, the list) keeps a recipe of another cookbook,
// or any recipe, from opening until it closes.
void frmQKMDI::OpenRecipeLine(const std::string& line) {
  // A line that does not parse is ignored without a message.
  const std::optional<mj::ParsedRecipeLine> parsed = mj::ParseRecipeLine(line);
  if (!parsed) return;
  const std::string& open = state_.cookbook.paths.qkf;
  // An empty cookbook name, or one that resolves to the open path, means the open cookbook.
  const bool anotherCookbook = !parsed->cookbookName.empty() &&
                               mj::BracketedCookbookPath(open, parsed->cookbookName) != open;
  // The recipe list holds the open cookbook itself.
  const bool listOpen = SubWindowOf<mj::frmEditDishSelect>(mdiArea_) != nullptr;
  // The list holds mnuFileOpenCook once itself, so while it is open one hold is tolerated. For
  // example, with the list and the assignment window both open, that item's holds are 2, which is
  // more than 1, so the recipe is refused. mnuRecipesList is held by the assignment window.
  const auto heldByOthers = [this](const char* itemName, bool heldByList) {
    const QAction* item = menus_.byName.value(QLatin1String(itemName));
    return item->property("holds").toInt() > (heldByList ? 1 : 0);
  };
  if (heldByOthers("mnuRecipesList", false) ||
      (anotherCookbook && heldByOthers("mnuFileOpenCook", listOpen))) {
    ui_.Message(
        "Recipes open in the recipe editor of the recipe list. Close the window that is "
        "working on the open cookbook first, then open the recipe again.");
    return;
  }
  // This may switch cookbooks; a false return stops here.
  if (!mj::OpenLineCookbook(ctx_, *parsed, open)) return;
  // Opens the list if needed, so the lookup on the next line finds it.
  ShowRecipeList();
  OpenWindowOf<mj::frmEditDishSelect>(mdiArea_)->openRecipe(parsed->number);
}

void frmQKMDI::CloseRecipeList() {
  if (QMdiSubWindow* open = SubWindowOf<mj::frmEditDishSelect>(mdiArea_)) open->close();
}

void frmQKMDI::CloseRecipeEditor() {
  if (QMdiSubWindow* open = SubWindowOf<mj::frmEditDish>(mdiArea_)) open->close();
}

void frmQKMDI::CloseCookbookWindows() {
  // The editor is closed before the list.
  CloseRecipeEditor();
  CloseRecipeList();
  for (QMdiSubWindow* open :
       {SubWindowOf<mj::frmCategories>(mdiArea_), SubWindowOf<mj::frmShowCats>(mdiArea_)})
    if (open != nullptr) open->close();
}

void frmQKMDI::CookbookOpened() {
  if (auto* list = OpenWindowOf<mj::frmEditDishSelect>(mdiArea_)) list->cookbookOpened();
  if (auto* categories = OpenWindowOf<mj::frmCategories>(mdiArea_)) categories->cookbookOpened();
  if (auto* print = OpenWindowOf<mj::frmPrintCookbook>(mdiArea_)) print->cookbookOpened();
}

// One assignment window; its changes live in memory until it saves, so
// nothing may change the cookbook's recipes or categories meanwhile.
void frmQKMDI::openCategories() {
  // Brought forward if already open, so it is never held twice.
  if (QMdiSubWindow* open = SubWindowOf<mj::frmCategories>(mdiArea_)) {
    mdiArea_->setActiveSubWindow(open);
    return;
  }
  auto* categories = new mj::frmCategories(ctx_);
  connect(categories, &mj::frmCategories::childWindowRequested, this,
          [this](QWidget* window) { openChild(window); });
  openChild(categories);
  holdCommands(categories,
               {"mnuFileNewCook", "mnuFileOpenCook", "mnuFileSaveCookAs", "mnuFileRenameCook",
                "mnuFileDeleteCook", "mnuFileImport", "mnuFileExport", "mnuFileQuickWeb",
                "mnuRecipesList", "mnuRecipesCategories"});
}

// The export window, then the recipe selection of the target it chose. A
// second export replaces a window still open.
void frmQKMDI::openExport() {
  // Closing deletes the old window later, and its holds drop then, while the new window adds its
  // own, so the counts stay balanced.
  if (QMdiSubWindow* open = SubWindowOf<mj::frmExport>(mdiArea_)) open->close();
  // Returns before making any window when there is nothing to export.
  if (!mj::HasRecipesToExport(state_, ui_)) return;
  auto* exporting = new mj::frmExport(ctx_);
  // Each selection request opens a new selection window, which holds more items than the export
  // window does.
  connect(exporting, &mj::frmExport::selectionRequested, this, [this](const mj::TransferJob& job) {
    auto* selection = new mj::frmFileMerge(ctx_, job);
    connect(selection, &mj::frmFileMerge::childWindowRequested, this,
            [this](QWidget* window) { openChild(window); });
    openChild(selection);
    holdCommands(selection, {"mnuFileNewCook", "mnuFileOpenCook", "mnuFileImport", "mnuFileExport",
                             "mnuRecipesCategorize"});
  });
  openChild(exporting);
  holdCommands(exporting, {"mnuFileNewCook", "mnuFileOpenCook", "mnuFileImport"});
}

// Each held item counts the windows holding it, and is enabled again, if it
// was before, when the last of them goes.
void frmQKMDI::holdCommands(QWidget* window, std::initializer_list<const char*> itemNames) {
  for (const char* name : itemNames) {
    QAction* item = menus_.byName.value(QLatin1String(name));
    if (item == nullptr) {
      qWarning("frmQKMDI: no menu item %s", name);
      continue;
    }
    const int holds = item->property("holds").toInt();
    // The enabled state is recorded only at the first hold. For example, an enabled item held by
    // two windows goes from 1 hold to 2; when the first window closes it goes to 1 and stays
    // disabled, and when the second closes it goes to 0 and is enabled again.
    if (holds == 0) item->setProperty("enabledUnheld", item->isEnabled());
    item->setProperty("holds", holds + 1);
    item->setEnabled(false);
    // The item is the connection's context, so the connection goes away if the item is destroyed
    // first.
    connect(window, &QObject::destroyed, item, [item] {
      const int left = item->property("holds").toInt() - 1;
      item->setProperty("holds", left);
      if (left == 0) item->setEnabled(item->property("enabledUnheld").toBool());
    });
  }
}

frmQKMDI::~frmQKMDI() = default;

mj::PrintEngine& frmQKMDI::printEngine() {
  // printer_ is declared before printEngine_, so the engine is destroyed before the device it
  // points to.
  if (!printEngine_) {
    // Without a system printer, pages go to a PDF file in the user folder.
    printer_ = std::make_unique<mj::QtPrintDevice>(state_.folders.user + "/marjolet.pdf");
    printer_->SetPreview(true, &ui_);
    printEngine_ = std::make_unique<mj::PrintEngine>(state_.settings, ui_, clock_, printer_.get());
  }
  return *printEngine_;
}

void frmQKMDI::initPrinting() {
  // The font is set up before availability is checked. When no printer is available, the two items
  // are disabled and their buttons follow them.
  printEngine().InitPrinterFont();
  if (printEngine().PrinterAvailable()) return;
  for (const char* name : {"mnuFilePrint", "mnuFilePrintSetup"})
    menus_.byName.value(QLatin1String(name))->setEnabled(false);
}

// One page setup window.
void frmQKMDI::openPrintSetup() {
  // Only one window is allowed; the open one is brought forward.
  if (QMdiSubWindow* open = SubWindowOf<mj::frmPrintSetup>(mdiArea_)) {
    mdiArea_->setActiveSubWindow(open);
    return;
  }
  openChild(new mj::frmPrintSetup(ctx_, printEngine()));
}

void frmQKMDI::openOptions() {
  // Each call opens a new options window. Saving its settings runs applyStartupSettings again,
  // which reapplies the toolbar style, the splash and the menu visibility.
  auto* options = new mj::frmOptions(ctx_);
  connect(options, &mj::frmOptions::settingsSaved, this, &frmQKMDI::applyStartupSettings);
  connect(options, &mj::frmOptions::colorsRequested, this,
          [this] { openChild(new mj::frmColors(ctx_)); });
  openChild(options);
}

void frmQKMDI::showDataStats() {
  for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
    // An open counters window gets fresh counts and is brought forward instead of a second one
    // opening.
    if (auto* stats = qobject_cast<mj::frmDataStats*>(window->widget())) {
      stats->ShowCounts();
      mdiArea_->setActiveSubWindow(window);
      return;
    }
  }
  openChild(new mj::frmDataStats(ctx_));
}

// One editor per droplist.
void frmQKMDI::showDroplistEditor(mj::DroplistKind kind) {
  for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
    const auto* editor = qobject_cast<mj::frmEditDroplist*>(window->widget());
    // An editor for another droplist kind does not count; only a matching kind is brought forward.
    if (editor != nullptr && editor->kind() == kind) {
      mdiArea_->setActiveSubWindow(window);
      return;
    }
  }
  openChild(mj::NewDroplistEditor(ctx_, kind));
}

void frmQKMDI::ShowDroplistCounts() {
  // Refreshes every open counters window, which rereads its counts itself.
  ShowRecipeCount(state_.cookbook.NumRecipe);
}

void frmQKMDI::ShowRecipeCount(int /*count*/) {
  for (QMdiSubWindow* window : mdiArea_->subWindowList())
    if (auto* stats = qobject_cast<mj::frmDataStats*>(window->widget())) stats->ShowCounts();
}

void frmQKMDI::ShowCookbookBrowser(const std::string& role) {
  // Each call opens a new browser for the given role.
  openChild(new mj::frmCookbookBrowser(ctx_, QString::fromStdString(role)));
}

// The window steps of start-up that follow the settings.
void frmQKMDI::applyStartupSettings() {
  // The stored style is normalized first, and applyToolbarStyle checks the matching View item.
  applyToolbarStyle(mj::NormalizeToolbarStyle(state_.settings.Get("Toolbar")));
  applySplash();
  menus_.byName.value(QStringLiteral("mnuViewShopCost"))
      ->setVisible(state_.settings.IsYes("EnableCost"));
  menus_.byName.value(QStringLiteral("mnuFileAnnotateCook"))
      ->setVisible(state_.settings.IsYes("CBAnnotation"));
}

// Maximised, unless the remembered place is wanted and known.
void frmQKMDI::showInPlace() {
  std::optional<mj::Rect> stored;
  // The stored place is asked for only when RememberWinPos is yes, and the current screen area is
  // passed along with the request.
  if (state_.settings.IsYes("RememberWinPos"))
    stored = state_.windows.Restore(kWindowName, ToRect(ScreenArea(this)));
  // A stored width or height of zero or less counts as unknown, and the window is shown maximized.
  if (stored && stored->width > 0 && stored->height > 0) {
    setGeometry(ToQRect(*stored));
    show();
  } else {
    // Where no window manager maximises, the window still fills the screen.
    setGeometry(ScreenArea(this));
    showMaximized();
  }
}

void frmQKMDI::recordPlace() {
  // Records the geometry together with the screen area, as left, top, width and height.
  state_.windows.Record(kWindowName, ToRect(geometry()), ToRect(ScreenArea(this)),
                        mj::RecordMode::kLeftTopWidthHeight);
}

void frmQKMDI::applyToolbarStyle(const std::string& style) {
  // A style of "none", or any unknown style, hides both toolbars; the View items are then checked
  // only where the name matches.
  tbrActivity_->setVisible(style == "activity");
  tbrClassic_->setVisible(style == "classic");
  for (const auto& [itemName, itemStyle] : kToolbarStyles)
    menus_.byName.value(QLatin1String(itemName))->setChecked(style == itemStyle);
}

void frmQKMDI::applySplash() {
  const bool on = state_.settings.IsYes("TBSplash");
  menus_.byName.value(QStringLiteral("mnuViewTBSplash"))->setChecked(on);
  // The picture path comes from the program folder, and both toolbars get the same picture and
  // on/off state.
  const QString picture = mj::FromPath(state_.folders.InProgram("iebar.bmp"));
  for (QToolBar* bar : {tbrActivity_, tbrClassic_}) mj::SetToolbarSplash(bar, on, picture);
}

void frmQKMDI::showDate() {
  pnlDate_->setText(mj::FromCore(mj::StatusBarDate(clock_.Now())));
}

void frmQKMDI::updateEditMenu() {
  // Runs as the Edit menu is about to open, so the items match the control that has focus at that
  // moment.
  showEditCommands(mj::EditCommandsFor(activeControl()));
}

void frmQKMDI::showEditCommands(const mj::EditCommands& commands) {
  menus_.byName.value(QStringLiteral("mnuEditCut"))->setEnabled(commands.cut);
  menus_.byName.value(QStringLiteral("mnuEditCopy"))->setEnabled(commands.copy);
  menus_.byName.value(QStringLiteral("mnuEditPaste"))->setEnabled(commands.paste);
}

QWidget* frmQKMDI::activeControl() const {
  // The current child stays current while a menu of the main window is open.
  const QMdiSubWindow* window = mdiArea_->currentSubWindow();
  // Returns null when no child window is current or it has no widget; otherwise the focused
  // control inside that child.
  if (window == nullptr || window->widget() == nullptr) return nullptr;
  return window->widget()->focusWidget();
}

void frmQKMDI::about() {
  auto* box = new frmAbout(state_.folders, this);
  // The box deletes itself when closed, so each About command makes a fresh one.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}
