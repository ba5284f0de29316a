/*
 * Runs the window that assigns recipes to categories. It has a category list with that category's
 * recipes, a source list in a chosen range, and assign and unassign actions that change the
 * cookbook in memory. Each change sets changed_ and regathers the lists that depend on
 * assignments. save writes through Putcdx and clears changed_; closing with unsaved changes either
 * saves or reloads the categories from the files. The search, keywords and QuickView windows are
 * created once, held in QPointers and passed to the main window through childWindowRequested; the
 * search follows the source range and can assign its results here.
 */
#include "ui/frm_categories.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "find/auto_assign.h"
#include "find/categories.h"
#include "find/category_assign.h"
#include "find/category_order.h"
#include "find/keyword_search_results.h"
#include "find/selection.h"
#include "platform/ui.h"
#include "ui/child_window.h"
#include "ui/frm_auto_keys.h"
#include "ui/frm_keyword_search.h"
#include "ui/frm_view_recipe.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/recipe_list_panel.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmCategories";
constexpr int kCategoryColumns = 30;

const char kViewModeTip[] = "Toggle view mode (click a recipe to open recipe quickview).";
const char kAssignModeTip[] = "Toggle assign mode (click a recipe to assign or unassign it).";

}  // namespace

frmCategories::frmCategories(Context& ctx, QWidget* parent)
    : QWidget(parent), OpenWindowMark(this, ctx.state, kWindowName), ctx_(ctx) {
  setWindowTitle("Assign Recipes To Categories");

  auto* lblCategories = new QLabel("Categories:", this);
  lblCategories->setObjectName("lblCategories");
  lstCategories_ = new QListWidget(this);
  lstCategories_->setObjectName("lstCategories");
  // Caps the category list at about 30 average characters, so the two recipe lists take the extra
  // width.
  lstCategories_->setMaximumWidth(lstCategories_->fontMetrics().averageCharWidth() *
                                  kCategoryColumns);
  catRecipes_ = new PagedRecipeList(
      ctx_.state, ctx_.ui,
      {"lstCatRecipes", "lblCatCount", "lblCatPage", "cmdCatPageBack", "cmdCatPageForward"}, this);
  cmdAssign_ = AddButton(this, "cmdAssign", "<");
  cmdAssign_->setToolTip("Assign the selected recipes to the category");
  ranges_ = new RecipeRangeChooser(this);
  recipes_ = new PagedRecipeList(
      ctx_.state, ctx_.ui, {"lstRecipes", "lblCount", "lblPage", "cmdPageBack", "cmdPageForward"},
      this);

  auto* cmdUnassign = AddButton(this, "cmdUnassign", "&Unassign from Category");
  auto* cmdUnassignAll = AddButton(this, "cmdUnassignAll", "&Unassign All...");
  cmdMode_ = AddButton(this, "cmdMode", "");
  cmdMode_->setCheckable(true);
  auto* cmdSearch = AddButton(this, "cmdSearch", "&Search...");
  chkName_ = new QCheckBox("recipe name", this);
  chkName_->setObjectName("chkName");
  // If both boxes are unticked, "&Go" leaves the source range alone but still calls AutoAssign.
  chkName_->setChecked(true);
  chkIngred_ = new QCheckBox("ingredients", this);
  chkIngred_->setObjectName("chkIngred");
  auto* cmdGo = AddButton(this, "cmdGo", "&Go");
  cmdGo->setToolTip("Let MJT auto-assign any unassigned recipes to categories.");
  // The keywords "&Go" uses are edited in their own window.
  auto* cmdKeywords = AddButton(this, "cmdKeywords", "&Keywords...");
  lblStatus_ = new QLabel(this);
  lblStatus_->setObjectName("lblStatus");
  auto* cmdSave = AddButton(this, "cmdSave", "&Save");
  cmdCancel_ = AddButton(this, "cmdCancel", "&Cancel");

  auto* lists = new QGridLayout;
  lists->addWidget(lblCategories, 0, 0, Qt::AlignBottom);
  lists->addWidget(lstCategories_, 1, 0);
  lists->addWidget(catRecipes_, 1, 1);
  lists->addWidget(cmdAssign_, 1, 2, Qt::AlignVCenter);
  lists->addWidget(ranges_, 0, 3);
  lists->addWidget(recipes_, 1, 3);
  lists->setColumnStretch(1, 1);
  lists->setColumnStretch(3, 1);
  lists->setRowStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdUnassign);
  buttons->addWidget(cmdUnassignAll);
  buttons->addWidget(cmdMode_);
  buttons->addWidget(cmdSearch);
  for (QWidget* autoAssign :
       std::initializer_list<QWidget*>{cmdGo, chkName_, chkIngred_, cmdKeywords})
    buttons->addWidget(autoAssign);
  buttons->addStretch();
  buttons->addWidget(lblStatus_);
  buttons->addWidget(cmdSave);
  buttons->addWidget(cmdCancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);

  connect(lstCategories_, &QListWidget::currentRowChanged, this, &frmCategories::showCategory);
  connect(ranges_, &RecipeRangeChooser::rangeChosen, this, &frmCategories::showChosenRange);
  connect(cmdAssign_, &QPushButton::clicked, this, [this] { assign(recipes_->selectedLines()); });
  connect(cmdUnassign, &QPushButton::clicked, this,
          [this] { unassign(catRecipes_->selectedLines()); });
  connect(cmdUnassignAll, &QPushButton::clicked, this, &frmCategories::unassignAll);
  connect(cmdMode_, &QPushButton::toggled, this, &frmCategories::setAssignMode);
  connect(cmdSearch, &QPushButton::clicked, this, &frmCategories::openSearch);
  connect(cmdGo, &QPushButton::clicked, this, &frmCategories::autoAssign);
  connect(cmdKeywords, &QPushButton::clicked, this, &frmCategories::openKeywords);
  connect(cmdSave, &QPushButton::clicked, this, &frmCategories::save);
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  // In assign mode a click assigns a recipe of the source list, or takes
  // one of the category's recipes out of it; in view mode it shows the
  // recipe in the QuickView.
  connect(recipes_, &PagedRecipeList::lineClicked, this, [this](const std::string& line) {
    if (assignMode_)
      assign({line});
    else
      quickView(recipes_);
  });
  connect(catRecipes_, &PagedRecipeList::lineClicked, this, [this](const std::string& line) {
    if (assignMode_)
      unassign({line});
    else
      quickView(catRecipes_);
  });

  // Every window opens in view mode.
  setAssignMode(false);
  loadCookbook();
}

