/*
 * Builds a list of cookbook categories to print and prints it. The open cookbook's category names
 * fill the right-hand list, and Add copies the selected ones into the left-hand print list. Each
 * print item keeps its cookbook path and category as raw bytes in two item data roles.
 * listedCategories reads those roles back into CookbookCategory values; addSelected uses them to
 * skip duplicates, and print copies them into a RecipePrintJob. print then either writes straight
 * to the print file or chooses a printer and opens a single frmPrintFormat window that runs the
 * job.
 */
#include "ui/frm_print_cookbook.h"

#include <algorithm>

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "find/category_order.h"
#include "print/print_engine.h"
#include "ui/child_window.h"
#include "ui/frm_print_format.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/sibling_window.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmPrintCookbook";
// An item's category and, in the list to be printed, its cookbook, as the
// core's bytes beside the text it shows.
constexpr int kCookbookRole = Qt::UserRole;
// Print-list items carry both roles, while items of lstCategories_ carry only the category role.
constexpr int kCategoryRole = Qt::UserRole + 1;

// Reads the role's bytes back as they were stored, so names make no round trip through QString. A
// role that was never set gives an empty string.
std::string CoreBytes(const QListWidgetItem* item, int role) {
  return item->data(role).toByteArray().toStdString();
}

// The entry's text up to its tab: the cookbook's name and the category,
// with the path behind them out of view.
QString ShownText(const CookbookCategory& entry) {
  // When the text has no tab, find returns npos and substr keeps the whole text.
  const std::string text = CookbookCategoryText(entry);
  return FromCore(text.substr(0, text.find('\t')));
}

QListWidget* AddList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  // Extended selection lets Add and Delete act on several rows at once.
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  return list;
}

}  // namespace

frmPrintCookbook::frmPrintCookbook(Context& ctx, PrintEngine& engine, QWidget* parent)
    : QWidget(parent), OpenWindowMark(this, ctx.state, kWindowName), ctx_(ctx), engine_(engine) {
  setWindowTitle("Print Cookbook Recipes");

  lstPrint_ = AddList(this, "lstPrint");
  lstCategories_ = AddList(this, "lstCategories");
  QLabel* lblPrint = AddLabel(this, "lblPrint", "Categories to be Printed:");
  lblPrint->setBuddy(lstPrint_);
  QLabel* lblCategories = AddLabel(this, "lblCategories", "Select Categories:");
  lblCategories->setBuddy(lstCategories_);
  cmdAdd_ = AddButton(this, "cmdAdd", "<");
  cmdAdd_->setToolTip("Add the selected categories to the categories to be printed");
  cmdDelete_ = AddButton(this, "cmdDelete", "&Delete");
  cmdPrint_ = AddButton(this, "cmdPrint", "&Print");
  cmdCancel_ = AddButton(this, "cmdCancel", "&Cancel");
  lblStatus_ = AddLabel(this, "lblStatus", QString());

  auto* printSide = new QVBoxLayout;
  printSide->addWidget(lblPrint);
  printSide->addWidget(lstPrint_, 1);
  printSide->addWidget(cmdDelete_, 0, Qt::AlignLeft);
  auto* moves = new QVBoxLayout;
  moves->addStretch();
  moves->addWidget(cmdAdd_);
  moves->addStretch();
  auto* categorySide = new QVBoxLayout;
  categorySide->addWidget(lblCategories);
  categorySide->addWidget(lstCategories_, 1);
  auto* lists = new QHBoxLayout;
  lists->addLayout(printSide, 1);
  lists->addLayout(moves);
  lists->addLayout(categorySide, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblStatus_, 1);
  buttons->addWidget(cmdPrint_);
  buttons->addWidget(cmdCancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);

  connect(cmdAdd_, &QPushButton::clicked, this, &frmPrintCookbook::addSelected);
  // A double click runs addSelected, which walks the whole selection, so every selected row is
  // added, not just the clicked one.
  connect(lstCategories_, &QListWidget::itemDoubleClicked, this, &frmPrintCookbook::addSelected);
  connect(cmdDelete_, &QPushButton::clicked, this, &frmPrintCookbook::removeSelected);
  connect(cmdPrint_, &QPushButton::clicked, this, &frmPrintCookbook::print);
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  // Only selection changes are caught here; addSelected and removeSelected refresh the commands
  // themselves after changing the print list.
  for (QListWidget* list : {lstCategories_, lstPrint_})
    connect(list, &QListWidget::itemSelectionChanged, this, &frmPrintCookbook::showCommands);
  lstPrint_->installEventFilter(this);

  // Fills the offered categories from the cookbook open now. Later calls replace only those and
  // leave the print list alone.
  cookbookOpened();
}

