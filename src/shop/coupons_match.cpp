/*
 * Finds the coupons for a shopping list. FindCoupons reads the file through ReadCouponFile and
 * shows its own failure text; otherwise it hands the coupons to MatchingCoupons, which pairs them
 * with entries by trimmed item and sorts the pairs with CouponOrderLess.
 */
#include "shop/coupons_match.h"

#include <algorithm>

#include "base/file_error.h"
#include "base/text.h"
#include "platform/ui.h"
#include "shop/coupons_order.h"

namespace mj {
namespace {

std::string ReadFailure(int number) {
  // The message opens with the error number, and its lines are joined with kCr.
  std::string text =
      std::to_string(number) + std::string(kCr) + "Probable error in coupon.lst or file not found.";
  if (number == kErrTypeMismatch) text += std::string(kCr) + std::string(kOldCouponLayout);
  return text;
}

}  // namespace

std::vector<Coupon> MatchingCoupons(const std::vector<Coupon>& coupons,
                                    const std::vector<ShoppingItem>& entries) {
  std::vector<Coupon> rows;
  for (const Coupon& coupon : coupons) {
    const std::string item = Trim(coupon.item);
    for (const ShoppingItem& entry : entries)
      if (Trim(entry.item) == item) rows.push_back(coupon);
  }
  // A stable sort keeps equal rows in coupon-file order.
  std::stable_sort(rows.begin(), rows.end(), CouponOrderLess);
  return rows;
}

std::optional<std::vector<Coupon>> FindCoupons(const std::string& couponPath,
                                               const std::vector<ShoppingItem>& entries, Ui& ui) {
  std::vector<Coupon> coupons;
  try {
    coupons = ReadCouponFile(couponPath);
  } catch (const FileError& e) {
    ui.Message(ReadFailure(e.number()), Icon::kCritical);
    return std::nullopt;
  }
  std::vector<Coupon> rows = MatchingCoupons(coupons, entries);
  // An empty result is still returned, not nullopt, so callers can tell "none found" from a failed
  // read.
  if (rows.empty()) ui.Message("No coupons found to match.", Icon::kInformation);
  return rows;
}

}  // namespace mj
