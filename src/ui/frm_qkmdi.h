#pragma once
// The main window: menus, the two toolbars, the status bar and the area the
// child windows open in. It runs start-up and shut-down and is the Shell the
// core reports to.
#include <QHash>
#include <QMainWindow>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/context.h"
#include "platform/launcher.h"
#include "platform/shell.h"
#include "recipe/droplists.h"
#include "ui/main_menu.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QTimer;
class QToolBar;
class frmSplash;

namespace mj {
struct EditCommands;
class PrintEngine;
class QtPrintDevice;
}  // namespace mj

class frmQKMDI : public QMainWindow, public mj::Shell {
  Q_OBJECT

 public:
  frmQKMDI(mj::AppState& state, mj::Ui& ui, const mj::Clock& clock, QWidget* parent = nullptr);
  ~frmQKMDI() override;

  // Start-up: the user folder, the settings, the window's place, the toolbar,
  // the start-up cookbook and the status bar; then shows the window and
  // closes the splash (which may be null). False when the user folder
  // cannot be made.
  bool startUp(frmSplash* splash);

  // Opens a window inside the main window.
  QMdiSubWindow* openChild(QWidget* child);
  // Gives a menu command (by its item's name) its handler and enables the
  // item and its toolbar buttons.
  void setCommand(const QString& itemName, std::function<void()> handler);
  // What a toolbar button runs, by its identifier.
  void runTool(const QString& id);
  // Disables menu items and their toolbar buttons while the window is open.
  void holdCommands(QWidget* window, std::initializer_list<const char*> itemNames);
  // A second launch of the program asked for this window.
  void bringToFront();

  mj::Context& context() { return ctx_; }
  // The print engine over the system printer, made at its first use.
  mj::PrintEngine& printEngine();
  // The page setup window, brought forward when it is open already.
  void openPrintSetup();

  void SplashStatus(const std::string& text) override;
  void ShowCookbookName(const std::string& text) override;
  void RecentListChanged() override;
  void ShowCookbookBrowser(const std::string& role) override;
  void ShowRecipeList() override;
  void CloseRecipeList() override;
  void CloseRecipeEditor() override;
  void CloseCookbookWindows() override;
  void CookbookOpened() override;
  void ShowRecipeCount(int count) override;
  void OpenRecipeLine(const std::string& line) override;
  void ShowDroplistCounts() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildStatusBar();
  void buildToolbars();
  void connectToolbar(QToolBar* bar);
  void wireBuiltCommands();
  void applyStartupSettings();
  void showInPlace();
  void recordPlace();
  void applyToolbarStyle(const std::string& style);
  void applySplash();
  void showDate();
  void updateEditMenu();
  void showEditCommands(const mj::EditCommands& commands);
  QWidget* activeControl() const;
  void about();
  void openOptions();
  // Applies the printer font; without a printer the print commands stay off.
  void initPrinting();
  void openCategories();
  void openExport();
  // The counters window, brought forward when it is open already.
  void showDataStats();
  void showDroplistEditor(mj::DroplistKind kind);

  mj::AppState& state_;
  mj::Ui& ui_;
  const mj::Clock& clock_;
  mj::ProcessLauncher launcher_;
  mj::Context ctx_;
  mj::MenuIndex menus_;
  QMdiArea* mdiArea_;
  QToolBar* tbrActivity_ = nullptr;
  QToolBar* tbrClassic_ = nullptr;
  QLabel* pnlCB_ = nullptr;
  QLabel* pnlDate_ = nullptr;
  QTimer* tmrClock_;
  QAction* recentSeparator_ = nullptr;
  QList<QAction*> recentEntries_;
  frmSplash* splash_ = nullptr;
  std::unique_ptr<mj::QtPrintDevice> printer_;
  std::unique_ptr<mj::PrintEngine> printEngine_;
  bool shutDown_ = false;
};
