/*
 * Tests how the lines picked in a recipe list become a selection for a command, and the deletion
 * that can follow. An empty pick gives a message worded for the action and no go. More than 1000
 * lines are cut to the first 1000 after one warning. Only a delete asks for confirmation.
 * DeleteSelectedRecipes takes the recipe numbers from the lines in any order, stops on a line
 * without one, and leaves a shown list able to refresh within its range.
 */
#include "find/selection.h"

#include <gtest/gtest.h>

#include "find/recipe_list.h"
#include "find_fixtures.h"

namespace mj {
namespace {

using Names = std::vector<std::string>;

// One row per action: the action word passed to SelectedToTemp and the single message expected
// when nothing is selected for it.
struct NothingCase {
  const char* action;
  const char* message;
};

class NothingSelectedCases : public testing::TestWithParam<NothingCase> {};

// With no lines there is no go, exactly one message, and no question, even for a delete.
TEST_P(NothingSelectedCases, SaysWhatWasNotSelected) {
  test::ScriptedUi ui;
  const Selection selection = SelectedToTemp(GetParam().action, {}, ui);
  EXPECT_FALSE(selection.Go());
  EXPECT_EQ(ui.MessageTexts(), Names{GetParam().message});
  EXPECT_TRUE(ui.questions.empty());
}

INSTANTIATE_TEST_SUITE_P(Actions, NothingSelectedCases,
                         testing::Values(NothingCase{"map to", "No category selected to map to."},
                                         NothingCase{"file(s)", "No file(s) selected to file(s)."},
                                         NothingCase{"", "No recipe(s) selected."},
                                         NothingCase{"print", "No recipe(s) selected to print."},
                                         NothingCase{"delete",
                                                     "No recipe(s) selected to delete."}));

TEST(SelectionTest, MoreThanAThousandLinesKeepTheFirstThousandAfterOneWarning) {
  test::ScriptedUi ui;
  CookbookState book;
  test::FillBook(book, 1200);
  const Names lines = test::LinesFor(book, test::Range(1, 1200));
  const Selection selection = SelectedToTemp("print", lines, ui);
  EXPECT_TRUE(selection.Go());
  EXPECT_EQ(selection.lines, Names(lines.begin(), lines.begin() + 1000));
  EXPECT_EQ(ui.MessageTexts(), Names{"More than 1000 recipes (max.) selected.  Continuing..."});
}

// The answers are used in turn: Yes to the one-line delete ("it"), No to the two-line delete
// ("them"). The print afterwards uses no answer, so the question count stays at two.
TEST(SelectionTest, DeleteAsksWithItForOneAndThemForMore) {
  test::ScriptedUi ui;
  ui.answers = {Answer::kYes, Answer::kNo};
  EXPECT_TRUE(SelectedToTemp("delete", {"a"}, ui).Go());
  EXPECT_FALSE(SelectedToTemp("delete", {"a", "b"}, ui).Go());
  EXPECT_EQ(ui.questions, (Names{"You have 1 recipe(s) selected.  Delete it now?",
                                 "You have 2 recipe(s) selected.  Delete them now?"}));
  EXPECT_TRUE(SelectedToTemp("print", {"a"}, ui).Go());
  EXPECT_EQ(ui.questions.size(), 2u) << "only a delete asks";
}

class DeleteSelectedTest : public test::DiskBook {};

// The lines for recipes 4 and 2 are given out of order, and both go from the five-recipe book. The
// recipe stored as number 3 moves down into the second slot of RT. The status callback ends with
// an empty string.
TEST_F(DeleteSelectedTest, DeletesTheRecipesOfTheLinesInAnyOrder) {
  std::vector<std::string> statuses;
  const StatusFn status = [&](const std::string& s) { statuses.push_back(s); };
  ASSERT_TRUE(DeleteSelectedRecipes(state, test::LinesFor(book(), {4, 2}), ui, status));
  EXPECT_EQ(book().NumRecipe, 3);
  EXPECT_EQ(book().tables.RT[1].name, "Recipe 3");
  EXPECT_EQ(statuses, (Names{"Sorting...", "Deleting...", ""}));
  EXPECT_EQ(ui.questions, Names{"You have 2 recipe(s) selected.  Delete them now?"});
}

TEST_F(DeleteSelectedTest, RefusedQuestionDeletesNothing) {
  ui.answers = {Answer::kNo};
  EXPECT_FALSE(DeleteSelectedRecipes(state, test::LinesFor(book(), {1}), ui));
  EXPECT_EQ(book().NumRecipe, 5);
}

// The odd line stops the whole command, so even the valid first line is not deleted and all five
// recipes remain.
TEST_F(DeleteSelectedTest, LineWithoutARecipeNumberStopsTheCommand) {
  EXPECT_FALSE(DeleteSelectedRecipes(state, {test::LinesFor(book(), {1})[0], "Odd line"}, ui));
  EXPECT_EQ(ui.MessageTexts(),
            Names{"Error in cmdEditDishSelectDelete_Click... could not find Tab4 in recipe: "
                  "\r\rOdd line\r\r P=0"});
  EXPECT_EQ(book().NumRecipe, 5);
}

// A tagged list of recipes 1, 3 and 5 loses recipe 3. On refresh it still shows the tagged range,
// and recipe 5 now carries number 4.
TEST_F(DeleteSelectedTest, ListShownAgainKeepsItsRange) {
  book().tables.RTag = "10101";
  RecipeListView view(state);
  view.Show(ListRange::kTagged, "", ui);
  ASSERT_TRUE(DeleteSelectedRecipes(state, test::LinesFor(book(), {3}), ui));
  view.Refresh(ui);
  EXPECT_EQ(view.ShowPage().lines, (Names{RecipeLine("Recipe 1", 1), RecipeLine("Recipe 5", 4)}));
}

}  // namespace
}  // namespace mj
