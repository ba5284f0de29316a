/*
 * Checks the text lines that FullViewLines and QuickViewLines build for one recipe from AppState
 * and the stored direction lines. The fixture turns on the four full-view options, names seven
 * categories and gives two recipes category flag strings, then builds a sample recipe whose third
 * ingredient has no preparation. Each test reads recipe number 2 unless it says otherwise, and
 * QuickViewLines also takes the UI so tests can check that it raised no message.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_state.h"
#include "recipe/recipe_views.h"
#include "support/sample_recipes.h"
#include "support/scripted_ui.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

class RecipeViewsTest : public testing::Test {
 protected:
  RecipeViewsTest() {
    for (const char* key : {"FVCat", "FVContrib", "FVYield", "FVPrepTime"}) {
      state.settings.Set(key, "yes");
    }
    // Category k is named "Cat k", so the expected lines show which flags were read.
    for (int k = 1; k <= 7; ++k) state.cookbook.categoryNames.push_back("Cat " + std::to_string(k));
    state.cookbook.NumRecipe = 2;
    // Each recipe's flags are a 200-character string, and flag k-1 stands for category k. Recipe
    // number n reads entry n-1, so recipe 1 has no flag set and recipe 3 has no entry at all.
    state.cookbook.tables.categoryFlags = {std::string(200, '0'), std::string(200, '0')};
    // Category 5 is skipped so that the expected list shows an unflagged name left out.
    for (int k : {1, 2, 3, 4, 6, 7}) state.cookbook.tables.categoryFlags[1][k - 1] = '1';
    recipe = test::SampleRecipe(2, 3);
    recipe.ingredients[2].preparation = "";
    recipe.yield = "4 servings";
    // The first stored line is a full 75 characters, the width at which stored direction lines are
    // cut.
    directions = {std::string(75, 'a'), "Bake."};
  }

  test::ScriptedUi ui;
  AppState state;
  Recipe recipe;
  DirectionLines directions;
};

// The expected lines give the fixed order: title, contributor, categories wrapped after five
// names, a blank line, ingredients with padded quantity and unit columns, a blank line,
// directions, a blank line, yield and prep time. The blank preparation drops the "; …" part of the
// third ingredient.
TEST_F(RecipeViewsTest, FullViewLinesInOrder) {
  EXPECT_EQ(
      FullViewLines(state, 2, recipe, directions),
      (Lines{" Recipe 2", " By:  Cook 2", "  Cat 1, Cat 2, Cat 3, Cat 4, Cat 6", "  Cat 7", " ",
             "  1 1/2   \tcups                \tingredient 1 of 2; chopped",
             "  2 1/2   \tcups                \tingredient 2 of 2; chopped",
             "  3 1/2   \tcups                \tingredient 3 of 2", " ", " " + std::string(75, 'a'),
             " Bake.", " ", " Yield:  4 servings", " Prep Time:  0:45"}));
}

TEST_F(RecipeViewsTest, FullViewDirectionsBreakBetweenWordsAndAtLineEnds) {
  // The stored lines cut "into" in two, and the text holds a line end.
  const std::string text =
      "Cream the butter.\r\nStir well and bake until golden; let it cool on a rack before you "
      "cut it into squares.";
  directions = {text.substr(0, 75), text.substr(75)};
  const Lines lines = FullViewLines(state, 2, recipe, directions);
  const auto first = std::find(lines.begin(), lines.end(), " Cream the butter.");
  ASSERT_NE(first, lines.end());
  EXPECT_EQ(*(first + 1),
            " Stir well and bake until golden; let it cool on a rack before you cut it");
  EXPECT_EQ(*(first + 2), " into squares.");
}

// With all four options off, 9 lines remain: the title, a blank line, 3 ingredients, a blank line,
// 2 direction lines and a final blank line.
TEST_F(RecipeViewsTest, FullViewOptionsDropTheirLines) {
  for (const char* key : {"FVCat", "FVContrib", "FVYield", "FVPrepTime"}) {
    state.settings.Set(key, "no");
  }
  const Lines lines = FullViewLines(state, 2, recipe, directions);
  EXPECT_EQ(lines.front(), " Recipe 2");
  EXPECT_EQ(lines[1], " ");
  EXPECT_EQ(lines.back(), " ");
  EXPECT_EQ(lines.size(), 9u);
}

TEST_F(RecipeViewsTest, QuickViewLinesInOrder) {
  // Stored lines are cut every 75 characters, here inside "into".
  const std::string text =
      "Stir well and bake until golden; let it cool on a rack before you cut it into squares.";
  directions = {text.substr(0, 75), text.substr(75)};
  // Each ingredient is padded to 35 characters; "ingredient 1 of 2" has 17, so 18 blanks follow
  // it. Two ingredients share a line, so the third stands alone.
  const std::string pad(35 - 17, ' ');
  EXPECT_EQ(
      QuickViewLines(state, 2, recipe, directions, ui),
      (Lines{"RECIPE 2", "Categories:  Cat 1, Cat 2, Cat 3, Cat 4, Cat 6, Cat 7", "",
             "Ingredients:", "  ingredient 1 of 2" + pad + "\tingredient 2 of 2" + pad,
             "  ingredient 3 of 2" + pad, "",
             "Stir well and bake until golden; let it cool on a rack before you cut it",
             "into squares.", "",
             "Yield:  4 servings     " + std::string(20, ' ') + "Prep. Time (hh:mm):  0:45 "}));
  EXPECT_TRUE(ui.messages.empty());
}

// A recipe whose flags are all zero and a recipe with no flag string both give an empty category
// list. The quick view then still writes its heading with nothing after it.
TEST_F(RecipeViewsTest, RecipeWithoutCategoriesOrFlags) {
  EXPECT_TRUE(RecipeCategoryNames(state, 1).empty());
  EXPECT_TRUE(RecipeCategoryNames(state, 3).empty());
  EXPECT_EQ(QuickViewLines(state, 1, recipe, directions, ui)[1], "Categories:  ");
  // The messages for a missing recipe take no arguments, so their texts are fixed.
  EXPECT_EQ(QuickViewMissingMessages(),
            (Lines{"Cannot find recipe number 0!", "Recipe not found in file."}));
}

}  // namespace
}  // namespace mj
