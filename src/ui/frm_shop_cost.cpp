/*
 * Shows the cost of a shopping list: a table of stores with their totals and priced share, a table
 * of entries with each one's cheapest store, and the paths of the list and the price list used.
 * Results come in a shared holder. When it is empty the constructor offers to compute them from
 * the current shopping list and writes them into the holder, so every holder of the same pointer
 * sees them. showResults turns whatever the holder has into table rows. The two print buttons run
 * a report on the stored results through the print engine.
 */
#include "ui/frm_shop_cost.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"
#include "print/print_engine.h"
#include "shop/cost_report.h"
#include "shop/shopping_list.h"
#include "ui/child_window.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/read_only_table.h"

namespace mj {
namespace {

QGroupBox* PathFrame(QWidget* parent, const char* name, const char* caption, QLabel* path) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(path);
  return frame;
}

// Stores are numbered from 1 in list order. An extra last row with no number carries the total
// reached by buying each entry at its low price store.
std::vector<std::vector<std::string>> StoreRows(const CostResults& results) {
  std::vector<std::vector<std::string>> rows;
  for (std::size_t k = 0; k < results.stores.size(); ++k) {
    const StoreCost& store = results.stores[k];
    rows.push_back(
        {std::to_string(k + 1), store.name, MoneyText(store.total), store.percentPriced});
  }
  rows.push_back({"", "using low price stores", MoneyText(results.lowPriceTotal), ""});
  return rows;
}

// Item and unit are cut to kMaxShoppingItemChars and kMaxShoppingUnitChars characters so both fit
// their columns.
std::vector<std::vector<std::string>> EntryRows(const CostResults& results) {
  std::vector<std::vector<std::string>> rows;
  for (const EntryCost& cost : results.entries)
    rows.push_back({cost.entry.item.substr(0, kMaxShoppingItemChars), cost.entry.quantity,
                    cost.entry.unit.substr(0, kMaxShoppingUnitChars), cost.lowStore,
                    LowPriceText(cost), cost.lowUnit});
  return rows;
}

}  // namespace

frmShopCost::frmShopCost(Context& ctx, PrintEngine* printEngine, CostHolder results,
                         QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, "frmShopCost"),
      ctx_(ctx),
      printEngine_(printEngine),
      results_(std::move(results)) {
  lblShopList_ = AddLabel(this, "lblShopList", "");
  lblPriceList_ = AddLabel(this, "lblPriceList", "");
  grdStores_ = AddReadOnlyTable(this, "grdStores", {" #", "Store:", "Cost:", "% List Priced:"});
  grdItems_ = AddReadOnlyTable(
      this, "grdItems", {"Item:", "Qty:", "Unit:", "Low Price Store:", "Low Price:", "Unit:"});
  auto* cmdPrint = AddButton(this, "cmdPrint", "&Print");
  auto* cmdPrintLow = AddButton(this, "cmdPrintLow", "P&rint");
  auto* cmdCancel = AddButton(this, "cmdCancel", "&Cancel");
  // With no engine both print buttons stay disabled, so print() is never reached with a null
  // printEngine_.
  for (QPushButton* button : {cmdPrint, cmdPrintLow}) button->setEnabled(printEngine_ != nullptr);
  lblStatus_ = AddLabel(this, "lblStatus", "");

  auto* paths = new QHBoxLayout;
  paths->addWidget(PathFrame(this, "fraShopList", "Shopping List:", lblShopList_), 1);
  paths->addWidget(PathFrame(this, "fraPriceList", "Price List Used:", lblPriceList_), 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblStatus_, 1);
  for (QPushButton* button : {cmdPrint, cmdPrintLow, cmdCancel}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(paths);
  layout->addWidget(grdStores_);
  layout->addWidget(grdItems_, 1);
  layout->addLayout(buttons);

  connect(cmdPrint, &QPushButton::clicked, this,
          [this] { print(&PrintCostReport, "Sending costs to printer..."); });
  connect(cmdPrintLow, &QPushButton::clicked, this,
          [this] { print(&PrintLowPriceReport, "Sending list to printer..."); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });

  // Runs before showResults so a cost the user agrees to compute here is shown straight away.
  if (!*results_) computeForCurrentList();
  showResults();
}

void frmShopCost::showResults() {
  const CostResults empty;
  // With no results an empty CostResults stands in, so the labels and title show empty paths and
  // the entries table gets no rows.
  const CostResults& results = *results_ ? **results_ : empty;
  setWindowTitle(FromCore("View Cost of Shopping List:  " + FileStem(results.listPath)));
  lblShopList_->setText(FromPath(results.listPath));
  lblPriceList_->setText(FromPath(results.priceListPath));
  // Without results the stores table gets no rows at all, not even the low price total row that
  // StoreRows always adds.
  ShowTableRows(grdStores_,
                *results_ ? StoreRows(results) : std::vector<std::vector<std::string>>{});
  ShowTableRows(grdItems_, EntryRows(results));
}

void frmShopCost::computeForCurrentList() {
  // Any answer but Yes leaves the holder empty.
  if (ctx_.ui.AskYesNo("Cost not yet computed." + std::string(kBreak) +
                       "Do it now using latest shopping list?") != Answer::kYes)
    return;
  lblStatus_->setText("Computing shopping list cost...");
  // Painting now puts the status on screen before the computation that follows holds up the event
  // loop.
  lblStatus_->repaint();
  *results_ = CostShopList(CostSourcesFor(ctx_.state, ctx_.state.shoppingListPath), ctx_.ui);
  lblStatus_->clear();
}

void frmShopCost::print(bool (*report)(PrintEngine&, const CostResults&), const char* status) {
  // Nothing is printed without results or when the user backs out of choosing a printer.
  if (!*results_ || !printEngine_->ChoosePrinter()) return;
  lblStatus_->setText(status);
  lblStatus_->repaint();
  report(*printEngine_, **results_);
  lblStatus_->clear();
}

}  // namespace mj
