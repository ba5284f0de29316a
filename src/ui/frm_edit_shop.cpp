/*
 * Edits one shopping list in a window that holds an entry frame, a grid and a column of command
 * buttons, and opens on the list named in ctx_.state.shoppingListPath. list_ holds the rows, the
 * path and the changed flag. Each command changes list_ through a shop function and then calls
 * showList, which redraws the grid, the item count and the fraction button's caption. takeList is
 * the one place that replaces the whole list, and it works out fractions_ again from the new
 * quantities. save falls back to saveAs when the list has no path. Closing the window, New and
 * Open each ask about unsaved changes first.
 */
#include "ui/frm_edit_shop.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "app/dialogs.h"
#include "app/file_filters.h"
#include "app/unsaved_changes.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"
#include "print/print_engine.h"
#include "shop/coupons_match.h"
#include "shop/file_delete.h"
#include "shop/shopping_list_report.h"
#include "shop/shopping_list_save.h"
#include "store/cookbook_names.h"
#include "ui/child_window.h"
#include "ui/droplist_combo.h"
#include "ui/edit_menu.h"
#include "ui/entry_boxes.h"
#include "ui/frm_coupon_match.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/shop_grid.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmEditShop";
constexpr const char* kKind = "shopping list";
constexpr const char* kExtension = "shp";

// Gathers the quantity text of every row, in row order, so that SetFracMode can choose the
// fraction mode from them.
std::vector<std::string> Quantities(const std::vector<ShoppingItem>& rows) {
  std::vector<std::string> quantities;
  for (const ShoppingItem& row : rows) quantities.push_back(row.quantity);
  return quantities;
}

}  // namespace

// Builds every widget before it calls openCurrentList. That order matters because showList writes
// to lblCount_ and cmdFracDec_, and cmdFracDec_ only exists once buildCommands has run.
frmEditShop::frmEditShop(Context& ctx, PrintEngine* printEngine, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, kWindowName),
      ctx_(ctx),
      printEngine_(printEngine) {
  setWindowTitle("Edit Shopping List");
  lblCount_ = AddLabel(this, "lblCount", "0 item(s):");
  grdShop_ = new ShopGrid(this);
  lblStatus_ = AddLabel(this, "lblStatus", "");

  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(buildEntryFrame());
  left->addWidget(lblCount_);
  left->addWidget(grdShop_, 1);
  body->addLayout(left, 1);
  body->addLayout(buildCommands());
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(buildMenus());
  layout->addLayout(body, 1);
  layout->addWidget(lblStatus_);

  connect(grdShop_, &ShopGrid::cellTyped, this, &frmEditShop::cellTyped);
  connect(grdShop_, &ShopGrid::deleteRequested, this, &frmEditShop::deleteRow);
  openCurrentList();
}

QMenuBar* frmEditShop::buildMenus() {
  auto* menus = new QMenuBar(this);
  QMenu* file = menus->addMenu("&File");
  file->setObjectName("mnuFile");
  // Every File entry needs the type void(), so save and saveAs are reached through the void
  // wrappers saveCommand and saveAsCommand.
  const struct {
    const char* name;
    const char* caption;
    void (frmEditShop::*command)();
  } fileItems[] = {
      {"mnuFileNew", "&New Shopping List", &frmEditShop::newList},
      {"mnuFileOpen", "&Open Shopping List...", &frmEditShop::openList},
      {"mnuFileSave", "&Save Shopping List", &frmEditShop::saveCommand},
      {"mnuFileSaveAs", "&Save Shopping List As...", &frmEditShop::saveAsCommand},
      {"mnuFileDelete", "&Delete Shopping List...", &frmEditShop::deleteFiles},
      {"mnuFileMerge", "&Merge Shopping List(s)...", &frmEditShop::mergeLists},
  };
  for (const auto& [name, caption, command] : fileItems)
    connect(AddMenuItem(file, name, caption), &QAction::triggered, this, command);
  AddEditMenu(menus, this);
  QAction* mnuPrint = menus->addAction("&Print");
  mnuPrint->setObjectName("mnuPrint");
  // print() is connected only to this action and it dereferences printEngine_, so the action stays
  // disabled when there is no print engine.
  mnuPrint->setEnabled(printEngine_ != nullptr);
  connect(mnuPrint, &QAction::triggered, this, &frmEditShop::print);
  QAction* mnuExit = menus->addAction("&Exit");
  mnuExit->setObjectName("mnuExit");
  connect(mnuExit, &QAction::triggered, this, [this] { CloseChildWindow(this); });
  return menus;
}

