/*
 * Shows the shopping list file as rows in the order of one store taken from the price list. The
 * constructor fills the store box, builds the rows once, and only then connects the box's index
 * change to rebuild, so filling the box triggers no extra rebuilds. rebuild rereads the shopping
 * list file every time and derives rows_ for the chosen store. toggleSort only reorders rows_ in
 * memory, and print uses rows_ as shown. prices_.stores is in box order, so the box index also
 * indexes the store names.
 */
#include "ui/frm_list_by_aisle.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"
#include "print/print_engine.h"
#include "shop/aisle_order_report.h"
#include "shop/coupons.h"
#include "shop/shopping_list.h"
#include "shop/shopping_list_file.h"
#include "ui/child_window.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/read_only_table.h"

namespace mj {

// The shopping list path is copied at construction, and every rebuild reads that copy.
frmListByAisle::frmListByAisle(Context& ctx, PrintEngine* printEngine, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, "frmListByAisle"),
      ctx_(ctx),
      printEngine_(printEngine),
      path_(ctx.state.shoppingListPath) {
  setWindowTitle(FromCore("View Shopping List:  " + FileStem(path_) + " By Aisle"));
  cboStore_ = new QComboBox(this);
  cboStore_->setObjectName("cboStore");
  auto* cmdDefault = AddButton(this, "cmdDefault", "Set As &Default");
  grdAisle_ =
      AddReadOnlyTable(this, "grdAisle", {" #", "Aisle:", "Item:", "Qty:", "Unit:", "Unit Price:"});
  cmdSort_ = AddButton(this, "cmdSort", "&Sort By Item");
  auto* cmdPrint = AddButton(this, "cmdPrint", "&Print");
  // print() dereferences printEngine_, and this disabled button is what keeps it from running
  // without an engine.
  cmdPrint->setEnabled(printEngine_ != nullptr);
  auto* cmdCancel = AddButton(this, "cmdCancel", "&Cancel");
  lblStatus_ = AddLabel(this, "lblStatus", "");

  auto* store = new QHBoxLayout;
  store->addWidget(AddLabel(this, "lblStore", "Store:"));
  store->addWidget(cboStore_, 1);
  store->addWidget(cmdDefault);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblStatus_, 1);
  for (QPushButton* button : {cmdSort_, cmdPrint, cmdCancel}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(store);
  layout->addWidget(grdAisle_, 1);
  layout->addLayout(buttons);

  fillStores();
  rebuild();
  connect(cboStore_, &QComboBox::currentIndexChanged, this, &frmListByAisle::rebuild);
  connect(cmdDefault, &QPushButton::clicked, this, &frmListByAisle::setDefaultStore);
  connect(cmdSort_, &QPushButton::clicked, this, &frmListByAisle::toggleSort);
  connect(cmdPrint, &QPushButton::clicked, this, &frmListByAisle::print);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
}

// The price list's stores with the default store chosen; a default store
// that names none of them gives way to the first store, for good.
void frmListByAisle::fillStores() {
  const std::string& priceListPath = ctx_.state.priceListPath;
  // When GetStores fails, or the read below throws, the box stays empty. rebuild, setDefaultStore
  // and print then see index -1 and do nothing.
  if (!GetStores(priceListPath, ctx_.ui)) return;
  try {
    prices_ = ReadPriceList(priceListPath);
  } catch (const FileError& e) {
    ctx_.ui.Message(FileCommandFailure("frmListByAisle", e.number()) + std::string(kBreak) +
                    priceListPath);
    return;
  }
  for (const std::string& name : prices_.stores) cboStore_->addItem(FromCore(name));
  const std::string& setting = ctx_.state.settings.Get("DefaultStore");
  const std::optional<std::size_t> chosen = DefaultStoreIndex(prices_.stores, setting);
  // With no index chosen, the box keeps the current index it took when its items were added.
  if (!chosen) return;
  cboStore_->setCurrentIndex(static_cast<int>(*chosen));
  const std::string& name = prices_.stores[*chosen];
  // The setting is rewritten only when the names differ after trimming and lowering case. For
  // example, a setting of " main st " against the store "Main St" writes nothing.
  if (LowerCase(Trim(name)) != LowerCase(Trim(setting)))
    ctx_.state.StoreSetting("DefaultStore", name, ctx_.ui);
}

void frmListByAisle::rebuild() {
  // An index of -1 means the box has no stores, and no store means no prices to order by.
  if (cboStore_->currentIndex() < 0) return;
  setStatus("Reading shopping list...");
  try {
    entries_ = ReadShoppingListFile(path_);
  } catch (const FileError& e) {
    // A failed read shows the error and continues with no entries, so the grid empties instead of
    // keeping stale rows.
    ctx_.ui.Message(FileCommandFailure("frmListByAisle", e.number()) + std::string(kBreak) + path_);
    entries_.clear();
  }
  setStatus("Reading aisle list...");
  rows_ = AisleRows(entries_, prices_, static_cast<std::size_t>(cboStore_->currentIndex()),
                    ctx_.state.settings.IsYes("EnableCost"));
  // kByAisle uses the rows as AisleRows returns them, and kByItem sorts them afterwards. A rebuild
  // after a store change therefore keeps the chosen order.
  if (order_ == AisleSort::kByItem) SortAisleRows(rows_, order_);
  showRows();
}

void frmListByAisle::showRows() {
  setStatus("Filling grid...");
  std::vector<std::vector<std::string>> cells;
  // The number column counts from 1, so the first row shows "1".
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const AisleRow& row = rows_[i];
    cells.push_back(
        {std::to_string(i + 1), row.aisle, row.item, row.quantity, row.unit, row.price});
  }
  ShowTableRows(grdAisle_, cells);
  setStatus("");
}

void frmListByAisle::toggleSort() {
  // The button caption names the order a click will switch to, which is the opposite of order_
  // after the toggle.
  order_ = order_ == AisleSort::kByAisle ? AisleSort::kByItem : AisleSort::kByAisle;
  cmdSort_->setText(order_ == AisleSort::kByAisle ? "&Sort By Item" : "&Sort By Aisle");
  SortAisleRows(rows_, order_);
  showRows();
}

void frmListByAisle::setDefaultStore() {
  if (cboStore_->currentIndex() < 0) return;
  // The store name comes from prices_ by the box index, not from the box text.
  ctx_.state.StoreSetting(
      "DefaultStore", prices_.stores[static_cast<std::size_t>(cboStore_->currentIndex())], ctx_.ui);
}

void frmListByAisle::print() {
  // Short-circuit evaluation means no printer dialog appears when there is no store. A declined
  // printer choice stops before the coupons are loaded.
  if (cboStore_->currentIndex() < 0 || !printEngine_->ChoosePrinter()) return;
  CouponMarks coupons;
  // A failed coupon load returns before the status text is changed.
  if (!LoadCouponMarks(ctx_.state.folders.InUser(std::string(kCouponFileName)),
                       "the shopping list by aisle", coupons, ctx_.ui))
    return;
  setStatus("Sending list to printer...");
  const std::string store = prices_.stores[static_cast<std::size_t>(cboStore_->currentIndex())];
  PrintAisleReport(*printEngine_, {store, ctx_.state.settings.IsYes("EnableCost")}, rows_, coupons);
  setStatus("");
}

void frmListByAisle::setStatus(const char* text) {
  lblStatus_->setText(text);
  // repaint paints the label at once instead of waiting for the event loop, so the status is
  // visible during the synchronous steps that follow.
  lblStatus_->repaint();
}

}  // namespace mj
