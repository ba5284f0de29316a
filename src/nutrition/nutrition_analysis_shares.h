#pragma once
// The figures an analysis shows: each total with at most two decimals, the
// share of the mass and of the calories that the main nutrients make up,
// and the refuse percentage.
#include <array>
#include <optional>
#include <string>

#include "nutrition/nutrition_analysis.h"
#include "nutrition/nutrition_item.h"

namespace mj {

using NutrientValues = std::array<double, kNutrientCount>;

inline constexpr int kEnergyValue = 2;
// The components of the mass shares: water, protein, fat, carbohydrate and
// the seventh value.
inline constexpr std::array<int, 5> kMassShareValues = {1, 3, 4, 5, 7};
// The fat fractions, counted at 9 calories per gram like fat.
inline constexpr std::array<int, 3> kFatFractionValues = {27, 28, 29};

// Which calorie shares read "0%" when the energy value is 0: the fat
// fractions' in an analysis, every one in a database item's print.
enum class NoEnergyShares { kFatFractions, kAll };

// A number with at most two decimals and no trailing point ("12.35", "12").
std::string NutrientText(double value);

// The share of the mass, a whole percentage followed by "%"; nullopt for a
// value that is no mass component.
std::optional<std::string> MassShare(const NutrientValues& values, int position);
// The share of the calories from protein, fat and carbohydrate; nullopt for
// a value that has none (only protein, fat, carbohydrate and the fat
// fractions have one).
std::optional<std::string> CalorieShare(const NutrientValues& values, int position,
                                        NoEnergyShares rule);

// "%refuse": the counted weight's refuse percentage; nullopt when nothing
// was weighed.
std::optional<std::string> RefusePercent(const NutritionTotals& totals);

}  // namespace mj
