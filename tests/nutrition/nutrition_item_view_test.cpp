// What the nutrition database window shows of an item: the values for one
// serving of its first measure, the measures split into quantity and unit,
// and the calorie shares of carbohydrate, protein and fat.
#include <gtest/gtest.h>

#include "nutrition/nutrition_item_view.h"
#include "support/case_name.h"
#include "support/scripted_ui.h"

namespace mj {
namespace {

// Builds the sample item. Every value is its position plus 1.25, so position 0 holds 1.25 and
// position 29 holds 30.25. Protein and fat are then overwritten with 0.85 and 81.11. The first
// measure is 227 g for "1 cup" and the second is 14.2 g for "1/2 tbsp, melted".
NutritionItem Butter() {
  NutritionItem item;
  item.code = "01001";
  item.description = "butter,with salt";
  for (std::size_t i = 0; i < item.values.size(); ++i) item.values[i] = i + 1.25;
  item.values[kProteinValue - 1] = 0.85;
  item.values[kFatValue - 1] = 81.11;
  item.measure1Grams = 227;
  item.measure1 = "1 cup";
  item.measure2Grams = 14.2;
  item.measure2 = "1/2 tbsp, melted";
  item.refusePercent = 12.5;
  return item;
}

TEST(ViewOfItemTest, ShowsTheValuesForOneServingOfTheFirstMeasure) {
  test::ScriptedUi ui;
  const NutritionItemView view = ViewOfItem(Butter(), ui);
  EXPECT_EQ(view.name, "butter,with salt");
  EXPECT_EQ(view.values[0], "2.8375");  // 1.25 x 227 / 100
  // Every shown value is the stored value times the first measure's grams over 100. Protein is
  // 0.85 x 2.27 = 1.9295 and fat is 81.11 x 2.27 = 184.1197.
  EXPECT_EQ(view.values[kProteinValue - 1], "1.9295");
  EXPECT_EQ(view.values[kFatValue - 1], "184.1197");
  EXPECT_EQ(view.values[29], "68.6675");  // 30.25 x 2.27
  EXPECT_EQ(view.servingGrams, "227");
  EXPECT_DOUBLE_EQ(view.serving.grams, 227);
  EXPECT_EQ(view.serving.quantity, "1");
  EXPECT_EQ(view.serving.unit, "cup");
  EXPECT_EQ(view.measure2Grams, "14.2");
  // The fraction leading the second measure's text is expected as the decimal 0.5, and everything
  // after the first space is expected as the unit.
  EXPECT_EQ(view.measure2Quantity, "0.5");
  EXPECT_EQ(view.measure2Unit, "tbsp, melted");
  EXPECT_EQ(view.refusePercent, "12.5");
  // Building the view is expected to put no message on the ui.
  EXPECT_TRUE(ui.messages.empty());
}

TEST(ViewOfItemTest, AnItemWithoutAFirstMeasureIsShownFor100Grams) {
  test::ScriptedUi ui;
  NutritionItem item = Butter();
  // With both measures cleared, the serving falls back to 100 g. Values are then shown as stored:
  // fat stays 81.11, because 81.11 x 100 / 100 = 81.11.
  item.measure1Grams = 0;
  item.measure1 = "";
  item.measure2Grams = 0;
  item.measure2 = "";
  const NutritionItemView view = ViewOfItem(item, ui);
  EXPECT_EQ(view.servingGrams, "100");
  EXPECT_EQ(view.values[kFatValue - 1], "81.11");
  EXPECT_EQ(view.serving.quantity, "");
  EXPECT_EQ(view.serving.unit, "");
  // An empty second measure still gives the text "0" for its grams, while its unit stays empty.
  EXPECT_EQ(view.measure2Grams, "0");
  EXPECT_EQ(view.measure2Unit, "");
  EXPECT_TRUE(ui.messages.empty());
}

// One row for CaloriesLine. The three nutrient fields are text as typed, and line is the expected
// ratio after the fixed prefix.
struct CaloriesCase {
  std::string what;
  std::string protein;
  std::string fat;
  std::string carbohydrate;
  std::string line;
};

class CaloriesLineTest : public testing::TestWithParam<CaloriesCase> {};

// The inputs go in as protein, fat, carbohydrate, but the line reports carb:protein:fat.
TEST_P(CaloriesLineTest, GivesWholePercentagesOfTheCalories) {
  const CaloriesCase& c = GetParam();
  EXPECT_EQ(CaloriesLine(c.protein, c.fat, c.carbohydrate),
            "%calories as carb:protein:fat = " + c.line);
}

// In the first case, 40/170 = 23.5% rounds to 24 and 90/170 = 52.9% rounds to 53, so the parts
// need not add to 100. Text that is no number, or empty text, counts as 0 grams. For example, 1 g
// of fat alone gives 0:0:100. A total of zero calories gives 0:0:0 instead of dividing by zero.
INSTANTIATE_TEST_SUITE_P(Cases, CaloriesLineTest,
                         testing::Values(
                             // 40 + 40 + 90 = 170 calories.
                             CaloriesCase{"ten grams each", "10", "10", "10", "24:24:53"},
                             CaloriesCase{"carbohydrate alone", "0", "", "25", "100:0:0"},
                             CaloriesCase{"text that is no number counts as 0", "abc", "1", "",
                                          "0:0:100"},
                             CaloriesCase{"nothing typed", "", "", "", "0:0:0"},
                             CaloriesCase{"no calories at all", "0", "0", "0", "0:0:0"}),
                         test::CaseName<testing::TestParamInfo<CaloriesCase>>);

}  // namespace
}  // namespace mj
