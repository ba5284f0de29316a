#include "shop/shop_cost.h"

#include <cmath>
#include <memory>
#include <unordered_map>

#include "app/app_state.h"
#include "base/file_error.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"
#include "shop/price_item_text.h"
#include "shop/shopping_list_file.h"

namespace mj {
namespace {

std::string Key(std::string_view a, std::string_view b) {
  std::string key(a);
  key += '\t';
  key += b;
  return key;
}

std::string Key(std::string_view a, std::string_view b, std::string_view c) {
  return Key(Key(a, b), c);
}

// The price lines by item name and by name and unit, so that each entry
// finds its lines without going through the whole list.
class PriceIndex {
 public:
  explicit PriceIndex(const PriceList& list) : list_(list) {
    for (std::size_t i = 0; i < list.items.size(); ++i) {
      const std::string name = Trim(list.items[i].name);
      firstByNameAndUnit_.emplace(Key(name, Trim(list.items[i].unit)), i);
      byName_[name].push_back(i);
    }
  }
  // The first line with the name in the unit.
  const PriceItem* Direct(const std::string& name, const std::string& unit) const {
    const auto found = firstByNameAndUnit_.find(Key(name, unit));
    return found == firstByNameAndUnit_.end() ? nullptr : &list_.items[found->second];
  }
  // Every line with the name, in file order.
  std::vector<const PriceItem*> Named(const std::string& name) const {
    std::vector<const PriceItem*> lines;
    const auto found = byName_.find(name);
    if (found != byName_.end())
      for (const std::size_t i : found->second) lines.push_back(&list_.items[i]);
    return lines;
  }

 private:
  const PriceList& list_;
  std::unordered_map<std::string, std::size_t> firstByNameAndUnit_;
  std::unordered_map<std::string, std::vector<std::size_t>> byName_;
};

// How a cost follows from a price: 1 list unit = factor price units
// (multiply), or 1 price unit = factor list units (divide).
struct CostRule {
  double factor = 1;
  bool divide = false;
  double Cost(double quantity, double price) const {
    return divide ? quantity * price / factor : quantity * price * factor;
  }
};

// The conversion entries by item and units, first entry in file order
// first. The cost pass takes the first entry in file order that links the
// units, so a generic entry, which sorts first, wins over an item's own.
class ConversionIndex {
 public:
  explicit ConversionIndex(const ConversionTable& table) : table_(table) {
    for (std::size_t n = 0; n < table.size(); ++n) {
      const UnitConversion& c = table[n];
      // A factor of zero would price everything at nothing or divide by zero.
      if (UsableFactor(c.factor)) first_.emplace(Key(c.item, c.fromUnit, c.toUnit), n);
    }
  }
  // The rule of the first entry for the item or any item that links the list
  // unit and the price unit; its forward form is tested before its backward one.
  std::optional<CostRule> Link(const std::string& item, const std::string& listUnit,
                               const std::string& priceUnit) const {
    std::optional<std::size_t> best;
    bool forward = false;
    const auto consider = [&](std::string_view entryItem, bool isForward) {
      const std::string_view from = isForward ? listUnit : priceUnit;
      const std::string_view to = isForward ? priceUnit : listUnit;
      const auto found = first_.find(Key(entryItem, from, to));
      if (found == first_.end()) return;
      if (!best || found->second < *best) {
        best = found->second;
        forward = isForward;
      }
    };
    for (const bool isForward : {true, false})
      for (const std::string_view entryItem : {std::string_view(item), kAnyItem})
        consider(entryItem, isForward);
    if (!best) return std::nullopt;
    return CostRule{table_[*best].factor, !forward};
  }

