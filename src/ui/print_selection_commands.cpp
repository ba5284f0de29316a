// File > Print... and the Print button open the print selection; its
// choices open the windows that print recipes, cookbooks and the aisle list.
#include <QMdiSubWindow>

#include "ui/frm_print_choice.h"
#include "ui/frm_print_select.h"
#include "ui/frm_qkmdi.h"
#include "ui/print_commands.h"
#include "ui/recipe_print_flow.h"
#include "ui/show_one.h"

namespace mj {
namespace {

// One recipe selection. Coming back to it after another cookbook was opened
// shows that cookbook's recipes.
void OpenPrintSelect(frmQKMDI& main) {
  if (RaiseOpen<frmPrintSelect>(main)) return;
  auto* select = new frmPrintSelect(main.context(), main.printEngine());
  QObject::connect(select, &frmPrintSelect::childWindowRequested, &main,
                   [&main](QWidget* window) { main.openChild(window); });
  QObject::connect(
      select, &frmPrintSelect::printRequested, &main,
      [&main](const std::vector<RecipePrintEntry>& entries) { PrintRecipeList(main, entries); });
  QMdiSubWindow* frame = main.openChild(select);
  QObject::connect(frame, &QMdiSubWindow::aboutToActivate, select,
                   &frmPrintSelect::followOpenCookbook);
}

// One print selection; coming back to it names the lists current then.
void OpenPrintChoice(frmQKMDI& main) {
  if (RaiseOpen<frmPrintChoice>(main)) return;
  auto* choice = new frmPrintChoice(main.context(), main.printEngine());
  QObject::connect(choice, &frmPrintChoice::recipesRequested, &main,
                   [&main] { OpenPrintSelect(main); });
  QObject::connect(choice, &frmPrintChoice::cookbookRequested, &main,
                   [&main] { OpenPrintCookbook(main); });
  // The by-aisle list opens as its own command opens it.
  QObject::connect(choice, &frmPrintChoice::listByAisleRequested, &main,
                   [&main] { main.runTool("ID_ListByAisle"); });
  QObject::connect(choice, &frmPrintChoice::printSetupRequested, &main,
                   [&main] { main.openPrintSetup(); });
  QMdiSubWindow* frame = main.openChild(choice);
  QObject::connect(frame, &QMdiSubWindow::aboutToActivate, choice, &frmPrintChoice::refresh);
}

}  // namespace

// Without a printer the main window disables the command again at start-up.
void WirePrintSelectionCommands(frmQKMDI& main) {
  main.setCommand("mnuFilePrint", [&main] { OpenPrintChoice(main); });
}

}  // namespace mj
