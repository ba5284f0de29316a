// Automatic categorising of a 32,000-recipe cookbook, every recipe
// unassigned, by name and ingredients against the shipped keywords and the
// shipped categories.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/synthetic_cookbook.h"
#include "find/auto_assign.h"
#include "find/categories.h"

namespace mj::bench {
namespace {

// Recipes in the synthetic cookbook that the run categorises.
constexpr int kRecipes = 32000;

std::string ShippedFile(const char* name) {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / name).string();
}

// Built on the first call and never freed, so every repetition reuses the same loaded cookbook,
// category names and keys file instead of rebuilding them.
Session& Opened() {
  static Session* s = [] {
    auto* session = new Session;
    session->state.folders.user = BenchFolder();
    const std::string path = CopyCookbook(SyntheticCookbook(kRecipes), "autoassignbench");
    LoadCookbook(session->ctx, ListMode::kNoList, path, Show::kNoShow);
    // The category names come from the shipped catlist.def, not from the cookbook.
    session->state.cookbook.categoryNames = ReadCategoryList(ShippedFile("catlist.def")).names;
    // Puts the shipped default keywords in the user folder under the keys file's name;
    // overwrite_existing replaces a copy left by an earlier run.
    std::filesystem::copy_file(ShippedFile(kAutoKeysDefaultsFile),
                               session->state.folders.InUser(kAutoKeysFile),
                               std::filesystem::copy_options::overwrite_existing);
    return session;
  }();
  return *s;
}

void BM_AutoAssignNamesAndIngredients(benchmark::State& st) {
  Session& s = Opened();
  auto& flags = s.state.cookbook.tables.categoryFlags;
  AutoAssignResult result;
  for (auto _ : st) {
    st.PauseTiming();
    // Untimed reset of every recipe's flags to all '0', so each timed run starts from a cookbook
    // with no recipe assigned.
    std::fill(flags.begin(), flags.end(), std::string(kCategoryRecordLength, '0'));
    st.ResumeTiming();
    // {true, true} asks for matching by names and by ingredients; only the last iteration's result
    // is kept for the counters.
    result = AutoAssign(s.state, {true, true}, s.ui);
  }
  st.counters["recipes"] = result.looked;
  st.counters["assigned"] = result.assigned;
}

}  // namespace

BENCHMARK(BM_AutoAssignNamesAndIngredients)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace mj::bench

BENCHMARK_MAIN();
