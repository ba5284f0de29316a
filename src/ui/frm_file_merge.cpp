/*
 * Lets the user choose which recipes of a source cookbook an import, export or conversion takes. A
 * RecipeListView pages through the range picked in the RecipeRangeChooser. The user moves lines
 * from that list into a TransferQueue shown on the left, or uses "<<<" to set group_, so the whole
 * range of the view is taken instead of the queue. Lines also arrive through addLines from a
 * keyword-search child window, which this window opens and closes. runTransfer turns the queue or
 * the group into entries and runs the transfer; when there were entries, it emits transferred and
 * closes.
 */
#include "ui/frm_file_merge.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "base/text.h"
#include "find/recipe_line.h"
#include "find/selection.h"
#include "find/tags.h"
#include "platform/ui.h"
#include "store/limits.h"
#include "ui/child_window.h"
#include "ui/frm_keyword_search.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/recipe_list_panel.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmFileMerge";

// kExport, kMove and any value not named in the switch all fall through to the export caption.
const char* Caption(TransferMode mode) {
  switch (mode) {
    case TransferMode::kImport:
      return "Select Recipes to Import";
    case TransferMode::kConvert:
      return "Select Recipes to Convert to Meal Master (tm) Format";
    case TransferMode::kExport:
    case TransferMode::kMove:
      break;
  }
  return "Select Recipes to Export";
}

// The ampersand marks the button's mnemonic letter; as with Caption, every mode other than import
// and convert gets the export caption.
const char* StartCaption(TransferMode mode) {
  switch (mode) {
    case TransferMode::kImport:
      return "I&mport";
    case TransferMode::kConvert:
      return "Con&vert";
    case TransferMode::kExport:
    case TransferMode::kMove:
      break;
  }
  return "E&xport";
}

// The text of a whole group in the transfer list.
std::string GroupText(ListRange range) {
  // kAll and any unnamed value fall through to the whole-cookbook text.
  switch (range) {
    case ListRange::kUnassigned:
      return "(all recipes with no category)";
    case ListRange::kCategory:
      return "(all recipes in category)";
    case ListRange::kTagged:
      return "(all tagged recipes)";
    case ListRange::kAll:
      break;
  }
  return "(all recipes in cookbook)";
}

}  // namespace

