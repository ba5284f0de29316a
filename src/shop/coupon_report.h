#pragma once
// The printed coupon list ("COUPON LIST:") and the printed coupons that
// match a shopping list.
#include <optional>
#include <string>
#include <vector>

#include "base/calendar_date.h"
#include "print/print_engine.h"
#include "shop/coupons.h"

namespace mj {

inline constexpr std::string_view kCouponListTitle = "COUPON LIST:";
inline constexpr std::string_view kCouponMatchTitle = "COUPONS MATCHING SHOPPING LIST:";

// The heading and one line per coupon in the given order: the trimmed
// fields, the discount as "0.00".
std::vector<PrintLine> CouponListLines(const std::vector<Coupon>& coupons);

// The period of the current menu plan, which the matching print names.
struct MenuPeriod {
  CalendarDate start;
  CalendarDate end;
};

// The date line that opens the matching print: "mm/dd/yyyy  hh:mm" and the
// program's name.
std::string CouponMatchDateLine(const DateTime& now);
// The lines after the date line: the title, the menu period when a plan is
// current, a blank line, then the coupon list lines of the matching rows.
std::vector<PrintLine> CouponMatchLines(const std::optional<MenuPeriod>& period,
                                        const std::vector<Coupon>& rows);

// False after the message when the document could not be started or sent.
bool PrintCouponList(PrintEngine& engine, const std::vector<Coupon>& coupons);
bool PrintCouponMatches(PrintEngine& engine, const DateTime& now,
                        const std::optional<MenuPeriod>& period, const std::vector<Coupon>& rows);

}  // namespace mj
