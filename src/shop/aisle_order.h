#pragma once
// A shopping list in the aisle order of one store: each entry takes the
// store's aisle and price of its item from the price list, and the rows sort
// on the aisle right-aligned, so that numeric aisles come in numeric order
// and entries without an aisle come last.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shop/price_list.h"
#include "shop/shopping_item.h"

namespace mj {

class Ui;

inline constexpr std::string_view kNoAisle = "..........";
inline constexpr std::string_view kNoPrice = "......";
inline constexpr std::size_t kAisleWidth = 10;

struct AisleRow {
  std::string aisle;  // right-aligned in 10 characters, or the ten dots
  std::string item;
  std::string quantity;
  std::string unit;
  std::string price;  // "0.00", or the six dots
  bool operator==(const AisleRow&) const = default;
};

enum class AisleSort { kByAisle, kByItem };

// The entries with the chosen store's aisles and, when `showPrices`, its
// prices, sorted by aisle. An entry takes the aisle of every price-list item
// of its name that has one at the store and the price of every item of its
// name and unit; later items overwrite earlier ones.
std::vector<AisleRow> AisleRows(const std::vector<ShoppingItem>& entries, const PriceList& prices,
                                std::size_t store, bool showPrices);

// Sorts without regard to case on the row's text, the aisle first or last.
void SortAisleRows(std::vector<AisleRow>& rows, AisleSort order);

// The store `DefaultStore` names (trimmed, without case); the first store
// when it is empty or names none of them. nullopt when there is no store.
std::optional<std::size_t> DefaultStoreIndex(const std::vector<std::string>& stores,
                                             const std::string& defaultStore);

// The current shopping list may be shown by aisle: a list is established
// and its file exists. False after the message.
bool CheckAisleListPath(const std::string& path, Ui& ui);

}  // namespace mj