// view_ is built from job_.mode after job_ has been moved in. This works only because job_ is
// declared before view_ in the class, so it is already initialised. An import lists the second
// cookbook (kRT2); the other jobs list the open one (kRT).
frmFileMerge::frmFileMerge(Context& ctx, TransferJob job, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, kWindowName),
      ctx_(ctx),
      job_(std::move(job)),
      view_(ctx.state, job_.mode == TransferMode::kImport ? Rtx::kRT2 : Rtx::kRT) {
  setWindowTitle(Caption(job_.mode));

  auto* lblSource = new QLabel("Source file:  " + FromPath(job_.source), this);
  lblSource->setObjectName("lblSource");
  auto* lblTarget = new QLabel("Target file:  " + FromPath(job_.target), this);
  lblTarget->setObjectName("lblTarget");
  ranges_ = new RecipeRangeChooser(this);
  cmdTag_ = AddButton(this, "cmdTag", "&Tag");
  auto* cmdSearch = AddButton(this, "cmdSearch", "&Search...");
  // The search looks in the open cookbook; an import lists another one.
  cmdSearch->setEnabled(view_.Which() == Rtx::kRT);
  // The names given are the object names of the list, its count label, its page label and its two
  // page buttons.
  recipes_ = new RecipeLineList(
      {"lstRecipes", "lblCount", "lblPage", "cmdPageBack", "cmdPageForward"}, this);
  auto* cmdAdd = AddButton(this, "cmdAdd", "<");
  auto* cmdAddAll = AddButton(this, "cmdAddAll", "<<");
  auto* cmdAddGroup = AddButton(this, "cmdAddGroup", "<<<");
  cmdAdd->setToolTip("Add the selected recipes to the list");
  cmdAddAll->setToolTip("Add every recipe listed to the list");
  cmdAddGroup->setToolTip("Take the whole chosen group of recipes");
  lstFileMergeInto_ = new QListWidget(this);
  lstFileMergeInto_->setObjectName("lstFileMergeInto");
  // Extended selection lets removeSelected take several rows at once.
  lstFileMergeInto_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lblQueueCount_ = new QLabel(this);
  lblQueueCount_->setObjectName("lblQueueCount");
  auto* cmdRemove = AddButton(this, "cmdRemove", "&Remove");
  auto* cmdClear = AddButton(this, "cmdClear", "&Clear");
  auto* cmdFileMergeOK = AddButton(this, "cmdFileMergeOK", StartCaption(job_.mode));
  auto* cmdCancel = AddButton(this, "cmdCancel", "&Cancel");

  auto* queueSide = new QVBoxLayout;
  queueSide->addWidget(lblQueueCount_);
  queueSide->addWidget(lstFileMergeInto_, 1);
  auto* queueButtons = new QHBoxLayout;
  queueButtons->addWidget(cmdRemove);
  queueButtons->addWidget(cmdClear);
  queueSide->addLayout(queueButtons);
  auto* moves = new QVBoxLayout;
  moves->addStretch();
  // The stretches above and below keep the three move buttons centred between the two lists.
  for (QPushButton* move : {cmdAdd, cmdAddAll, cmdAddGroup}) moves->addWidget(move);
  moves->addStretch();
  auto* sourceSide = new QVBoxLayout;
  auto* choices = new QHBoxLayout;
  choices->addWidget(ranges_, 1);
  choices->addWidget(cmdTag_, 0, Qt::AlignBottom);
  choices->addWidget(cmdSearch, 0, Qt::AlignBottom);
  sourceSide->addLayout(choices);
  sourceSide->addWidget(recipes_, 1);
  auto* lists = new QHBoxLayout;
  // The queue sits on the left and the source on the right, so the "<" buttons point toward the
  // list they add to.
  lists->addLayout(queueSide, 1);
  lists->addLayout(moves);
  lists->addLayout(sourceSide, 1);
  QHBoxLayout* buttons = RightAlignedRow({cmdFileMergeOK, cmdCancel});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblSource);
  layout->addWidget(lblTarget);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);

  connect(ranges_, &RecipeRangeChooser::rangeChosen, this, &frmFileMerge::showChosenRange);
  // PageBack and PageForward report whether the page changed; only then is the list redrawn.
  connect(recipes_, &RecipeLineList::pageBackRequested, this, [this] {
    if (view_.PageBack()) showPage();
  });
  connect(recipes_, &RecipeLineList::pageForwardRequested, this, [this] {
    if (view_.PageForward()) showPage();
  });
  connect(cmdAdd, &QPushButton::clicked, this, &frmFileMerge::addSelected);
  connect(cmdAddAll, &QPushButton::clicked, this, &frmFileMerge::addAllListed);
  connect(cmdAddGroup, &QPushButton::clicked, this, &frmFileMerge::chooseGroup);
  connect(cmdRemove, &QPushButton::clicked, this, &frmFileMerge::removeSelected);
  connect(cmdClear, &QPushButton::clicked, this, &frmFileMerge::clearQueue);
  connect(cmdTag_, &QPushButton::clicked, this, &frmFileMerge::tagSelected);
  connect(cmdSearch, &QPushButton::clicked, this, &frmFileMerge::openSearch);
  connect(cmdFileMergeOK, &QPushButton::clicked, this, &frmFileMerge::runTransfer);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });

  // The range chooser offers the categories of whichever cookbook the view lists.
  const bool second = view_.Which() == Rtx::kRT2;
  ranges_->setCategories(second ? ctx_.state.second.categoryNames
                                : ctx_.state.cookbook.categoryNames);
  // Fills the source list with its first page, then shows the empty queue with a count of 0.
  showChosenRange();
  showQueue();
}

// search_ is a QPointer, so it is null once the search window has gone. The search's apply
// callback captures this window, so the search is closed together with it.
frmFileMerge::~frmFileMerge() {
  if (search_) CloseChildWindow(search_);
}

// Lines that QueueEntryOfLine cannot turn into an entry are dropped. Each entry is built from the
// job's source and the open cookbook's qkf path.
void frmFileMerge::addLines(const std::vector<std::string>& lines) {
  std::vector<std::string> entries;
  for (const std::string& line : lines)
    if (auto entry = QueueEntryOfLine(job_.source, ctx_.state.cookbook.paths.qkf, line))
      entries.push_back(*entry);
  // Adding single recipes while a group is chosen drops the group first, so the list goes back to
  // holding individual entries.
  if (group_) clearQueue();
  queue_.Add(entries, ctx_.ui);
  showQueue();
}

void frmFileMerge::showChosenRange() {
  // Loads the chosen range and category. The tag button's caption then comes from the view, and
  // tagSelected later reads it back to decide between tagging and untagging.
  view_.Show(ranges_->range(), ranges_->category(), ctx_.ui);
  cmdTag_->setText(FromCore(view_.TagCommandCaption()));
  showPage();
  // An open search follows the new range, so its caption and the range it searches match this
  // list.
  if (search_) search_->showRange(view_);
}

void frmFileMerge::showPage() {
  recipes_->showPage(view_.ShowPage());
}

