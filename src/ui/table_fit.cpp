/*
 * Makes each row one text line tall and sizes the columns to their contents. It then sets the
 * table's minimum width to the columns plus row header, frame and scroll bar, capped at two thirds
 * of the screen.
 */
#include "ui/table_fit.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>

namespace mj {

void FitTableToContents(QTableWidget* table) {
  table->setWordWrap(false);
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  table->resizeColumnsToContents();
  const int frame = 2 * table->frameWidth();
  const int header = table->verticalHeader()->isVisible() ? table->verticalHeader()->width() : 0;
  const int wanted = table->horizontalHeader()->length() + header + frame +
                     table->verticalScrollBar()->sizeHint().width();
  const QScreen* screen = table->screen();
  // With no screen there is no cap. For example, a 1920-wide available area caps the width at
  // 1280.
  const int most = screen != nullptr ? screen->availableGeometry().width() * 2 / 3 : wanted;
  table->setMinimumWidth(std::min(wanted, most));
}

}  // namespace mj
