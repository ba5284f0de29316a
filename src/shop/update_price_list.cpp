#include "shop/update_price_list.h"

#include <unordered_set>

#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "shop/price_list.h"

namespace mj {
namespace {

// The item text a row adds: trimmed, and cut before a run of four tabs
// (the hidden key a list line may carry).
std::string ItemOfRow(const ShoppingItem& row) {
  std::string item = Trim(row.item);
  const std::size_t run = item.find("\t\t\t\t");
  if (run != std::string::npos) item = Trim(item.substr(0, run));
  return item;
}

}  // namespace

bool UpdatePriceList(const std::string& priceListPath, const std::string& userFolder,
                     const std::vector<ShoppingItem>& rows, Ui& ui) {
  try {
    const std::string old = ReadWholeFile(priceListPath);
    PriceList list = DecodePriceList(old, priceListPath);
    std::unordered_set<std::string> listed;
    for (const PriceItem& item : list.items) listed.insert(Trim(item.name));
    // The new rows are not compared with each other: an item on two rows
    // with different units is added twice.
    std::vector<PriceItem> added;
    for (const ShoppingItem& row : rows) {
      std::string item = ItemOfRow(row);
      if (item.empty() || listed.count(item) > 0) continue;
      added.push_back(list.NewItem(std::move(item), Trim(row.unit)));
    }
    for (PriceItem& item : added) list.items.push_back(std::move(item));
    // The previous list stays as "price.old"; the list itself is replaced in
    // one step, so a failure on the way leaves it as it was.
    WriteFileAtomic(JoinPath(userFolder, "price.old"), old);
    WritePriceList(priceListPath, list);
    return true;
  } catch (const FileError& e) {
    ui.Message("Error " + std::to_string(e.number()) + " in UpdatePriceList" + std::string(kBreak) +
               priceListPath);
    return false;
  }
}

}  // namespace mj
