#pragma once
// The printed shopping list: a box to tick beside every entry of a list file,
// in file order.
#include <string>
#include <string_view>
#include <vector>

#include "print/print_engine.h"
#include "shop/shopping_item.h"

namespace mj {

class Ui;

inline constexpr std::string_view kShoppingListReportTitle = "SHOPPING LIST:";

// The quantity as printed: trimmed and, when it holds ".", with at most two
// decimals and no trailing point ("2.50" gives 2.5, "3.0" gives 3).
std::string PrintedQuantity(std::string_view quantity);

// The lines under the title: the path, the coupon note, the column heading
// and one line per entry.
std::vector<PrintLine> ShoppingListReportLines(const std::string& path,
                                               const std::vector<ShoppingItem>& entries);

// Prints the list file at `path` to the printer or the print file. False
// after the message when the file cannot be read or the printing failed.
bool PrintShoppingList(PrintEngine& engine, const std::string& path, Ui& ui);

}  // namespace mj
