/*
 * Builds a print queue. The right side pages through the open cookbook's recipes in a chosen
 * range, Add copies selected lines into a PrintQueue, and Print emits the queue in print order and
 * then empties it. listCookbook_ records which cookbook the list was filled from.
 * followOpenCookbook compares it with the open cookbook and refills the list when they differ;
 * paging, range choice, tagging and search all pass through it first. A keyword search window,
 * kept in search_, follows the same range and adds its results through addLines. Each change to
 * the queue ends in showQueue, which rebuilds the list widget from the queue.
 */
#include "ui/frm_print_select.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "find/tags.h"
#include "platform/ui.h"
#include "print/print_engine.h"
#include "ui/child_window.h"
#include "ui/frm_keyword_search.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/recipe_list_panel.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmPrintSelect";

// Room for most recipe names in the queue.
constexpr int kQueueColumns = 32;

// The caption names the cookbook by the start of its path and its stem.
QString Caption(const std::string& cookbookPath) {
  // Only the first nine characters of the path are shown, then "..." and the stem. A path shorter
  // than nine characters is kept whole and still gets the dots.
  const QString path = FromPath(cookbookPath);
  return "Select Recipe(s) to Print           Cookbook=" + path.left(9) + "..." +
         FromPath(FileStem(cookbookPath));
}

}  // namespace

frmPrintSelect::frmPrintSelect(Context& ctx, const PrintEngine& engine, QWidget* parent)
    : QWidget(parent), OpenWindowMark(this, ctx.state, kWindowName), ctx_(ctx) {
  lblQueueCount_ = AddLabel(this, "lblQueueCount", {});
  lstQueue_ = new QListWidget(this);
  lstQueue_->setObjectName("lstQueue");
  lstQueue_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The width is measured in average characters of the list's own font.
  lstQueue_->setMinimumWidth(lstQueue_->fontMetrics().averageCharWidth() * kQueueColumns);
  // The filter lets the Delete key remove queue rows; see eventFilter.
  lstQueue_->installEventFilter(this);
  auto* cmdDelete = AddButton(this, "cmdDelete", "&Delete");
  cmdDelete->setToolTip("Take the selected recipes out of the print queue");
  auto* cmdAdd = AddButton(this, "cmdAdd", "<");
  cmdAdd->setToolTip("Add the selected recipes to the print queue");
  auto* lblRecipesOnFile = AddLabel(this, "lblRecipesOnFile", "recipes on file:");
  ranges_ = new RecipeRangeChooser(this);
  cmdTag_ = AddButton(this, "cmdTag", "&Tag");
  auto* cmdSearch = AddButton(this, "cmdSearch", "&Search...");
  recipes_ = new PagedRecipeList(
      ctx_.state, ctx_.ui, {"lstRecipes", "lblCount", "lblPage", "cmdPageBack", "cmdPageForward"},
      this);
  auto* cmdPrint = AddButton(this, "cmdPrint", "&Print...");
  // Set once here; this window does not check the engine's printer again.
  cmdPrint->setEnabled(engine.PrinterAvailable());
  cmdCancel_ = AddButton(this, "cmdCancel", "&Cancel");

  auto* queueSide = new QVBoxLayout;
  queueSide->addWidget(lblQueueCount_);
  queueSide->addWidget(lstQueue_, 1);
  queueSide->addWidget(cmdDelete, 0, Qt::AlignLeft);
  auto* moves = new QVBoxLayout;
  moves->addStretch();
  moves->addWidget(cmdAdd);
  moves->addStretch();
  auto* choices = new QHBoxLayout;
  choices->addWidget(ranges_, 1);
  choices->addWidget(cmdTag_, 0, Qt::AlignBottom);
  choices->addWidget(cmdSearch, 0, Qt::AlignBottom);
  auto* sourceSide = new QVBoxLayout;
  sourceSide->addWidget(lblRecipesOnFile);
  sourceSide->addLayout(choices);
  sourceSide->addWidget(recipes_, 1);
  auto* lists = new QHBoxLayout;
  lists->addLayout(queueSide, 2);
  lists->addLayout(moves);
  lists->addLayout(sourceSide, 3);
  QHBoxLayout* buttons = RightAlignedRow({cmdPrint, cmdCancel_});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);

  connect(ranges_, &RecipeRangeChooser::rangeChosen, this, &frmPrintSelect::chooseRange);
  // Paging a list of a cookbook no longer open shows the open one instead.
  for (auto step : {&RecipeLineList::pageBackRequested, &RecipeLineList::pageForwardRequested})
    connect(recipes_, step, this, &frmPrintSelect::followOpenCookbook);
  connect(cmdAdd, &QPushButton::clicked, this, &frmPrintSelect::addSelected);
  connect(cmdDelete, &QPushButton::clicked, this, &frmPrintSelect::deleteSelected);
  connect(cmdTag_, &QPushButton::clicked, this, &frmPrintSelect::tagSelected);
  connect(cmdSearch, &QPushButton::clicked, this, &frmPrintSelect::openSearch);
  connect(cmdPrint, &QPushButton::clicked, this, &frmPrintSelect::print);
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });

  // showCookbook sets listCookbook_ and fills the list before showQueue, or anything else, reads
  // them.
  showCookbook();
  showQueue();
}

frmPrintSelect::~frmPrintSelect() {
  // The search works in this list's range and adds to this queue.
  if (search_) CloseChildWindow(search_);
}

