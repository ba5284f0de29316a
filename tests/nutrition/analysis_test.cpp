// Analysing recipes against items read through links, without files: the
// items are held in memory, three of them as the shipped table has them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "base/text_file.h"
#include "nutrition/nutrition_analysis.h"
#include "nutrition/nutrition_analysis_shares.h"
#include "nutrition/nutrition_build.h"
#include "support/scripted_ui.h"

namespace mj {
namespace {

// The shipped table's food with the code.
NutritionItem TableFood(const std::string& code) {
  // The table is read once for all tests. ADD_FAILURE reports a code the table lacks and returns
  // an empty item, so the test fails without stopping.
  static const std::vector<std::string> lines =
      ReadTextLines(std::string(MARJOLET_DATA_DIR) + "/" + kNutrientTableName);
  for (const std::string& line : lines)
    if (line.starts_with("\"" + code + "\"")) return ParseNutrientTableLine(line).value();
  ADD_FAILURE() << "no food " << code << " in the table";
  return {};
}

NutritionLink Link(const std::string& text) {
  return NutritionLink::FromText(text);
}

// The default link "M0^00000" names record 0, which the analysis treats as no link.
IngredientLine Line(const std::string& quantity, const std::string& unit,
                    const std::string& ingredient, const std::string& link = "M0^00000",
                    const std::string& preparation = "") {
  return {quantity, unit, ingredient, preparation, Link(link)};
}

class AnalysisTest : public testing::Test {
 protected:
  // Items are keyed by link text, which is how Reader finds them. With status 'D', cinnamon is
  // listed as linked to a deleted item.
  AnalysisTest() {
    items["M10^20081"] = TableFood("20081");  // wheat flour, white, all-purpose
    items["M20^01001"] = TableFood("01001");  // butter, with salt
    items["M30^09003"] = TableFood("09003");  // apples, raw, with skin
    NutritionItem cinnamon;
    cinnamon.code = "00000";
    cinnamon.letter = 'U';
    cinnamon.status = 'D';
    items["U2^00000"] = cinnamon;
  }

  // Every call counts as a read, found or not, and an unknown link gives nullopt. The lambda
  // captures this, so it must not outlive the fixture.
  NutritionItemReader Reader() {
    return [this](const NutritionLink& link) -> std::optional<NutritionItem> {
      ++reads;
      const auto found = items.find(link.Text());
      if (found == items.end()) return std::nullopt;
      return found->second;
    };
  }

  // The totals of one recipe; nullopt when the analysis stopped.
  std::optional<NutritionTotals> Analyse(const Recipe& recipe, AnalysisMode mode,
                                         const ConversionTable& table = {}) {
    // AddRecipe returning false means the analysis stopped, which this helper reports as nullopt.
    NutritionAnalysis analysis(Reader(), table, mode, ui);
    if (!analysis.AddRecipe(recipe)) return std::nullopt;
    return analysis.Totals();
  }

  // A recipe of the lines, yield "4 servings".
  static Recipe RecipeOf(std::vector<IngredientLine> lines,
                         const std::string& yield = "4 servings") {
    Recipe recipe;
    recipe.title = "Apple crumble";
    recipe.yield = yield;
    recipe.ingredients = std::move(lines);
    return recipe;
  }

  // Nutrient positions are 1-based, as the k...Value constants are.
  static double Value(const NutritionTotals& totals, int position) {
    return totals.values[static_cast<std::size_t>(position - 1)];
  }