QWidget* frmEditShop::buildEntryFrame() {
  auto* frame = new QGroupBox("Add Misc Item", this);
  frame->setObjectName("fraAddMisc");
  Droplists& droplists = ctx_.state.droplists;
  cboMiscItem_ = new DroplistCombo(ctx_.state.settings, droplists.miscItems, "cboMiscItem", frame);
  // Sizes the box to hold about 37 average characters in the current font, so the width follows
  // the font.
  cboMiscItem_->setMinimumWidth(cboMiscItem_->fontMetrics().averageCharWidth() * 37);
  txtQty_ = new QLineEdit("1", frame);
  txtQty_->setObjectName("txtQty");
  txtQty_->setMaximumWidth(txtQty_->fontMetrics().averageCharWidth() * 12);
  cboUnit_ = new DroplistCombo(ctx_.state.settings, droplists.units, "cboUnit", frame);
  auto* cmdAdd = AddButton(frame, "cmdAdd", "&Add");
  auto* cmdClear = AddButton(frame, "cmdClear", "Clea&r");
  auto* grid = new QGridLayout(frame);
  // LayOutEntryBoxes gets add() as the action for the boxes and returns the next free column.
  // cmdAdd goes in that column of row 1 and cmdClear in the column after it.
  int column =
      LayOutEntryBoxes(grid, {{"misc item:", cboMiscItem_}, {"qty:", txtQty_}, {"unit:", cboUnit_}},
                       [this] { add(); });
  grid->addWidget(cmdAdd, 1, column++);
  grid->addWidget(cmdClear, 1, column);
  // Any extra width goes to column 0.
  grid->setColumnStretch(0, 1);
  connect(cmdAdd, &QPushButton::clicked, this, &frmEditShop::add);
  connect(cmdClear, &QPushButton::clicked, this, &frmEditShop::clearEntry);
  return frame;
}

QLayout* frmEditShop::buildCommands() {
  auto* cmdDelete = AddButton(this, "cmdDelete", "&Delete");
  auto* cmdClearList = AddButton(this, "cmdClearList", "Clear &List");
  auto* cmdCondense = AddButton(this, "cmdCondense", "&Condense");
  auto* cmdFindCoupons = AddButton(this, "cmdFindCoupons", "Find Cou&pons");
  // Starts with no caption; showList sets it from fractions_.Caption().
  cmdFracDec_ = AddButton(this, "cmdFracDec", "");
  auto* cmdSave = AddButton(this, "cmdSave", "&Save Changes");
  cmdCancel_ = AddButton(this, "cmdCancel", "&Cancel");
  auto* commands = new QVBoxLayout;
  for (QPushButton* button : {cmdDelete, cmdClearList, cmdCondense, cmdFindCoupons, cmdFracDec_})
    commands->addWidget(button);
  commands->addStretch();
  commands->addWidget(cmdSave);
  commands->addWidget(cmdCancel_);
  // currentRow() is -1 when no row is current, and deleteRow ignores that value.
  connect(cmdDelete, &QPushButton::clicked, this, [this] { deleteRow(grdShop_->currentRow()); });
  connect(cmdClearList, &QPushButton::clicked, this, &frmEditShop::clearList);
  connect(cmdCondense, &QPushButton::clicked, this, &frmEditShop::condense);
  connect(cmdFindCoupons, &QPushButton::clicked, this, &frmEditShop::findCoupons);
  connect(cmdFracDec_, &QPushButton::clicked, this, &frmEditShop::toggleFractions);
  connect(cmdSave, &QPushButton::clicked, this, &frmEditShop::saveCommand);
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  return commands;
}

// The editor opens on the current shopping list; one that a menu named but
// nobody saved yet is reported.
void frmEditShop::openCurrentList() {
  // A blank path skips the not-found message. If loading fails, the path is cleared, so the next
  // save asks for a file name through saveAs. The loaded list is shown either way.
  const std::string& path = ctx_.state.shoppingListPath;
  if (!Trim(path).empty() && !FileExists(path)) {
    const std::string b(kBreak);
    ctx_.ui.Message("Shopping list " + path +
                    " not found.  You need to create it by saving its associated menu: " + b +
                    ctx_.state.menuPlanPath);
  }
  setStatus("Sorting list...");
  ShoppingList list;
  if (!LoadShoppingList(list, path, ctx_.ui)) ctx_.state.shoppingListPath.clear();
  takeList(std::move(list));
  setStatus({});
}

void frmEditShop::closeEvent(QCloseEvent* event) {
  // The save step also writes the entry droplists, and it counts as done only when both writes
  // succeed. The event is accepted only when MayCloseWithChanges allows the close.
  const bool mayClose = MayCloseWithChanges(list_.changed, ctx_.ui, [this] {
    return save() && WriteEntryDroplists(ctx_.state.folders, ctx_.state.droplists, ctx_.ui);
  });
  if (mayClose)
    event->accept();
  else
    event->ignore();
}

