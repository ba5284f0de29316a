/*
 * Orders and normalizes coupon rows. Every comparison goes through CompareNoCase on keys that join
 * fields with tabs. CouponOrderLess gives the rows' own order, and SortCoupons gives the order the
 * user picks. ExpirationDates guards everything that needs real dates: SortCoupons and
 * DeleteExpiredCoupons both call it first and leave the rows untouched when any expiration fails
 * to parse.
 */
#include "shop/coupons_order.h"

#include <algorithm>

#include "base/number_format.h"
#include "base/numbers.h"
#include "find/keyword_search_text.h"
#include "platform/ui.h"

namespace mj {
namespace {

std::string OrderKey(const Coupon& c) {
  // The fields are joined with tabs in priority order, so the item is compared first, then the
  // brand, unit, discount and expiration.
  return c.item + '\t' + c.brand + '\t' + c.unit + '\t' + c.discount + '\t' + c.expiration;
}

bool LessNoCase(const std::string& a, const std::string& b) {
  return CompareNoCase(a, b) < 0;
}

// The key of a row in the chosen order, its date given as read.
std::string KeyInOrder(const Coupon& c, const CalendarDate& expires, CouponOrder order) {
  switch (order) {
    case CouponOrder::kByDate:
      // The date is rebuilt from the parsed value, so its "yyyy-mm-dd" text sorts in date order
      // whatever form the row holds; the item breaks ties.
      return StoredCouponDate(expires) + '\t' + c.item;
    case CouponOrder::kByBrand:
      return c.brand + '\t' + c.item;
    case CouponOrder::kByItem:
      break;
  }
  // kByItem uses the rows' own key.
  return OrderKey(c);
}

}  // namespace

std::string StoredCouponDate(const CalendarDate& date) {
  return FormatDate(AtStartOf(date), "yyyy-mm-dd");
}

std::string ShownCouponDate(const CalendarDate& date) {
  return FormatDate(AtStartOf(date), "dd-mmm-yyyy");
}

std::string StoredExpiration(const std::string& expiration) {
  const std::optional<CalendarDate> date = ParseDate(expiration);
  // A text that is no date is kept so it can still be shown and later reported.
  return date ? StoredCouponDate(*date) : expiration;
}

std::string DiscountText(const std::string& discount) {
  const std::optional<double> amount = ReadNumber(discount);
  return amount ? FormatNumber(*amount, "0.00") : discount;
}

bool CouponOrderLess(const Coupon& a, const Coupon& b) {
  return LessNoCase(OrderKey(a), OrderKey(b));
}

std::size_t SortedPlace(const std::vector<Coupon>& rows, const Coupon& coupon) {
  std::size_t place = 0;
  while (place < rows.size() && !CouponOrderLess(coupon, rows[place])) ++place;
  return place;
}

std::optional<std::vector<CalendarDate>> ExpirationDates(const std::vector<Coupon>& rows, Ui& ui) {
  std::vector<CalendarDate> dates;
  dates.reserve(rows.size());
  for (const Coupon& row : rows) {
    const std::optional<CalendarDate> date = ParseDate(row.expiration);
    if (!date) {
      // Stops at the first bad row, so only one message is shown.
      ui.Message("For item:  " + row.item + ", " + row.expiration + " is an illegal date.");
      return std::nullopt;
    }
    dates.push_back(*date);
  }
  return dates;
}

bool SortCoupons(std::vector<Coupon>& rows, CouponOrder order, Ui& ui) {
  const std::optional<std::vector<CalendarDate>> dates = ExpirationDates(rows, ui);
  if (!dates) return false;
  std::vector<std::pair<std::string, Coupon>> keyed;
  keyed.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    keyed.emplace_back(KeyInOrder(rows[i], (*dates)[i], order), rows[i]);
  // Stable, so rows with equal keys keep their earlier order.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return LessNoCase(a.first, b.first); });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = std::move(keyed[i].second);
  return true;
}

std::optional<std::size_t> DeleteExpiredCoupons(std::vector<Coupon>& rows,
                                                const CalendarDate& today, Ui& ui) {
  const std::optional<std::vector<CalendarDate>> dates = ExpirationDates(rows, ui);
  if (!dates) return std::nullopt;
  std::vector<Coupon> kept;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if ((*dates)[i] > today) kept.push_back(rows[i]);
  // Counted before any placeholder is added, so the count covers real coupons only.
  const std::size_t removed = rows.size() - kept.size();
  if (kept.empty())
    kept.push_back({std::string(kPlaceholderCoupon), "", "", "", ShownCouponDate(today)});
  rows = std::move(kept);
  return removed;
}

}  // namespace mj
