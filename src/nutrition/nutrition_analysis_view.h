#pragma once
// What the analysis window shows of an analysis: one row per nutrient value
// with its caption, its total and its shares, in the order the analysis is
// read and printed; whether per yield unit analysis is open to the
// recipes; and a recipe's yield split as that analysis reads it.
#include <string>
#include <string_view>
#include <vector>

#include "nutrition/nutrition_analysis.h"
#include "nutrition/nutrition_analysis_shares.h"
#include "nutrition/nutrition_print_captions.h"

namespace mj {

class Ui;

struct NutrientRow {
  int position = 0;          // counted from 1 among the 30 values
  std::string name;          // "Protein (g)"
  std::string value;         // "12.35"
  std::string massShare;     // "10%"; empty for a value that is no mass component
  std::string calorieShare;  // "13%"; empty for a value without calories
  bool operator==(const NutrientRow&) const = default;
};

// The 30 rows in the order 1 to 4, 27 to 30, 5 to 26: those with shares
// first, the vitamins and minerals after them.
std::vector<NutrientRow> NutrientRows(const NutrientValues& values,
                                      const NutrientCaptions& captions, NoEnergyShares rule);

// Per yield unit analysis divides each recipe by the number of its yield,
// so every analysed recipe needs a yield of a number and a unit.
bool PerYieldUnitOpen(const std::vector<AnalysedRecipe>& recipes);

struct YieldParts {
  std::string quantity;  // "yield:"
  std::string unit;      // "yield unit:"
  bool operator==(const YieldParts&) const = default;
};
// The yield as per yield unit analysis reads it: the number it divides by
// and the unit. A yield without a unit stands whole as the quantity.
YieldParts YieldPartsOf(std::string_view yield, Ui& ui);

}  // namespace mj
