// Shopping cost: a 1,000-entry list against a 5,000-item price list at 20
// stores and a 2,000-entry conversion table, half the entries priced
// directly and half through a conversion.
#include <benchmark/benchmark.h>

#include "base/text_file.h"
#include "bench/synthetic_cookbook.h"
#include "shop/price_list.h"
#include "shop/shop_cost.h"
#include "shop/shopping_list_file.h"
#include "shop/unit_conversions.h"

namespace mj::bench {
namespace {

constexpr int kItems = 5000;
constexpr int kEntries = 1000;
constexpr int kConversions = 2000;

std::string ItemName(int i) {
  return "item " + std::to_string(10000 + i);
}

PriceList LargeList() {
  PriceList list;
  for (int k = 1; k <= kMaxStores; ++k) list.stores.push_back("Store " + std::to_string(k));
  for (int i = 0; i < kItems; ++i) {
    PriceItem item = list.NewItem(ItemName(i), "lb");
    // Some stores do not sell each item.
    for (int k = 0; k < kMaxStores; ++k)
      item.prices[k] = (i * 37 + k * 101) % 7 == 0 ? 0 : 1000 + (i * 13 + k * 7) % 9000;
    list.items.push_back(std::move(item));
  }
  return list;
}

// Item conversions from cups to pounds, most for items not on the list, and
// the generic ones at the end of the table where they are found last.
ConversionTable LargeTable() {
  ConversionTable table;
  for (int n = 0; n < kConversions - 2; ++n)
    table.push_back({ItemName((n * 3) % kItems), "cup", 0.5, "lb"});
  table.push_back({"*", "oz", 0.0625, "lb"});
  table.push_back({"*", "lb", 16, "oz"});
  return table;
}

// Even entries in the price list's unit, odd ones in cups or ounces.
std::vector<ShoppingItem> LargeShoppingList() {
  std::vector<ShoppingItem> entries;
  for (int n = 0; n < kEntries; ++n) {
    const int i = (n * 5) % kItems;
    const char* unit = n % 2 == 0 ? "lb" : (n % 4 == 1 ? "cup" : "oz");
    entries.push_back({ItemName(i), unit, std::to_string(1 + n % 4)});
  }
  return entries;
}

void CostLargeList(benchmark::State& st) {
  const std::string folder = BenchFolder();
  const CostSources sources{folder + "/cost.shp", folder + "/cost.pls", folder + "/cost.cvt"};
  WriteShoppingListFile(sources.listPath, LargeShoppingList());
  WritePriceList(sources.priceListPath, LargeList());
  WriteFileAtomic(sources.conversionsPath, ConversionFileBytes(LargeTable()));
  QuietUi ui;
  for (auto _ : st) {
    const std::optional<CostResults> results = CostShopList(sources, ui);
    if (!results || !results->SomePriceFound()) st.SkipWithError("nothing priced");
    benchmark::DoNotOptimize(results);
  }
}
BENCHMARK(CostLargeList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
}  // namespace mj::bench

BENCHMARK_MAIN();
