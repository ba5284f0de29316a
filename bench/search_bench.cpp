// Keyword search on the synthetic 32,000-recipe cookbook: one cookbook in
// each mode with every field ticked and three keywords, and every cookbook
// of a folder of eight such cookbooks.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/synthetic_cookbook.h"
#include "find/keyword_search.h"

namespace mj::bench {
namespace {

constexpr int kRecipes = 32000;
constexpr int kCookbooksInFolder = 8;

// Three keywords no synthetic recipe holds: ANY, ALL and NONE read every
// field of every recipe (NONE then finds all 32,000); ONLY reads the
// ingredient lines up to the first one without a keyword.
constexpr const char* kKeywords = "saffron vanilla cream";

// A Ui that lets a search end with nothing found, and fails loudly on any
// other message.
class SearchUi : public QuietUi {
 public:
  void Message(const std::string& text, Icon icon, const std::string& title) override {
    if (text != "No recipes found.") QuietUi::Message(text, icon, title);
  }
};

struct SearchSession {
  SearchUi ui;
  Shell shell;
  SystemClock clock;
  AppState state;
  ProcessLauncher launcher;
  Context ctx{state, ui, shell, clock, launcher};
};

// A session with `path` open; the folders are the benchmarks' own.
SearchSession& Opened(const std::string& path) {
  static std::map<std::string, SearchSession*> sessions;
  SearchSession*& s = sessions[path];
  if (s == nullptr) {
    s = new SearchSession;
    s->state.folders.user = BenchFolder();
    LoadCookbook(s->ctx, ListMode::kNoList, path, Show::kNoShow);
  }
  return *s;
}

// One cookbook alone in its folder.
std::string SingleCookbook() {
  static const std::string path = [] {
    const std::string folder = BenchFolder() + "/single";
    std::filesystem::create_directories(folder);
    const std::string source = SyntheticCookbook(kRecipes);
    const std::string copy = CopyCookbook(source, "searchbench");
    const std::string moved = folder + "/searchbench.qkf";
    for (const char* ext : {".qkf", ".idx", ".cdx", ".cli", ".tag", ".imx"})
      std::filesystem::rename(std::filesystem::path(copy).replace_extension(ext),
                              std::filesystem::path(moved).replace_extension(ext));
    return moved;
  }();
  return path;
}

// Eight copies in one folder; gives the first.
std::string FolderOfEight() {
  static const std::string first = [] {
    const std::string folder = BenchFolder() + "/eight";
    std::filesystem::create_directories(folder);
    std::string path;
    for (int i = 1; i <= kCookbooksInFolder; ++i) {
      const std::string copy = CopyCookbook(SingleCookbook(), "book" + std::to_string(i));
      const std::string moved = folder + "/book" + std::to_string(i) + ".qkf";
      for (const char* ext : {".qkf", ".idx", ".cdx", ".cli", ".tag", ".imx"})
        std::filesystem::rename(std::filesystem::path(copy).replace_extension(ext),
                                std::filesystem::path(moved).replace_extension(ext));
      if (i == 1) path = moved;
    }
    return path;
  }();
  return first;
}

SearchRequest AllFields(SearchMode mode, SearchScope scope) {
  SearchRequest request;
  request.searchString = kKeywords;
  request.mode = mode;
  request.fields = {true, true, true, true};
  request.scope = scope;
  return request;
}

void Search(benchmark::State& st, const std::string& path, const SearchRequest& request) {
  SearchSession& s = Opened(path);
  std::size_t found = 0;
  for (auto _ : st) found = RunKeywordSearch(s.ctx, request).lines.size();
  st.counters["found"] = static_cast<double>(found);
}

void BM_SearchAny(benchmark::State& st) {
  Search(st, SingleCookbook(), AllFields(SearchMode::kAny, SearchScope::kOpenCookbook));
}
void BM_SearchAll(benchmark::State& st) {
  Search(st, SingleCookbook(), AllFields(SearchMode::kAll, SearchScope::kOpenCookbook));
}
void BM_SearchNone(benchmark::State& st) {
  Search(st, SingleCookbook(), AllFields(SearchMode::kNone, SearchScope::kOpenCookbook));
}
void BM_SearchOnly(benchmark::State& st) {
  Search(st, SingleCookbook(), AllFields(SearchMode::kOnly, SearchScope::kOpenCookbook));
}
// Across the folder every cookbook but the open one is opened in turn, and
// the open one again at the end.
void BM_SearchEightCookbooksAny(benchmark::State& st) {
  Search(st, FolderOfEight(), AllFields(SearchMode::kAny, SearchScope::kAllCookbooks));
}
void BM_SearchEightCookbooksNone(benchmark::State& st) {
  Search(st, FolderOfEight(), AllFields(SearchMode::kNone, SearchScope::kAllCookbooks));
}

}  // namespace

BENCHMARK(BM_SearchAny)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9);
BENCHMARK(BM_SearchAll)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9);
BENCHMARK(BM_SearchNone)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9);
BENCHMARK(BM_SearchOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9);
BENCHMARK(BM_SearchEightCookbooksAny)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9);
BENCHMARK(BM_SearchEightCookbooksNone)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9);

}  // namespace mj::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Nine copies of a 77 MB cookbook are not left behind.
  std::filesystem::remove_all(mj::bench::BenchFolder());
  return 0;
}
