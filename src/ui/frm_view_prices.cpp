/*
 * Reads the current price list and shows it read-only in one table, with two heading rows and then
 * one row per item. The list is loaded through a PriceEditor in aisle mode and converted with
 * ListFromGrid. If loading fails the table stays empty and the status label keeps its "Reading"
 * text.
 */
#include "ui/frm_view_prices.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "shop/price_editor.h"
#include "shop/price_list.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/table_fit.h"

namespace mj {
namespace {

// Cells can be selected but not edited.
QTableWidgetItem* Cell(const std::string& text) {
  auto* item = new QTableWidgetItem(FromCore(text));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

frmViewPrices::frmViewPrices(Context& ctx, QWidget* parent)
    : QWidget(parent), OpenWindowMark(this, ctx.state, "frmViewPrices") {
  setWindowTitle("View Stores, Prices, Aisles");
  auto* lblStatus = AddLabel(this, "lblStatus", "Reading, sorting price list...");
  grdView_ = new QTableWidget(this);
  grdView_->setObjectName("grdView");
  grdView_->verticalHeader()->hide();
  grdView_->horizontalHeader()->hide();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grdView_, 1);
  layout->addWidget(lblStatus);

  // The aisle editor's load gives the view's warning ("Shopping tab").
  PriceEditor reader(ctx.state, PriceMode::kAisles);
  if (!reader.Load(ctx.ui)) return;
  const PriceList list = ListFromGrid(reader.grid(), ctx.ui);
  const int stores = list.StoreCount();
  // Three item columns, then one price column per store, then one aisle column per store; with 2
  // stores that is 7 columns, prices in 3 and 4 and aisles in 5 and 6.
  grdView_->setColumnCount(3 + 2 * stores);
  grdView_->setRowCount(2 + static_cast<int>(list.items.size()));
  const char* captions[] = {" #", "Item:", "Unit:"};
  for (int c = 0; c < 3; ++c) grdView_->setItem(1, c, Cell(captions[c]));
  for (int k = 0; k < stores; ++k) {
    // Row 0 names the store above both its price column and its aisle column.
    for (int c : {3 + k, 3 + stores + k})
      grdView_->setItem(0, c, Cell(list.stores[static_cast<std::size_t>(k)]));
    grdView_->setItem(1, 3 + k, Cell("Price:"));
    grdView_->setItem(1, 3 + stores + k, Cell("Aisle:"));
  }
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const PriceItem& item = list.items[i];
    const int r = 2 + static_cast<int>(i);
    // Items are numbered from 1 in list order.
    grdView_->setItem(r, 0, Cell(std::to_string(i + 1)));
    grdView_->setItem(r, 1, Cell(item.name));
    grdView_->setItem(r, 2, Cell(item.unit));
    for (int k = 0; k < stores; ++k) {
      grdView_->setItem(r, 3 + k, Cell(PriceText(item.prices[static_cast<std::size_t>(k)])));
      grdView_->setItem(r, 3 + stores + k, Cell(item.aisles[static_cast<std::size_t>(k)]));
    }
  }
  FitTableToContents(grdView_);
  lblStatus->clear();
}

}  // namespace mj
