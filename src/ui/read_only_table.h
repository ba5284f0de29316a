#pragma once
// The tables of the viewing windows (cost, by aisle): captions above the
// columns, rows of text the user may select but not edit.
#include <QStringList>
#include <string>
#include <vector>

class QTableWidget;
class QWidget;

namespace mj {

QTableWidget* AddReadOnlyTable(QWidget* parent, const char* name, const QStringList& captions);

// Replaces the rows with one row per list of cells and fits the columns.
void ShowTableRows(QTableWidget* table, const std::vector<std::vector<std::string>>& rows);

}  // namespace mj
