// List reports of 5,000 lines each, into a print file and into a PDF through
// the Qt printer on the offscreen platform.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "base/text_file.h"
#include "bench/synthetic_cookbook.h"
#include "print/list_reports.h"
#include "print/print_engine.h"
#include "recipe/droplists.h"
#include "shop/coupons.h"
#include "shop/price_list.h"
#include "shop/shopping_list_file.h"
#include "shop/unit_conversions.h"
#include "ui/offscreen_print.h"

namespace mj::bench {
namespace {

// Every list and the cookbook are filled to this many entries, so each report prints about 5,000
// lines.
constexpr int kLines = 5000;
using K = ListReportKind;

// Quiet but for the print file's completion, which every report to a file
// ends with.
class ReportUi : public QuietUi {
 public:
  // Only messages that start with the print file's completion text are dropped; any other message
  // goes on to QuietUi.
  void Message(const std::string& text, Icon icon, const std::string& title) override {
    if (!text.starts_with("Print-to-file is complete.")) QuietUi::Message(text, icon, title);
  }
};

// For example Numbered("item", 7) gives "item 100007". The offset keeps the number six digits wide
// for n below 900,000, so text order of the names matches number order.
std::string Numbered(const char* word, int n) {
  return word + std::string(" ") + std::to_string(100000 + n);
}

// The open cookbook (in memory: the two cookbook reports read its tables)
// and one list file of every kind, each long enough for 5,000 lines.
void FillState(AppState& state) {
  const std::string folder = BenchFolder() + "/reports";
  std::filesystem::create_directories(folder);
  state.folders.user = folder;
  CookbookState& book = state.cookbook;
  book.paths.qkf = folder + "/book.qkf";
  for (int k = 1; k <= kMaxCategories; ++k) book.categoryNames.push_back(Numbered("category", k));
  for (int n = 1; n <= kLines; ++n) {
    RecipeIndexEntry entry;
    // Names count down: recipe 1 is "Synthetic recipe 104999" and recipe 5,000 is "Synthetic
    // recipe 100000".
    entry.name = Numbered("Synthetic recipe", kLines - n);
    book.tables.RT.push_back(entry);
    std::string flags(kMaxCategories, '0');
    // Each recipe gets exactly one category, at index n % kMaxCategories, so recipes n and n +
    // kMaxCategories share a category.
    flags[static_cast<std::size_t>(n % kMaxCategories)] = '1';
    book.tables.categoryFlags.push_back(flags);
  }
  // Kept equal to the number of RT entries pushed above.
  book.NumRecipe = kLines;

  Droplist units;
  // 15,000 units, three times the report length.
  for (int i = 1; i <= 3 * kLines; ++i) units.Append(Numbered("unit", i));
  WriteDroplistFile(state.folders.InUser("units.lst"), units);

  std::vector<ShoppingItem> entries;
  PriceList prices{{"Acme Market", "Bell", "Corner Shop", "Dairy Barn"}, {}};
  ConversionTable conversions;
  std::vector<Coupon> coupons;
  for (int i = 1; i <= kLines; ++i) {
    const std::string item = Numbered("item", i);
    entries.push_back({item, "lb", std::to_string(i % 7 + 1) + ".5"});
    // The four prices follow the four store names; for item 2 they are 200, 180, 0 and 240.
    prices.items.push_back({item, "lb", {100 * i, 90 * i, 0, 120 * i}, {"1", "2", " ", "A4"}});
    conversions.push_back({item, "cup", 0.5, "lb"});
    coupons.push_back({item, "Brand", "lb", "0.50", "2030-01-31"});
  }
  // The reports look these files up through the paths kept in state and the user folder.
  state.shoppingListPath = state.folders.InUser("latest.shp");
  WriteShoppingListFile(state.shoppingListPath, entries);
  state.priceListPath = state.folders.InUser("price.lst");
  WritePriceList(state.priceListPath, prices);
  WriteFileAtomic(state.folders.InUser(std::string(kConversionsFileName)),
                  ConversionFileBytes(conversions));
  WriteCouponFile(CouponFilePath(state.folders), coupons);
}

// Filled once and never freed; every report benchmark shares this state and its files.
Session& Reports() {
  static Session* session = [] {
    auto* made = new Session;
    FillState(made->state);
    return made;
  }();
  return *session;
}

ListReportOptions WithRecipeNames() {
  ListReportOptions options;
  options.recipeNamesInCategories = true;
  return options;
}

void BM_ListReportToFile(benchmark::State& st, K kind) {
  Session& s = Reports();
  ReportUi ui;
  // No printer device, so the engine only writes to the print file opened in the loop.
  PrintEngine engine(s.state.settings, ui, s.clock, nullptr);
  const std::string out = BenchFolder() + "/report.txt";
  for (auto _ : st) {
    // The print file is reopened at `out` before each report, so each iteration writes one whole
    // report to it.
    if (!engine.OpenPrintFileAt(out) ||
        !PrintListReport(s.state, engine, kind, ui, {}, WithRecipeNames()))
      st.SkipWithError("the report was not printed");
  }
  // Size of the file written by the last iteration.
  st.counters["kB"] = static_cast<double>(std::filesystem::file_size(out)) / 1024;
}

void BM_ListReportToPdf(benchmark::State& st, K kind) {
  Session& s = Reports();
  ReportUi ui;
  const std::string pdf = BenchFolder() + "/report.pdf";
  OffscreenPdfPrinter printer(pdf);
  // The engine draws onto the offscreen printer's device, which writes to `pdf`; its font is set
  // once, before timing.
  PrintEngine engine(s.state.settings, ui, s.clock, &printer.Device());
  engine.InitPrinterFont();
  for (auto _ : st) {
    if (!PrintListReport(s.state, engine, kind, ui, {}, WithRecipeNames()))
      st.SkipWithError("the report was not printed");
  }
  st.counters["pdf_kB"] = static_cast<double>(std::filesystem::file_size(pdf)) / 1024;
}

// Registers each report kind twice, once to a print file and once to a PDF. Each runs five
// repetitions, with only their aggregates reported.
#define LIST_REPORT_BENCHMARKS(name, kind)           \
  BENCHMARK_CAPTURE(BM_ListReportToFile, name, kind) \
      ->Unit(benchmark::kMillisecond)                \
      ->UseRealTime()                                \
      ->Repetitions(5)                               \
      ->ReportAggregatesOnly(true);                  \
  BENCHMARK_CAPTURE(BM_ListReportToPdf, name, kind)  \
      ->Unit(benchmark::kMillisecond)                \
      ->UseRealTime()                                \
      ->Repetitions(5)                               \
      ->ReportAggregatesOnly(true)

// Eight kinds, so sixteen benchmarks.
LIST_REPORT_BENCHMARKS(names, K::kRecipeNames);
LIST_REPORT_BENCHMARKS(categories_with_names, K::kCategories);
LIST_REPORT_BENCHMARKS(units_droplist, K::kUnits);
LIST_REPORT_BENCHMARKS(shopping_list, K::kShoppingList);
LIST_REPORT_BENCHMARKS(list_cost, K::kLowPriceList);
LIST_REPORT_BENCHMARKS(prices, K::kPrices);
LIST_REPORT_BENCHMARKS(coupons, K::kCoupons);
LIST_REPORT_BENCHMARKS(conversions, K::kConversions);

}  // namespace
}  // namespace mj::bench

BENCHMARK_MAIN();
