#pragma once
// What the nutrition database window shows of an item: its values for one
// serving of its first measure, the measures split into quantity and unit,
// and the share of the calories from carbohydrate, protein and fat.
#include <array>
#include <string>
#include <string_view>

#include "nutrition/nutrition_item.h"
#include "nutrition/nutrition_print.h"

namespace mj {

class Ui;

struct NutritionItemView {
  std::string name;
  std::array<std::string, kNutrientCount> values;  // per serving, unformatted
  ItemServing serving;                             // the first measure
  std::string servingGrams;
  std::string measure2Grams;
  std::string measure2Quantity;
  std::string measure2Unit;
  std::string refusePercent;
};

// The item as shown: each value is the value per 100 g times the serving
// grams / 100, the serving being the first measure (100 g for an item
// whose first measure has no weight and no text). The measure texts are
// split by ParseQtyUnit, which may show its message.
NutritionItemView ViewOfItem(const NutritionItem& item, Ui& ui);

// "%calories as carb:protein:fat = " and carbohydrate x 4, protein x 4 and
// fat x 9 as whole percentages of their sum ("0:0:0" when it is 0). A text
// that is no number counts as 0.
std::string CaloriesLine(std::string_view protein, std::string_view fat,
                         std::string_view carbohydrate);

}  // namespace mj
