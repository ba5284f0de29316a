// Importing a 50,000-recipe Meal-Master file (about 75 MB) into an empty
// cookbook. A cookbook holds at most 32,000 recipes: without the duplicate
// check the run stores 32,000 and reads the rest into the failed-import file
// as recipes the full cookbook could not take; with it, the file's
// titles repeat after 25,000, so the whole file is read, half of it found
// to be duplicates. The rate counts the recipes read.
#include <benchmark/benchmark.h>

#include "bench/mealmaster_file.h"
#include "bench/synthetic_cookbook.h"
#include "transfer/import_run.h"

namespace mj::bench {
namespace {

constexpr int kFileRecipes = 50000;
constexpr int kDistinctTitles = 25000;

// The maximum message ends the unchecked run; anything else is a fault.
class ImportUi : public QuietUi {
 public:
  void Message(const std::string& text, Icon icon, const std::string& title) override {
    if (text != MaxRecipesMessage()) QuietUi::Message(text, icon, title);
  }
};

std::string ImportFile() {
  static const std::string path = [] {
    const std::string p = BenchFolder() + "/import50000.mmf";
    WriteMealMasterFile(p, kFileRecipes, kDistinctTitles);
    return p;
  }();
  return path;
}

void ImportIntoEmptyCookbook(benchmark::State& st, bool dupeCheck) {
  const std::string file = ImportFile();
  ImportCounters counters;
  for (auto _ : st) {
    st.PauseTiming();
    ImportUi ui;
    Shell shell;
    SystemClock clock;
    AppState state;
    ProcessLauncher launcher;
    Context ctx{state, ui, shell, clock, launcher};
    state.folders.user = state.folders.programOutput = BenchFolder();
    state.settings.Set("ImpExpDupeCheck", dupeCheck ? "yes" : "no");
    const std::string path = BenchFolder() + "/imported.qkf";
    std::filesystem::remove(path);
    CreateCookbook(ctx, path, Show::kNoShow, "imported");
    auto progress = ui.StartProgress("Import", "", true);
    st.ResumeTiming();
    const ImportRun run = ImportTextFile(ctx, file, *progress);
    st.PauseTiming();
    counters = run.counters;
    RemoveImportFiles(run.files);
    std::filesystem::remove(run.files.failedRecipes);
    st.ResumeTiming();
  }
  st.counters["recipes/s"] = benchmark::Counter(
      static_cast<double>(counters.passed + counters.failed) * static_cast<double>(st.iterations()),
      benchmark::Counter::kIsRate);
  st.counters["stored"] = counters.stored;
  st.counters["duplicates"] = counters.duplicates;
  st.counters["peak_rss_MB"] = PeakRssMegabytes();
}

void BM_ImportNoDupeCheck(benchmark::State& st) {
  ImportIntoEmptyCookbook(st, false);
}
void BM_ImportDupeCheck(benchmark::State& st) {
  ImportIntoEmptyCookbook(st, true);
}

BENCHMARK(BM_ImportNoDupeCheck)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);
BENCHMARK(BM_ImportDupeCheck)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);

}  // namespace
}  // namespace mj::bench

BENCHMARK_MAIN();