  std::map<std::string, NutritionItem> items;
  test::ScriptedUi ui;
  int reads = 0;
};

// The heading line has no quantity and yields no omission. Salt has no link, water has no
// quantity, and cinnamon's item is deleted. Each of these three is listed once.
Recipe AppleCrumble() {
  return {
      "Apple crumble",
      "",
      "4 servings",
      "",
      0,
      {Line("2", "cup", "flour", "M10^20081"), Line("4", "tbsp", "butter", "M20^01001", "softened"),
       Line("4", "cup", "apples", "M30^09003", "sliced"), Line("", "", "---- TOPPING ----"),
       Line("1", "pinch", "salt"), Line("", "", "water"),
       Line("1/2", "tsp", "cinnamon", "U2^00000")}};
}

// The table per 100 g (water, energy, protein, fat, carbohydrate, ash,
// saturated, monounsaturated, polyunsaturated fat, cholesterol; measures):
//   flour  20081: 11.92 364 10.33  0.98 76.31 0.47  0.155  0.087 0.413   0; 1 cup = 125 g
//   butter 01001: 15.87 717  0.85 81.11  0.06 2.11 51.368 21.021 3.043 215; 1 tbsp = 14.2 g
//   apples 09003: 85.56  52  0.26  0.17 13.81 0.19  0.028  0.007 0.051   0;
//                 "1 cup, quartered or chopped" = 125 g, refuse 10 %
// Weights: 2 cup flour = 250 g; 4 tbsp butter = 56.8 g; 4 cup apples = 500 g
// (the first measure cut at its comma). One serving of four: 62.5, 14.2 and
// 125 g, 201.7 g in all.
//   water   62.5 x .1192 + 14.2 x .1587 + 125 x .8556 = 7.45 + 2.25354 + 106.95 = 116.65354
//   energy  62.5 x 3.64  + 14.2 x 7.17  + 125 x .52   = 227.5 + 101.814 + 65     = 394.314
//   protein 62.5 x .1033 + 14.2 x .0085 + 125 x .0026 = 6.45625 + .1207 + .325   = 6.90195
//   fat     62.5 x .0098 + 14.2 x .8111 + 125 x .0017 = .6125 + 11.51762 + .2125 = 12.34262
//   carbohydrate 62.5 x .7631 + 14.2 x .0006 + 125 x .1381                       = 64.96477
//   ash     62.5 x .0047 + 14.2 x .0211 + 125 x .0019                             = .83087
//   saturated 62.5 x .00155 + 14.2 x .51368 + 125 x .00028                        = 7.426131
//   monounsaturated 62.5 x .00087 + 14.2 x .21021 + 125 x .00007                  = 3.048107
//   polyunsaturated 62.5 x .00413 + 14.2 x .03043 + 125 x .00051                  = .753981
//   cholesterol 14.2 x 2.15                                                       = 30.53
// Mass shares of S = 116.65354 + 6.90195 + 12.34262 + 64.96477 + .83087 = 201.69375:
//   water 57.84 %, protein 3.42 %, fat 6.12 %, carbohydrate 32.21 %, ash .41 %.
// Calories C = 4 x 6.90195 + 9 x 12.34262 + 4 x 64.96477 = 398.55046:
//   protein 27.6078 / C = 6.93 %, fat 111.08358 / C = 27.87 %, carbohydrate 259.85908 / C
//   = 65.20 %; saturated 9 x 7.426131 / C = 16.77 %, monounsaturated 6.88 %, poly 1.70 %.
// Refuse: 125 g x 10 / 201.7 g = 6.197 %.
TEST_F(AnalysisTest, PerServingOfTheShippedTableWorkedByHand) {
  // The expected values come from the hand computation above. Both maps use the 1-based positions
  // that Value takes.
  const std::optional<NutritionTotals> totals =
      Analyse(AppleCrumble(), AnalysisMode::kPerYieldUnit);
  ASSERT_TRUE(totals);
  const std::map<int, double> expected = {
      {1, 116.65354}, {2, 394.314},   {3, 6.90195},   {4, 12.34262},  {5, 64.96477},
      {7, 0.83087},   {27, 7.426131}, {28, 3.048107}, {29, 0.753981}, {30, 30.53}};
  for (const auto& [position, value] : expected)
    EXPECT_NEAR(Value(*totals, position), value, 1e-9) << "value " << position;
  EXPECT_NEAR(totals->weight, 201.7, 1e-9);

  // NutrientText rounds to two decimals and drops trailing zeros, so 6.90195 shows as "6.9".
  const std::map<int, std::string> texts = {{1, "116.65"}, {2, "394.31"}, {3, "6.9"},
                                            {4, "12.34"},  {5, "64.96"},  {30, "30.53"}};
  for (const auto& [position, text] : texts)
    EXPECT_EQ(NutrientText(Value(*totals, position)), text) << "value " << position;
  const std::map<int, std::string> massShares = {
      {1, "58%"}, {3, "3%"}, {4, "6%"}, {5, "32%"}, {7, "0%"}};
  for (const auto& [position, share] : massShares)
    EXPECT_EQ(MassShare(totals->values, position), share) << "value " << position;
  const std::map<int, std::string> calorieShares = {{3, "7%"},   {4, "28%"}, {5, "65%"},
                                                    {27, "17%"}, {28, "7%"}, {29, "2%"}};
  for (const auto& [position, share] : calorieShares)
    EXPECT_EQ(CalorieShare(totals->values, position, NoEnergyShares::kFatFractions), share)
        << "value " << position;
  EXPECT_EQ(RefusePercent(*totals), "6.2");

  // Omissions follow the order of the recipe's lines. The empty preparation leaves the salt line
  // ending in "; ".
  const std::vector<std::string> omissions = {
      "     No nutrition link for recipe ingredient:  salt; ",
      "     Quantity or unit missing for ingredient:  water",
      "     The ingredient: cinnamon is linked to a nutrition item that has been deleted."};
  EXPECT_EQ(totals->omissions, omissions);
  EXPECT_EQ(totals->recipes, (std::vector<AnalysedRecipe>{{"Apple crumble", "4 servings"}}));
  EXPECT_TRUE(ui.messages.empty());
}

// Total is four servings: 250 + 56.8 + 500 = 806.8 g. The refuse sum is 500 g of apples × 10 =
// 5000.
TEST_F(AnalysisTest, TotalRecipeIsEveryServingTogether) {
  const std::optional<NutritionTotals> perServing =
      Analyse(AppleCrumble(), AnalysisMode::kPerYieldUnit);
  const std::optional<NutritionTotals> total = Analyse(AppleCrumble(), AnalysisMode::kTotal);
  ASSERT_TRUE(perServing && total);
  for (int position = 1; position <= kNutrientCount; ++position)
    EXPECT_NEAR(Value(*total, position), 4 * Value(*perServing, position), 1e-9);
  EXPECT_NEAR(total->weight, 806.8, 1e-9);
  EXPECT_NEAR(total->refuseSum, 5000, 1e-9);
  EXPECT_EQ(total->omissions, perServing->omissions);
}

struct WeightCase {
  std::string what;
  IngredientLine line;
  std::string weight;  // as shown
};

// The milk item has only a 1-cup measure of 240 g, so cups scale by it. Ounces convert at about
// 28.35 g, and "can (16 oz)" takes its grams from the amount in its unit.
TEST_F(AnalysisTest, LinesWeighAsTheirUnitsSay) {
  NutritionItem milk;
  milk.values[kProteinValue - 1] = 5;
  milk.measure1 = "1 cup";
  milk.measure1Grams = 240;
  items["M40^01077"] = milk;
  const WeightCase cases[] = {
      {"grams", Line("200", "g", "milk", "M40^01077"), "200"},
      {"first measure", Line("2", "cup", "milk", "M40^01077"), "480"},
      {"ounces", Line("8", "oz", "milk", "M40^01077"), "226.8"},
      {"unit with its amount", Line("1", "can (16 oz)", "milk", "M40^01077"), "453.59"},
      {"fraction", Line("1 1/2", "cup", "milk", "M40^01077"), "360"},
  };
  for (const WeightCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<NutritionTotals> totals = Analyse(RecipeOf({c.line}), AnalysisMode::kTotal);
    ASSERT_TRUE(totals);
    EXPECT_EQ(NutrientText(totals->weight), c.weight);
    EXPECT_TRUE(totals->omissions.empty());
  }
  // 200 g at 5 g protein per 100 g.
  const std::optional<NutritionTotals> totals =
      Analyse(RecipeOf({Line("200", "g", "milk", "M40^01077")}), AnalysisMode::kTotal);
  EXPECT_DOUBLE_EQ(Value(*totals, kProteinValue), 10);
}

// Letter X and record 0 count as no link, and an M link coded "00000" or blank counts as faulty.
// None of these is read. Only mystery, oil and olive oil are read: three reads. The two 10 g oils
// at 100 g fat per 100 g give 20.
TEST_F(AnalysisTest, LinksThatNameNoItemAreListed) {
  NutritionItem oil;
  oil.code = "00000";
  oil.letter = 'U';
  oil.values[kFatValue - 1] = 100;
  items["U3^00000"] = oil;
  items["I4^04053"] = oil;
  const Recipe recipe = RecipeOf({
      Line("1", "g", "salt", "X5^02047", "fine"),
      Line("1", "g", "pepper", "M0^02030"),
      Line("1", "g", "sugar", "M7^00000"),
      Line("1", "g", "honey", "M7^     "),
      Line("1", "g", "mystery", "M99^19296"),
      // User items are coded "00000": their links are sound.
      Line("10", "g", "oil", "U3^00000"),
      Line("10", "g", "olive oil", "I4^04053"),
  });
  const std::optional<NutritionTotals> totals = Analyse(recipe, AnalysisMode::kTotal);
  ASSERT_TRUE(totals);
  const std::vector<std::string> omissions = {
      "     No nutrition link for recipe ingredient:  salt; fine",
      "     No nutrition link for recipe ingredient:  pepper; ",
      "     Faulty nutrition link for recipe ingredient:  sugar; ",
      "     Faulty nutrition link for recipe ingredient:  honey; ",
      "     The ingredient: mystery is linked to a nutrition item that has been deleted."};
  EXPECT_EQ(totals->omissions, omissions);
  EXPECT_DOUBLE_EQ(Value(*totals, kFatValue), 20);
  // Only the links that name an item are read.
  EXPECT_EQ(reads, 3);
}

// A zero quantity adds nothing and is not listed. "a pinch" and "2-3" cannot become grams, so both
// are listed, and the totals stay zero without a message box.
TEST_F(AnalysisTest, QuantitiesThatAreNoAmount) {
  const Recipe recipe = RecipeOf({
      Line("0", "cup", "flour", "M10^20081"),
      Line("a pinch", "g", "butter", "M20^01001"),
      Line("2-3", "cup", "flour", "M10^20081"),
      Line("a pinch", "g", "salt"),
  });
  const std::optional<NutritionTotals> totals = Analyse(recipe, AnalysisMode::kPerYieldUnit);
  ASSERT_TRUE(totals);
  const std::vector<std::string> omissions = {
      "     Conversion to grams not possible for:  butter(qty 'a pinch' is ambiguous)",
      "     Conversion to grams not possible for:  flour(qty '2-3' is ambiguous)",
      "     No nutrition link for recipe ingredient:  salt; "};
  EXPECT_EQ(totals->omissions, omissions);
  EXPECT_EQ(totals->weight, 0);
  for (const double value : totals->values) EXPECT_EQ(value, 0);
  EXPECT_TRUE(ui.messages.empty());
}

// One quantity that cannot be parsed stops the whole analysis, even though the flour line before
// it is sound.
TEST_F(AnalysisTest, AFractionThatIsNoNumberStopsTheAnalysis) {
  const Recipe recipe =
      RecipeOf({Line("2", "cup", "flour", "M10^20081"), Line("a/b", "cup", "apples", "M30^09003")});
  EXPECT_FALSE(Analyse(recipe, AnalysisMode::kTotal));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"Error parsing qty/unit... \r\rCan't convert a/b to decimal"});
}

