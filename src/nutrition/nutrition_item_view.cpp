/*
 * Turns a stored item into the strings the nutrition window shows, with its values scaled to one
 * serving of the first measure. It also builds the calorie-share line from three typed values.
 */
#include "nutrition/nutrition_item_view.h"

#include <optional>

#include "base/numbers.h"
#include "base/text.h"
#include "nutrition/nutrition_analysis_shares.h"
#include "nutrition/qty_unit.h"
#include "shop/decimal_text.h"

namespace mj {
namespace {

constexpr double kDefaultServingGrams = 100;

struct SplitMeasure {
  std::string quantity;
  std::string unit;
};

SplitMeasure PartsOf(const std::string& measure, Ui& ui) {
  const std::optional<QtyUnit> parsed = ParseQtyUnit(measure, ui);
  // A measure that ParseQtyUnit cannot read leaves both quantity and unit empty.
  if (!parsed) return {};
  return {DecimalText(parsed->quantity), parsed->unit};
}

double TypedNumber(std::string_view text) {
  return ReadNumber(text).value_or(0);
}

// The whole percentage of the calories, without its "%".
std::string CalorieShareOf(const NutrientValues& values, int position) {
  std::string share = CalorieShare(values, position, NoEnergyShares::kFatFractions).value_or("0%");
  // The default "0%" becomes "0".
  share.pop_back();
  return share;
}

}  // namespace

NutritionItemView ViewOfItem(const NutritionItem& item, Ui& ui) {
  NutritionItemView view;
  view.name = Trim(item.description);
  // Only an item with neither grams nor text falls back to 100 g. One with text but 0 grams has a
  // serving of 0 g, so every value it shows is 0.
  const bool noFirstMeasure = item.measure1Grams == 0 && TrimView(item.measure1).empty();
  view.serving.grams = noFirstMeasure ? kDefaultServingGrams : item.measure1Grams;
  const SplitMeasure first = PartsOf(item.measure1, ui);
  view.serving.quantity = first.quantity;
  view.serving.unit = first.unit;
  for (std::size_t i = 0; i < item.values.size(); ++i)
    view.values[i] = DecimalText(item.values[i] * view.serving.grams / 100);
  view.servingGrams = DecimalText(view.serving.grams);
  const SplitMeasure second = PartsOf(item.measure2, ui);
  // The second measure is shown as stored; no value is scaled by it.
  view.measure2Grams = DecimalText(item.measure2Grams);
  view.measure2Quantity = second.quantity;
  view.measure2Unit = second.unit;
  view.refusePercent = DecimalText(item.refusePercent);
  return view;
}

std::string CaloriesLine(std::string_view protein, std::string_view fat,
                         std::string_view carbohydrate) {
  // The other nutrient values stay 0, so only these three feed the shares.
  NutrientValues values{};
  values[kProteinValue - 1] = TypedNumber(protein);
  values[kFatValue - 1] = TypedNumber(fat);
  values[kCarbohydrateValue - 1] = TypedNumber(carbohydrate);
  // The arguments arrive as protein, fat, carbohydrate, but the line lists carbohydrate first.
  return "%calories as carb:protein:fat = " + CalorieShareOf(values, kCarbohydrateValue) + ":" +
         CalorieShareOf(values, kProteinValue) + ":" + CalorieShareOf(values, kFatValue);
}

}  // namespace mj
