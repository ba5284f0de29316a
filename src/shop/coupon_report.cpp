/*
 * Builds the coupon list and the coupon-match report as fixed-column print lines and prints them
 * through PrintReportLines. The match report uses a date and time line as its document title. Its
 * body starts with the match title, adds the menu period when one is given and a blank line, then
 * repeats the coupon list's heading and rows.
 */
#include "shop/coupon_report.h"

#include "base/text.h"
#include "shop/cost_report_print.h"
#include "shop/coupons_order.h"

namespace mj {
namespace {

// Column positions shared by the heading and every coupon line.
constexpr int kItemColumn = 1, kBrandColumn = 30, kUnitColumn = 57, kDiscountColumn = 79,
              kExpiresColumn = 90;

PrintLine CouponLinePieces(const std::string& item, const std::string& brand,
                           const std::string& unit, const std::string& discount,
                           const std::string& expires) {
  return {{kItemColumn, item},
          {kBrandColumn, brand},
          {kUnitColumn, unit},
          {kDiscountColumn, discount},
          {kExpiresColumn, expires}};
}

std::string PeriodDate(const CalendarDate& date) {
  // The period's dates print spelled out, e.g. a month name, day and four-digit year.
  return FormatDate(AtStartOf(date), "mmmm d, yyyy");
}

}  // namespace

std::vector<PrintLine> CouponListLines(const std::vector<Coupon>& coupons) {
  std::vector<PrintLine> lines{
      CouponLinePieces("Ingredient:", "Brand:", "Unit:", "Discount:", "Expiration:")};
  // Every field is trimmed, and the discount also passes through DiscountText, before being
  // placed.
  for (const Coupon& c : coupons)
    lines.push_back(CouponLinePieces(Trim(c.item), Trim(c.brand), Trim(c.unit),
                                     DiscountText(Trim(c.discount)), Trim(c.expiration)));
  return lines;
}

std::string CouponMatchDateLine(const DateTime& now) {
  // This line becomes the match report's document title, with the report's own title as the first
  // body line.
  return FormatDate(now, "mm/dd/yyyy  hh:mm") + "  Marjolet";
}

std::vector<PrintLine> CouponMatchLines(const std::optional<MenuPeriod>& period,
                                        const std::vector<Coupon>& rows) {
  std::vector<PrintLine> lines{{{1, std::string(kCouponMatchTitle)}}};
  // Without a menu period, the blank line follows the title directly.
  if (period)
    lines.push_back(
        {{1, "Menu Period:  " + PeriodDate(period->start) + " To " + PeriodDate(period->end)}});
  lines.push_back({});
  for (PrintLine& line : CouponListLines(rows)) lines.push_back(std::move(line));
  return lines;
}

bool PrintCouponList(PrintEngine& engine, const std::vector<Coupon>& coupons) {
  return PrintReportLines(engine, std::string(kCouponListTitle), CouponListLines(coupons));
}

bool PrintCouponMatches(PrintEngine& engine, const DateTime& now,
                        const std::optional<MenuPeriod>& period, const std::vector<Coupon>& rows) {
  return PrintReportLines(engine, CouponMatchDateLine(now), CouponMatchLines(period, rows));
}

}  // namespace mj