// A yield needs both a number and a unit. A yield starting with no number gives a quantity of 1,
// and "1/2 dozen" gives 0.5.
TEST_F(AnalysisTest, PerYieldUnitNeedsANumberAndAUnit) {
  for (const std::string yield : {"", "4", "   "}) {
    SCOPED_TRACE("yield '" + yield + "'");
    EXPECT_FALSE(HasYieldUnit(yield));
    ui.messages.clear();
    EXPECT_FALSE(Analyse(RecipeOf({Line("2", "cup", "flour", "M10^20081")}, yield),
                         AnalysisMode::kPerYieldUnit));
    EXPECT_EQ(ui.MessageTexts(),
              std::vector<std::string>{"Analysis per yield unit needs a yield such as \"4 "
                                       "servings\":\r\rApple crumble"});
  }
  EXPECT_TRUE(HasYieldUnit("1 loaf"));
  EXPECT_EQ(YieldQuantity("1/2 dozen", ui), 0.5);
  EXPECT_EQ(YieldQuantity("about 6 servings", ui), 1);
}

// A yield of zero cannot divide. Each line reports it and is counted whole: 250 + 62.5 = 312.5 g.
TEST_F(AnalysisTest, AYieldOfNoneLeavesEveryLineWhole) {
  const Recipe recipe =
      RecipeOf({Line("2", "cup", "flour", "M10^20081"), Line("1/2", "cup", "flour", "M10^20081")},
               "0 servings");
  const std::optional<NutritionTotals> totals = Analyse(recipe, AnalysisMode::kPerYieldUnit);
  ASSERT_TRUE(totals);
  EXPECT_DOUBLE_EQ(totals->weight, 312.5);
  EXPECT_EQ(
      ui.MessageTexts(),
      (std::vector<std::string>{"Error in Analyze... Val(YQty)=0  DIVIDE CHECK! QQ,YQty=/2/0/",
                                "Error in Analyze... Val(YQty)=0  DIVIDE CHECK! QQ,YQty=/.5/0/"}));
}

