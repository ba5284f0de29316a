/*
 * A recipe-selection window: a range chooser and Tag and Search buttons sit above a paged recipe
 * list, and a toolbar acts on the list's selection (new, open, copy, delete, print, categories,
 * text editor, move). It keeps one editor, one full view, one categories window, one copy window
 * and one search window. Each is created on first need, handed to the main window through
 * childWindowRequested and reused while it lives. Deletes and moves change recipe numbers, so they
 * first close the windows that hold a recipe by number, and they stop if the editor stays open.
 * After a save, tag change or delete the list is refreshed; a new recipe switches the list to the
 * whole cookbook.
 */
#include "ui/frm_edit_dish_select.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "base/text.h"
#include "find/recipe_line.h"
#include "find/selection.h"
#include "find/tags.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "transfer/export_commands.h"
#include "transfer/transfer_queue.h"
#include "ui/child_window.h"
#include "ui/frm_copy_dish.h"
#include "ui/frm_edit_as_text.h"
#include "ui/frm_edit_dish.h"
#include "ui/frm_full_view_dish.h"
#include "ui/frm_keyword_search.h"
#include "ui/frm_show_cats.h"
#include "ui/qt_text.h"
#include "ui/recipe_list_panel.h"
#include "ui/recipe_print_flow.h"

