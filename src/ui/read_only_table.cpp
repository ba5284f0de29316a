/*
 * Builds the viewing windows' tables and fills them: AddReadOnlyTable makes an empty table with
 * one column per caption, and ShowTableRows then replaces its rows with the core's strings and
 * fits the table to them.
 */
#include "ui/read_only_table.h"

#include <QHeaderView>
#include <QTableWidget>

#include "ui/qt_text.h"
#include "ui/table_fit.h"

namespace mj {

QTableWidget* AddReadOnlyTable(QWidget* parent, const char* name, const QStringList& captions) {
  auto* table = new QTableWidget(0, static_cast<int>(captions.size()), parent);
  table->setObjectName(name);
  table->setHorizontalHeaderLabels(captions);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  return table;
}

void ShowTableRows(QTableWidget* table, const std::vector<std::vector<std::string>>& rows) {
  table->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < table->rowCount(); ++r) {
    const std::vector<std::string>& cells = rows[static_cast<std::size_t>(r)];
    // A row with fewer cells than columns leaves its last cells empty, and cells beyond the last
    // column are dropped.
    for (int c = 0; c < table->columnCount() && c < static_cast<int>(cells.size()); ++c) {
      auto* item = new QTableWidgetItem(FromCore(cells[static_cast<std::size_t>(c)]));
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      table->setItem(r, c, item);
    }
  }
  FitTableToContents(table);
}

}  // namespace mj
