/*
 * Edits a coupon list held by a CouponEditor. The constructor builds a menu bar, an entry frame
 * for one new coupon, a six-column grid and a row of command buttons, then fills the grid. Each
 * command hands the entry text or the grid's current row to the editor. When the editor reports a
 * change, the whole grid is redrawn through showRows, which raises filling_ so that the
 * cellChanged signals fired while refilling are not taken as user edits. Cell edits go back to the
 * editor one column at a time. Closing asks the editor whether unsaved changes may be discarded.
 */
#include "ui/frm_edit_coupons.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "platform/clock.h"
#include "print/print_engine.h"
#include "shop/coupon_report.h"
#include "shop/shopping_append.h"
#include "ui/child_window.h"
#include "ui/droplist_combo.h"
#include "ui/edit_menu.h"
#include "ui/entry_boxes.h"
#include "ui/frm_calendar.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/table_fit.h"

namespace mj {
namespace {

// Grid column c shows coupon column c - 1. Both showRows and cellEdited rely on this offset, so
// the number column must stay first.
constexpr int kFirstCouponColumn = 1;  // after " #"

// The item choices: each ingredient without its hidden link, then the misc items.
Droplist ItemChoices(const Droplists& lists) {
  // Each ingredient is cut before its first run of four tabs. An entry with no such run is kept
  // whole, because find then returns npos and substr takes the rest of the string.
  Droplist choices;
  for (const std::string& entry : lists.ingredients.entries())
    choices.Append(entry.substr(0, entry.find("\t\t\t\t")));
  // Misc items follow all the ingredients unchanged. A name in both lists therefore appears twice.
  for (const std::string& entry : lists.miscItems.entries()) choices.Append(entry);
  return choices;
}

}  // namespace

// itemChoices_ is built in the initialiser list, from the same droplists, because buildEntryFrame
// gives it to the item box while the body runs.
frmEditCoupons::frmEditCoupons(Context& ctx, CouponEditor editor, PrintEngine* printer,
                               QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, "frmEditCoupons"),
      ctx_(ctx),
      editor_(std::move(editor)),
      printer_(printer),
      itemChoices_(ItemChoices(ctx.state.droplists)) {
  setWindowTitle("Edit Coupons");
  lblCount_ = AddLabel(this, "lblCount", "");
  grdCoupons_ = new QTableWidget(this);
  grdCoupons_->setObjectName("grdCoupons");
  grdCoupons_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdCoupons_->setSelectionMode(QAbstractItemView::SingleSelection);
  grdCoupons_->verticalHeader()->hide();
  // With this filter, the Delete key on the grid deletes the current row (see eventFilter).
  grdCoupons_->installEventFilter(this);
  lblStatus_ = AddLabel(this, "lblStatus", "");

  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(buildMenus());
  layout->addWidget(buildEntryFrame());
  layout->addWidget(lblCount_);
  layout->addWidget(grdCoupons_, 1);
  layout->addLayout(buildCommands());
  layout->addWidget(lblStatus_);
  // cellChanged also fires for every setItem that showRows makes. That is why showRows raises
  // filling_ while it fills the grid.
  connect(grdCoupons_, &QTableWidget::cellChanged, this, &frmEditCoupons::cellEdited);
  // The slot takes no arguments, so Qt drops the row and column, and addToShoppingList uses the
  // current row instead.
  connect(grdCoupons_, &QTableWidget::cellDoubleClicked, this, &frmEditCoupons::addToShoppingList);
  // The first coupon is selected when there is one. An empty list shows an empty grid with nothing
  // selected.
  showRows(editor_.rows().empty() ? std::nullopt : std::optional<std::size_t>(0));
}

QMenuBar* frmEditCoupons::buildMenus() {
  auto* bar = new QMenuBar(this);
  bar->setObjectName("mnuBar");
  AddEditMenu(bar, this);
  QAction* mnuPrint = bar->addAction("&Print");
  mnuPrint->setObjectName("mnuPrint");
  // The Print item is disabled without a print engine, and print checks for null as well.
  mnuPrint->setEnabled(printer_ != nullptr);
  connect(mnuPrint, &QAction::triggered, this, &frmEditCoupons::print);
  QMenu* sort = bar->addMenu("So&rt");
  sort->setObjectName("mnuSort");
  const struct {
    const char* name;
    const char* caption;
    CouponOrder order;
  } orders[] = {{"mnuSortItem", "By &Item", CouponOrder::kByItem},
                {"mnuSortDate", "By &Date", CouponOrder::kByDate},
                {"mnuSortBrand", "By &Brand", CouponOrder::kByBrand}};
  // Each lambda captures its own CouponOrder by value. A menu item therefore always sorts by the
  // order it was built with.
  for (const auto& o : orders)
    connect(AddMenuItem(sort, o.name, o.caption), &QAction::triggered, this,
            [this, order = o.order] { sortBy(order); });
  QAction* mnuExit = bar->addAction("E&xit");
  mnuExit->setObjectName("mnuExit");
  connect(mnuExit, &QAction::triggered, this, [this] { CloseChildWindow(this); });
  return bar;
}

QWidget* frmEditCoupons::buildEntryFrame() {
  auto* frame = new QGroupBox("New Coupon", this);
  frame->setObjectName("fraNewCoupon");
  const Droplists& lists = ctx_.state.droplists;
  cboAmount_ = new QComboBox(frame);
  cboAmount_->setObjectName("cboAmount");
  cboAmount_->setEditable(true);
  for (const std::string& amount : DiscountChoices()) cboAmount_->addItem(FromCore(amount));
  // The index is set to -1 after filling, so the editable amount box starts empty instead of
  // showing the first discount choice.
  cboAmount_->setCurrentIndex(-1);
  cboItem_ = new DroplistCombo(ctx_.state.settings, itemChoices_, "cboItem", frame);
  cboBrand_ = new DroplistCombo(ctx_.state.settings, lists.brands, "cboBrand", frame);
  cboUnit_ = new DroplistCombo(ctx_.state.settings, lists.units, "cboUnit", frame);
  // The expiry box starts at today's date, written the way ShownCouponDate writes dates.
  txtExpires_ = new QLineEdit(FromCore(ShownCouponDate(today())), frame);
  txtExpires_->setObjectName("txtExpires");
  auto* cmdCalendar = AddButton(frame, "cmdCalendar", "...");
  cmdCalendar->setToolTip("Select Expiration Date");
  auto* cmdAdd = AddButton(frame, "cmdAdd", "&Add");
  auto* cmdClear = AddButton(frame, "cmdClear", "C&lear");
  auto* grid = new QGridLayout(frame);
  int column = LayOutEntryBoxes(grid,
                                {{"discount amount:", cboAmount_},
                                 {"item:", cboItem_},
                                 {"brand:", cboBrand_},
                                 {"unit:", cboUnit_},
                                 {"expires:", txtExpires_}},
                                [this] { add(); });
  // The three buttons go on grid row 1, starting at the first column that LayOutEntryBoxes left
  // free.
  grid->addWidget(cmdCalendar, 1, column++);
  grid->addWidget(cmdAdd, 1, column++);
  grid->addWidget(cmdClear, 1, column);
  grid->setColumnStretch(1, 1);
  connect(cmdCalendar, &QPushButton::clicked, this, &frmEditCoupons::openCalendar);
  connect(cmdAdd, &QPushButton::clicked, this, &frmEditCoupons::add);
  connect(cmdClear, &QPushButton::clicked, this, &frmEditCoupons::clearEntry);
  return frame;
}

QLayout* frmEditCoupons::buildCommands() {
  auto* cmdDelete = AddButton(this, "cmdDelete", "&Delete");
  auto* cmdDelExp = AddButton(this, "cmdDelExp", "Delete E&xpired");
  auto* cmdShop = AddButton(this, "cmdShop", "Add to &Shopping List");
  auto* cmdSave = AddButton(this, "cmdSave", "&Save Changes");
  cmdCancel_ = AddButton(this, "cmdCancel", "&Cancel");
  auto* commands = new QHBoxLayout;
  for (QPushButton* button : {cmdDelete, cmdDelExp, cmdShop, cmdSave, cmdCancel_})
    commands->addWidget(button);
  connect(cmdDelete, &QPushButton::clicked, this, &frmEditCoupons::deleteRow);
  connect(cmdDelExp, &QPushButton::clicked, this, &frmEditCoupons::deleteExpired);
  connect(cmdShop, &QPushButton::clicked, this, &frmEditCoupons::addToShoppingList);
  connect(cmdSave, &QPushButton::clicked, this, &frmEditCoupons::save);
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  return commands;
}

// Rebuilds every cell from editor_.rows(). clear() also drops the header labels, so they are set
// again on each call. A selectRow at or past the row count selects nothing. The count label is
// updated last, from the editor.
void frmEditCoupons::showRows(std::optional<std::size_t> selectRow) {
  const std::vector<Coupon>& rows = editor_.rows();
  filling_ = true;
  grdCoupons_->clear();
  grdCoupons_->setColumnCount(6);
  grdCoupons_->setRowCount(static_cast<int>(rows.size()));
  grdCoupons_->setHorizontalHeaderLabels({" #", "item:", "brand:", "unit:", "am't:", "expires:"});
  for (int r = 0; r < grdCoupons_->rowCount(); ++r) {
    const Coupon& c = rows[static_cast<std::size_t>(r)];
    auto* number = new QTableWidgetItem(QString::number(r + 1));
    // The row numbers cannot be edited, and cellEdited ignores column 0 in any case.
    number->setFlags(number->flags() & ~Qt::ItemIsEditable);
    grdCoupons_->setItem(r, 0, number);
    int column = kFirstCouponColumn;
    // These five fields must stay in the same order as the header labels and the CouponColumn
    // values, because cellEdited turns grid column minus one directly into a CouponColumn.
    for (const std::string* cell : {&c.item, &c.brand, &c.unit, &c.discount, &c.expiration})
      grdCoupons_->setItem(r, column++, new QTableWidgetItem(FromCore(*cell)));
  }
  filling_ = false;
  FitTableToContents(grdCoupons_);
  if (selectRow && *selectRow < rows.size()) {
    grdCoupons_->setCurrentCell(static_cast<int>(*selectRow), kFirstCouponColumn);
    // Scrolls to column 1, the same cell that setCurrentCell just made current.
    grdCoupons_->scrollToItem(grdCoupons_->item(static_cast<int>(*selectRow), 1));
  }
  lblCount_->setText(FromCore(editor_.CountText()));
}

void frmEditCoupons::add() {
  setStatus("Adding misc item to Coupon list...");
  // The five entry texts go to the editor in this order: amount, item, brand, unit, expiry. The
  // editor decides whether the coupon is accepted.
  const CouponAddOutcome outcome =
      editor_.Add({ToCore(cboAmount_->currentText()), ToCore(cboItem_->currentText()),
                   ToCore(cboBrand_->currentText()), ToCore(cboUnit_->currentText()),
                   ToCore(txtExpires_->text())},
                  ctx_.ui);
  setStatus({});
  // The editor can ask for the focus to go back to the amount box. When the coupon was added,
  // outcome.row is the row that showRows selects.
  if (outcome.focusDiscount) cboAmount_->setFocus();
  if (outcome.row) showRows(outcome.row);
}

void frmEditCoupons::clearEntry() {
  cboAmount_->setEditText({});
  cboItem_->setEditText({});
  cboBrand_->setEditText({});
  cboUnit_->setEditText({});
  txtExpires_->clear();
}

void frmEditCoupons::deleteRow() {
  const int row = grdCoupons_->currentRow();
  // -1 means there is no current row, so there is nothing to delete.
  if (row < 0) return;
  editor_.DeleteRow(static_cast<std::size_t>(row));
  // rowCount still holds the old count here, hence the - 2. Example: with 5 rows and row 4
  // deleted, min(4, 3) selects row 3, the new last row. Deleting row 1 keeps row 1 selected, which
  // now holds the next coupon. Deleting the only row gives -1, which becomes the largest size_t,
  // and showRows ignores it.
  showRows(static_cast<std::size_t>(std::min<int>(row, grdCoupons_->rowCount() - 2)));
}

void frmEditCoupons::deleteExpired() {
  // today() gives the editor the date to compare each expiry against. When anything was removed,
  // the grid is redrawn with the first row selected.
  if (editor_.DeleteExpired(today(), ctx_.ui)) showRows(0);
}

void frmEditCoupons::sortBy(CouponOrder order) {
  // The grid is redrawn only when the editor reports that it sorted, and the first row is then
  // selected.
  if (editor_.Sort(order, ctx_.ui)) showRows(0);
}

void frmEditCoupons::addToShoppingList() {
  const int row = grdCoupons_->currentRow();
  if (row < 0) return;
  // Grid rows index editor_.rows() directly. Every structural change redraws through showRows, so
  // the two stay one to one.
  const Coupon& coupon = editor_.rows()[static_cast<std::size_t>(row)];
  setStatus("Adding item to latest shopping list...");
  // Only the coupon's item and unit are appended, tagged with kCouponEditorKind.
  AppendPricedItem(std::string(kCouponEditorKind), ctx_.state.shoppingListPath, coupon.item,
                   coupon.unit, ctx_.ui);
  setStatus({});
}

bool frmEditCoupons::save() {
  setStatus("Saving changes to coupon list...");
  const bool saved = editor_.Save(ctx_.ui);
  setStatus({});
  // Once a save succeeds, Cancel reads Close.
  if (saved) cmdCancel_->setText("&Close");
  // Redraws and keeps the current row selected, or selects nothing when there was none.
  showRows(grdCoupons_->currentRow() < 0
               ? std::nullopt
               : std::optional<std::size_t>(static_cast<std::size_t>(grdCoupons_->currentRow())));
  return saved;
}

void frmEditCoupons::cellEdited(int row, int column) {
  // Ignores the signals that showRows raises while filling the grid, and edits to the number
  // column.
  if (filling_ || column < kFirstCouponColumn) return;
  // When SetCell refuses the value, the grid is redrawn from the editor so the cell shows the
  // stored text again, and that row stays selected. Example: an edit in grid column 2 (brand)
  // passes CouponColumn value 1.
  if (!editor_.SetCell(static_cast<std::size_t>(row),
                       static_cast<CouponColumn>(column - kFirstCouponColumn),
                       ToCore(grdCoupons_->item(row, column)->text()), ctx_.ui))
    showRows(static_cast<std::size_t>(row));
}

void frmEditCoupons::openCalendar() {
  // Only one calendar is open at a time. A second request brings the open one to the front.
  if (auto* open = findChild<frmCalendar*>()) {
    open->raise();
    return;
  }
  auto pick = [this](const CalendarDate& day) {
    // Returning false tells the calendar the day was refused, and the expiry box is left
    // unchanged.
    if (!AcceptExpiration(day, today(), ctx_.ui)) return false;
    txtExpires_->setText(FromCore(ShownCouponDate(day)));
    return true;
  };
  // The calendar opens on the date in the expiry box, or on today when that text does not parse.
  const CalendarDate shown = ParseDate(ToCore(txtExpires_->text())).value_or(today());
  auto* calendar =
      new frmCalendar(CalendarPurpose::kCoupon, shown, today(), std::nullopt, pick, this);
  calendar->show();
  calendar->activateWindow();
}

void frmEditCoupons::print() {
  // Does nothing without a print engine, or when no printer is chosen.
  if (printer_ == nullptr || !printer_->ChoosePrinter()) return;
  PrintCouponList(*printer_, editor_.rows());
}

CalendarDate frmEditCoupons::today() const {
  // Every use of today goes through the clock in the context, never the system date directly.
  return DateOf(ctx_.clock.Now());
}

// A cell being edited has its own editor, which takes the Delete key itself.
bool frmEditCoupons::eventFilter(QObject* watched, QEvent* event) {
  // Returning true keeps the Delete key from reaching the grid itself.
  if (watched == grdCoupons_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    deleteRow();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmEditCoupons::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open when the user chooses not to lose unsaved changes.
  if (editor_.MayDiscard(ctx_.ui))
    event->accept();
  else
    event->ignore();
}

void frmEditCoupons::setStatus(const QString& text) {
  lblStatus_->setText(text);
  // repaint draws the label at once, so the message shows during the synchronous work that
  // follows, before control returns to the event loop.
  lblStatus_->repaint();
}

}  // namespace mj
