#pragma once
// "View Stores, Prices, Aisles": the current price list read-only, a price
// and an aisle column for each store under two heading rows.
#include <QWidget>

#include "ui/open_window_mark.h"

class QTableWidget;

namespace mj {

struct Context;

class frmViewPrices : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  explicit frmViewPrices(Context& ctx, QWidget* parent = nullptr);

 private:
  QTableWidget* grdView_;
};

}  // namespace mj
