#pragma once
// The tables of the list windows (conversions, prices, aisles): one line of
// text per row, each column as wide as its widest text, and the table asking
// for the room of all its columns, up to most of the screen.
class QTableWidget;

namespace mj {

// Fits the columns to what the table holds now; call after filling it.
void FitTableToContents(QTableWidget* table);

}  // namespace mj
