/*
 * Tests RecipeListView, which lists the recipes of a cookbook for a range (all, a category,
 * unassigned or tagged) in windows of 1000 lines. Show chooses the range and starts again at the
 * first window. ShowPage renders the current window with its labels, PageForward and PageBack move
 * the window only when there is room, and Refresh rebuilds the list after the cookbook changes.
 * The tests fill AppState's cookbook with numbered recipes and check labels, lines, the search
 * range and any messages.
 */
#include "find/recipe_list.h"

#include <gtest/gtest.h>

#include "find/categories.h"
#include "find_fixtures.h"

namespace mj {
namespace {

using Names = std::vector<std::string>;

// Fill builds n numbered recipes in the cookbook. FirstNumber and LastNumber dereference
// RecipeNumberOf, so the edge lines of the window must parse.
class RecipeListTest : public testing::Test {
 protected:
  void Fill(int n) { test::FillBook(state.cookbook, n); }
  int FirstNumber(const RecipePage& page) { return *RecipeNumberOf(page.lines.front()); }
  int LastNumber(const RecipePage& page) { return *RecipeNumberOf(page.lines.back()); }
  AppState state;
  test::ScriptedUi ui;
};

// 2500 recipes make three windows: 1-1000, 1001-2000 and 2001-2500. The last holds 500 lines, and
// a move past either end returns false and keeps the window where it is.
TEST_F(RecipeListTest, TwentyFiveHundredRecipesPageByThousands) {
  Fill(2500);
  RecipeListView view(state);
  view.Show(ListRange::kAll, "", ui);
  RecipePage page = view.ShowPage();
  EXPECT_EQ(page.windowLabel, "(1-1000) ");
  EXPECT_TRUE(page.pagingVisible);
  EXPECT_EQ(page.countLabel, "2500 recipe(s):");
  EXPECT_EQ(page.lines.size(), 1000u);
  EXPECT_EQ(page.lines.front(), RecipeLine("Recipe 1", 1));

  EXPECT_FALSE(view.PageBack()) << "\"-\" at 1-1000 does nothing";
  ASSERT_TRUE(view.PageForward());
  page = view.ShowPage();
  EXPECT_EQ(page.windowLabel, "(1001-2000) ");
  EXPECT_EQ(FirstNumber(page), 1001);
  ASSERT_TRUE(view.PageForward());
  page = view.ShowPage();
  EXPECT_EQ(page.windowLabel, "(2001-2500) ");
  EXPECT_EQ(page.lines.size(), 500u);
  EXPECT_EQ(LastNumber(page), 2500);
  EXPECT_FALSE(view.PageForward()) << "a third \"+\" leaves the list unchanged";
  EXPECT_EQ(view.ShowPage().windowLabel, "(2001-2500) ");
  ASSERT_TRUE(view.PageBack());
  ASSERT_TRUE(view.PageBack());
  EXPECT_EQ(view.ShowPage().windowLabel, "(1-1000) ");
}

struct PagingCase {
  int recipes;
  bool visible;
  std::string secondLabel;  // after one "+"; "" when the window does not move
  // Number of lines in the window after one "+"; unused when secondLabel is empty.
  std::size_t secondLines;
};

class PagingCases : public RecipeListTest, public testing::WithParamInterface<PagingCase> {};

// Paging starts only above 1000 recipes. Exactly 1000 gives one window, and PageForward returns
// false; 1001 gives a second window, "(1001-1001) ", with one line.
TEST_P(PagingCases, LabelAndCommandsOnlyAboveAThousand) {
  const PagingCase& c = GetParam();
  Fill(c.recipes);
  RecipeListView view(state);
  view.Show(ListRange::kAll, "", ui);
  const RecipePage page = view.ShowPage();
  EXPECT_EQ(page.pagingVisible, c.visible);
  EXPECT_EQ(page.windowLabel, c.visible ? "(1-1000) " : "");
  EXPECT_EQ(page.lines.size(), std::min(c.recipes, 1000));
  EXPECT_EQ(view.PageForward(), !c.secondLabel.empty());
  if (!c.secondLabel.empty()) {
    EXPECT_EQ(view.ShowPage().windowLabel, c.secondLabel);
    EXPECT_EQ(view.ShowPage().lines.size(), c.secondLines);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PagingCases,
                         testing::Values(PagingCase{0, false, "", 0}, PagingCase{999, false, "", 0},
                                         PagingCase{1000, false, "", 0},
                                         PagingCase{1001, true, "(1001-1001) ", 1},
                                         PagingCase{2000, true, "(1001-2000) ", 1000}));

// Row n-1 of categoryFlags belongs to recipe n, so flagging column 1 for every even n gives 1250
// cookies. The second window starts at the 1001st of them, recipe 2002.
TEST_F(RecipeListTest, EachRangeListsItsRecipesWithTheirNumbers) {
  Fill(2500);
  auto& flags = state.cookbook.tables.categoryFlags;
  for (int n = 2; n <= 2500; n += 2) flags[n - 1][1] = '1';  // cookies
  // Recipe 3 now has a category, so the unassigned recipes are the 1250 odd ones minus recipe 3,
  // which is 1249, and the second unassigned line is recipe 5.
  flags[2][2] = '1';                                         // recipe 3 in soups
  // RTag is indexed from zero, so this tags recipes 10 and 2500.
  state.cookbook.tables.RTag[9] = '1';
  state.cookbook.tables.RTag[2499] = '1';
  RecipeListView view(state);

  view.Show(ListRange::kCategory, "cookies", ui);
  EXPECT_EQ(view.CountLabel(), "1250 recipe(s):");
  ASSERT_TRUE(view.PageForward());
  EXPECT_EQ(view.ShowPage().lines.front(), RecipeLine("Recipe 2002", 2002));
  EXPECT_EQ(view.ShowPage().windowLabel, "(1001-1250) ");
  EXPECT_EQ(state.searchRange, "category");
  EXPECT_EQ(state.cookbook.selectedCategory, "cookies");

  view.Show(ListRange::kUnassigned, "", ui);
  EXPECT_EQ(view.Count(), 1249);
  EXPECT_EQ(view.ShowPage().windowLabel, "(1-1000) ") << "a new range starts at the top";
  EXPECT_EQ(view.ShowPage().lines[1], RecipeLine("Recipe 5", 5));
  EXPECT_EQ(state.searchRange, "unassigned");
  EXPECT_EQ(ui.progressCaptions, Names{"Finding Unassigned Recipes"});

  view.Show(ListRange::kTagged, "", ui);
  EXPECT_EQ(view.ShowPage().lines,
            (Names{RecipeLine("Recipe 10", 10), RecipeLine("Recipe 2500", 2500)}));
  // A tagged list offers "&Untag" as its tag command.
  EXPECT_EQ(view.TagCommandCaption(), "&Untag");
  EXPECT_EQ(state.searchRange, "tagged");

  // An unknown category lists nothing, gives no message, and brings the caption back to "&Tag".
  view.Show(ListRange::kCategory, "no such category", ui);
  EXPECT_EQ(view.Count(), 0);
  EXPECT_EQ(view.TagCommandCaption(), "&Tag");
  EXPECT_TRUE(ui.messages.empty());
}

// ShowPage(false) drops the tabs and the number: "Recipe 2" has 8 characters, so 52 blanks follow
// it.
TEST_F(RecipeListTest, NamesAloneAreTheSixtyCharacterNames) {
  Fill(2);
  RecipeListView view(state);
  view.Show(ListRange::kAll, "", ui);
  const Names lines = view.ShowPage(false).lines;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "Recipe 2" + std::string(52, ' '));
}

// While the cookbook holds 1500 recipes, entry 1001 still exists, so the window stays. At 1000
// recipes it is gone, so Refresh returns to the first window and hides paging.
TEST_F(RecipeListTest, RefreshKeepsTheWindowWhileItsFirstEntryExists) {
  Fill(2500);
  RecipeListView view(state);
  view.Show(ListRange::kAll, "", ui);
  view.PageForward();
  Fill(1500);
  view.Refresh(ui);
  EXPECT_EQ(view.ShowPage().windowLabel, "(1001-1500) ");
  Fill(1000);
  view.Refresh(ui);
  const RecipePage page = view.ShowPage();
  EXPECT_FALSE(page.pagingVisible);
  EXPECT_EQ(page.lines.size(), 1000u);
  EXPECT_EQ(view.Pager().First(), 1);
}

// With Rtx::kRT2 the list reads the second cookbook's tables. Recipe 4 is the only recipe flagged
// in "pies" there, and its line carries that cookbook's number.
TEST_F(RecipeListTest, SecondCookbookListsCarryItsRecipeNumbers) {
  Fill(3);
  CookbookState other;
  test::FillBook(other, 4, {"pies"});
  other.tables.categoryFlags[3][0] = '1';
  state.second.count = 4;
  state.second.tables = other.tables;
  state.second.categoryNames = other.categoryNames;
  RecipeListView view(state, Rtx::kRT2);
  view.Show(ListRange::kCategory, "pies", ui);
  EXPECT_EQ(view.ShowPage().lines, Names{RecipeLine("Recipe 4", 4)});
  EXPECT_EQ(state.searchRange, "all") << "only the open cookbook's list sets the search range";
}

// An index shorter than NumRecipe lists only the 2 entries present, and the message gives both
// counts.
TEST_F(RecipeListTest, MissingIndexEntriesAreReported) {
  Fill(5);
  state.cookbook.tables.RT.resize(2);
  RecipeListView view(state);
  view.Show(ListRange::kAll, "", ui);
  EXPECT_EQ(view.Count(), 2);
  EXPECT_EQ(ui.MessageTexts(), Names{"Cookbook index may be corrupt or non-existent.\r\r"
                                     "NumRecipe=5  index entries=2"});
}

class DamagedCategoryListTest : public test::DiskBook {};

// With the flag table cut to 2 rows, a category list reports the damage. It writes a cdx of 5 rows
// of 200 '0' flags and grows the table back to 5 rows, so all 5 recipes then count as unassigned.
TEST_F(DamagedCategoryListTest, ShortFlagTableRebuildsTheCategories) {
  book().tables.categoryFlags.resize(2);
  RecipeListView view(state);
  view.Show(ListRange::kCategory, "pies", ui);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(
      ui.messages[0].text,
      "VB Error 9: Category index is corrupt... rebuilding default categories.  You will need "
      "to reassign recipes to categories (use Auto command button in Meal...Assign "
      "Recipes...)");
  EXPECT_EQ(Bytes("cdx"), std::string(5 * 200, '0'));
  EXPECT_EQ(book().tables.categoryFlags.size(), 5u);
  view.Show(ListRange::kUnassigned, "", ui);
  EXPECT_EQ(view.Count(), 5);
}

}  // namespace
}  // namespace mj
