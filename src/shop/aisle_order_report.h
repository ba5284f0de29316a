#pragma once
// The printed shopping list by aisle ("SHOPPING LIST BY AISLE:"): the rows in
// the order shown, each with its coupon mark and a box to tick.
#include <string>
#include <string_view>
#include <vector>

#include "print/print_engine.h"
#include "shop/aisle_order.h"

namespace mj {

class CouponMarks;

inline constexpr std::string_view kAisleReportTitle = "SHOPPING LIST BY AISLE:";

struct AisleReport {
  std::string store;
  bool showPrices = false;
  // A print file has a narrower box, so the item stands one column further.
  bool toFile = false;
};

// The lines under the title: the store, the coupon note, the heading and one
// line per row.
std::vector<PrintLine> AisleReportLines(const AisleReport& report,
                                        const std::vector<AisleRow>& rows,
                                        const CouponMarks& coupons);

// To the printer or the open print file; false after the message when
// nothing was printed.
bool PrintAisleReport(PrintEngine& engine, AisleReport report, const std::vector<AisleRow>& rows,
                      const CouponMarks& coupons);

}  // namespace mj
