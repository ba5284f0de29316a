/*
 * Shows the lines of a search result one page at a time and runs the window's commands on the
 * selected lines. The full result lives in lines_, and pager_ holds only the count and which
 * entries the current page covers. showPage copies that page's lines into lstResults_, so every
 * change to lines_ must be followed by SetAll on the pager and then showPage. Tag, remove, print
 * and apply each pass the list's selection through SelectedToTemp and go on only when the returned
 * Selection says Go.
 */
#include "ui/frm_cb_srch.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <set>

#include "app/app_state.h"
#include "app/context.h"
#include "find/recipe_line.h"
#include "find/search_result_tags.h"
#include "find/selection.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "ui/named_button.h"
#include "ui/recipe_list_panel.h"
#include "ui/recipe_print_flow.h"

namespace mj {
namespace {

// The name under which OpenWindowMark records this window in ctx.state.
constexpr const char* kWindowName = "frmCBSrch";

}  // namespace

frmCBSrch::frmCBSrch(Context& ctx, ApplyResults apply, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, kWindowName),
      ctx_(ctx),
      apply_(std::move(apply)) {
  setWindowTitle("Search Results");

  lstResults_ = new RecipeLineList(
      {"lstResults", "lblCount", "lblPage", "cmdPageBack", "cmdPageForward"}, this);
  auto* cmdOpen = AddButton(this, "cmdOpen", "&Open");
  auto* cmdSelectAll = AddButton(this, "cmdSelectAll", "&Select All");
  auto* cmdTag = AddButton(this, "cmdTag", "&Tag");
  auto* cmdRemove = AddButton(this, "cmdRemove", "&Remove");
  auto* cmdPrint = AddButton(this, "cmdPrint", "&Print...");
  auto* cmdApply = AddButton(this, "cmdApply", "&Apply");
  // The window that started the search may take no results.
  cmdPrint->setEnabled(RecipePrinterAvailable(ctx_));
  // An empty std::function converts to false, so Apply stays disabled when no callback was given,
  // and applySelected is then never reached through the button.
  cmdApply->setEnabled(static_cast<bool>(apply_));

  auto* buttons = new QGridLayout;
  buttons->addWidget(cmdOpen, 0, 0);
  buttons->addWidget(cmdSelectAll, 0, 1);
  buttons->addWidget(cmdTag, 0, 2);
  buttons->addWidget(cmdRemove, 1, 0);
  buttons->addWidget(cmdPrint, 1, 1);
  buttons->addWidget(cmdApply, 1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lstResults_, 1);
  layout->addLayout(buttons);

  // The page is redrawn only when the pager reports that it moved, so a click past the first or
  // last page changes nothing.
  connect(lstResults_, &RecipeLineList::pageBackRequested, this, [this] {
    if (pager_.PageBack()) showPage();
  });
  connect(lstResults_, &RecipeLineList::pageForwardRequested, this, [this] {
    if (pager_.PageForward()) showPage();
  });
  connect(cmdOpen, &QPushButton::clicked, this, &frmCBSrch::openSelected);
  connect(lstResults_->list(), &QListWidget::itemDoubleClicked, this, &frmCBSrch::openSelected);
  // Select All goes straight to the list widget and needs no slot of its own.
  connect(cmdSelectAll, &QPushButton::clicked, lstResults_->list(), &QListWidget::selectAll);
  connect(cmdTag, &QPushButton::clicked, this, &frmCBSrch::tagSelected);
  connect(cmdRemove, &QPushButton::clicked, this, &frmCBSrch::removeSelected);
  connect(cmdPrint, &QPushButton::clicked, this, &frmCBSrch::printSelected);
  connect(cmdApply, &QPushButton::clicked, this, &frmCBSrch::applySelected);
}

void frmCBSrch::showResults(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  // SetAll comes before Reset so that the first window is worked out from the new count.
  pager_.SetAll(static_cast<int>(lines_.size()));
  pager_.Reset();
  showPage();
  lstResults_->list()->scrollToTop();
}

void frmCBSrch::showPage() {
  RecipePage page;
  // Page numbers are 1-based entry numbers, so entry 1 reads lines_[0]; a page of entries 1001 to
  // 2000 reads lines_[1000] to lines_[1999].
  for (const int entry : pager_.PageNumbers())
    page.lines.push_back(lines_[static_cast<std::size_t>(entry - 1)]);
  page.pagingVisible = pager_.PagingVisible();
  // The window label is filled only when paging is visible, so a single-page result leaves it
  // unset.
  if (page.pagingVisible) page.windowLabel = pager_.WindowLabel();
  page.countLabel = CountLabel(pager_.Count());
  lstResults_->showPage(page);
}

void frmCBSrch::openSelected() {
  const std::vector<std::string> selected = lstResults_->selectedLines();
  if (selected.empty()) {
    // An empty selection gets one of two messages, depending on whether the result holds any lines
    // at all.
    ctx_.ui.Message(lines_.empty() ? "No recipes in list." : "No recipe selected to open.");
    return;
  }
  // Only the first selected line is opened, even when several lines are selected.
  ctx_.shell.OpenRecipeLine(selected.front());
}

void frmCBSrch::tagSelected() {
  const Selection selection = SelectedToTemp("tag", lstResults_->selectedLines(), ctx_.ui);
  if (!selection.Go()) return;
  TagResultLines(ctx_.state, selection.lines, ctx_.ui);
}

void frmCBSrch::removeSelected() {
  const Selection selection = SelectedToTemp("remove", lstResults_->selectedLines(), ctx_.ui);
  if (!selection.Go()) return;
  {
    // The block limits the progress indicator to the erase, so it ends before the list is
    // recounted and redrawn.
    const std::unique_ptr<Progress> progress =
        ctx_.ui.StartProgress("Removing Recipes", "One moment please...", false);
    // Every result line names its recipe once, so the lines themselves say
    // which entries go.
    const std::set<std::string> removed(selection.lines.begin(), selection.lines.end());
    // Every line equal to any selected line is erased, including repeats of that line elsewhere in
    // lines_.
    std::erase_if(lines_, [&removed](const std::string& line) { return removed.count(line) > 0; });
    progress->SetPercent(100);
  }
  pager_.SetAll(static_cast<int>(lines_.size()));
  // KeepWindow is used here where showResults uses Reset, so the pager keeps its current window
  // after the count shrinks.
  pager_.KeepWindow();
  showPage();
}

// The selected recipes print across their cookbooks; an empty result has
// nothing to print.
void frmCBSrch::printSelected() {
  // An empty result is caught before SelectedToTemp, so the user sees the print-queue message
  // rather than a selection prompt.
  if (lines_.empty()) {
    ctx_.ui.Message("No recipe(s) in print queue.");
    return;
  }
  const Selection selection = SelectedToTemp("print", lstResults_->selectedLines(), ctx_.ui);
  if (selection.Go()) PrintRecipeLines(ctx_, selection.lines);
}

void frmCBSrch::applySelected() {
  // Apply passes an empty action word to SelectedToTemp, where the other commands pass their own
  // name.
  const Selection selection = SelectedToTemp("", lstResults_->selectedLines(), ctx_.ui);
  if (selection.Go()) apply_(selection.lines);
}

}  // namespace mj
