#pragma once
// What a shopping list costs: every entry priced at every store of the price
// list, directly where the price list has the item in the entry's unit,
// through the unit-conversion table otherwise.
#include <optional>
#include <string>
#include <vector>

#include "shop/price_list.h"
#include "shop/shopping_item.h"
#include "shop/unit_conversions.h"

namespace mj {

struct AppState;
class Progress;
class Ui;

struct StoreCost {
  std::string name;
  double total = 0;  // `StoreTotal`
  int itemsPriced = 0;
  std::string percentPriced;  // 100 * itemsPriced / entries, "##", "0" for none
};

struct EntryCost {
  ShoppingItem entry;  // as read from the list file
  bool matched = false;
  // The cheapest store, its price per price-list unit and that unit; empty
  // when no store prices the entry.
  std::string lowStore;
  std::optional<double> lowPrice;
  std::string lowUnit;
};

struct CostResults {
  std::string listPath;
  std::string priceListPath;
  std::vector<StoreCost> stores;
  double lowPriceTotal = 0;  // `LowPriceTotal`
  std::vector<EntryCost> entries;

  bool SomePriceFound() const;
};

// Where `CostShopList` reads from.
struct CostSources {
  std::string listPath;
  std::string priceListPath;
  std::string conversionsPath;
};

// The list at `listPath` against the current price list and the user's
// conversion table.
CostSources CostSourcesFor(const AppState& state, const std::string& listPath);

// Prices the entries at every store. A quantity that is not a plain number is
// never priced, a zero price means that the store does not sell the item, and
// a conversion whose factor is zero or no number links no units. Statuses go
// to `progress` when there is one.
CostResults CostEntries(const std::vector<ShoppingItem>& entries, const PriceList& prices,
                        const ConversionTable& conversions, Progress* progress = nullptr);

// `CostShopList`: reads the list, the conversion table and the price list
// and prices the list. nullopt after the message when the list is empty, a
// file cannot be read or a price-list unit holds an illegal character.
std::optional<CostResults> CostShopList(const CostSources& sources, Ui& ui);

// The money texts of the cost views and reports ("0.00"); an entry without
// a price shows nothing.
std::string MoneyText(double amount);
std::string LowPriceText(const EntryCost& entry);

}  // namespace mj
