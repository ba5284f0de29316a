// Whole-cookbook maintenance at full size: killing duplicates across eight
// cookbooks of 32,000 recipes, and rebuilding the index of one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/durable_file.h"
#include "bench/synthetic_cookbook.h"
#include "store/cookbook.h"
#include "store/duplicates_folder.h"
#include "store/rebuild_index.h"

namespace mj::bench {
namespace {

constexpr int kRecipes = 32000;
constexpr int kCookbooks = 8;

// Says Yes to the reindex question and lets its closing message pass.
class YesUi : public QuietUi {
 public:
  void Message(const std::string&, Icon, const std::string&) override {}
  Answer AskYesNo(const std::string&, Answer, Icon, const std::string&) override {
    return Answer::kYes;
  }
};

// Eight copies of one cookbook in a folder of their own: every recipe of
// seven of them is a duplicate, the worst case of a run. The copies are on
// the disk before the run starts, as cookbooks are, so that writing them
// back is not counted against it.
std::vector<std::string> DuplicateFolder(const std::string& source) {
  const std::filesystem::path folder = std::filesystem::path(BenchFolder()) / "dupes";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::vector<std::string> paths;
  for (int i = 1; i <= kCookbooks; ++i) {
    const std::string copy = CopyCookbook(source, "book" + std::to_string(i));
    const std::string placed = (folder / std::filesystem::path(copy).filename()).string();
    for (const char* ext : {".qkf", ".idx", ".cdx", ".cli", ".tag", ".imx"}) {
      const std::filesystem::path file = std::filesystem::path(placed).replace_extension(ext);
      std::filesystem::rename(std::filesystem::path(copy).replace_extension(ext), file);
      SyncFile(file.string());
    }
    paths.push_back(placed);
  }
  SyncFolder(folder.string());
  return paths;
}

void BM_KillDuplicatesAcrossEightCookbooks(benchmark::State& st) {
  const std::string source = SyntheticCookbook(kRecipes);
  for (auto _ : st) {
    st.PauseTiming();
    const std::vector<std::string> paths = DuplicateFolder(source);
    YesUi ui;
    Session s;
    Context ctx{s.state, ui, s.shell, s.clock, s.launcher};
    s.state.folders.user = BenchFolder();
    st.ResumeTiming();
    const FolderRun run =
        KillDuplicatesAcross(ctx, paths, DupeCheck::kMoreThanName, DupeLoser::kLarger, "");
    if (run.total != (kCookbooks - 1) * kRecipes) st.SkipWithError("not every duplicate went");
  }
}

void BM_RebuildIndex(benchmark::State& st) {
  const std::string path = CopyCookbook(SyntheticCookbook(kRecipes), "rebuilt");
  YesUi ui;
  Session s;
  Context ctx{s.state, ui, s.shell, s.clock, s.launcher};
  s.state.folders.user = BenchFolder();
  for (auto _ : st) {
    if (!RebuildCookIndex(ctx, path)) st.SkipWithError("rebuild failed");
  }
}

BENCHMARK(BM_KillDuplicatesAcrossEightCookbooks)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RebuildIndex)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace mj::bench

BENCHMARK_MAIN();