// An unchanged list returns true without asking. Yes returns the result of save, No returns true
// without saving, and Cancel returns false.
bool frmEditShop::offerToSave() {
  if (!list_.changed) return true;
  const Answer answer = ctx_.ui.AskYesNoCancel("Save changes?");
  if (answer == Answer::kCancel) return false;
  return answer == Answer::kNo || save();
}

// takeList does not change the title when the path is blank, so the title is set here. Clearing
// the path makes the next save go through saveAs.
void frmEditShop::newList() {
  if (!offerToSave()) return;
  takeList({});
  ctx_.state.shoppingListPath.clear();
  setWindowTitle("New Shopping List");
}

void frmEditShop::openList() {
  if (!offerToSave()) return;
  FileDialogRequest request;
  request.title = "Select Shopping List to Open...";
  request.folder = userFolder();
  request.filter = kShoppingListFilter;
  request.defaultExtension = kExtension;
  request.mustExist = true;
  const FileDialogResult chosen = ctx_.ui.ChooseFile(request);
  if (chosen.cancelled) return;
  if (!CheckFileChoice(kKind, chosen.name, list_.path, kExtension, ctx_.ui)) return;
  setStatus("Loading list...");
  ShoppingList opened;
  // A list that cannot be read leaves the open one as it was.
  if (LoadShoppingList(opened, Trim(chosen.name), ctx_.ui)) {
    takeList(std::move(opened));
    // Runs after takeList, so the path recorded as current is the one stored in list_ by the load.
    ctx_.state.shoppingListPath = list_.path;
  }
  setStatus({});
}

// wasChanged is read before the write. Cancel becomes Close only when this save turned a changed
// list into an unchanged one. The status callback shows progress while the list is written.
bool frmEditShop::save() {
  if (Trim(list_.path).empty()) return saveAs();
  const bool wasChanged = list_.changed;
  const bool saved =
      SaveShoppingList(list_,
                       {ctx_.state.settings, ctx_.state.folders, ctx_.state.droplists,
                        [this](const std::string& status) { setStatus(FromCore(status)); }},
                       ctx_.ui);
  setStatus({});
  if (wasChanged && !list_.changed) cmdCancel_->setText("&Close");
  return saved;
}

void frmEditShop::saveCommand() {
  save();
}

void frmEditShop::saveAsCommand() {
  saveAs();
}

// Asks for a name, records it as both the list's path and the current shopping list path, and then
// writes through save.
bool frmEditShop::saveAs() {
  FileDialogRequest request;
  request.title = "Save Shopping List As...";
  request.folder = userFolder();
  request.filter = kShoppingListFilter;
  request.defaultExtension = kExtension;
  request.presetName = list_.path;
  request.save = true;
  const FileDialogResult chosen = ctx_.ui.ChooseFile(request);
  if (chosen.cancelled) return false;
  const std::string path = Trim(chosen.name);
  // Compares without regard to case: "Week.SHP" passes, but "week.txt" is refused.
  if (!EndsWithNoCase(path, std::string(".") + kExtension)) {
    ctx_.ui.Message("File must have .shp extension.");
    return false;
  }
  if (FileExists(path) &&
      ctx_.ui.AskYesNo("File already exists. Overwrite it?", Answer::kNo) != Answer::kYes)
    return false;
  list_.path = path;
  ctx_.state.shoppingListPath = path;
  // Marks the list changed so that the write under the new name counts as a change. If save then
  // clears the flag, Cancel becomes Close. The path and the title change before the write, so they
  // stay changed even if the write fails.
  list_.changed = true;
  showTitle();
  return save();
}

void frmEditShop::deleteFiles() {
  FileDelete({"Shopping List", kExtension, list_.path, userFolder()}, ctx_.ui);
}

void frmEditShop::mergeLists() {
  FileDialogRequest request;
  request.title = "Select Shopping List(s) to Merge into Open List...";
  request.folder = userFolder();
  request.filter = kShoppingListFilter;
  request.defaultExtension = kExtension;
  request.multiSelect = true;
  request.mustExist = true;
  const FileDialogResult chosen = ctx_.ui.ChooseFile(request);
  if (chosen.cancelled) return;
  std::vector<std::string> paths;
  // Turns the dialog's name string, which may hold several chosen files, into separate paths.
  DlgFiles2List(ListFill::kClear, chosen.name, paths);
  setStatus("Merging list(s)...");
  // The grid is redrawn only when the merge reports success.
  if (MergeShoppingLists(list_, paths, ctx_.ui)) showList();
  setStatus({});
}

