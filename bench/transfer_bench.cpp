// The recipe transfer engine: every recipe of a 32,000-recipe cookbook into
// an empty one, with the duplicate check.
#include <benchmark/benchmark.h>

#include "bench/synthetic_cookbook.h"
#include "transfer/export_commands.h"
#include "transfer/transfer_engine.h"

namespace mj::bench {
namespace {

constexpr int kRecipes = 32000;

// The transfer ends with its summary, which is no failure.
class SummaryUi : public QuietUi {
 public:
  void Message(const std::string& text, Icon icon, const std::string& title) override {
    if (icon != Icon::kInformation) QuietUi::Message(text, icon, title);
  }
};

void BM_TransferWholeCookbook(benchmark::State& st) {
  const std::string source = SyntheticCookbook(kRecipes);
  for (auto _ : st) {
    st.PauseTiming();
    Session s;
    SummaryUi ui;
    Context ctx{s.state, ui, s.shell, s.clock, s.launcher};
    s.state.folders.user = BenchFolder();
    const std::string target = BenchFolder() + "/transfer.qkf";
    for (const char* ext : {".qkf", ".idx", ".cdx", ".cli", ".tag", ".imx", ".ima"})
      std::filesystem::remove(std::filesystem::path(target).replace_extension(ext));
    CreateCookbook(ctx, target, Show::kNoShow, "transfer");
    st.ResumeTiming();
    const std::optional<TransferJob> job = ImportFromCookbook(ctx, source);
    const TransferResult result = RunTransfer(ctx, *job, AllRecipesOf(s.state, Rtx::kRT2));
    if (result.added != kRecipes) st.SkipWithError("not every recipe arrived");
  }
  st.counters["recipes/s"] =
      benchmark::Counter(kRecipes * st.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TransferWholeCookbook)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace mj::bench

BENCHMARK_MAIN();
