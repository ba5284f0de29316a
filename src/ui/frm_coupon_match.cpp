/*
 * Shows the matched coupons in a read-only table with one row per coupon and five columns, and
 * prints the same rows on request. It is a top-level window that deletes itself when closed, and
 * it keeps the rows, the optional menu period and the printer pointer for print().
 */
#include "ui/frm_coupon_match.h"

#include <QHeaderView>
#include <QMenuBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/context.h"
#include "platform/clock.h"
#include "print/print_engine.h"
#include "ui/qt_text.h"
#include "ui/table_fit.h"

namespace mj {

frmCouponMatch::frmCouponMatch(Context& ctx, std::vector<Coupon> rows,
                               std::optional<MenuPeriod> period, PrintEngine* printer,
                               QWidget* parent)
    : QWidget(parent, Qt::Window),
      ctx_(ctx),
      rows_(std::move(rows)),
      period_(period),
      printer_(printer) {
  setObjectName("frmCouponMatch");
  setWindowTitle("Coupons Matching Shopping List Items");
  setAttribute(Qt::WA_DeleteOnClose);
  auto* bar = new QMenuBar(this);
  QAction* mnuPrint = bar->addAction("&Print");
  mnuPrint->setObjectName("mnuPrint");
  // The Print menu entry is enabled only when a print engine was given.
  mnuPrint->setEnabled(printer_ != nullptr);
  connect(mnuPrint, &QAction::triggered, this, &frmCouponMatch::print);

  auto* grdMatches = new QTableWidget(static_cast<int>(rows_.size()), 5, this);
  grdMatches->setObjectName("grdMatches");
  grdMatches->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdMatches->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdMatches->verticalHeader()->hide();
  grdMatches->setHorizontalHeaderLabels({"Item:", "Brand:", "Unit:", "Discount:", "Expires:"});
  for (int r = 0; r < grdMatches->rowCount(); ++r) {
    const Coupon& c = rows_[static_cast<std::size_t>(r)];
    int column = 0;
    // Cells are filled in the same order as the five header labels.
    for (const std::string* cell : {&c.item, &c.brand, &c.unit, &c.discount, &c.expiration})
      grdMatches->setItem(r, column++, new QTableWidgetItem(FromCore(*cell)));
  }
  FitTableToContents(grdMatches);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addWidget(grdMatches);
}

void frmCouponMatch::print() {
  if (printer_ == nullptr || !printer_->ChoosePrinter()) return;
  // The current time and the menu period, which may be empty, go to the printout along with the
  // rows.
  PrintCouponMatches(*printer_, ctx_.clock.Now(), period_, rows_);
}

}  // namespace mj