// The NaN fat item and the infinite refuse item are both dropped with the same omission. Only the
// first line's 250 g counts, and every total stays finite.
TEST_F(AnalysisTest, ADamagedItemNeverMakesATotalUseless) {
  NutritionItem damaged = items["M10^20081"];
  damaged.values[kFatValue - 1] = std::nan("");
  items["M50^20081"] = damaged;
  NutritionItem heavy = items["M10^20081"];
  heavy.refusePercent = std::numeric_limits<double>::infinity();
  items["M51^20081"] = heavy;
  const Recipe recipe =
      RecipeOf({Line("2", "cup", "flour", "M10^20081"), Line("2", "cup", "flour", "M50^20081"),
                Line("2", "cup", "flour", "M51^20081")});
  const std::optional<NutritionTotals> totals = Analyse(recipe, AnalysisMode::kTotal);
  ASSERT_TRUE(totals);
  for (const double value : totals->values) EXPECT_TRUE(std::isfinite(value));
  EXPECT_DOUBLE_EQ(totals->weight, 250);
  EXPECT_EQ(totals->omissions,
            std::vector<std::string>(
                2,
                "     The ingredient: flour is linked to a nutrition item whose values are not "
                "numbers."));
}

// One analysis accumulates across recipes, each divided by its own yield: one crumble serving of
// 201.7 g plus one loaf of 4 cups / 2 = 250 g.
TEST_F(AnalysisTest, SeveralRecipesAddUp) {
  NutritionAnalysis analysis(Reader(), {}, AnalysisMode::kPerYieldUnit, ui);
  Recipe bread = RecipeOf({Line("4", "cup", "flour", "M10^20081")}, "2 loaves");
  bread.title = "Bread";
  ASSERT_TRUE(analysis.AddRecipe(AppleCrumble()));
  ASSERT_TRUE(analysis.AddRecipe(bread));
  // One serving of the crumble and one loaf of the bread.
  EXPECT_NEAR(analysis.Totals().weight, 201.7 + 250, 1e-9);
  EXPECT_EQ(analysis.Totals().recipes.size(), 2u);
}

}  // namespace
}  // namespace mj