void frmEditShop::add() {
  setStatus("Adding to shopping list...");
  Droplists& droplists = ctx_.state.droplists;
  // Reads the three entry boxes as they are; AddMiscItem decides whether the entry is acceptable.
  const ShoppingItem typed{ToCore(cboMiscItem_->currentText()), ToCore(cboUnit_->currentText()),
                           ToCore(txtQty_->text())};
  const AddOutcome outcome =
      AddMiscItem(list_, typed, {droplists.miscItems, droplists.units}, ctx_.ui);
  setStatus({});
  // On failure the entry is left as typed. Focus moves to the item box only when the outcome asks
  // for it.
  if (!outcome.row) {
    if (outcome.focusItemBox) cboMiscItem_->setFocus(Qt::OtherFocusReason);
    return;
  }
  showList(static_cast<int>(*outcome.row));
  // The combos reload because AddMiscItem was given the item and unit droplists, so the new item
  // or unit can appear in them.
  cboMiscItem_->reload();
  cboUnit_->reload();
  clearEntry();
}

void frmEditShop::deleteRow(int row) {
  if (row < 0) return;
  DeleteRow(list_, static_cast<std::size_t>(row));
  // Keeps the same index selected, or the last row when that index is gone. Deleting index 4 of 5
  // rows leaves 4 rows, so index 3 is selected. If the list becomes empty, -1 is passed.
  showList(std::min(row, static_cast<int>(list_.rows.size()) - 1));
}

void frmEditShop::clearList() {
  ClearList(list_);
  showList();
}

void frmEditShop::clearEntry() {
  cboMiscItem_->setEditText({});
  cboUnit_->setEditText({});
  txtQty_->setText("1");
}

// Edited rows keep their place until the list is sorted again.
void frmEditShop::cellTyped(int row, int column, const QString& text) {
  // Any column other than kItem or kQuantity writes the unit. The grid is not redrawn, so the row
  // keeps its place.
  ShoppingItem& entry = list_.rows[static_cast<std::size_t>(row)];
  std::string& field = column == ShopGrid::kItem       ? entry.item
                       : column == ShopGrid::kQuantity ? entry.quantity
                                                       : entry.unit;
  field = ToCore(text);
  list_.changed = true;
}

void frmEditShop::toggleFractions() {
  ToggleQuantities(list_, fractions_, ctx_.ui);
  // Keeps the current row selected after the quantities are rewritten.
  showList(grdShop_->currentRow());
}

void frmEditShop::condense() {
  // Condensing uses the current fraction mode and the unit-conversion file in the user folder.
  CondenseList(list_, fractions_, ctx_.state.folders.InUser("unitcvrt.lst"), ctx_.ui);
  showList();
}

// The matching coupons open in a window of their own beside the editor.
void frmEditShop::findCoupons() {
  setStatus("Searching coupons...");
  const std::optional<std::vector<Coupon>> rows =
      FindCoupons(CouponFilePath(ctx_.state.folders), list_.rows, ctx_.ui);
  setStatus({});
  // No result, or an empty one, opens no window. Each search that finds coupons opens a new window
  // parented to this one.
  if (!rows || rows->empty()) return;
  auto* window = new frmCouponMatch(ctx_, *rows, std::nullopt, printEngine_, this);
  window->show();
}

void frmEditShop::print() {
  // Unsaved changes are written first, because printing works from the file at list_.path and not
  // from the rows in memory.
  if (list_.changed && !save()) return;
  // Stops when the list has never been saved under a name or when no printer is chosen.
  if (Trim(list_.path).empty() || !printEngine_->ChoosePrinter()) return;
  setStatus("Sending list to printer...");
  PrintShoppingList(*printEngine_, list_.path, CouponFilePath(ctx_.state.folders), ctx_.ui);
  setStatus({});
}

void frmEditShop::takeList(ShoppingList list) {
  list_ = std::move(list);
  // fractions_ must be set before showList, because showList reads its caption.
  fractions_ = SetFracMode(Quantities(list_.rows));
  showList();
  showTitle();
}

void frmEditShop::showList(int current) {
  grdShop_->showRows(list_.rows, current);
  lblCount_->setText(QString::number(list_.rows.size()) + " item(s):");
  cmdFracDec_->setText(FromCore(fractions_.Caption()));
}

void frmEditShop::showTitle() {
  // With a blank path the title is left as it was. A path of "c:\lists\week.shp" gives the title
  // "Shopping List:  week".
  if (!Trim(list_.path).empty())
    setWindowTitle(FromCore("Shopping List:  " + FileStem(list_.path)));
}

void frmEditShop::setStatus(const QString& text) {
  lblStatus_->setText(text);
  // repaint() paints at once, so the text shows before the long step that follows runs without
  // returning to the event loop.
  lblStatus_->repaint();
}

std::string frmEditShop::userFolder() const {
  return ctx_.state.folders.user;
}

}  // namespace mj