 private:
  const ConversionTable& table_;
  std::unordered_map<std::string, std::size_t> first_;
};

// Prices one entry from one price line at every store that sells the item;
// the cheapest store is the first one with the lowest cost. False when no
// store priced it.
bool PriceFromLine(EntryCost& entry, double quantity, const PriceItem& line, CostRule rule,
                   CostResults& results) {
  std::optional<std::size_t> cheapest;
  double lowest = 0;
  const std::size_t stores = std::min(line.prices.size(), results.stores.size());
  for (std::size_t k = 0; k < stores; ++k) {
    if (line.prices[k] == 0) continue;
    const double cost = rule.Cost(quantity, static_cast<double>(line.prices[k]) / 10000.0);
    if (!std::isfinite(cost)) continue;
    entry.matched = true;
    results.stores[k].itemsPriced += 1;
    results.stores[k].total += cost;
    if (!cheapest || cost < lowest) {
      cheapest = k;
      lowest = cost;
    }
  }
  if (!cheapest) return false;
  results.lowPriceTotal += lowest;
  entry.lowStore = results.stores[*cheapest].name;
  entry.lowPrice = static_cast<double>(line.prices[*cheapest]) / 10000.0;
  entry.lowUnit = Trim(line.unit);
  return true;
}

void PriceDirectly(EntryCost& entry, double quantity, const PriceIndex& prices,
                   CostResults& results) {
  if (const PriceItem* line = prices.Direct(entry.entry.item, entry.entry.unit))
    PriceFromLine(entry, quantity, *line, CostRule{}, results);
}

// The first line of the item whose unit a conversion links to the entry's
// unit prices it; that line is the last one looked at.
void PriceThroughConversion(EntryCost& entry, double quantity, const PriceIndex& prices,
                            const ConversionIndex& conversions, CostResults& results) {
  for (const PriceItem* line : prices.Named(entry.entry.item)) {
    const std::optional<CostRule> rule =
        conversions.Link(entry.entry.item, entry.entry.unit, Trim(line->unit));
    if (!rule) continue;
    PriceFromLine(entry, quantity, *line, *rule, results);
    return;
  }
}

std::string PercentText(int priced, std::size_t entries) {
  if (priced == 0 || entries == 0) return "0";
  const std::string text = FormatNumber(100.0 * priced / static_cast<double>(entries), "##");
  return text.empty() ? "0" : text;
}

void ShowStatus(Progress* progress, const std::string& status) {
  if (progress != nullptr) progress->SetStatus(status);
}

void ShowFailure(const CostSources& sources, int errorNumber, Ui& ui) {
  ui.Message("CostShopList:  Error " + std::to_string(errorNumber) + std::string(kBreak) +
             "Probable error in " + sources.listPath + "," + std::string(kCr) +
             "unitcvrt.lst, price.lst, default .pls or one or more of these files is missing.");
}

// The list's entries; nullopt after the message when there is nothing to
// cost or the file cannot be read.
std::optional<std::vector<ShoppingItem>> ReadEntries(const CostSources& sources, Ui& ui) {
  try {
    std::vector<ShoppingItem> entries = ReadShoppingListFile(sources.listPath);
    // An empty file, or one of blank lines: a share of no entries would
    // divide by zero.
    if (!entries.empty()) return entries;
    ui.Message("Shopping list is empty.  No cost computed.");
  } catch (const FileError& e) {
    ShowFailure(sources, e.number(), ui);
  }
  return std::nullopt;
}

std::optional<ConversionTable> ReadTable(const CostSources& sources, Ui& ui) {
  std::optional<ConversionTable> table = ReadConversions(sources.conversionsPath);
  if (!table)
    ShowFailure(sources, FileExists(sources.conversionsPath) ? kErrInputPastEnd : kErrFileNotFound,
                ui);
  return table;
}

std::optional<PriceList> ReadPrices(const CostSources& sources, Ui& ui) {
  try {
    PriceList list = ReadPriceList(sources.priceListPath);
    for (const PriceItem& item : list.items) {
      if (CheckPriceItemText(item.unit, ui)) continue;
      ui.Message("Cannot compute cost due to illegal character in price list unit:  " +
                 std::string(kBreak) + item.unit);
      return std::nullopt;
    }
    return list;
  } catch (const FileError& e) {
    ShowFailure(sources, e.number(), ui);
    return std::nullopt;
  }
}

}  // namespace

bool CostResults::SomePriceFound() const {
  for (const StoreCost& store : stores)
    if (store.itemsPriced > 0) return true;
  return false;
}

CostSources CostSourcesFor(const AppState& state, const std::string& listPath) {
  return {listPath, state.priceListPath, state.folders.InUser(std::string(kConversionsFileName))};
}

CostResults CostEntries(const std::vector<ShoppingItem>& entries, const PriceList& prices,
                        const ConversionTable& conversions, Progress* progress) {
  CostResults results;
  for (const std::string& name : prices.stores) {
    StoreCost store;
    store.name = name;
    results.stores.push_back(store);
  }
  for (const ShoppingItem& entry : entries) {
    EntryCost cost;
    cost.entry = {Trim(entry.item), Trim(entry.unit), Trim(entry.quantity)};
    results.entries.push_back(cost);
  }
  const PriceIndex priceIndex(prices);
  std::vector<std::optional<double>> quantities;
  for (const EntryCost& entry : results.entries)
    quantities.push_back(ReadNumber(entry.entry.quantity));

  ShowStatus(progress, "Checking for item matches in price list...");
  for (std::size_t n = 0; n < results.entries.size(); ++n)
    if (quantities[n]) PriceDirectly(results.entries[n], *quantities[n], priceIndex, results);

  ShowStatus(progress, "Checking for prices via unit conversion...");
  const ConversionIndex conversionIndex(conversions);
  for (std::size_t n = 0; n < results.entries.size(); ++n)
    if (quantities[n] && !results.entries[n].matched)
      PriceThroughConversion(results.entries[n], *quantities[n], priceIndex, conversionIndex,
                             results);

  ShowStatus(progress, "Formatting...");
  for (StoreCost& store : results.stores)
    store.percentPriced = PercentText(store.itemsPriced, results.entries.size());
  return results;
}

std::optional<CostResults> CostShopList(const CostSources& sources, Ui& ui) {
  const std::optional<std::vector<ShoppingItem>> entries = ReadEntries(sources, ui);
  if (!entries) return std::nullopt;
  const std::optional<ConversionTable> conversions = ReadTable(sources, ui);
  if (!conversions) return std::nullopt;
  const std::optional<PriceList> prices = ReadPrices(sources, ui);
  if (!prices) return std::nullopt;
  const std::unique_ptr<Progress> progress =
      ui.StartProgress("Shopping List Cost", "Checking for item matches in price list...", false);
  CostResults results = CostEntries(*entries, *prices, *conversions, progress.get());
  results.listPath = sources.listPath;
  results.priceListPath = sources.priceListPath;
  return results;
}

std::string MoneyText(double amount) {
  return FormatNumber(amount, "0.00");
}

std::string LowPriceText(const EntryCost& entry) {
  return entry.lowPrice ? MoneyText(*entry.lowPrice) : std::string();
}

}  // namespace mj
