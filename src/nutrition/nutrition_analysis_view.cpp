/*
 * Builds the analysis window's view data. It makes one row per nutrient in NutrientRowOrder, with
 * the formatted total and any shares, and tests and splits the recipes' yields for per yield unit
 * analysis.
 */
#include "nutrition/nutrition_analysis_view.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "nutrition/nutrition_print.h"
#include "nutrition/qty_unit.h"

namespace mj {

std::vector<NutrientRow> NutrientRows(const NutrientValues& values,
                                      const NutrientCaptions& captions, NoEnergyShares rule) {
  std::vector<NutrientRow> rows;
  for (const int position : NutrientRowOrder()) {
    // Positions count from 1, while captions and values are indexed from 0.
    const auto at = static_cast<std::size_t>(position - 1);
    rows.push_back({position, captions[at].Name(), NutrientText(values[at]),
                    MassShare(values, position).value_or(""),
                    CalorieShare(values, position, rule).value_or("")});
  }
  return rows;
}

bool PerYieldUnitOpen(const std::vector<AnalysedRecipe>& recipes) {
  // An empty list is not open to per yield unit analysis.
  return !recipes.empty() &&
         std::all_of(recipes.begin(), recipes.end(),
                     [](const AnalysedRecipe& recipe) { return HasYieldUnit(recipe.yield); });
}

YieldParts YieldPartsOf(std::string_view yield, Ui& ui) {
  // The yield is parsed only when it has a unit. With no unit, or when parsing fails, the trimmed
  // yield stands whole as the quantity and the unit is empty.
  const std::optional<QtyUnit> parts = HasYieldUnit(yield) ? ParseQtyUnit(yield, ui) : std::nullopt;
  if (!parts) return {Trim(yield), ""};
  return {NutrientText(parts->quantity), Trim(parts->unit)};
}

}  // namespace mj
