// Price lists: "Update Using Recipes" over a 32,000-recipe cookbook, and
// loading and saving a list of 5,000 items at 20 stores.
#include <benchmark/benchmark.h>

#include "bench/synthetic_cookbook.h"
#include "shop/price_grid.h"
#include "shop/price_list.h"
#include "shop/price_recipe_update.h"

namespace mj::bench {
namespace {

// Builds kMaxStores stores and 5,000 items, "item 10000" to "item 14999". Price (i*37 + k*101) %
// 100000 gives item 2 at store 3 the price 74 + 303 = 377; the aisle is k + i % 12 as text, so
// item 13 at store 0 gets "1".
PriceList LargeList() {
  PriceList list;
  for (int k = 1; k <= kMaxStores; ++k) list.stores.push_back("Store " + std::to_string(k));
  for (int i = 0; i < 5000; ++i) {
    PriceItem item = list.NewItem("item " + std::to_string(10000 + i), "each");
    for (int k = 0; k < kMaxStores; ++k) {
      item.prices[k] = (i * 37 + k * 101) % 100000;
      item.aisles[k] = std::to_string(k + i % 12);
    }
    list.items.push_back(std::move(item));
  }
  return list;
}

// The cookbook is loaded and the grid built before timing, so each iteration times only the copy
// and the update.
void UpdateUsingRecipes(benchmark::State& st) {
  Session s;
  s.state.folders.user = BenchFolder();
  LoadCookbook(s.ctx, ListMode::kNoList, SyntheticCookbook(kMaxRecipes), Show::kNoShow);
  const PriceGrid start = GridFromList(LargeList(), PriceMode::kPrices);
  for (auto _ : st) {
    // A fresh copy per iteration means every update starts from the same prices, whatever an
    // earlier one wrote.
    PriceGrid grid = start;
    const auto update = UpdatePricesFromRecipes(s.state, grid, s.ui, [](std::size_t) {});
    benchmark::DoNotOptimize(update);
  }
}
BENCHMARK(UpdateUsingRecipes)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The file is written once outside the loop; only reading it back into a grid is timed.
void LoadPriceList(benchmark::State& st) {
  const std::string path = BenchFolder() + "/large.pls";
  WritePriceList(path, LargeList());
  QuietUi ui;
  for (auto _ : st) benchmark::DoNotOptimize(PRFile2Grid(path, PriceMode::kPrices, ui));
}
BENCHMARK(LoadPriceList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// Each iteration overwrites the same file.
void SavePriceList(benchmark::State& st) {
  const std::string path = BenchFolder() + "/saved.pls";
  const PriceGrid grid = GridFromList(LargeList(), PriceMode::kPrices);
  QuietUi ui;
  for (auto _ : st) benchmark::DoNotOptimize(PRGrid2File(path, grid, ui));
}
BENCHMARK(SavePriceList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
}  // namespace mj::bench

BENCHMARK_MAIN();
