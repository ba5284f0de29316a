#pragma once
// Adds the items of a saved shopping list or recipe that the price list
// lacks, keeping the previous file as "price.old" in the user folder.
#include <string>
#include <vector>

#include "platform/ui.h"
#include "shop/shopping_item.h"

namespace mj {

// Appends every row whose trimmed item (cut before a run of four tabs) is
// not an item of the price list, with zero prices and empty aisles. Runs
// even when nothing is new, so "price.old" is refreshed on every save.
// Shows its failure through `ui` and returns false; the price list is then
// unchanged.
bool UpdatePriceList(const std::string& priceListPath, const std::string& userFolder,
                     const std::vector<ShoppingItem>& rows, Ui& ui);

}  // namespace mj
