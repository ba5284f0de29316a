/*
 * Tests the fixed-width recipe line format and its use. RecipeLine pads or cuts a name to sixty
 * characters, then adds four tabs and the number. ParseRecipeLine reads such a line back, with an
 * optional bracketed cookbook name in front. OpenLineCookbook uses a parsed line to open the
 * cookbook it came from.
 */
#include "find/recipe_line.h"

#include <gtest/gtest.h>

#include "find_fixtures.h"
#include "store/cookbook_file.h"

namespace mj {
namespace {

TEST(RecipeLineTest, NameIsPaddedToSixtyThenFourTabsAndTheNumber) {
  // "Apple pie" has 9 characters, so 51 blanks bring it to 60; a 70-character name is cut to its
  // first 60.
  EXPECT_EQ(RecipeLine("Apple pie", 12), "Apple pie" + std::string(51, ' ') + "\t\t\t\t12");
  EXPECT_EQ(RecipeLine(std::string(70, 'x'), 3), std::string(60, 'x') + "\t\t\t\t3");
}

// One row of the parse table: the line, whether parsing succeeds, and the number, name and
// cookbook expected when it does.
struct ParseCase {
  std::string line;
  bool parsed;
  int number;
  std::string name;
  std::string cookbook;
};

class ParseRecipeLineCases : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseRecipeLineCases, FindsNumberNameAndCookbook) {
  const ParseCase& c = GetParam();
  const std::optional<ParsedRecipeLine> parsed = ParseRecipeLine(c.line);
  ASSERT_EQ(parsed.has_value(), c.parsed);
  if (!parsed) return;
  EXPECT_EQ(parsed->number, c.number);
  EXPECT_EQ(parsed->name, c.name);
  EXPECT_EQ(parsed->cookbookName, c.cookbook);
}

// The number follows the last four tabs, so a tab inside the name stays in it, and blanks before
// the tabs are dropped. A bracket with no closing one stays in the name. Three tabs, a missing
// number or a non-digit number give no result.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseRecipeLineCases,
    testing::Values(ParseCase{RecipeLine("Apple pie", 12), true, 12, "Apple pie", ""},
                    ParseCase{"[DESSERTS] Apple pie      \t\t\t\t7", true, 7, "Apple pie",
                              "DESSERTS"},
                    ParseCase{"Tabs\tinside\t\t\t\t\t5", true, 5, "Tabs\tinside", ""},
                    ParseCase{"[no close Apple pie\t\t\t\t4", true, 4, "[no close Apple pie", ""},
                    ParseCase{"Apple pie\t\t\t9", false, 0, "", ""},
                    ParseCase{"Apple pie\t\t\t\t", false, 0, "", ""},
                    ParseCase{"Apple pie\t\t\t\tx2", false, 0, "", ""}));

class LineCookbookTest : public test::DiskBook {};

// Desserts.qkf is created beside the cookbook at path, so the bracketed name is looked up in the
// open cookbook's folder, and the lookup ignores case.
TEST_F(LineCookbookTest, BracketedCookbookIsFoundInTheOpenCookbooksFolderAndOpened) {
  const std::string other = dir.File("Desserts.qkf");
  ASSERT_TRUE(CreateCookbook(ctx, other, Show::kNoShow, "sweet"));
  ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow));
  EXPECT_EQ(BracketedCookbookPath(path, "Desserts"), other);
  EXPECT_EQ(BracketedCookbookPath(path, "DESSERTS"), other) << "captions show the stem in capitals";

  const auto line = ParseRecipeLine("[DESSERTS] Tart\t\t\t\t1");
  // A bracketed line switches the open cookbook to Desserts without showing the recipe list.
  ASSERT_TRUE(OpenLineCookbook(ctx, *line, path));
  EXPECT_EQ(state.cookbook.paths.qkf, other);
  EXPECT_EQ(shell.recipeListShown, 0);

  // A plain line of a list filled from the first cookbook opens it again.
  ASSERT_TRUE(OpenLineCookbook(ctx, *ParseRecipeLine(RecipeLine("Recipe 2", 2)), path));
  // NumRecipe being 5 shows that the first cookbook's own tables were loaded back, not only its
  // path.
  EXPECT_EQ(state.cookbook.paths.qkf, path);
  EXPECT_EQ(state.cookbook.NumRecipe, 5);
}

}  // namespace
}  // namespace mj
