#pragma once
// The printed cost of a shopping list: per store its total and the share of
// the list it prices ("COST OF SHOPPING LIST:"), and every entry with its
// cheapest store ("SHOPPING LIST WITH LOW PRICE AND STORE:").
#include <string_view>
#include <vector>

#include "print/print_engine.h"
#include "shop/shop_cost.h"

namespace mj {

inline constexpr std::string_view kCostReportTitle = "COST OF SHOPPING LIST:";
inline constexpr std::string_view kLowPriceReportTitle = "SHOPPING LIST WITH LOW PRICE AND STORE:";

// The lines under the title. In a print file a blank stands before each
// store's total.
std::vector<PrintLine> CostReportLines(const CostResults& results, bool toFile);
std::vector<PrintLine> LowPriceReportLines(const CostResults& results);

// To the printer or the open print file; false after the message when
// nothing was printed.
bool PrintCostReport(PrintEngine& engine, const CostResults& results);
bool PrintLowPriceReport(PrintEngine& engine, const CostResults& results);

}  // namespace mj
