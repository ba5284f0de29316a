/*
 * Turns nutrient totals into the strings an analysis shows. At maps a 1-based nutrient position to
 * its array index. MassShare divides one component by the sum of the five mass components.
 * CalorieShare weighs protein, fat and carbohydrate at 4, 9 and 4 calories per gram. For example,
 * with 10 g protein, 5 g fat and 20 g carbohydrate there are 40 + 45 + 80 = 165 calories, and
 * protein's share is 40/165 = 24%.
 */
#include "nutrition/nutrition_analysis_shares.h"

#include <algorithm>

#include "base/number_format.h"

namespace mj {
namespace {

constexpr double kProteinCalories = 4;
constexpr double kFatCalories = 9;
constexpr double kCarbohydrateCalories = 4;
const std::string kNoShare = "0%";

double At(const NutrientValues& values, int position) {
  return values[static_cast<std::size_t>(position - 1)];
}

std::string Percent(double part, double whole) {
  return FormatNumber(part / whole * 100, "0") + "%";
}

template <std::size_t N>
bool OneOf(const std::array<int, N>& positions, int position) {
  return std::find(positions.begin(), positions.end(), position) != positions.end();
}

// Calories per gram of a value with a calorie share; 0 for any other.
double CaloriesPerGram(int position) {
  if (position == kProteinValue) return kProteinCalories;
  if (position == kFatValue || OneOf(kFatFractionValues, position)) return kFatCalories;
  if (position == kCarbohydrateValue) return kCarbohydrateCalories;
  return 0;
}

}  // namespace

std::string NutrientText(double value) {
  std::string text = FormatNumber(value, "0.##");
  // A "0.##" format can leave a bare point, as in "12.", which is cut so the text reads "12".
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::optional<std::string> MassShare(const NutrientValues& values, int position) {
  if (!OneOf(kMassShareValues, position)) return std::nullopt;
  double mass = 0;
  for (const int component : kMassShareValues) mass += At(values, component);
  // Zero or negative total mass gives "0%" instead of dividing by zero.
  if (mass <= 0) return kNoShare;
  return Percent(At(values, position), mass);
}

std::optional<std::string> CalorieShare(const NutrientValues& values, int position,
                                        NoEnergyShares rule) {
  const double perGram = CaloriesPerGram(position);
  if (perGram == 0) return std::nullopt;
  const double calories = kProteinCalories * At(values, kProteinValue) +
                          kFatCalories * At(values, kFatValue) +
                          kCarbohydrateCalories * At(values, kCarbohydrateValue);
  // Under kFatFractions only the fat fractions need a non-zero energy value; under kAll every
  // calorie share does.
  const bool needsEnergy = rule == NoEnergyShares::kAll || OneOf(kFatFractionValues, position);
  if (calories <= 0 || (needsEnergy && At(values, kEnergyValue) == 0)) return kNoShare;
  return Percent(perGram * At(values, position), calories);
}

std::optional<std::string> RefusePercent(const NutritionTotals& totals) {
  // With nothing weighed there is no percentage. Otherwise refuseSum divided by weight is shown
  // with at most two decimals: for example, 500 / 200 gives "2.5".
  if (totals.weight <= 0) return std::nullopt;
  return NutrientText(totals.refuseSum / totals.weight);
}

}  // namespace mj