std::vector<std::string> frmFileMerge::ListedLines() const {
  std::vector<std::string> lines;
  const QListWidget* list = recipes_->list();
  // Reads the rows the list widget holds, which showPage fills with one page, so "<<" adds that
  // page and not the whole range.
  for (int row = 0; row < list->count(); ++row)
    lines.push_back(RecipeLineList::LineOf(list->item(row)));
  return lines;
}

void frmFileMerge::addSelected() {
  addLines(recipes_->selectedLines());
}

void frmFileMerge::addAllListed() {
  addLines(ListedLines());
}

// Only a flag is set: showQueue and runTransfer read view_ when they run, so choosing another
// range afterwards changes what the group takes.
void frmFileMerge::chooseGroup() {
  queue_.Clear();
  group_ = true;
  showQueue();
}

// A group is not a list of rows, so Remove drops the whole group whatever is selected.
void frmFileMerge::removeSelected() {
  if (group_) {
    clearQueue();
    return;
  }
  // Rows are collected in ascending order.
  std::vector<int> rows;
  for (int row = 0; row < lstFileMergeInto_->count(); ++row)
    if (lstFileMergeInto_->item(row)->isSelected()) rows.push_back(row);
  queue_.Remove(rows);
  showQueue();
}

void frmFileMerge::clearQueue() {
  queue_.Clear();
  group_ = false;
  showQueue();
}

// The transfer list shows the entries in the order they are taken.
void frmFileMerge::showQueue() {
  lstFileMergeInto_->clear();
  // For a group, the count is the size of the range shown. For example, a tagged range of 40
  // recipes gives one row, "(all tagged recipes)", and the label "40 recipe(s) to export:".
  const int count = group_ ? view_.Count() : queue_.Count();
  if (group_) {
    lstFileMergeInto_->addItem(FromCore(GroupText(view_.Range())));
  } else {
    for (const std::string& text : queue_.Texts()) {
      // Text that does not parse as a queue entry is shown as it stands, with an empty tooltip.
      const std::optional<QueueEntry> entry = ParseQueueEntry(text);
      auto* item = new QListWidgetItem(FromCore(entry ? entry->name : text), lstFileMergeInto_);
      item->setToolTip(FromPath(entry ? entry->cookbook : ""));
    }
  }
  // Every mode other than import, conversion included, is labelled "export:".
  const bool importing = job_.mode == TransferMode::kImport;
  lblQueueCount_->setText(
      FromCore(std::to_string(count) + " recipe(s) to " + (importing ? "import:" : "export:")));
}

void frmFileMerge::tagSelected() {
  // The action comes from the button's current caption, which showChosenRange sets from the view.
  const TagAction action = TagActionOf(ToCore(cmdTag_->text()));
  if (!TagSelected(ctx_.state, view_.Which(), action, recipes_->selectedLines(), ctx_.ui)) return;
  // Only an untag refreshes the view and redraws the page; a tag leaves the list as it is.
  if (action == TagAction::kUntag) {
    view_.Refresh(ctx_.ui);
    showPage();
  }
}

void frmFileMerge::openSearch() {
  // The search window is created once and reused. After it closes, the QPointer is null and the
  // next click creates a new one. Its own child-window requests are passed on through this
  // window's signal.
  if (!search_) {
    SearchCaller caller;
    caller.apply = [this](const std::vector<std::string>& lines) { addLines(lines); };
    search_ = new frmKeyWordSearch(ctx_, caller);
    connect(search_, &frmKeyWordSearch::childWindowRequested, this,
            &frmFileMerge::childWindowRequested);
    search_->showRange(view_);
    emit childWindowRequested(search_);
  }
  // The search's focus proxy sends the focus to its text box.
  search_->setFocus();
}

void frmFileMerge::runTransfer() {
  std::vector<std::string> entries;
  if (group_) {
    std::vector<int> numbers;
    // Pager positions run from 1 to Count. For example, a range of 3 recipes asks NumberAt(1),
    // NumberAt(2) and NumberAt(3) for their recipe numbers.
    for (int i = 1; i <= view_.Count(); ++i) numbers.push_back(view_.Pager().NumberAt(i));
    const AppState& state = ctx_.state;
    // Group entries are resolved against the RT table of the cookbook the view lists: the second
    // cookbook for an import, the open one otherwise.
    entries = GroupEntries(
        job_.source, view_.Which() == Rtx::kRT2 ? state.second.tables.RT : state.cookbook.tables.RT,
        numbers);
  } else {
    entries = queue_.Ordered();
  }
  const TransferResult result = RunTransfer(ctx_, job_, entries);
  // RunTransfer is called even with no entries. Only when there were entries does the window
  // report the result and close; with an empty list it stays open.
  if (entries.empty()) return;
  emit transferred(result);
  CloseChildWindow(this);
}

}  // namespace mj
