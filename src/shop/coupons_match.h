#pragma once
// The coupons for the entries of a shopping list: every pair of a coupon and
// a list entry with the same trimmed item.
#include <optional>
#include <string>
#include <vector>

#include "shop/coupons.h"
#include "shop/shopping_item.h"

namespace mj {

class Ui;

// One row per matching pair (a coupon for two entries is listed twice),
// sorted without regard to case; expired coupons are included and every
// field is as stored.
std::vector<Coupon> MatchingCoupons(const std::vector<Coupon>& coupons,
                                    const std::vector<ShoppingItem>& entries);

// "Find Cou&pons": reads the coupon file and gives the matching rows, none
// after "No coupons found to match."; nullopt after the message when the
// file cannot be read.
std::optional<std::vector<Coupon>> FindCoupons(const std::string& couponPath,
                                               const std::vector<ShoppingItem>& entries, Ui& ui);

}  // namespace mj