frmCategories::~frmCategories() {
  // The search works in this window's range and applies its results here.
  if (search_) CloseChildWindow(search_);
}

void frmCategories::cookbookOpened() {
  // The QuickView steps through a list of the cookbook that was open.
  if (quickView_) CloseChildWindow(quickView_);
  changed_ = false;
  loadCookbook();
  if (search_) search_->cookbookOpened();
}

void frmCategories::closeEvent(QCloseEvent* event) {
  if (changed_) {
    if (ctx_.ui.AskYesNo("Save changes?") == Answer::kYes) save();
    // What was not saved is dropped: memory holds the files' assignments again.
    lblStatus_->setText("Checking...");
    // Repainting at once makes the status visible, because the reload runs before control returns
    // to the event loop.
    lblStatus_->repaint();
    ReloadCategories(ctx_.state.cookbook, ctx_.state.folders, ctx_.ui);
    lblStatus_->clear();
    changed_ = false;
  }
  // Closing is never refused, whether or not the save succeeded.
  event->accept();
}

void frmCategories::loadCookbook() {
  const std::vector<std::string>& names = ctx_.state.cookbook.categoryNames;
  {
    // While the list is rebuilt, its signals are blocked, so clearing and refilling it does not
    // run showCategory for each change of row.
    const QSignalBlocker quiet(lstCategories_);
    lstCategories_->clear();
    // Shown by name; each item knows the number the files give its category.
    for (const int k : CategoryDisplayOrder(names)) {
      auto* item =
          new QListWidgetItem(FromCore(names[static_cast<std::size_t>(k - 1)]), lstCategories_);
      item->setData(Qt::UserRole, k);
    }
  }
  // With no categories, assigning is disabled and the category's list is emptied.
  cmdAssign_->setEnabled(!names.empty());
  ranges_->setCategories(names);
  // A newly loaded cookbook always starts the source list on all recipes.
  ranges_->select(ListRange::kAll, "");
  showChosenRange();
  if (names.empty()) {
    catRecipes_->clear();
    return;
  }
  // The cookbook's first category, wherever its name sorts.
  for (int row = 0; row < lstCategories_->count(); ++row)
    if (lstCategories_->item(row)->data(Qt::UserRole).toInt() == 1)
      lstCategories_->setCurrentRow(row);
  // Called directly in case setCurrentRow emitted no change, for example when the row was already
  // current or no row holds number 1.
  showCategory();
}

void frmCategories::showChosenRange() {
  recipes_->show(ranges_->range(), ranges_->category());
  // Each change of the source range reaches the open search.
  if (search_) search_->showRange(recipes_->view());
}

void frmCategories::showCategory() {
  const int k = category();
  if (k == 0) {
    catRecipes_->clear();
    return;
  }
  catRecipes_->show(ListRange::kCategory,
                    ctx_.state.cookbook.categoryNames[static_cast<std::size_t>(k - 1)]);
}

int frmCategories::category() const {
  const QListWidgetItem* item = lstCategories_->currentItem();
  const int k = item != nullptr ? item->data(Qt::UserRole).toInt() : 0;
  // A stored number outside 1..size, such as 5 with four names, counts as no choice, so callers
  // never index categoryNames with it.
  return k >= 1 && k <= static_cast<int>(ctx_.state.cookbook.categoryNames.size()) ? k : 0;
}