void frmPrintCookbook::cookbookOpened() {
  // Kept beside the list so that entries added from it name the cookbook these categories came
  // from, not whichever one is open when Add is pressed.
  categoriesOf_ = ctx_.state.cookbook.paths.qkf;
  // Only the offered list is cleared; lstPrint_ keeps its entries of earlier cookbooks.
  lstCategories_->clear();
  for (const std::string& name : CategoryNamesInDisplayOrder(ctx_.state.cookbook.categoryNames)) {
    auto* item = new QListWidgetItem(FromCore(name), lstCategories_);
    item->setData(kCategoryRole, QByteArray::fromStdString(name));
  }
  showCommands();
}

// The Delete key takes the selected entries out of the list to be printed.
bool frmPrintCookbook::eventFilter(QObject* watched, QEvent* event) {
  // The cast is valid only because the type was checked to be KeyPress first. Returning true keeps
  // the list from handling the key itself.
  if (watched == lstPrint_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    removeSelected();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// A category already listed is not listed twice.
void frmPrintCookbook::addSelected() {
  // Read once before the loop. Each selected row becomes an entry of categoriesOf_ and is skipped
  // when std::find finds an equal entry already listed.
  const std::vector<CookbookCategory> listed = listedCategories();
  for (int row = 0; row < lstCategories_->count(); ++row) {
    const QListWidgetItem* chosen = lstCategories_->item(row);
    if (!chosen->isSelected()) continue;
    const CookbookCategory entry{categoriesOf_, CoreBytes(chosen, kCategoryRole)};
    if (std::find(listed.begin(), listed.end(), entry) != listed.end()) continue;
    // The print item shows only the text before the tab, and its tip shows the cookbook path.
    auto* item = new QListWidgetItem(ShownText(entry), lstPrint_);
    item->setData(kCookbookRole, QByteArray::fromStdString(entry.cookbookPath));
    item->setData(kCategoryRole, QByteArray::fromStdString(entry.category));
    item->setToolTip(FromPath(entry.cookbookPath));
  }
  showCommands();
}

void frmPrintCookbook::removeSelected() {
  // Deleting a QListWidgetItem takes it out of its list, so no separate removal step is needed.
  qDeleteAll(lstPrint_->selectedItems());
  showCommands();
}

// Entries are rebuilt in list order, top to bottom; an empty list gives an empty vector.
std::vector<CookbookCategory> frmPrintCookbook::listedCategories() const {
  std::vector<CookbookCategory> entries;
  for (int row = 0; row < lstPrint_->count(); ++row) {
    const QListWidgetItem* item = lstPrint_->item(row);
    entries.push_back({CoreBytes(item, kCookbookRole), CoreBytes(item, kCategoryRole)});
  }
  return entries;
}

// While print-to-file is on the categories print in the standard layout at
// once; otherwise the printer is chosen and the format window asks for the
// layout.
void frmPrintCookbook::print() {
  // Plain references are captured, not this. The entries are copied in now, so later edits of the
  // list do not change a job already handed to the format window.
  Context& ctx = ctx_;
  PrintEngine& engine = engine_;
  const RecipePrintJob job = [&ctx, &engine, entries = listedCategories()](
                                 const RecipePrintOptions& options, const PrintStatus& status) {
    return PrintCookbookCategories(ctx.state, engine, options, entries, ctx.ui, status);
  };
  if (engine_.PrintToFile()) {
    if (!PrintStandardToFile(ctx_, engine_, job,
                             [this](const std::string& text) { showStatus(text); }))
      return;
    // Clears the progress text that the job's status callback left in lblStatus_.
    showStatus("");
  } else {
    // If no printer is chosen, nothing opens.
    if (!engine_.ChoosePrinter()) return;
    // One format window: the last choice of categories is the one printed.
    if (format_) CloseChildWindow(format_);
    // kMade tells the format window that the printer is already chosen, so its OK does not ask for
    // one again.
    format_ = new frmPrintFormat(ctx_, engine_, job, PrinterChoice::kMade);
    OpenBeside(this, format_);
  }
  // After either path the button reads Close; it still closes the window.
  cmdCancel_->setText("&Close");
}

void frmPrintCookbook::showCommands() {
  cmdAdd_->setEnabled(!lstCategories_->selectedItems().isEmpty());
  cmdDelete_->setEnabled(!lstPrint_->selectedItems().isEmpty());
  // Print needs at least one listed category and a printer that the engine reports available.
  cmdPrint_->setEnabled(lstPrint_->count() > 0 && engine_.PrinterAvailable());
}

void frmPrintCookbook::showStatus(const std::string& text) {
  lblStatus_->setText(FromCore(text));
  // repaint draws the label at once rather than on a later event loop pass, so progress shows
  // while the job is running.
  lblStatus_->repaint();
}

}  // namespace mj
