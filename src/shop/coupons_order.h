#pragma once
// The orders of the coupon editor's rows and the dates they hold: stored as
// "yyyy-mm-dd", shown in the entry box as "dd-mmm-yyyy".
#include <optional>
#include <string>
#include <vector>

#include "base/calendar_date.h"
#include "shop/coupons.h"

namespace mj {

class Ui;

enum class CouponOrder { kByItem, kByDate, kByBrand };

std::string StoredCouponDate(const CalendarDate& date);
std::string ShownCouponDate(const CalendarDate& date);
// The expiration in its stored form; a text that is no date stays as it is.
std::string StoredExpiration(const std::string& expiration);
// The discount in its "0.00" form; a text that is no number stays as it is.
std::string DiscountText(const std::string& discount);

// The rows' own order: by item, brand, unit, discount and expiration,
// without regard to case.
bool CouponOrderLess(const Coupon& a, const Coupon& b);
// The index at which `coupon` joins the rows: after every row that does not
// sort after it.
std::size_t SortedPlace(const std::vector<Coupon>& rows, const Coupon& coupon);

// The expiration of every row as a date; nullopt after "For item:  ...
// is an illegal date." for the first row whose expiration is no date.
std::optional<std::vector<CalendarDate>> ExpirationDates(const std::vector<Coupon>& rows, Ui& ui);

// Sorts the rows in the order; false (the rows unchanged) after the message
// when an expiration is no date.
bool SortCoupons(std::vector<Coupon>& rows, CouponOrder order, Ui& ui);

// The coupon that keeps a list from being empty once Delete Expired took
// every coupon.
inline constexpr std::string_view kPlaceholderCoupon = "PLACEHOLDER (FAKE) COUPON";

// Removes every row expiring on `today` or earlier, keeping the others in
// their order; a list left empty gets the placeholder row.
// The number of coupons removed; nullopt (the rows unchanged) after the
// message when an expiration is no date.
std::optional<std::size_t> DeleteExpiredCoupons(std::vector<Coupon>& rows,
                                                const CalendarDate& today, Ui& ui);

}  // namespace mj