bool frmPrintSelect::followOpenCookbook() {
  // Equal paths mean no other cookbook was opened: the result is false, and the caller goes on
  // with the list as shown.
  if (ctx_.state.cookbook.paths.qkf == listCookbook_) return false;
  showCookbook();
  return true;
}

void frmPrintSelect::showCookbook() {
  const CookbookState& book = ctx_.state.cookbook;
  // Recorded before the list is filled, so entries added from it name this cookbook.
  listCookbook_ = book.paths.qkf;
  setWindowTitle(Caption(listCookbook_));
  ranges_->setCategories(book.categoryNames);
  // An open search is told first, so that showChosenRange below hands it the new range.
  if (search_) search_->cookbookOpened();
  showChosenRange();
}

void frmPrintSelect::chooseRange() {
  // When the cookbook has changed, showCookbook has already shown the range, so it is not shown
  // twice.
  if (!followOpenCookbook()) showChosenRange();
}

void frmPrintSelect::showChosenRange() {
  recipes_->show(ranges_->range(), ranges_->category());
  // The caption comes from the view; tagSelected reads it back to decide whether to tag or untag.
  cmdTag_->setText(FromCore(recipes_->view().TagCommandCaption()));
  if (search_) search_->showRange(recipes_->view());
}

// The lines stand for recipes of the cookbook they were listed from, even
// when another one has been opened since.
void frmPrintSelect::addSelected() {
  // An empty list and an empty selection get different messages.
  if (recipes_->list()->count() == 0) {
    ctx_.ui.Message("No recipe(s) selected.");
    return;
  }
  const std::vector<std::string> lines = recipes_->selectedLines();
  if (lines.empty()) {
    ctx_.ui.Message("Nothing selected to copy.");
    return;
  }
  // listCookbook_ is used, not the open cookbook, because the lines came from the list as shown.
  addLines(lines, listCookbook_);
}

void frmPrintSelect::addLines(const std::vector<std::string>& lines,
                              const std::string& listCookbook) {
  std::vector<RecipePrintEntry> entries;
  for (const std::string& line : lines)
    if (auto entry = PrintEntryOfLine(listCookbook, ctx_.state.cookbook.paths.qkf, line))
      entries.push_back(*entry);
  queue_.Add(entries, ctx_.ui);
  showQueue();
}

void frmPrintSelect::deleteSelected() {
  std::vector<int> rows;
  // Rows are collected in ascending order; they match queue positions because showQueue lists the
  // entries one per row in queue order.
  for (int row = 0; row < lstQueue_->count(); ++row)
    if (lstQueue_->item(row)->isSelected()) rows.push_back(row);
  // With nothing selected, the queue and its list stay untouched.
  if (rows.empty()) return;
  queue_.Remove(rows);
  showQueue();
}

// The queue shows the recipes in the order they were added; the cookbook of
// each is in its tip.
void frmPrintSelect::showQueue() {
  lstQueue_->clear();
  for (const RecipePrintEntry& entry : queue_.Entries()) {
    auto* item = new QListWidgetItem(FromCore(entry.name), lstQueue_);
    item->setToolTip(FromPath(entry.cookbookPath));
  }
  lblQueueCount_->setText(FromCore(queue_.CountLabel()));
}

void frmPrintSelect::tagSelected() {
  // Tags go by recipe number into the open cookbook: never with numbers of
  // another one.
  if (followOpenCookbook()) return;
  // The Tag button's caption picks tag or untag, so the caption set in showChosenRange must be one
  // that TagActionOf reads.
  const TagAction action = TagActionOf(ToCore(cmdTag_->text()));
  // A false result leaves the list as it is.
  if (!TagSelected(ctx_.state, Rtx::kRT, action, recipes_->selectedLines(), ctx_.ui)) return;
  // The untagged recipes leave the tagged list.
  if (action == TagAction::kUntag) recipes_->refresh();
}

void frmPrintSelect::openSearch() {
  // Brings the list up to date first, so a new search starts from the open cookbook's range.
  followOpenCookbook();
  if (!search_) {
    SearchCaller caller;
    // Results name their cookbooks, or are of the one open when they came.
    caller.apply = [self = QPointer<frmPrintSelect>(this)](const std::vector<std::string>& lines) {
      // The QPointer drops results that arrive after this window is gone.
      if (self) self->addLines(lines, self->ctx_.state.cookbook.paths.qkf);
    };
    // search_ is a QPointer, so it reads null once the search window is deleted, and the next
    // Search builds a new one.
    search_ = new frmKeyWordSearch(ctx_, caller);
    connect(search_, &frmKeyWordSearch::childWindowRequested, this,
            &frmPrintSelect::childWindowRequested);
    search_->showRange(recipes_->view());
    emit childWindowRequested(search_);
  }
  // An existing search window is only focused, not built again.
  search_->setFocus();
}

void frmPrintSelect::print() {
  if (queue_.Count() == 0) {
    ctx_.ui.Message("No recipe(s) in print queue.");
    return;
  }
  // The ordered entries go out before the queue is cleared.
  emit printRequested(queue_.Ordered());
  queue_.Clear();
  showQueue();
  cmdCancel_->setText("&Close");
}

bool frmPrintSelect::eventFilter(QObject* watched, QEvent* event) {
  // The cast is valid only after the KeyPress check; returning true keeps the key from the list.
  if (watched == lstQueue_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    deleteSelected();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace mj
