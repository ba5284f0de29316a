#pragma once
// The table the price and aisle editors show: one row per item, one cell per
// store. In mode "P" the cells hold prices and the aisles are kept aside per
// row; in mode "A" the cells hold aisles and the prices are kept aside.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shop/price_list.h"

namespace mj {

class Ui;

enum class PriceMode { kPrices, kAisles };  // "P", "A"

struct PriceGridRow {
  std::string item;
  std::string unit;
  std::vector<std::string> cells;    // what the store columns show
  std::vector<std::int64_t> prices;  // kept aside in mode "A"
  std::vector<std::string> aisles;   // kept aside in mode "P"
};

struct PriceGrid {
  PriceMode mode = PriceMode::kPrices;
  std::vector<std::string> stores;
  std::vector<PriceGridRow> rows;
};

PriceGrid GridFromList(PriceList list, PriceMode mode);
PriceGridRow GridRowFromItem(PriceItem item, PriceMode mode);
// The list the table holds: names, units and aisle cells trimmed; in mode
// "P" a price cell that is no number shows the non-numeric price message
// (once) and counts as 0.
PriceList ListFromGrid(const PriceGrid& grid, Ui& ui);

// The count caption: N + " item(s):".
std::string ItemCountText(std::size_t count);

// `PRFile2Grid`: the file in the mode's table, sorted; nullopt after the
// message ("<error> in PRFile2Grid").
std::optional<PriceGrid> PRFile2Grid(const std::string& path, PriceMode mode, Ui& ui);
// `PRGrid2File`: writes the table to the file (32-bit counts), replacing it
// whole; false after the message.
bool PRGrid2File(const std::string& path, const PriceGrid& grid, Ui& ui);

}  // namespace mj
