// What the analysis window shows: the rows with their shares in the order
// of the print, when per yield unit analysis is open, and the yield split
// as that analysis reads it.
#include <gtest/gtest.h>

#include "nutrition/nutrition_analysis_view.h"
#include "support/scripted_ui.h"

namespace mj {
namespace {

// Reads the caption file from the data folder. A failed read counts as a test failure but still
// returns empty captions, so the test can run on.
NutrientCaptions Captions(test::ScriptedUi& ui) {
  const std::optional<NutrientCaptions> captions = ReadNutrientCaptions(
      std::string(MARJOLET_DATA_DIR) + "/" + std::string(kNutrientCaptionsFileName), ui);
  EXPECT_TRUE(captions);
  return captions.value_or(NutrientCaptions{});
}

// Positions are 1-based: position p sets slot p-1, so {6, 1.456} fills slot 5. Slots not listed
// stay zero, because the values start value-initialised.
NutrientValues Values(std::initializer_list<std::pair<int, double>> set) {
  NutrientValues values{};
  for (const auto& [position, value] : set) values[static_cast<std::size_t>(position - 1)] = value;
  return values;
}

// Searches the rows in turn. For an absent position it records a failure and returns a static
// default row, so the comparison that follows can still run.
const NutrientRow& RowOf(const std::vector<NutrientRow>& rows, int position) {
  for (const NutrientRow& row : rows)
    if (row.position == position) return row;
  static const NutrientRow kNone;
  ADD_FAILURE() << "no row " << position;
  return kNone;
}

TEST(NutrientRowsTest, EveryValueHasItsCaptionTotalAndShares) {
  test::ScriptedUi ui;
  const NutrientValues values = Values({{1, 50},
                                        {2, 400},
                                        {3, 10},
                                        {4, 20},
                                        {5, 20},
                                        {6, 1.456},
                                        {27, 8},
                                        {28, 6},
                                        {29, 4},
                                        {30, 1.5}});
  const std::vector<NutrientRow> rows =
      NutrientRows(values, Captions(ui), NoEnergyShares::kFatFractions);
  // Reads the row positions in the order NutrientRows returns them.
  std::vector<int> order;
  for (const NutrientRow& row : rows) order.push_back(row.position);
  // Rows 27 to 30 come right after total fat (4) and before carbohydrate (5); then 6 to 26 follow
  // in order.
  std::vector<int> expected = {1, 2, 3, 4, 27, 28, 29, 30};
  for (int position = 5; position <= 26; ++position) expected.push_back(position);
  EXPECT_EQ(order, expected);
  // Mass: 50 + 10 + 20 + 20 = 100 g; calories: 40 + 180 + 80 = 300.
  EXPECT_EQ(RowOf(rows, 1), (NutrientRow{1, "Water (g)", "50", "50%", ""}));
  // The energy row gets no shares. It also plays no part in the calorie total: 400 is shown, but
  // the shares below are taken out of 300.
  EXPECT_EQ(RowOf(rows, 2), (NutrientRow{2, "Energy (kcal)", "400", "", ""}));
  // Protein 10 g gives 40 kcal; 40 of 300 is 13.3%, shown as "13%". Out of the energy value 400 it
  // would have been 10%.
  EXPECT_EQ(RowOf(rows, 3), (NutrientRow{3, "Protein (g)", "10", "10%", "13%"}));
  EXPECT_EQ(RowOf(rows, 4), (NutrientRow{4, "Total fat (g)", "20", "20%", "60%"}));
  EXPECT_EQ(RowOf(rows, 5), (NutrientRow{5, "Carbohydrate (g)", "20", "20%", "27%"}));
  // 1.456 is shown to two decimals as "1.46", and fibre gets neither share.
  EXPECT_EQ(RowOf(rows, 6), (NutrientRow{6, "Fibre (g)", "1.46", "", ""}));
  // Ash was never set, yet a zero value still gets a mass share of "0%".
  EXPECT_EQ(RowOf(rows, 7), (NutrientRow{7, "Ash (g)", "0", "0%", ""}));
  // Saturated fat gets a calorie share but no mass share: 8 g gives 72 kcal, and 72 of 300 is 24%.
  EXPECT_EQ(RowOf(rows, 27), (NutrientRow{27, "Saturated fat (g)", "8", "", "24%"}));
  EXPECT_EQ(RowOf(rows, 30), (NutrientRow{30, "Cholesterol (mg)", "1.5", "", ""}));
  // Reading the captions and building the rows show no message.
  EXPECT_TRUE(ui.messages.empty());
}

TEST(NutrientRowsTest, WithoutEnergyTheFatFractionsOrEveryCalorieShareReadsNothing) {
  test::ScriptedUi ui;
  const NutrientCaptions captions = Captions(ui);
  // Energy (position 2) is zero here. Calories are 40 + 90 + 40 = 170.
  const NutrientValues values = Values({{3, 10}, {4, 10}, {5, 10}, {27, 5}});
  const std::vector<NutrientRow> analysis =
      NutrientRows(values, captions, NoEnergyShares::kFatFractions);
  // Protein 40 of 170 is 23.5%, shown as "24%". Fat 90 of 170 is 52.9%, shown as "53%".
  EXPECT_EQ(RowOf(analysis, 3).calorieShare, "24%");
  EXPECT_EQ(RowOf(analysis, 4).calorieShare, "53%");
  // With kFatFractions the macronutrient shares are still worked out, but saturated fat reads
  // "0%".
  EXPECT_EQ(RowOf(analysis, 27).calorieShare, "0%");
  // kAll makes every calorie share read "0%", protein, fat and carbohydrate included.
  const std::vector<NutrientRow> item = NutrientRows(values, captions, NoEnergyShares::kAll);
  for (const int position : {3, 4, 5, 27, 28, 29})
    EXPECT_EQ(RowOf(item, position).calorieShare, "0%") << position;
  // Nothing with calories: every calorie share is "0%", never NaN.
  const std::vector<NutrientRow> empty =
      NutrientRows(NutrientValues{}, captions, NoEnergyShares::kFatFractions);
  for (const int position : {3, 4, 5, 27, 28, 29})
    EXPECT_EQ(RowOf(empty, position).calorieShare, "0%") << position;
  // Mass shares also stay "0%" when the total mass is zero.
  for (const int position : {1, 3, 4, 5, 7})
    EXPECT_EQ(RowOf(empty, position).massShare, "0%") << position;
}

TEST(PerYieldUnitOpenTest, EveryRecipeNeedsANumberAndAUnit) {
  const struct {
    std::vector<std::string> yields;
    bool open;
  } cases[] = {
      {{}, false},
      {{"4 servings"}, true},
      {{"4 servings", "1 loaf"}, true},
      {{"4 servings", "6"}, false},
      {{""}, false},
      {{"  12  "}, false},
  };
  // Each case gives one recipe per yield, all with the same name. Per yield unit analysis opens
  // only when the list is not empty and every yield has both a number and a unit: "6" has no unit,
  // and the padded "  12  " is still only a number.
  for (const auto& c : cases) {
    std::vector<AnalysedRecipe> recipes;
    for (const std::string& yield : c.yields) recipes.push_back({"Recipe", yield});
    EXPECT_EQ(PerYieldUnitOpen(recipes), c.open) << testing::PrintToString(c.yields);
  }
}

TEST(YieldPartsTest, SplitsTheYieldAsPerYieldUnitAnalysisReadsIt) {
  const struct {
    const char* yield;
    YieldParts parts;
  } cases[] = {
      {"4 servings", {"4", "servings"}},
      {" 1/2 cake ", {"0.5", "cake"}},
      {"2.5 dozen cookies", {"2.5", "dozen cookies"}},
      // Analysis per yield unit counts such a yield as one of it.
      {"about 4 servings", {"1", "about 4 servings"}},
      {"6", {"6", ""}},
      {"", {"", ""}},
  };
  for (const auto& c : cases) {
    test::ScriptedUi ui;
    // Shows how a yield is split. "1/2" becomes "0.5", and a unit of several words stays whole. A
    // yield that begins with a word becomes "1" with the whole text as its unit. A bare number
    // gets an empty unit, and an empty yield gives two empty parts.
    EXPECT_EQ(YieldPartsOf(c.yield, ui), c.parts) << c.yield;
    // None of these yields, the empty one included, shows a message.
    EXPECT_TRUE(ui.messages.empty()) << c.yield;
  }
}

}  // namespace
}  // namespace mj
