#pragma once
// The current shopping list in the aisle order of one store ("View Shopping
// List:  " + name + " By Aisle"): the store box with the default store,
// sorting by item or aisle, and the print.
#include <QWidget>
#include <string>
#include <vector>

#include "shop/aisle_order.h"
#include "shop/price_list.h"
#include "ui/open_window_mark.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace mj {

struct Context;
class PrintEngine;

class frmListByAisle : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // `printEngine` may be null: the window then does not print.
  frmListByAisle(Context& ctx, PrintEngine* printEngine, QWidget* parent = nullptr);

 private:
  void fillStores();
  void rebuild();
  void showRows();
  void toggleSort();
  void setDefaultStore();
  void print();
  void setStatus(const char* text);

  Context& ctx_;
  PrintEngine* printEngine_;
  std::string path_;
  PriceList prices_;
  std::vector<ShoppingItem> entries_;
  std::vector<AisleRow> rows_;
  AisleSort order_ = AisleSort::kByAisle;
  QComboBox* cboStore_;
  QTableWidget* grdAisle_;
  QPushButton* cmdSort_;
  QLabel* lblStatus_;
};

}  // namespace mj
