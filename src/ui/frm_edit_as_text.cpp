/*
 * Offers, for recipe lines selected in a recipe list window, to open them as text in the
 * Meal-Master or MJT generic layout, or to start a blank editor. RunTextEditorCommand decides: it
 * collects the selected lines of the active window through SelectedRecipeLines, starts the text
 * editor alone when there are none, and otherwise passes them through SelectedToTemp to a new
 * choice window placed by the caller's openChild. The window keeps the entries built from those
 * lines and closes itself only when a choice succeeds.
 */
#include "ui/frm_edit_as_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "app/context.h"
#include "find/selection.h"
#include "transfer/edit_as_text.h"
#include "ui/child_window.h"
#include "ui/frm_categories.h"
#include "ui/frm_cb_srch.h"
#include "ui/frm_edit_dish_select.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/recipe_list_panel.h"
#include "ui/wrapping_label.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmEditAsText";
constexpr int kPromptWidthChars = 50;

// Only these three window types count; any other window gives no lines, even if it holds a
// RecipeLineList.
bool IsRecipeListWindow(const QWidget* window) {
  return qobject_cast<const frmEditDishSelect*>(window) != nullptr ||
         qobject_cast<const frmCategories*>(window) != nullptr ||
         qobject_cast<const frmCBSrch*>(window) != nullptr;
}

}  // namespace

frmEditAsText::frmEditAsText(Context& ctx, const std::vector<std::string>& lines, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, kWindowName),
      ctx_(ctx),
      entries_(EntriesOfSelectedLines(ctx.state, lines)) {
  setWindowTitle("Edit as Text");

  // The prompt's wording depends on how many lines were selected.
  auto* lblPrompt = new WrappingLabel(FromCore(EditAsTextPrompt(static_cast<int>(lines.size()))),
                                      kPromptWidthChars, this);
  lblPrompt->setObjectName("lblPrompt");
  QPushButton* cmdMealMaster = AddButton(this, "cmdMealMaster", "&Meal-Master");
  QPushButton* cmdGeneric = AddButton(this, "cmdGeneric", "MJT &Generic");
  QPushButton* cmdBlank = AddButton(this, "cmdBlank", "&Blank");
  QPushButton* cmdCancel = AddButton(this, "cmdCancel", "&Cancel");

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {cmdMealMaster, cmdGeneric, cmdBlank, cmdCancel})
    buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblPrompt);
  layout->addLayout(buttons);

  connect(cmdMealMaster, &QPushButton::clicked, this, [this] { convert(TextFormat::kMealMaster); });
  connect(cmdGeneric, &QPushButton::clicked, this, [this] { convert(TextFormat::kGeneric); });
  connect(cmdBlank, &QPushButton::clicked, this, &frmEditAsText::openBlank);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
}

// After a failure the window stays, so another choice can be made.
void frmEditAsText::convert(TextFormat format) {
  if (EditAsText(ctx_, entries_, format)) CloseChildWindow(this);
}

void frmEditAsText::openBlank() {
  if (OpenBlankEditor(ctx_)) CloseChildWindow(this);
}

std::vector<std::string> SelectedRecipeLines(const QWidget* window) {
  if (!IsRecipeListWindow(window)) return {};
  // findChildren searches at any depth below the window.
  QList<RecipeLineList*> lists = window->findChildren<RecipeLineList*>();
  const QWidget* focused = window->focusWidget();
  // Moves the list holding focus to the front and keeps the rest in order: lists A, B with focus
  // in B become B, A. The first list with a selection in that order gives the lines.
  std::stable_partition(lists.begin(), lists.end(),
                        [focused](const RecipeLineList* list) { return list->list() == focused; });
  for (const RecipeLineList* list : lists) {
    std::vector<std::string> lines = list->selectedLines();
    if (!lines.empty()) return lines;
  }
  return {};
}

void RunTextEditorCommand(Context& ctx, const QWidget* activeWindow,
                          const std::function<void(QWidget*)>& openChild) {
  // With no active window there are no lines, and the editor starts alone.
  const std::vector<std::string> lines =
      activeWindow != nullptr ? SelectedRecipeLines(activeWindow) : std::vector<std::string>{};
  if (lines.empty()) {
    RunTextEditor(ctx);
    return;
  }
  // Beyond the list's 1000 lines the first 1000 go, after a warning.
  openChild(new frmEditAsText(ctx, SelectedToTemp("", lines, ctx.ui).lines));
}

}  // namespace mj
