#pragma once
// The shopping list's table: a row number, then item, quantity and unit.
// Typing in a cell replaces its text with what was typed since the cell was
// entered; Backspace takes back the last typed character, or, before any
// typing, the cell's last character. Delete asks to remove the row.
#include <QTableWidget>
#include <vector>

#include "shop/shopping_item.h"

namespace mj {

class ShopGrid : public QTableWidget {
  Q_OBJECT

 public:
  enum Column { kNumber, kItem, kQuantity, kUnit };

  explicit ShopGrid(QWidget* parent = nullptr);

  // Shows the rows numbered from 1 and selects `current` when it is a row.
  void showRows(const std::vector<ShoppingItem>& rows, int current);

 signals:
  void cellTyped(int row, int column, const QString& text);
  void deleteRequested(int row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void setCellText(int row, int column, const QString& text);

  QString typed_;  // typed since the current cell was entered
};

}  // namespace mj
