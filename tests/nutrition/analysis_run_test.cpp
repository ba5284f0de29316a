// Analyses over the nutrition database files and cookbooks on disk.
#include <gtest/gtest.h>

#include "base/paths.h"
#include "base/text_file.h"
#include "nutrition/nutrition_analysis_run.h"
#include "nutrition/nutrition_build.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_db_fixture.h"
#include "nutrition/nutrition_index.h"
#include "nutrition/nutrition_user.h"
#include "store/cookbook.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"

namespace mj::test {
namespace {

// The link is parsed from text such as "M2^01001", and the preparation is left empty.
IngredientLine Line(const std::string& quantity, const std::string& unit,
                    const std::string& ingredient, const std::string& link) {
  return {quantity, unit, ingredient, "", NutritionLink::FromText(link)};
}

// The yield "2 servings" makes the per-yield-unit analysis divide each amount by two.
Recipe RecipeOf(const std::string& title, std::vector<IngredientLine> lines) {
  Recipe recipe;
  recipe.title = title;
  recipe.yield = "2 servings";
  recipe.ingredients = std::move(lines);
  return recipe;
}

// The fixture foods are records 2 to 6 in their order.
Recipe ButterCake() {
  return RecipeOf("Butter cake",
                  {Line("4", "tbsp", "butter", "M2^01001"), Line("2", "cup", "flour", "M4^20081")});
}
Recipe AppleSnack() {
  return RecipeOf("Apple snack", {Line("1", "medium", "apples", "M3^09003")});
}
Recipe Omelette() {
  return RecipeOf("Omelette", {Line("3", "large", "eggs", "M5^01123")});
}

class AnalysisRunTest : public testing::Test {
 protected:
  // The program folder must exist before the nutrition paths are derived from the folders.
  AnalysisRunTest() {
    s.state.folders.program = s.dir.File("program");
    MakeFolders(s.state.folders.program);
    paths = NutritionPathsOf(s.state.folders);
  }

  // The fixture foods are written as the nutrient table in the program folder, and ReadNutri
  // builds the main database from it without asking. Messages are then cleared so each test sees
  // only its own.
  void BuildMain() {
    std::vector<std::string> lines;
    for (const TableFood& food : FixtureFoods()) lines.push_back(TableLine(food));
    const std::string table = s.state.folders.InProgram(kNutrientTableName);
    WriteTextLinesAtomic(table, lines);
    ASSERT_TRUE(ReadNutri(paths, table, BuildQuestion::kNoAsk, s.ui));
    s.ui.messages.clear();
  }

  // A cookbook of the recipes, left open.
  std::string Cookbook(const std::string& name, std::vector<Recipe> recipes) {
    // Each recipe is appended with the single direction "Mix.". Finish must succeed before the
    // cookbook is used.
    const std::string path = s.dir.File(name);
    EXPECT_TRUE(CreateCookbook(s.ctx, path, Show::kNoShow, ""));
    RecipeAppender appender(s.state, s.ui);
    for (Recipe& recipe : recipes) EXPECT_TRUE(appender.Append(recipe, {"Mix."}));
    EXPECT_TRUE(appender.Finish());
    s.ui.messages.clear();
    return path;
  }

