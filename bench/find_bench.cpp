// Categories, recipe lists and tags on a 32,000-recipe cookbook with 200
// categories.
#include <benchmark/benchmark.h>

#include "bench/synthetic_cookbook.h"
#include "find/categories.h"
#include "find/category_assign.h"
#include "find/recipe_line.h"
#include "find/recipe_list.h"
#include "find/tags.h"

namespace mj::bench {
namespace {

constexpr int kRecipes = 32000;

// The synthetic cookbook opened, with every third recipe in "category 1",
// two more categories each, one in twenty in none and one in ten tagged.
Session& Opened() {
  static Session* s = [] {
    auto* session = new Session;
    session->state.folders.user = BenchFolder();
    const std::string path = CopyCookbook(SyntheticCookbook(kRecipes), "findbench");
    LoadCookbook(session->ctx, ListMode::kNoList, path, Show::kNoShow);
    CookbookState& book = session->state.cookbook;
    for (int n = 1; n <= kRecipes; ++n) {
      std::string& flags = book.tables.categoryFlags[n - 1];
      if (n % 20 == 0) continue;
      if (n % 3 == 0) flags[0] = '1';
      flags[(n * 7) % kMaxCategories] = '1';
      flags[(n * 13) % kMaxCategories] = '1';
      if (n % 10 == 1) book.tables.RTag[n - 1] = '1';
    }
    Putcdx(book, session->ui);
    PutTag(book, session->ui);
    return session;
  }();
  return *s;
}

// Gathering a range and filling its first page, as the recipe list window
// does when the user picks the range.
void ShowRange(benchmark::State& st, ListRange range, const std::string& category) {
  Session& s = Opened();
  RecipeListView view(s.state);
  for (auto _ : st) {
    view.Show(range, category, s.ui);
    benchmark::DoNotOptimize(view.ShowPage());
  }
  st.counters["recipes"] = view.Count();
}

void BM_ListCategory(benchmark::State& st) {
  ShowRange(st, ListRange::kCategory, "category 1");
}
void BM_ListUnassigned(benchmark::State& st) {
  ShowRange(st, ListRange::kUnassigned, "");
}
void BM_ListTagged(benchmark::State& st) {
  ShowRange(st, ListRange::kTagged, "");
}

// "+" on the all-recipes range: 1000 recipe-list lines.
void BM_FillPage(benchmark::State& st) {
  Session& s = Opened();
  RecipeListView view(s.state);
  view.Show(ListRange::kAll, "", s.ui);
  view.PageForward();
  for (auto _ : st) benchmark::DoNotOptimize(view.ShowPage());
}

// The assignment window assigns one recipe and saves the index.
void BM_AssignAndPutcdx(benchmark::State& st) {
  Session& s = Opened();
  CookbookState& book = s.state.cookbook;
  const std::vector<std::string> line = {RecipeLine(book.tables.RT[99].name, 100)};
  for (auto _ : st) {
    st.PauseTiming();
    book.tables.categoryFlags[99][150] = '0';
    st.ResumeTiming();
    AddList2Cat(book, 150 + 1, line, s.ui);
    Putcdx(book, s.ui);
  }
}

}  // namespace

BENCHMARK(BM_ListCategory)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9);
BENCHMARK(BM_ListUnassigned)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9);
BENCHMARK(BM_ListTagged)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9);
BENCHMARK(BM_FillPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9);
BENCHMARK(BM_AssignAndPutcdx)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9);

}  // namespace mj::bench

BENCHMARK_MAIN();
