// The nutrition databases: building "main.ndb" and "main.nix" from the
// shipped nutrient table (the first start waits for it), and loading the
// merged item list of the main and the user's items.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/synthetic_cookbook.h"
#include "nutrition/nutrition_build.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_list.h"
#include "nutrition/nutrition_user.h"

namespace mj::bench {
namespace {

// Takes the build's closing count; any other message is a failure.
class BuildUi : public QuietUi {
 public:
  // rfind with position 0 tests for the prefix, so only messages beginning "#food items = " are
  // dropped. Any other message goes to QuietUi as a warning with an empty title.
  void Message(const std::string& text, Icon, const std::string&) override {
    if (text.rfind("#food items = ", 0) != 0) QuietUi::Message(text, Icon::kWarning, "");
  }
};

// The shipped table sits in the data folder two levels above this source file.
std::string ShippedTable() {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / kNutrientTableName)
      .string();
}

// One temp folder per process id, made once. Program, user and output folders are the same, so
// every nutrition file the benchmarks build lands there.
NutritionPaths BenchPaths() {
  static const NutritionPaths paths = [] {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("marjolet-nutrition-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Folders folders;
    folders.program = folders.user = folders.programOutput = dir.string();
    return NutritionPathsOf(folders);
  }();
  return paths;
}

// Each iteration rebuilds the main database from the table without asking. The counter reads the
// item count from the header of the last build.
void BM_BuildMainDatabaseFromShippedTable(benchmark::State& state) {
  const NutritionPaths paths = BenchPaths();
  BuildUi ui;
  for (auto _ : state)
    if (!ReadNutri(paths, ShippedTable(), BuildQuestion::kNoAsk, ui))
      state.SkipWithError("the build failed");
  state.counters["foods"] = NutritionDatabase(paths.mainData).header().items;
}
BENCHMARK(BM_BuildMainDatabaseFromShippedTable)->Unit(benchmark::kMillisecond);

// The shipped main items and 200 of the user's own.
void BM_LoadMergedItemList(benchmark::State& state) {
  const NutritionPaths paths = BenchPaths();
  BuildUi ui;
  // Built untimed first, so the merged list has the main items to load.
  if (!ReadNutri(paths, ShippedTable(), BuildQuestion::kNoAsk, ui)) {
    state.SkipWithError("the build failed");
    return;
  }
  // The user's data and index are removed so the list holds exactly these 200 user items, whatever
  // an earlier run left.
  std::filesystem::remove(paths.userData);
  std::filesystem::remove(paths.userIndex);
  // Drops every message while the user items are added.
  class AddingUi : public QuietUi {
    void Message(const std::string&, Icon, const std::string&) override {}
  } adding;
  for (int k = 0; k < 200; ++k) {
    UserItemInput input;
    input.name = "my own food " + std::to_string(k);
    input.servingGrams = "100";
    input.values[kProteinValue - 1] = "3";
    if (!AddUserItem(paths, input, adding)) state.SkipWithError("adding a user item failed");
  }
  std::size_t count = 0;
  for (auto _ : state) {
    // A negative `located` is taken as the search name not being found, and counts as a failure.
    const std::optional<NutritionItemList> list = LoadNutritionList(paths, "butter,with salt", ui);
    if (!list || list->located < 0) state.SkipWithError("the list did not load");
    count = list ? list->Count() : 0;
    benchmark::DoNotOptimize(list);
  }
  state.counters["entries"] = static_cast<double>(count);
}
BENCHMARK(BM_LoadMergedItemList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mj::bench

BENCHMARK_MAIN();
