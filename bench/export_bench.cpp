// Exporting a whole 32,000-recipe cookbook to Meal-Master text.
#include <benchmark/benchmark.h>

#include <fstream>

#include "bench/synthetic_cookbook.h"
#include "store/recipe_reader.h"
#include "transfer/mm_writer.h"
#include "transfer/portable_recipe_io.h"

namespace mj::bench {
namespace {

constexpr int kRecipes = 32000;
// Written in blocks of this size, as the export verb does.
constexpr std::size_t kBlockSize = 1 << 20;

// Every recipe read, with three category names, its directions wrapped and
// every optional line on, written to one file in large blocks.
void BM_ExportAllToMealMaster(benchmark::State& st) {
  const std::string path = SyntheticCookbook(kRecipes);
  Session s;
  s.state.folders.user = BenchFolder();
  LoadCookbook(s.ctx, ListMode::kNoList, path, Show::kNoShow);
  for (std::size_t n = 0; n < s.state.cookbook.tables.categoryFlags.size(); ++n)
    for (std::size_t k : {n % 7, 10 + n % 50, 100 + n % 90})
      s.state.cookbook.tables.categoryFlags[n][k] = '1';
  const std::string out = BenchFolder() + "/export.mmf";
  const ExportSettings settings{true, true, true, true};
  for (auto _ : st) {
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    const auto reader = RecipeReader::Open(path, s.ui);
    PortableRecipe recipe;
    std::string text;
    for (int J = 1; J <= kRecipes; ++J) {
      LoadPortableRecipe(*reader, s.state, Rtx::kRT, J, recipe, s.ui);
      CvrtQK2MM(recipe, settings, s.ui, text);
      if (text.size() >= kBlockSize) {
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        text.clear();
      }
    }
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  st.counters["recipes/s"] =
      benchmark::Counter(kRecipes * st.iterations(), benchmark::Counter::kIsRate);
  std::filesystem::remove(out);
}

}  // namespace

BENCHMARK(BM_ExportAllToMealMaster)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9);

}  // namespace mj::bench

BENCHMARK_MAIN();
