#pragma once
// The cost of a shopping list ("View Cost of Shopping List:  " and its name):
// per store its total and the share of the list it prices, every entry with
// its cheapest store, and the two reports.
#include <QWidget>
#include <memory>
#include <optional>

#include "shop/shop_cost.h"
#include "ui/open_window_mark.h"

class QLabel;
class QTableWidget;

namespace mj {

struct Context;
class PrintEngine;

// The last computed cost, kept for the run and replaced by the next one.
using CostHolder = std::shared_ptr<std::optional<CostResults>>;

class frmShopCost : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // Without results it offers to cost the current shopping list.
  // `printEngine` may be null: the window then does not print.
  frmShopCost(Context& ctx, PrintEngine* printEngine, CostHolder results,
              QWidget* parent = nullptr);

  // Shows the results the holder has now.
  void showResults();

 private:
  void computeForCurrentList();
  void print(bool (*report)(PrintEngine&, const CostResults&), const char* status);

  Context& ctx_;
  PrintEngine* printEngine_;
  CostHolder results_;
  QLabel* lblShopList_;
  QLabel* lblPriceList_;
  QTableWidget* grdStores_;
  QTableWidget* grdItems_;
  QLabel* lblStatus_;
};

}  // namespace mj
