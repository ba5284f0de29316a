// Condensing a long shopping list through a large conversion table, and
// "Expand All" on a table of 500 entries.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/text_file.h"
#include "bench/synthetic_cookbook.h"
#include "shop/condense.h"
#include "shop/conversion_expand.h"
#include "shop/unit_conversions.h"

namespace mj::bench {
namespace {

// Takes the messages silently: an expansion ends with its count.
class SilentUi : public QuietUi {
 public:
  void Message(const std::string&, Icon, const std::string&) override {}
};

std::string Item(int k) {
  return "item " + std::to_string(k);
}

// 1,000 items with two entries each (cup to g, lb to g), so that every
// merge of a list entry in g into one in cup scans the table.
std::string ConversionTableFile() {
  static const std::string path = [] {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("marjolet-conversion-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ConversionTable table;
    for (int k = 0; k < 1000; ++k) {
      table.push_back({Item(k), "cup", 100.0 + k, "g"});
      table.push_back({Item(k), "lb", 453.59237, "g"});
    }
    const std::string file = (dir / "unitcvrt.lst").string();
    WriteFileAtomic(file, ConversionFileBytes(table));
    return file;
  }();
  return path;
}

void BM_Condense2000EntriesThrough2000Conversions(benchmark::State& state) {
  const std::string table = ConversionTableFile();
  std::vector<ShoppingItem> list;
  for (int k = 0; k < 1000; ++k) {
    list.push_back({Item(k), "cup", "1.5"});
    list.push_back({Item(k), "g", "250"});
  }
  SilentUi ui;
  for (auto _ : state) {
    std::vector<ShoppingItem> condensed = list;
    if (!CondenseShoppingList(condensed, table, ui) || condensed.size() != 1000)
      state.SkipWithError("condensing failed");
    benchmark::DoNotOptimize(condensed.data());
  }
}
BENCHMARK(BM_Condense2000EntriesThrough2000Conversions)->Unit(benchmark::kMillisecond);

// 20 generic entries from a shared unit and 96 items with a chain of five
// units each: the generic ones chain with every item's first entry, each
// item's entries with their neighbours.
ConversionTable ExpandableTable() {
  ConversionTable table;
  for (int g = 0; g < 20; ++g)
    table.push_back({"*", "u0", 2.0 + g, "generic " + std::to_string(g)});
  for (int k = 0; k < 96; ++k)
    for (int u = 0; u < 5; ++u)
      table.push_back({Item(k), "u" + std::to_string(u), 3.0 + u, "u" + std::to_string(u + 1)});
  return table;
}

void BM_ExpandAllOn500Conversions(benchmark::State& state) {
  const ConversionTable table = ExpandableTable();
  SilentUi ui;
  const ExpandControl control;
  std::size_t kept = 0;
  for (auto _ : state) {
    ConversionTable expanded = table;
    const ConversionTable candidates = ExpandAllCandidates(expanded, ui);
    kept = static_cast<std::size_t>(KeepNewCandidates(expanded, candidates, ui, control).kept);
    benchmark::DoNotOptimize(expanded.data());
  }
  state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_ExpandAllOn500Conversions)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mj::bench
BENCHMARK_MAIN();