  CoreSession s;
  NutritionPaths paths;
};

// Three states are refused in turn: no file, an empty file, and a file too short for its first
// item record. The messages are checked together, in that order.
TEST_F(AnalysisRunTest, NeedsAMainDatabaseWithItems) {
  EXPECT_FALSE(AnalyseRecipeNutrition(s.state.folders, ButterCake(), AnalysisMode::kTotal, s.ui));
  WriteFileAtomic(paths.mainData, "");
  EXPECT_FALSE(AnalyseRecipeNutrition(s.state.folders, ButterCake(), AnalysisMode::kTotal, s.ui));
  // Cut inside the first item record.
  WriteFileAtomic(paths.mainData,
                  std::string(kNutritionRecordLength + 100, '\0').replace(0, 1, "\x05"));
  EXPECT_FALSE(AnalyseRecipeNutrition(s.state.folders, ButterCake(), AnalysisMode::kTotal, s.ui));
  EXPECT_EQ(s.ui.MessageTexts(),
            (std::vector<std::string>{"MJT main nutrition database does not exist.",
                                      "MJT main nutrition database is empty.",
                                      "VB Error 321 in Analyze.\r\r" + paths.mainData}));
}

// Two servings: (56.8 + 250) / 2 = 153.4 g. The fat values are per 100 g, so the sum of weight
// times value is divided by 100 × 2 = 200.
TEST_F(AnalysisRunTest, TheRecipeBeingEditedReadsItsItems) {
  BuildMain();
  const std::optional<NutritionAnalysisResult> result =
      AnalyseRecipeNutrition(s.state.folders, ButterCake(), AnalysisMode::kPerYieldUnit, s.ui);
  ASSERT_TRUE(result);
  // Two servings of 56.8 g butter and 250 g flour.
  EXPECT_DOUBLE_EQ(result->totals.weight, 153.4);
  EXPECT_DOUBLE_EQ(result->totals.values[kFatValue - 1], (56.8 * 81.11 + 250 * 0.98) / 200);
  EXPECT_TRUE(result->totals.omissions.empty());
  EXPECT_EQ(s.ui.progressCaptions.back(), "Analysing Nutrition");
}

// Adding the two items makes them U2 and U3. The Yes answers the delete confirmation for jam.
TEST_F(AnalysisRunTest, ALinkToADeletedUserItemAddsNothing) {
  BuildMain();
  for (const std::string name : {"grandma's jam", "rhubarb syrup"}) {
    UserItemInput input;
    input.name = name;
    input.servingGrams = "20";
    input.measure1Quantity = "1";
    input.measure1Unit = "tbsp";
    input.values[kCarbohydrateValue - 1] = "12";
    ASSERT_TRUE(AddUserItem(paths, input, s.ui));
  }
  s.ui.answers.push_back(Answer::kYes);
  ASSERT_TRUE(DeleteUserItem(paths, {"grandma's jam", 'U', 2, "00000"}, s.ui));
  s.ui.messages.clear();

  // The deleted jam adds no weight and is listed once as an omission. The syrup's 1 tbsp counts as
  // its 20 g measure, carrying 12 g of carbohydrate, and no message box appears.
  const Recipe toast = RecipeOf(
      "Toast", {Line("2", "tbsp", "jam", "U2^00000"), Line("1", "tbsp", "syrup", "U3^00000")});
  const std::optional<NutritionAnalysisResult> result =
      AnalyseRecipeNutrition(s.state.folders, toast, AnalysisMode::kTotal, s.ui);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->totals.omissions,
            std::vector<std::string>{
                "     The ingredient: jam is linked to a nutrition item that has been deleted."});
  EXPECT_DOUBLE_EQ(result->totals.weight, 20);
  EXPECT_DOUBLE_EQ(result->totals.values[kCarbohydrateValue - 1], 12);
  EXPECT_TRUE(s.ui.messages.empty());
}

// Entries span two cookbooks. After the run, the open cookbook is still open.qkf with its two
// recipes, and no second cookbook is left loaded.
TEST_F(AnalysisRunTest, ASelectionReadsEachCookbookAndLeavesTheOpenOneAsItWas) {
  BuildMain();
  const std::string other = Cookbook("other.qkf", {Omelette()});
  const std::string open = Cookbook("open.qkf", {ButterCake(), AppleSnack()});
  const std::vector<RecipePrintEntry> entries = {
      {open, "Butter cake", 1}, {other, "Omelette", 1}, {open, "Apple snack", 2}};
  const std::optional<NutritionAnalysisResult> result =
      AnalyseSelectionNutrition(s.state, entries, AnalysisMode::kTotal, s.ui);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->skipped, 0);
  // 56.8 g butter, 250 g flour; 3 large eggs of 50 g; 1 medium apple of 182 g.
  EXPECT_DOUBLE_EQ(result->totals.weight, 56.8 + 250 + 150 + 182);
  EXPECT_EQ(result->totals.recipes.size(), 3u);
  EXPECT_EQ(result->totals.recipes[1].name, "Omelette");
  EXPECT_TRUE(result->totals.omissions.empty());
  EXPECT_EQ(s.state.cookbook.paths.qkf, open);
  EXPECT_EQ(s.state.cookbook.NumRecipe, 2);
  EXPECT_TRUE(s.state.second.paths.qkf.empty());
  EXPECT_TRUE(s.ui.messages.empty());
}

// "Apple snack" is found by name even though its number is wrong. "Vanished pie" is skipped with
// one message that names the cookbook in shortened form.
TEST_F(AnalysisRunTest, ARecipeNoLongerInItsCookbookIsNamedAndSkipped) {
  BuildMain();
  const std::string open = Cookbook("open.qkf", {ButterCake(), AppleSnack()});
  const std::vector<RecipePrintEntry> entries = {
      // Number 1 now holds another recipe: the name finds it.
      {open, "Apple snack", 1},
      {open, "Vanished pie", 2},
  };
  const std::optional<NutritionAnalysisResult> result =
      AnalyseSelectionNutrition(s.state, entries, AnalysisMode::kTotal, s.ui);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->skipped, 1);
  EXPECT_DOUBLE_EQ(result->totals.weight, 182);
  EXPECT_EQ(s.ui.MessageTexts(),
            std::vector<std::string>{
                "Vanished pie\r\r is no longer in cookbook:  " + open.substr(0, 9) + "...OPEN"});
}

// Both entries of the missing cookbook are skipped. Only the butter cake counts: 56.8 + 250 =
// 306.8 g.
TEST_F(AnalysisRunTest, AVanishedCookbookSkipsItsRecipesOnly) {
  BuildMain();
  const std::string open = Cookbook("open.qkf", {ButterCake()});
  const std::string gone = s.dir.File("gone.qkf");
  const std::vector<RecipePrintEntry> entries = {
      {gone, "Omelette", 1}, {gone, "Soup", 2}, {open, "Butter cake", 1}};
  const std::optional<NutritionAnalysisResult> result =
      AnalyseSelectionNutrition(s.state, entries, AnalysisMode::kTotal, s.ui);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->skipped, 2);
  EXPECT_DOUBLE_EQ(result->totals.weight, 306.8);
  // One message for the cookbook, none for each of its recipes.
  EXPECT_EQ(s.ui.messages.size(), 1u);
}

}  // namespace
}  // namespace mj::test
