#pragma once
// Condensing a shopping list: entries of the same item are summed into one,
// through the unit-conversion table where their units differ.
#include <optional>
#include <string>
#include <vector>

#include "shop/shopping_item.h"
#include "shop/unit_conversions.h"

namespace mj {

class Ui;

// The head with the follower merged into it, in the larger of the two units;
// nullopt when the table has no conversion between their units or the
// arithmetic fails (a factor of zero or no number, after a warning). Both
// quantities must be numbers.
std::optional<ShoppingItem> CondenseMatch(const ShoppingItem& head, const ShoppingItem& follower,
                                          const ConversionTable& table, Ui& ui);

// Sums the entries of each item whose quantities are numbers; the list comes
// back sorted. The quantities must be decimals (the editor toggles them
// first). False, with the list unchanged, when the table cannot be read.
bool CondenseShoppingList(std::vector<ShoppingItem>& list, const std::string& conversionsPath,
                          Ui& ui);

}  // namespace mj
