#pragma once
// The order of a shopping list: by the text of item, tab, quantity, tab and
// unit, without regard to case (so by item, then quantity text, then unit).
#include <vector>

#include "shop/shopping_item.h"

namespace mj {

bool ShoppingOrderLess(const ShoppingItem& a, const ShoppingItem& b);
// Sorts the list; entries with equal keys keep their order.
void SortShoppingList(std::vector<ShoppingItem>& list);

}  // namespace mj
