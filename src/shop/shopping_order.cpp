/*
 * Orders shopping items case-insensitively by item, then quantity, then unit, joined by tabs into
 * one key. The stable sort keeps entries with equal keys in their existing order.
 */
#include "shop/shopping_order.h"

#include <algorithm>
#include <string>

#include "find/keyword_search_text.h"

namespace mj {
namespace {

std::string SortKey(const ShoppingItem& entry) {
  // The quantity is compared as text, so "10" sorts before "2".
  return entry.item + '\t' + entry.quantity + '\t' + entry.unit;
}

}  // namespace

bool ShoppingOrderLess(const ShoppingItem& a, const ShoppingItem& b) {
  return CompareNoCase(SortKey(a), SortKey(b)) < 0;
}

void SortShoppingList(std::vector<ShoppingItem>& list) {
  std::stable_sort(list.begin(), list.end(), ShoppingOrderLess);
}

}  // namespace mj
