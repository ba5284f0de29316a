// The cookbook store on a 32,000-recipe cookbook.
#include <benchmark/benchmark.h>

#include "bench/synthetic_cookbook.h"
#include "store/defrag.h"
#include "store/recipe_delete.h"
#include "store/recipe_reader.h"

namespace mj::bench {
namespace {

// SyntheticCookbook caches by count, so every benchmark here shares one built cookbook of this
// size.
constexpr int kRecipes = 32000;

// Opens a new empty cookbook of that stem in the bench folder.
void EmptyCookbook(Session& s, const std::string& stem) {
  // The user folder is where BenchFolder writes its default category list, so the new cookbook
  // sees it.
  s.state.folders.user = BenchFolder();
  const std::string path = BenchFolder() + "/" + stem + ".qkf";
  // Removes the previous run's .qkf so that the cookbook is created anew.
  std::filesystem::remove(path);
  CreateCookbook(s.ctx, path, Show::kNoShow, stem);
}

// Each call is a change of its own, synced to the disk as a save is: a
// thousand of them show the cost of one.
constexpr int kOneCallEachRecipes = 1000;

// Session and cookbook setup run with timing paused, so only the appends count; the rate is 1,000
// recipes times the iterations over the elapsed time.
void BM_AppendAllOneCallEach(benchmark::State& st) {
  for (auto _ : st) {
    st.PauseTiming();
    Session s;
    EmptyCookbook(s, "append");
    st.ResumeTiming();
    for (int n = 1; n <= kOneCallEachRecipes; ++n) {
      Recipe r = SyntheticRecipe(n);
      AppendRecipe(s.state, r, SyntheticDirections(n), s.ui);
    }
  }
  st.counters["recipes/s"] =
      benchmark::Counter(kOneCallEachRecipes * st.iterations(), benchmark::Counter::kIsRate);
}

// The appender lives only for one loop body, so its construction and its destruction at the body's
// end are both timed.
void BM_AppendAllOneAppender(benchmark::State& st) {
  for (auto _ : st) {
    st.PauseTiming();
    Session s;
    EmptyCookbook(s, "append");
    st.ResumeTiming();
    RecipeAppender appender(s.state, s.ui);
    for (int n = 1; n <= kRecipes; ++n) {
      Recipe r = SyntheticRecipe(n);
      appender.Append(r, SyntheticDirections(n));
    }
  }
  st.counters["recipes/s"] =
      benchmark::Counter(kRecipes * st.iterations(), benchmark::Counter::kIsRate);
}

// The same file is loaded repeatedly into one session; the peak memory is read after every run.
void BM_LoadCookbook(benchmark::State& st) {
  const std::string path = SyntheticCookbook(kRecipes);
  Session s;
  for (auto _ : st) LoadCookbook(s.ctx, ListMode::kNoList, path, Show::kNoShow);
  st.counters["peak_rss_MB"] = PeakRssMegabytes();
}

// The cookbook is loaded once so that s.state describes it, while the reader is opened inside the
// loop so that opening is timed. Recipe numbers run from 1 to kRecipes.
void BM_ReadEveryRecipe(benchmark::State& st) {
  const std::string path = SyntheticCookbook(kRecipes);
  Session s;
  LoadCookbook(s.ctx, ListMode::kNoList, path, Show::kNoShow);
  for (auto _ : st) {
    const auto reader = RecipeReader::Open(path, s.ui);
    Recipe r;
    DirectionLines d;
    for (int J = 1; J <= kRecipes; ++J) {
      reader->ReadaRecipe(s.state, J, Rtx::kRT, r, s.ui);
      reader->ReadDirections(s.state, J, Rtx::kRT, d, s.ui);
    }
    // Only the last recipe read is kept from being optimised away.
    benchmark::DoNotOptimize(r);
  }
  st.counters["recipes/s"] =
      benchmark::Counter(kRecipes * st.iterations(), benchmark::Counter::kIsRate);
}

// Working on a copy keeps the shared synthetic cookbook unchanged for the other benchmarks; recipe
// 16,000 is read and stored back each iteration.
void BM_ResaveOneRecipe(benchmark::State& st) {
  const std::string path = CopyCookbook(SyntheticCookbook(kRecipes), "resave");
  Session s;
  LoadCookbook(s.ctx, ListMode::kNoList, path, Show::kNoShow);
  for (auto _ : st) {
    Recipe r;
    DirectionLines d;
    ReadaRecipe(s.state, path, kRecipes / 2, Rtx::kRT, r, s.ui);
    ReadDirections(s.state, path, kRecipes / 2, Rtx::kRT, d, s.ui);
    StoreEditedRecipe(s.state, kRecipes / 2, r, d, s.ui);
  }
}

void BM_Delete1000(benchmark::State& st) {
  Session s;
  std::vector<int> numbers;
  // The step is kRecipes / 1000 = 32, giving recipes 1, 33, 65 and so on up to 31,969.
  for (int i = 0; i < 1000; ++i) numbers.push_back(1 + i * (kRecipes / 1000));
  for (auto _ : st) {
    st.PauseTiming();
    // Deleting changes the cookbook, so each iteration copies it again under the same stem,
    // overwriting the last copy, with timing paused.
    const std::string path = CopyCookbook(SyntheticCookbook(kRecipes), "delete");
    LoadCookbook(s.ctx, ListMode::kNoList, path, Show::kNoShow);
    st.ResumeTiming();
    DeleteRecipes(s.state, numbers, s.ui);
  }
}

// The copy and the 1,000 deletions are untimed; only the defragmentation of the holes they leave
// is measured.
void BM_Defrag(benchmark::State& st) {
  Session s;
  s.state.folders.user = BenchFolder();
  for (auto _ : st) {
    st.PauseTiming();
    const std::string path = CopyCookbook(SyntheticCookbook(kRecipes), "defrag");
    LoadCookbook(s.ctx, ListMode::kNoList, path, Show::kNoShow);
    std::vector<int> numbers;
    for (int i = 0; i < 1000; ++i) numbers.push_back(1 + i * (kRecipes / 1000));
    DeleteRecipes(s.state, numbers, s.ui);
    st.ResumeTiming();
    DefragCookbook(s.ctx, false, DefragMode::kQuiet);
  }
}

// Each iteration builds a cookbook from scratch, so one iteration per repetition, repeated three
// times, is enough.
BENCHMARK(BM_AppendAllOneCallEach)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_AppendAllOneAppender)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_LoadCookbook)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_ReadEveryRecipe)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_ResaveOneRecipe)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_Delete1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(3);
BENCHMARK(BM_Defrag)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

}  // namespace
}  // namespace mj::bench

BENCHMARK_MAIN();
