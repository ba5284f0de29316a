/*
 * Converts between the price list and the editors' table, and between the table and the file.
 * GridFromList turns each item into a row whose cells show either prices or aisles, depending on
 * the mode, and keeps the other values aside on the row. ListFromGrid reverses this: it takes the
 * shown column from the cells and the other from the kept-aside vectors. PRFile2Grid and
 * PRGrid2File wrap the file read and write with these conversions and report FileError numbers
 * through the Ui.
 */
#include "shop/price_grid.h"

#include "base/file_error.h"
#include "base/text.h"
#include "platform/ui.h"

namespace mj {
namespace {

constexpr const char* kNonNumericPrice =
    "Error trying to save price list due to non-numeric price entry.\r\r"
    "Save operation was aborted, and the bad entry will be reset to zero when you close the "
    "Prices windows and return to it.\r\r"
    "Make sure all your entries are valid numeric and not letters or special characters.";

}  // namespace

// Lists of thousands of items are shown at once: the item's values move
// into the row rather than being copied.
PriceGridRow GridRowFromItem(PriceItem item, PriceMode mode) {
  std::vector<std::string> cells;
  if (mode == PriceMode::kAisles) {
    // In mode "A" the aisles are copied into the cells and are also kept as the row's aisles
    // below, so both stay available.
    cells = item.aisles;
  } else {
    cells.reserve(item.prices.size());
    // Each cell shows the price rounded to cents, so 12345 shows "1.23", while the exact value
    // stays in the row's prices.
    for (const std::int64_t price : item.prices) cells.push_back(PriceText(price));
  }
  return {std::move(item.name), std::move(item.unit), std::move(cells), std::move(item.prices),
          std::move(item.aisles)};
}

PriceGrid GridFromList(PriceList list, PriceMode mode) {
  PriceGrid grid{mode, std::move(list.stores), {}};
  grid.rows.reserve(list.items.size());
  for (PriceItem& item : list.items) grid.rows.push_back(GridRowFromItem(std::move(item), mode));
  return grid;
}

PriceList ListFromGrid(const PriceGrid& grid, Ui& ui) {
  PriceList list{grid.stores, {}};
  bool reported = false;
  for (const PriceGridRow& row : grid.rows) {
    PriceItem item = list.NewItem(Trim(row.item), Trim(row.unit));
    for (std::size_t k = 0; k < grid.stores.size(); ++k) {
      // A row with fewer cells than stores reads the missing ones as empty text. That gives an
      // aisle of "" or, through ParsePrice, a price of 0.
      const std::string cell = k < row.cells.size() ? row.cells[k] : std::string();
      if (grid.mode == PriceMode::kAisles) {
        item.aisles[k] = Trim(cell);
        if (k < row.prices.size()) item.prices[k] = row.prices[k];
        continue;
      }
      if (k < row.aisles.size()) item.aisles[k] = row.aisles[k];
      // A cell that is no number leaves the item's price at the 0 NewItem gave it. Only the first
      // such cell in the whole table shows the message.
      if (const auto price = ParsePrice(cell)) {
        item.prices[k] = *price;
      } else if (!reported) {
        ui.Message(kNonNumericPrice);
        reported = true;
      }
    }
    list.items.push_back(std::move(item));
  }
  return list;
}

std::string ItemCountText(std::size_t count) {
  return std::to_string(count) + " item(s):";
}

std::optional<PriceGrid> PRFile2Grid(const std::string& path, PriceMode mode, Ui& ui) {
  try {
    return GridFromList(ReadPriceList(path), mode);
  } catch (const FileError& e) {
    ui.Message(std::to_string(e.number()) + " in PRFile2Grid");
    return std::nullopt;
  }
}

bool PRGrid2File(const std::string& path, const PriceGrid& grid, Ui& ui) {
  const PriceList list = ListFromGrid(grid, ui);
  try {
    WritePriceList(path, list);
    return true;
  } catch (const FileError& e) {
    ui.Message(std::to_string(e.number()) + " in PRGrid2File" + std::string(kBreak) + path);
    return false;
  }
}

}  // namespace mj
