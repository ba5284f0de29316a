// Scaling and switching the unit system of a recipe of 100 ingredient lines,
// the most a recipe holds, through the shipped conversion table.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "bench/synthetic_cookbook.h"
#include "recipe/editor_session.h"
#include "recipe/ingredient_list_line.h"
#include "recipe/scale.h"
#include "recipe/unit_system.h"
#include "store/limits.h"

namespace mj::bench {
namespace {

// Lines in the units a cook uses most, every one with a counterpart, and a
// mix of fractions and decimals.
EditorSession FullRecipe() {
  static const char* const kUnits[] = {"cup", "tsp", "T", "oz", "lb", "qt", "fl oz", "pint"};
  static const char* const kQuantities[] = {"1 1/2", "2", ".75", "1/3", "3", "2 1/4"};
  EditorSession s = EditorSession::ForNewRecipe(0);
  s.yield = "4 servings";
  for (int i = 0; i < kMaxIngredients; ++i) {
    const IngredientFields fields{kQuantities[i % 6], kUnits[i % 8],
                                  "ingredient " + std::to_string(i), "chopped"};
    s.lines.push_back({FormIngredientListLine(fields), "M0^00000"});
  }
  s.directions = {"Mix, bake and eat."};
  return s;
}

// As many entries as the shipped table, the generic ones the lines need
// last, so that each lookup reads the whole table.
ConversionTable ShippedSizeTable() {
  ConversionTable table;
  for (int k = 0; k < 150; ++k) table.push_back({"item " + std::to_string(k), "cup", 120, "g"});
  const UnitConversion needed[] = {
      {"*", "cup", 0.2365882365, "liter"}, {"*", "tsp", 4.92892159375, "ml"},
      {"*", "T", 1.478676478125, "cl"},    {"*", "oz", 28.349523125, "gm"},
      {"*", "lb", 0.45359237, "kg"},       {"*", "qt", 0.946352946, "liter"},
      {"*", "fl oz", 29.5735295625, "ml"}, {"*", "pint", 0.473176473, "liter"}};
  table.insert(table.end(), std::begin(needed), std::end(needed));
  return table;
}

void BM_ScaleRecipe(benchmark::State& state) {
  const EditorSession recipe = FullRecipe();
  QuietUi ui;
  const ScaleRequest byYield{true, "4", "6", ""};
  for (auto _ : state) {
    EditorSession s = recipe;
    if (ScaleRecipe(s, byYield, ui) != ScaleOutcome::kScaled) state.SkipWithError("not scaled");
    benchmark::DoNotOptimize(s.lines);
  }
}
BENCHMARK(BM_ScaleRecipe)->Unit(benchmark::kMicrosecond);

void BM_ToggleUnitSystem(benchmark::State& state) {
  const std::vector<std::string> lines = FullRecipe().ListTexts();
  const ConversionTable table = ShippedSizeTable();
  QuietUi ui;
  for (auto _ : state) {
    std::vector<std::string> converted = lines;
    UnitSystem system{false};
    ToggleUnitSystem(converted, system, table, ui);
    benchmark::DoNotOptimize(converted);
  }
}
BENCHMARK(BM_ToggleUnitSystem)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mj::bench

BENCHMARK_MAIN();
