/*
 * Shows the shopping list in a four-column table and turns keystrokes into edit signals. showRows
 * rebuilds every cell with signals blocked. keyPressEvent edits the current cell's text directly,
 * keeping typed_ as what was typed since that cell became current. It reports each change through
 * cellTyped and each Delete through deleteRequested. Moving to another cell clears typed_, so
 * typing starts over.
 */
#include "ui/shop_grid.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "ui/qt_text.h"

namespace mj {

ShopGrid::ShopGrid(QWidget* parent) : QTableWidget(parent) {
  setObjectName("grdShop");
  setColumnCount(4);
  setHorizontalHeaderLabels({" #", "Shopping List Item:", "Qty:", "Unit:"});
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Only the item column stretches. The others have fixed widths measured in average characters,
  // and the table is at least 80 characters wide.
  horizontalHeader()->setSectionResizeMode(kItem, QHeaderView::Stretch);
  const int charWidth = fontMetrics().averageCharWidth();
  setColumnWidth(kNumber, charWidth * 6);
  setColumnWidth(kQuantity, charWidth * 10);
  setColumnWidth(kUnit, charWidth * 20);
  setMinimumWidth(charWidth * 80);
  connect(this, &QTableWidget::currentCellChanged, this, [this] { typed_.clear(); });
}

void ShopGrid::showRows(const std::vector<ShoppingItem>& rows, int current) {
  // Blocked signals keep the rebuild from raising currentCellChanged, which is why typed_ is
  // cleared by hand below.
  const QSignalBlocker quiet(this);
  clearContents();
  setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < rowCount(); ++r) {
    const ShoppingItem& row = rows[static_cast<std::size_t>(r)];
    setCellText(r, kNumber, QString::number(r + 1));
    setCellText(r, kItem, FromCore(row.item));
    setCellText(r, kQuantity, FromCore(row.quantity));
    setCellText(r, kUnit, FromCore(row.unit));
  }
  typed_.clear();
  if (current >= 0 && current < rowCount()) {
    setCurrentCell(current, kItem);
    scrollToItem(item(current, kItem));
  }
}

void ShopGrid::setCellText(int row, int column, const QString& text) {
  auto* cell = new QTableWidgetItem(text);
  cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  setItem(row, column, cell);
}

void ShopGrid::keyPressEvent(QKeyEvent* event) {
  const int row = currentRow();
  const int column = currentColumn();
  if (row < 0) return QTableWidget::keyPressEvent(event);
  if (event->key() == Qt::Key_Delete) {
    emit deleteRequested(row);
    return;
  }
  // The number column does not take typing; its keys get the table's usual handling.
  if (column == kNumber) return QTableWidget::keyPressEvent(event);
  QString text = item(row, column)->text();
  if (event->key() == Qt::Key_Backspace) {
    if (!typed_.isEmpty()) {
      typed_.chop(1);
      text = typed_;
    } else {
      text.chop(1);
    }
  } else if (const QString key = event->text();
             key.size() == 1 && key.at(0).isPrint() &&
             !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    typed_ += key;
    text = typed_;
  } else {
    return QTableWidget::keyPressEvent(event);
  }
  item(row, column)->setText(text);
  emit cellTyped(row, column, text);
}

}  // namespace mj