void frmCategories::assign(const std::vector<std::string>& lines) {
  const int k = category();
  if (k == 0) return;
  // The lists are refreshed and changed_ is set only when AddList2Cat reports at least one recipe
  // assigned.
  if (AddList2Cat(ctx_.state.cookbook, k, lines, ctx_.ui).assigned > 0) assignmentsChanged();
}

void frmCategories::unassign(const std::vector<std::string>& lines) {
  const int k = category();
  if (k == 0) return;
  // When the selection returned by SelectedToTemp says not to go on, nothing is unassigned.
  const Selection selection = SelectedToTemp("", lines, ctx_.ui);
  if (!selection.Go()) return;
  if (UnassignFromCategory(ctx_.state.cookbook, k, selection.lines, ctx_.ui) > 0)
    assignmentsChanged();
}

void frmCategories::unassignAll() {
  if (!UnassignAll(ctx_.state.cookbook, ctx_.ui)) return;
  changed_ = true;
  // Every recipe is unassigned now: the source shows them so.
  ranges_->select(ListRange::kUnassigned, "");
  showChosenRange();
  catRecipes_->refresh();
}

void frmCategories::assignmentsChanged() {
  changed_ = true;
  catRecipes_->refresh();
  const ListRange range = recipes_->view().Range();
  // The source list is gathered again only in the ranges whose contents depend on assignments;
  // other ranges stay as shown.
  if (range == ListRange::kUnassigned || range == ListRange::kCategory) recipes_->refresh();
}

void frmCategories::save() {
  // On failure changed_ stays set, so closing still asks whether to save.
  if (Putcdx(ctx_.state.cookbook, ctx_.ui)) markSaved();
}

void frmCategories::markSaved() {
  changed_ = false;
  // After a save there is nothing left to cancel, so the button reads "&Close".
  cmdCancel_->setText("&Close");
}

// The search saves unsaved assignments first, and its results may be
// applied to the category shown here.
void frmCategories::openSearch() {
  if (!search_) {
    SearchCaller caller;
    // The search reads and clears the unsaved state through these callbacks instead of holding
    // this window.
    caller.unsavedAssignments = [this] { return changed_; };
    caller.assignmentsSaved = [this] { markSaved(); };
    // The apply callback first checks through the QPointer that this window still exists, then
    // converts the lines with SrchSel2CatList and assigns them to the category chosen at that
    // moment.
    caller.apply = [self = QPointer<frmCategories>(this)](const std::vector<std::string>& lines) {
      if (self) self->assign(SrchSel2CatList(lines, self->ctx_.state.cookbook.paths.qkf));
    };
    search_ = new frmKeyWordSearch(ctx_, std::move(caller));
    connect(search_, &frmKeyWordSearch::childWindowRequested, this,
            &frmCategories::childWindowRequested);
    // The search looks in the recipes offered for assignment, not in the
    // category they would go to.
    search_->showRange(recipes_->view());
    emit childWindowRequested(search_);
  }
  search_->setFocus();
}

void frmCategories::autoAssign() {
  const AutoAssignRequest request{chkName_->isChecked(), chkIngred_->isChecked()};
  if (request.names || request.ingredients) {
    // The unassigned recipes are the ones "&Go" sorts, so the source list shows them first.
    ranges_->select(ListRange::kUnassigned, "");
    showChosenRange();
  }
  const AutoAssignResult result = AutoAssign(ctx_.state, request, ctx_.ui);
  // When nothing was assigned or excluded, the assignments are unchanged and the lists stay as
  // they are.
  if (result.assigned == 0 && result.excluded == 0) return;
  changed_ = true;
  // The status is repainted at once so it shows while the lists are gathered again.
  lblStatus_->setText("Searching...");
  lblStatus_->repaint();
  showChosenRange();
  catRecipes_->refresh();
  lblStatus_->clear();
}

void frmCategories::openKeywords() {
  // Only one keyword window is kept; a later click just focuses it.
  if (!keywords_) {
    keywords_ = new frmAutoKeys(ctx_);
    emit childWindowRequested(keywords_);
  }
  keywords_->setFocus();
}

void frmCategories::quickView(const PagedRecipeList* list) {
  if (!quickView_) {
    quickView_ = new frmViewRecipe(ctx_);
    emit childWindowRequested(quickView_);
  }
  // The QuickView gets the list and the position of its current row in it.
  quickView_->showList(PositionIn(list->list(), list->list()->currentRow()));
}

void frmCategories::setAssignMode(bool on) {
  assignMode_ = on;
  cmdMode_->setText(on ? "Assign mode" : "View mode");
  cmdMode_->setToolTip(on ? kAssignModeTip : kViewModeTip);
}

}  // namespace mj