namespace mj {
namespace {

// The name under which OpenWindowMark marks this window as open in the application state.
constexpr const char* kWindowName = "frmEditDishSelect";

// A cookbook this size opens on its first category rather than on 1000 of
// its recipes.
constexpr int kLargeCookbook = 1000;

// `id` is both the action's object name and the key runTool dispatches on; `built` sets whether
// the action starts enabled.
struct ListTool {
  const char* id;
  const char* caption;
  const char* tip;
  bool built;
};

// The tools of the list's toolbar. Those whose windows are not there yet
// stay disabled.
constexpr ListTool kTools[] = {
    {"ID_New", "New", "Enter a new recipe", true},
    {"ID_Open", "Open", "Open the selected recipe", true},
    {"ID_Save", "Save As", "Save a copy of the selected recipe under a new name", true},
    {"ID_Delete", "Delete", "Delete the selected recipes", true},
    {"ID_Print", "Print", "Print the selected recipes", true},
    {"ID_Assign", "Categories", "Categories of the selected recipe", true},
    {"ID_Editor", "Editor", "Send the selected recipes to the text editor", true},
    {"ID_Move", "Move", "Move the selected recipes to another cookbook", true},
};

// The caption of a list opened on another cookbook: the stem, ten blanks
// and the folder in brackets.
QString CookbookCaption(const CookbookPaths& paths) {
  // For a qkf file with stem Soups, the caption is "Soups", then ten blanks, then the file's
  // folder in square brackets.
  return FromPath(FileStem(paths.qkf) + std::string(10, ' ') + "[" + DirOnly(paths.qkf) + "]");
}

}  // namespace

frmEditDishSelect::frmEditDishSelect(Context& ctx, QWidget* parent)
    : QWidget(parent), OpenWindowMark(this, ctx.state, kWindowName), ctx_(ctx) {
  setWindowTitle("Select Recipe to Edit");

  // The list opens on the cookbook's remembered category, filled by the direct showChosenRange
  // call at the end.
  ranges_ = new RecipeRangeChooser(this);
  cmdTag_ = new QPushButton("&Tag", this);
  cmdTag_->setObjectName("cmdTag");
  auto* cmdSearch = new QPushButton("&Search...", this);
  cmdSearch->setObjectName("cmdSearch");
  // The names become the object names of the list, count label, page label and page buttons inside
  // the panel.
  recipes_ = new PagedRecipeList(
      ctx_.state, ctx_.ui, {"lstRecipes", "lblCount", "lblPage", "cmdPageBack", "cmdPageForward"},
      this);
  lblStatus_ = new QLabel(this);
  lblStatus_->setObjectName("lblStatus");

  auto* choices = new QHBoxLayout;
  choices->addWidget(ranges_, 1);
  choices->addWidget(cmdTag_, 0, Qt::AlignBottom);
  choices->addWidget(cmdSearch, 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(buildToolbar());
  layout->addLayout(choices);
  layout->addWidget(recipes_, 1);
  layout->addWidget(lblStatus_);

  connect(ranges_, &RecipeRangeChooser::rangeChosen, this, &frmEditDishSelect::showChosenRange);
  connect(cmdTag_, &QPushButton::clicked, this, &frmEditDishSelect::tagSelected);
  connect(cmdSearch, &QPushButton::clicked, this, &frmEditDishSelect::openSearch);
  connect(recipes_, &PagedRecipeList::lineClicked, this, &frmEditDishSelect::showCategoriesOf);
  connect(recipes_->list(), &QListWidget::itemDoubleClicked, this,
          &frmEditDishSelect::openSelected);

  const CookbookState& book = ctx_.state.cookbook;
  ranges_->setCategories(book.categoryNames);
  ranges_->select(ListRange::kCategory, book.selectedCategory);
  showChosenRange();
}

frmEditDishSelect::~frmEditDishSelect() {
  // The search works in this list's range.
  if (search_) CloseChildWindow(search_);
}

void frmEditDishSelect::cookbookOpened() {
  // These windows stand for a recipe of the cookbook that was open.
  for (QWidget* window : {static_cast<QWidget*>(showCats_), static_cast<QWidget*>(fullView_),
                          static_cast<QWidget*>(copy_)})
    if (window) CloseChildWindow(window);
  const CookbookState& book = ctx_.state.cookbook;
  setWindowTitle(CookbookCaption(book.paths));
  if (search_) search_->cookbookOpened();
  ranges_->setCategories(book.categoryNames);
  // For example, 999 recipes opens on All, and 1000 recipes opens on the first category; a
  // cookbook with no categories always opens on All.
  if (book.NumRecipe < kLargeCookbook || book.categoryNames.empty())
    ranges_->select(ListRange::kAll, "");
  else
    ranges_->select(ListRange::kCategory, book.categoryNames.front());
  showChosenRange();
}

// Dispatches a toolbar action by its object name; an unknown id shows that id between slashes,
// then the error text.
void frmEditDishSelect::runTool(const QString& id) {
  if (id == QLatin1String("ID_New")) {
    newRecipe();
  } else if (id == QLatin1String("ID_Open")) {
    openSelected();
  } else if (id == QLatin1String("ID_Save")) {
    copySelected();
  } else if (id == QLatin1String("ID_Delete")) {
    deleteSelected();
  } else if (id == QLatin1String("ID_Print")) {
    printSelected();
  } else if (id == QLatin1String("ID_Assign")) {
    assignSelected();
  } else if (id == QLatin1String("ID_Move")) {
    moveSelected();
  } else if (id == QLatin1String("ID_Editor")) {
    // The text editor command gets a callback so that any window it opens is handed to the main
    // window, like this window's own.
    RunTextEditorCommand(ctx_, this,
                         [this](QWidget* window) { emit childWindowRequested(window); });
  } else {
    ctx_.ui.Message("/" + ToCore(id) + "/" + std::string(kBreak) +
                    "Problem evaluating button command.");
  }
}

QToolBar* frmEditDishSelect::buildToolbar() {
  auto* bar = new QToolBar(this);
  bar->setObjectName("tbrRecipes");
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (const ListTool& tool : kTools) {
    QAction* action = bar->addAction(tool.caption);
    action->setObjectName(tool.id);
    action->setToolTip(tool.tip);
    action->setEnabled(tool.built);
    // Each action captures its own id as a QString, so every lambda keeps its id after the loop
    // ends.
    connect(action, &QAction::triggered, this, [this, id = QString(tool.id)] { runTool(id); });
  }
  return bar;
}

void frmEditDishSelect::showChosenRange() {
  // The Tag button's caption follows the shown view; tagSelected later reads the action back from
  // that caption. The open search window is kept on the same range.
  recipes_->show(ranges_->range(), ranges_->category());
  cmdTag_->setText(FromCore(recipes_->view().TagCommandCaption()));
  if (search_) search_->showRange(recipes_->view());
}

// Scans top down and returns the first selected row, or -1 when no line is selected.
int frmEditDishSelect::firstSelectedRow() const {
  const QListWidget* list = recipes_->list();
  for (int row = 0; row < list->count(); ++row)
    if (list->item(row)->isSelected()) return row;
  return -1;
}

void frmEditDishSelect::openSelected() {
  if (recipes_->list()->count() == 0) {
    ctx_.ui.Message("No recipes in list.");
    return;
  }
  const int row = firstSelectedRow();
  if (row < 0) {
    ctx_.ui.Message("No recipe selected to open.");
    return;
  }
  // The position carries the whole list's lines and the row, so the editor or full view can step
  // through previous and next.
  const ListPosition position = PositionIn(recipes_->list(), row);
  // The FullViewDefault setting decides whether a double-click or Open shows the recipe read-only
  // or in the editor.
  if (!ctx_.state.settings.IsYes("FullViewDefault")) {
    frmEditDish* window = editor();
    // openRecipe returns false when the editor could not leave its current recipe; focus moves
    // only on success.
    if (window->openRecipe(position.lines, position.row)) window->setFocus();
    return;
  }
  if (!fullView_) {
    fullView_ = new frmFullViewDish(ctx_);
    emit childWindowRequested(fullView_);
  }
  fullView_->showList(position);
  fullView_->setFocus();
}

// J is 1-based into the recipe index, and values outside 1..size are ignored. The editor gets a
// one-line list, so previous and next have no other recipe to step to.
void frmEditDishSelect::openRecipe(int J) {
  const RecipeTable& index = ctx_.state.cookbook.tables.RT;
  if (J < 1 || J > static_cast<int>(index.size())) return;
  frmEditDish* window = editor();
  if (window->openRecipe({RecipeLine(index[static_cast<std::size_t>(J - 1)], J)}, 0))
    window->setFocus();
}

void frmEditDishSelect::newRecipe() {
  frmEditDish* window = editor();
  // Row -1 passes the list's lines with no current recipe.
  if (window->newRecipe(PositionIn(recipes_->list(), -1).lines)) window->setFocus();
}

// One editor: opening another recipe in it first deals with the one on show.
frmEditDish* frmEditDishSelect::editor() {
  if (!editor_) {
    editor_ = new frmEditDish(ctx_);
    connect(editor_, &frmEditDish::childWindowRequested, this,
            &frmEditDishSelect::childWindowRequested);
    connect(editor_, &frmEditDish::recipeSaved, this, &frmEditDishSelect::recipeSaved);
    // A tag change in the editor can change the Tag caption's view or the tagged range, so the
    // list is refreshed.
    connect(editor_, &frmEditDish::tagChanged, recipes_, &PagedRecipeList::refresh);
    emit childWindowRequested(editor_);
  }
  return editor_;
}

void frmEditDishSelect::recipeSaved(bool wasNew) {
  // A saved existing recipe is refreshed in place. A new one may fall outside the current range,
  // so the list switches to All.
  if (!wasNew) {
    recipes_->refresh();
    return;
  }
  ranges_->select(ListRange::kAll, "");
  showChosenRange();
}

void frmEditDishSelect::copySelected() {
  const std::vector<std::string> lines = recipes_->selectedLines();
  // Only the first selected line counts; an empty result from RecipeNumberOf is reported the same
  // way as an empty selection.
  const std::optional<int> J = lines.empty() ? std::nullopt : RecipeNumberOf(lines.front());
  if (!J) {
    ctx_.ui.Message("No recipe selected to copy.");
    return;
  }
  // One copy at a time: the window stands for its recipe by number.
  if (copy_) CloseChildWindow(copy_);
  // The last argument is true when the list shows the tagged range.
  copy_ = new frmCopyDish(ctx_, *J, recipes_->view().Range() == ListRange::kTagged);
  connect(copy_, &frmCopyDish::recipeCopied, recipes_, &PagedRecipeList::refresh);
  emit childWindowRequested(copy_);
}

void frmEditDishSelect::deleteSelected() {
  const std::vector<std::string> lines = recipes_->selectedLines();
  // The categories and copy windows name their recipe by number, which the
  // delete changes; they close (and save if the user wants) first.
  if (!lines.empty() && !closeRecipeWindows()) return;
  // A false result means the delete did not go ahead, so the list and the shown count stay as they
  // were.
  if (!DeleteSelectedRecipes(ctx_.state, lines, ctx_.ui,
                             [this](const std::string& text) { setStatus(text); }))
    return;
  recipes_->refresh();
  ctx_.shell.ShowRecipeCount(ctx_.state.cookbook.NumRecipe);
}

void frmEditDishSelect::printSelected() {
  // Copies the selected lines aside for printing; Go() false means there is nothing to print.
  const Selection selection = SelectedToTemp("print", recipes_->selectedLines(), ctx_.ui);
  if (selection.Go()) PrintRecipeLines(ctx_, selection.lines);
}

bool frmEditDishSelect::closeRecipeWindows() {
  if (showCats_) CloseChildWindow(showCats_);
  if (copy_) CloseChildWindow(copy_);
  // The editor keeps its recipe when its changes could not be saved.
  if (editor_) CloseChildWindow(editor_);
  // CloseChildWindow can leave the editor open when its closeEvent refuses. True only when no
  // editor exists or it is hidden, and callers stop on false.
  return !(editor_ && editor_->isVisible());
}

void frmEditDishSelect::assignSelected() {
  const std::vector<std::string> lines = recipes_->selectedLines();
  const std::optional<int> J = lines.empty() ? std::nullopt : RecipeNumberOf(lines.front());
  if (!J) {
    ctx_.ui.Message("No recipe selected to categorize.");
    return;
  }
  if (!showCats_) {
    // Created once, it is reused by later Categories commands and by line clicks through
    // showCategoriesOf.
    showCats_ = new frmShowCats(ctx_, frmShowCats::Save::kWriteIndex);
    // Saved categories may move the recipe into or out of the range shown.
    connect(showCats_, &frmShowCats::categoriesSaved, recipes_, &PagedRecipeList::refresh);
    emit childWindowRequested(showCats_);
  }
  showCats_->showRecipe(*J);
}

// The moved recipes leave this cookbook as a delete takes them, with its
// question; those that did not arrive in the target (duplicates, or a
// transfer that stopped) stay.
void frmEditDishSelect::moveSelected() {
  const Selection selection = SelectedToTemp("move", recipes_->selectedLines(), ctx_.ui);
  if (!selection.Go()) return;
  const std::optional<TransferJob> job = ExportMJT(ctx_, true);
  if (!job) return;
  std::vector<std::string> entries;
  for (const std::string& line : selection.lines)
    if (auto entry = QueueEntryOfLine(job->source, job->source, line)) entries.push_back(*entry);
  const TransferResult result = RunTransfer(ctx_, *job, OrderedEntries(entries));
  std::vector<std::string> moved;
  const RecipeTable& index = ctx_.state.cookbook.tables.RT;
  // Only recipes moved out of this cookbook whose number is still within the index become lines
  // again for the delete; J is 1-based, so it reads index[J - 1].
  for (const auto& [cookbook, J] : result.moved)
    if (cookbook == job->source && J <= static_cast<int>(index.size()))
      moved.push_back(RecipeLine(index[static_cast<std::size_t>(J - 1)], J));
  // Nothing is deleted when no recipe arrived or the editor would not close.
  if (moved.empty() || !closeRecipeWindows()) return;
  if (!DeleteSelectedRecipes(ctx_.state, moved, ctx_.ui,
                             [this](const std::string& text) { setStatus(text); }))
    return;
  recipes_->refresh();
  ctx_.shell.ShowRecipeCount(ctx_.state.cookbook.NumRecipe);
}

void frmEditDishSelect::tagSelected() {
  // The action comes from the button's caption, which showChosenRange sets from the view.
  const TagAction action = TagActionOf(ToCore(cmdTag_->text()));
  if (!TagSelected(ctx_.state, Rtx::kRT, action, recipes_->selectedLines(), ctx_.ui,
                   [this](const std::string& text) { setStatus(text); }))
    return;
  // The untagged recipes leave the tagged list.
  if (action == TagAction::kUntag) recipes_->refresh();
}

void frmEditDishSelect::openSearch() {
  if (!search_) {
    search_ = new frmKeyWordSearch(ctx_, {});
    connect(search_, &frmKeyWordSearch::childWindowRequested, this,
            &frmEditDishSelect::childWindowRequested);
    search_->showRange(recipes_->view());
    emit childWindowRequested(search_);
  }
  search_->setFocus();
}

void frmEditDishSelect::showCategoriesOf(const std::string& line) {
  // A clicked line changes the categories shown only when that window is already open; the click
  // never opens it.
  if (!showCats_) return;
  if (const std::optional<int> J = RecipeNumberOf(line)) showCats_->showRecipe(*J);
}

void frmEditDishSelect::setStatus(const std::string& text) {
  lblStatus_->setText(FromCore(text));
  // repaint draws at once instead of waiting for the event loop, so the status shows while the
  // running delete or tag step continues.
  lblStatus_->repaint();
}

}  // namespace mj
