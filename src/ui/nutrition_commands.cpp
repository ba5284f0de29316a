// Nutrition > "&Analysis..." (the recipes chosen in the recipe list or the
// full view), "&Link Ingredient..." (the ingredient chosen in the
// ingredient droplist window) and "&Database..." (the Nutrition button).
// The first two are open only while their window is the one in front.
#include "ui/nutrition_commands.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "app/app_state.h"
#include "app/context.h"
#include "find/recipe_line.h"
#include "find/selection.h"
#include "nutrition/nutrition_analysis_run.h"
#include "print/print_queue.h"
#include "ui/frm_edit_dish_select.h"
#include "ui/frm_edit_droplist.h"
#include "ui/frm_full_view_dish.h"
#include "ui/frm_nutrition.h"
#include "ui/frm_nutrition_analysis.h"
#include "ui/frm_qkmdi.h"
#include "ui/recipe_list_panel.h"
#include "ui/show_one.h"

namespace mj {
namespace {

// The database window opened for browsing, not for one ingredient's link.
const QString kDatabaseWindowTitle = QStringLiteral("Edit Nutrition Database");

// The window in front in the main window; null when none is open.
QWidget* FrontWindow(const frmQKMDI& main) {
  const auto* area = main.findChild<QMdiArea*>();
  const QMdiSubWindow* frame = area != nullptr ? area->currentSubWindow() : nullptr;
  return frame != nullptr ? frame->widget() : nullptr;
}

frmEditDroplist* IngredientDroplist(QWidget* window) {
  auto* editor = qobject_cast<frmEditDroplist*>(window);
  return editor != nullptr && editor->kind() == DroplistKind::kIngredients ? editor : nullptr;
}

bool ShowsRecipes(QWidget* window) {
  return qobject_cast<frmEditDishSelect*>(window) != nullptr ||
         qobject_cast<frmFullViewDish*>(window) != nullptr;
}

// The recipe-list lines of the recipes a window has chosen: the selected
// lines of the recipe list, or the recipe on show in the full view.
std::vector<std::string> ChosenLines(const AppState& state, QWidget* window) {
  if (auto* list = qobject_cast<frmEditDishSelect*>(window))
    return list->findChild<PagedRecipeList*>()->selectedLines();
  if (auto* view = qobject_cast<frmFullViewDish*>(window)) {
    const int J = view->recipe();
    if (J >= 1 && static_cast<std::size_t>(J) <= state.cookbook.tables.RT.size())
      return {RecipeLine(state.cookbook.tables.RT[static_cast<std::size_t>(J - 1)], J)};
  }
  return {};
}

void AnalyseChosenRecipes(frmQKMDI& main) {
  Context& ctx = main.context();
  const Selection selection =
      SelectedToTemp("analyse", ChosenLines(ctx.state, FrontWindow(main)), ctx.ui);
  if (!selection.Go()) return;
  const std::string& cookbook = ctx.state.cookbook.paths.qkf;
  std::vector<RecipePrintEntry> entries;
  for (const std::string& line : selection.lines)
    if (auto entry = PrintEntryOfLine(cookbook, cookbook, line)) entries.push_back(*entry);
  OpenNutritionAnalysis(ctx, nullptr, [&ctx, entries](AnalysisMode mode) {
    return AnalyseSelectionNutrition(ctx.state, entries, mode, ctx.ui);
  });
}

void LinkChosenIngredient(frmQKMDI& main) {
  if (frmEditDroplist* droplist = IngredientDroplist(FrontWindow(main)))
    droplist->linkChosenIngredient();
}

// One database window for browsing; link windows come and go beside it.
void OpenDatabase(frmQKMDI& main) {
  if (RaiseOpen<frmNutrition>(main, [](const frmNutrition& open) {
        return open.windowTitle() == kDatabaseWindowTitle;
      }))
    return;
  auto* window = new frmNutrition(main.context(), &main.printEngine());
  if (!window->loaded()) {
    delete window;
    return;
  }
  main.openChild(window);
}

}  // namespace

void WireNutritionCommands(frmQKMDI& main) {
  main.setCommand("mnuNutritionAnalysis", [&main] { AnalyseChosenRecipes(main); });
  main.setCommand("mnuNutritionLink", [&main] { LinkChosenIngredient(main); });
  main.setCommand("mnuNutritionDatabase", [&main] { OpenDatabase(main); });
  QAction* analysis = main.findChild<QAction*>("mnuNutritionAnalysis");
  QAction* link = main.findChild<QAction*>("mnuNutritionLink");
  const auto followFrontWindow = [&main, analysis, link] {
    QWidget* front = FrontWindow(main);
    analysis->setEnabled(ShowsRecipes(front));
    link->setEnabled(IngredientDroplist(front) != nullptr);
  };
  followFrontWindow();
  QObject::connect(main.findChild<QMenu*>("mnuNutrition"), &QMenu::aboutToShow, &main,
                   followFrontWindow);
}

}  // namespace mj
