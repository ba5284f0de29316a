// Printing thousands of pages to PDF through the print engine and the Qt
// printer on the offscreen platform. Pages leave for the file as they are
// made, so the memory stays that of a page or two however long the document:
// the process's peak is reported after a short and after a long run.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/synthetic_cookbook.h"
#include "print/print_engine.h"
#include "ui/offscreen_print.h"

namespace mj::bench {
namespace {

// The lines of recipe n laid out the way a recipe page prints: the title,
// the ingredients in columns, the directions.
std::vector<PrintLine> RecipeLines(int n) {
  std::vector<PrintLine> lines;
  const Recipe recipe = SyntheticRecipe(n);
  lines.push_back({{0, recipe.title}});
  lines.emplace_back();
  for (const IngredientLine& ingredient : recipe.ingredients)
    lines.push_back({{1, ingredient.quantity},
                     {11, ingredient.unit},
                     {25, ingredient.ingredient + ", " + ingredient.preparation}});
  lines.emplace_back();
  for (const std::string& direction : SyntheticDirections(n)) lines.push_back({{0, direction}});
  lines.insert(lines.end(), 2, PrintLine{});
  return lines;
}

void BM_PrintLongPdf(benchmark::State& st) {
  const int lineCount = static_cast<int>(st.range(0));
  Session s;
  // Without a margin unit the pages get the 2 cm margins of a new setup.
  s.state.settings.Set("FontName", "DejaVu Sans");
  s.state.settings.Set("FontSize", "10");
  const std::string pdf = BenchFolder() + "/long.pdf";
  OffscreenPdfPrinter printer(pdf);
  PrintDevice& device = printer.Device();
  PrintEngine engine(s.state.settings, s.ui, s.clock, &device);
  engine.InitPrinterFont();
  int pages = 0;
  for (auto _ : st) {
    engine.StartPage("RECIPES:");
    int printed = 0;
    for (int n = 1; printed < lineCount; ++n)
      for (const PrintLine& line : RecipeLines(n)) {
        engine.WriteLine(line);
        engine.CheckPageBreak();
        if (++printed == lineCount) break;
      }
    pages = device.Page();
    if (!engine.EndDocument()) st.SkipWithError("the PDF was not written");
  }
  st.counters["lines"] = lineCount;
  st.counters["pages"] = pages;
  st.counters["pdf_MB"] = static_cast<double>(std::filesystem::file_size(pdf)) / (1 << 20);
  st.counters["peak_rss_MB"] = PeakRssMegabytes();
}
BENCHMARK(BM_PrintLongPdf)
    ->Arg(20'000)
    ->Arg(200'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace mj::bench

BENCHMARK_MAIN();
