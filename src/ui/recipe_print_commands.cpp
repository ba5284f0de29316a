/*
 * Routes recipe printing from windows to the main window's print engine. Each path builds
 * RecipePrintEntry values and hands them to PrintRecipeList. PrintRecipeList either prints
 * straight to a file in the standard layout or opens a single format window holding a job to run
 * on OK. Windows that hold only a Context reach the main window by casting the context's shell;
 * when that shell is not the main window, they print nothing.
 */
#include "ui/recipe_print_flow.h"

#include <QStatusBar>

#include "app/app_state.h"
#include "app/context.h"
#include "print/print_engine.h"
#include "print/print_queue.h"
#include "ui/child_window.h"
#include "ui/frm_print_cookbook.h"
#include "ui/frm_print_format.h"
#include "ui/frm_qkmdi.h"
#include "ui/qt_text.h"
#include "ui/recipe_print_flow.h"
#include "ui/show_one.h"

namespace mj {
namespace {

// The main window is the shell every window's context reports to.
frmQKMDI* MainWindowOf(Context& ctx) {
  return dynamic_cast<frmQKMDI*>(&ctx.shell);
}

}  // namespace

void PrintRecipeList(frmQKMDI& main, const std::vector<RecipePrintEntry>& entries,
                     const std::string& title) {
  Context& ctx = main.context();
  PrintEngine& engine = main.printEngine();
  // The job copies the entries and the title but captures the context and the engine by reference,
  // so both must outlive the format window that runs it.
  const RecipePrintJob job = [&ctx, &engine, entries, title](const RecipePrintOptions& options,
                                                             const PrintStatus& status) {
    return PrintMultiRecipes(ctx.state, engine, options, title, entries, ctx.ui, status);
  };
  if (engine.PrintToFile()) {
    QStatusBar* bar = main.statusBar();
    PrintStandardToFile(ctx, engine, job,
                        [bar](const std::string& text) { bar->showMessage(FromCore(text)); });
    // Clearing the status bar after printing removes the last progress message.
    bar->clearMessage();
    return;
  }
  // One format window: the recipes chosen last are the ones printed.
  for (frmPrintFormat* open : main.findChildren<frmPrintFormat*>()) CloseChildWindow(open);
  main.openChild(new frmPrintFormat(ctx, engine, job, PrinterChoice::kOnOK));
}

bool RecipePrinterAvailable(Context& ctx) {
  frmQKMDI* main = MainWindowOf(ctx);
  return main != nullptr && main->printEngine().PrinterAvailable();
}

void PrintRecipeLines(Context& ctx, const std::vector<std::string>& lines) {
  frmQKMDI* main = MainWindowOf(ctx);
  if (main == nullptr) return;
  const std::string& cookbook = ctx.state.cookbook.paths.qkf;
  std::vector<RecipePrintEntry> entries;
  for (const std::string& line : lines)
    if (auto entry = PrintEntryOfLine(cookbook, cookbook, line)) entries.push_back(*entry);
  PrintRecipeList(*main, entries);
}

void OpenPrintCookbook(frmQKMDI& main) {
  if (RaiseOpen<frmPrintCookbook>(main)) return;
  main.openChild(new frmPrintCookbook(main.context(), main.printEngine()));
}

}  // namespace mj
