// Printing through the print engine and the Qt printer on the offscreen
// platform: a 50-page PDF of recipes in their full view, 1,000 recipes of a
// synthetic cookbook in the standard layout and on index cards, and a whole
// cookbook of 32,000.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/synthetic_cookbook.h"
#include "print/cookbook_print.h"
#include "print/print_engine.h"
#include "print/recipe_print.h"
#include "recipe/recipe_views.h"
#include "store/cookbook.h"
#include "ui/offscreen_print.h"

namespace mj::bench {
namespace {

constexpr int kPages = 50;
const std::vector<int> kFullViewTabs = {11, 31};

// The full-view lines of a few recipes, printed round and round.
std::vector<std::string> RecipeLines(const AppState& state) {
  std::vector<std::string> lines;
  for (int n = 1; n <= 5; ++n) {
    for (const std::string& line :
         FullViewLines(state, n, SyntheticRecipe(n), SyntheticDirections(n)))
      lines.push_back(line);
    lines.insert(lines.end(), 2, "");
  }
  return lines;
}

void BM_PrintFiftyPagePdf(benchmark::State& st) {
  Session s;
  for (const char* key : {"FVContrib", "FVYield", "FVPrepTime"}) s.state.settings.Set(key, "yes");
  for (const auto& [key, value] :
       {std::pair{"MarginUnit", "in"}, std::pair{"LeftMargin", "0.75"},
        std::pair{"TopMargin", "0.75"}, std::pair{"BottomMargin", "0.75"},
        std::pair{"FontName", "DejaVu Sans"}, std::pair{"FontSize", "10"}})
    s.state.settings.Set(key, value);
  const std::string pdf = BenchFolder() + "/fifty.pdf";
  OffscreenPdfPrinter printer(pdf);
  PrintDevice& device = printer.Device();
  PrintEngine engine(s.state.settings, s.ui, s.clock, &device);
  engine.InitPrinterFont();
  const std::vector<std::string> lines = RecipeLines(s.state);
  int pages = 0;
  for (auto _ : st) {
    engine.StartPage("RECIPES:");
    for (std::size_t i = 0;; ++i) {
      engine.WriteLine(PiecesAtTabs(lines[i % lines.size()], kFullViewTabs));
      // The last page is full when one more line would break it.
      if (device.Page() == kPages &&
          device.CurrentY() + device.TextHeight() >= engine.UsablePageHeight())
        break;
      engine.CheckPageBreak();
    }
    pages = device.Page();
    engine.EndDocument();
  }
  st.counters["pages"] = pages;
  st.counters["pdf_kB"] = static_cast<double>(std::filesystem::file_size(pdf)) / 1024;
}
BENCHMARK(BM_PrintFiftyPagePdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// `count` recipes of a synthetic cookbook, read one by one, into a PDF in
// the format `code`.
void BM_PrintRecipes(benchmark::State& st, const char* code, int count) {
  Session s;
  s.state.folders.user = BenchFolder();
  s.state.folders.programOutput = BenchFolder();
  for (const auto& [key, value] :
       {std::pair{"MarginUnit", "in"}, std::pair{"LeftMargin", "0.75"},
        std::pair{"TopMargin", "0.75"}, std::pair{"BottomMargin", "0.75"},
        std::pair{"FontName", "DejaVu Sans"}, std::pair{"FontSize", "10"}})
    s.state.settings.Set(key, value);
  if (!LoadCookbook(s.ctx, ListMode::kNoList, SyntheticCookbook(count), Show::kNoShow)) {
    st.SkipWithError("no cookbook");
    return;
  }
  const CookbookState& book = s.state.cookbook;
  std::vector<int> numbers(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) numbers[static_cast<std::size_t>(n - 1)] = n;
  const std::vector<RecipePrintEntry> entries =
      EntriesInNameOrder(book.paths.qkf, book.tables.RT, numbers);
  RecipePrintOptions options;
  options.format = code;
  const RecipePrintFormat& format = *FindRecipePrintFormat(code);
  const std::string pdf = BenchFolder() + "/recipes-" + std::to_string(count) + "-" + code + ".pdf";
  OffscreenPdfPrinter printer(pdf);
  if (format.cardsPerSheet > 0) {
    printer.SetLetterPaper();
    printer.Device().SetOrientation(format.orientation);
  }
  PrintEngine engine(s.state.settings, s.ui, s.clock, &printer.Device());
  engine.InitPrinterFont();
  for (auto _ : st) {
    if (!PrintMultiRecipes(s.state, engine, options, "RECIPES:", entries, s.ui)) {
      st.SkipWithError("not printed");
      return;
    }
  }
  st.counters["pdf_kB"] = static_cast<double>(std::filesystem::file_size(pdf)) / 1024;
  st.counters["peak_rss_MB"] = PeakRssMegabytes();
}
BENCHMARK_CAPTURE(BM_PrintRecipes, thousand_standard, "std", 1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintRecipes, thousand_cards_3x5, "3x5", 1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// A whole cookbook of 32,000 recipes: the pages stream to the file, so the
// peak memory stays with the cookbook's index.
BENCHMARK_CAPTURE(BM_PrintRecipes, whole_cookbook_standard, "std", 32000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace mj::bench

BENCHMARK_MAIN();
