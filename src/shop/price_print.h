#pragma once
// The printed price list ("PRICE LIST:") and aisle list ("AISLE LIST:").
#include <string_view>
#include <vector>

#include "print/print_engine.h"
#include "shop/price_grid.h"
#include "shop/price_list.h"

namespace mj {

class Ui;

// The four heading lines printed at the top of every page: the first five
// and the next five characters of each store name right-aligned at column
// 43 + 8 * k, the column captions, and the rule.
std::vector<PrintLine> PriceHeadingLines(const PriceList& list);
// One line per item: name, unit and per store a "|" and the price ("0.00")
// or the aisle, right-aligned in 6, with a closing "|".
std::vector<PrintLine> PriceItemLines(const PriceList& list, PriceMode mode);

inline constexpr std::string_view kPriceListTitle = "PRICE LIST:";
inline constexpr std::string_view kAisleListTitle = "AISLE LIST:";

// On the printer, more than 8 stores first ask whether to change the
// printer setup: false when the user will (Yes), so the print ends. A print
// file asks nothing.
bool KeepPrinterSetupFor(const PrintEngine& engine, int stores, Ui& ui);

// The heading at the top of every page, then the items; the questions of
// KeepPrinterSetupFor first. False when nothing was printed.
bool PrintPriceList(PrintEngine& engine, const PriceList& list, PriceMode mode, Ui& ui);

}  // namespace mj
