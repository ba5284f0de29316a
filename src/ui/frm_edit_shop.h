#pragma once
// The shopping-list editor ("Edit Shopping List"): the list open in it as a
// table, an entry frame to add misc items, and the file commands. It works
// on the current shopping list and makes the list it opens or saves under a
// new name the current one.
#include <QWidget>

#include "recipe/fraction_toggle.h"
#include "shop/shopping_list.h"
#include "ui/open_window_mark.h"

class QCloseEvent;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace mj {

struct Context;
class DroplistCombo;
class PrintEngine;
class ShopGrid;

class frmEditShop : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // `printEngine` may be null: the window then does not print.
  frmEditShop(Context& ctx, PrintEngine* printEngine, QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QMenuBar* buildMenus();
  QWidget* buildEntryFrame();
  QLayout* buildCommands();
  void openCurrentList();

  void newList();
  void openList();
  // The commands; the save steps give whether the list was written.
  void saveCommand();
  void saveAsCommand();
  bool save();
  bool saveAs();
  void deleteFiles();
  void mergeLists();
  void add();
  void deleteRow(int row);
  void clearList();
  void clearEntry();
  void cellTyped(int row, int column, const QString& text);
  void toggleFractions();
  void condense();
  void findCoupons();
  void print();

  // New or Open first offers to save; false when the user cancelled.
  bool offerToSave();
  void takeList(ShoppingList list);
  void showList(int current = 0);
  void showTitle();
  void setStatus(const QString& text);
  std::string userFolder() const;

  Context& ctx_;
  PrintEngine* printEngine_;
  ShoppingList list_;
  FractionMode fractions_;
  ShopGrid* grdShop_;
  QLabel* lblCount_;
  QLabel* lblStatus_;
  DroplistCombo* cboMiscItem_;
  QLineEdit* txtQty_;
  DroplistCombo* cboUnit_;
  QPushButton* cmdFracDec_;
  QPushButton* cmdCancel_;
};

}  // namespace mj
