#pragma once
// The printed shopping list: a box to tick beside every entry of a list file,
// in file order.
#include <string>
#include <string_view>
#include <vector>

#include "print/print_engine.h"
#include "print/printed_quantity.h"
#include "shop/coupons.h"
#include "shop/shopping_item.h"

namespace mj {

class Ui;

inline constexpr std::string_view kShoppingListReportTitle = "SHOPPING LIST:";

// The lines under the title: the path, the coupon note, the column heading
// and one line per entry, marked "C" where `marks` knows a coupon for it.
std::vector<PrintLine> ShoppingListReportLines(const std::string& path,
                                               const std::vector<ShoppingItem>& entries,
                                               const CouponMarks& marks);

// Prints the list file at `path` to the printer or the print file, each
// entry marked from the coupon file at `couponPath`. False after the message
// when either file cannot be read or the printing failed.
bool PrintShoppingList(PrintEngine& engine, const std::string& path, const std::string& couponPath,
                       Ui& ui);

}  // namespace mj
