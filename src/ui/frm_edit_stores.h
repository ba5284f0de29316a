#pragma once
// "Edit Store Names": the stores of the current price list, added,
// deleted and renamed in place; a save carries every item's prices and
// aisles along with its store.
#include <QWidget>
#include <functional>
#include <vector>

#include "shop/store_names.h"
#include "ui/open_window_mark.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace mj {

struct Context;

class frmEditStores : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // `saved` runs after a save so that open price and aisle editors reload.
  frmEditStores(Context& ctx, std::function<void()> saved, QWidget* parent = nullptr);

 private:
  void load();
  void showNames();
  void add();
  void remove();
  void renamed(QListWidgetItem* item);
  void save();
  void openOther();

  Context& ctx_;
  std::function<void()> saved_;
  std::vector<StoreEntry> entries_;
  bool filling_ = false;
  QListWidget* lstStores_;
  QLineEdit* txtStore_;
  QLabel* lblCount_;
  QLabel* lblStatus_;
  QPushButton* cmdCancel_;
};

}  // namespace mj
