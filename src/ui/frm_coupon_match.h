#pragma once
// "Coupons Matching Shopping List Items": the coupons for the entries of
// the shopping list open in its editor, with their print.
#include <QWidget>
#include <optional>
#include <vector>

#include "shop/coupon_report.h"
#include "shop/coupons.h"

class QTableWidget;

namespace mj {

struct Context;
class PrintEngine;

class frmCouponMatch : public QWidget {
  Q_OBJECT

 public:
  // `printer` may be null; `period` is the current menu plan's, when known.
  frmCouponMatch(Context& ctx, std::vector<Coupon> rows, std::optional<MenuPeriod> period,
                 PrintEngine* printer, QWidget* parent = nullptr);

 private:
  void print();

  Context& ctx_;
  std::vector<Coupon> rows_;
  std::optional<MenuPeriod> period_;
  PrintEngine* printer_;
};

}  // namespace mj
