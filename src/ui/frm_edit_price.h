#pragma once
// The price editor ("Edit Prices", one price column per store) and the
// aisle editor ("Edit Aisles", one aisle column per store) over the current
// price list. The rules live in PriceEditor; the window holds the controls.
#include <QWidget>
#include <functional>

#include "shop/price_editor.h"
#include "ui/open_window_mark.h"

class QCloseEvent;
class QLabel;
class QMenuBar;
class QPushButton;
class QTableWidget;

namespace mj {

struct Context;
class DroplistCombo;
class PrintEngine;

class frmEditPrice : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // `openStores` opens the store-names window; `printer` may be null.
  frmEditPrice(Context& ctx, PriceMode mode, PrintEngine* printer, std::function<void()> openStores,
               QWidget* parent = nullptr);
  // Reads the current price list again (after the store names changed).
  void reload();
  PriceMode mode() const { return editor_.mode(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMenuBar* buildMenus();
  void showGrid(std::optional<std::size_t> selectRow = std::nullopt);
  void showTitle();
  void add();
  void deleteRow();
  void addToShoppingList();
  void updateFromRecipes();
  bool save();
  void cellEdited(int row, int column);
  void print();
  // Runs a File-menu command and shows the table it leaves.
  void runFileCommand(bool (PriceEditor::*command)(Ui&));
  void setStatus(const QString& text);

  Context& ctx_;
  PriceEditor editor_;
  PrintEngine* printer_;
  std::function<void()> openStores_;
  bool filling_ = false;
  DroplistCombo* cboIngred_;
  DroplistCombo* cboMisc_;
  DroplistCombo* cboUnit_;
  QTableWidget* grdPrices_;
  QLabel* lblCount_;
  QLabel* lblStatus_;
  QPushButton* cmdCancel_;
};

}  // namespace mj
