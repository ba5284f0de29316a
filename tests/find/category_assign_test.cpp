/*
 * Covers putting selected recipes into one category or taking them out, setting one recipe's
 * categories from ticks, and CategoryImportRun, which matches imported category names to existing
 * ones or adds new ones up to 200. AssignTest keeps a ten-recipe book in memory only.
 * test::LinesFor turns recipe numbers into the list lines that AddList2Cat and
 * UnassignFromCategory parse. In reads a single flag. The last fixture writes through Putclist and
 * Putcdx and reloads, to show that an import's changes reach the files.
 */
#include "find/category_assign.h"

#include <gtest/gtest.h>

#include "find/categories.h"
#include "find_fixtures.h"

namespace mj {
namespace {

using Names = std::vector<std::string>;

// The book lives only in memory; no files are read or written by these tests.
class AssignTest : public testing::Test {
 protected:
  AssignTest() { test::FillBook(book, 10); }
  // Recipe numbers start at 1, so the record index is recipe - 1; the category number goes to
  // InCategory unchanged.
  bool In(int recipe, int category) {
    return InCategory(book.tables.categoryFlags[recipe - 1], category);
  }
  CookbookState book;
  test::ScriptedUi ui;
};

// Index [1] of a record is category 2. Recipes 2 and 4 start out in it, so of five lines three are
// newly assigned, and addedLines keeps only the lines for recipes 1, 3 and 5.
TEST_F(AssignTest, FiveRecipesOfWhichTwoAreAlreadyInTheCategory) {
  book.tables.categoryFlags[1][1] = '1';
  book.tables.categoryFlags[3][1] = '1';
  const std::vector<std::string> lines = test::LinesFor(book, {1, 2, 3, 4, 5});
  const AssignResult result = AddList2Cat(book, 2, lines, ui);
  EXPECT_EQ(result.assigned, 3);
  EXPECT_EQ(result.alreadyAssigned, 2);
  EXPECT_EQ(result.addedLines, (Names{lines[0], lines[2], lines[4]}));
  EXPECT_EQ(ui.MessageTexts(), Names{"2 recipes already in category."});
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(In(n, 2)) << n;
  EXPECT_FALSE(In(6, 2));
  EXPECT_FALSE(In(1, 1)) << "other categories are left alone";
}

// With exactly one recipe already present, the message is singular and carries no count.
TEST_F(AssignTest, OneRecipeAlreadyInTheCategorySaysSo) {
  book.tables.categoryFlags[0][2] = '1';
  AddList2Cat(book, 3, test::LinesFor(book, {1}), ui);
  EXPECT_EQ(ui.MessageTexts(), Names{"Recipe already in category."});
}

// A line without a recipe number is reported with its text and skipped; the remaining lines are
// still assigned.
TEST_F(AssignTest, LineWithoutARecipeNumberIsReportedAndSkipped) {
  const AssignResult result =
      AddList2Cat(book, 1, {"Lost recipe", test::LinesFor(book, {4})[0]}, ui);
  EXPECT_EQ(result.assigned, 1);
  EXPECT_EQ(ui.MessageTexts(), Names{"Error in AddList2Cat... No recipe # on Lost recipe"});
  EXPECT_TRUE(In(4, 1));
}

// An empty selection sets selected to false and shows one message.
TEST_F(AssignTest, NothingSelectedAssignsNothing) {
  const AssignResult result = AddList2Cat(book, 1, {}, ui);
  EXPECT_FALSE(result.selected);
  EXPECT_EQ(ui.MessageTexts(), Names{"No recipe(s) selected."});
}

// Progress appears only for larger runs. Assigning 51 and unassigning 101 recipes shows captions,
// while 50 and 100 add none, so the caption count stays at two.
TEST_F(AssignTest, LongRunsShowTheirProgress) {
  test::FillBook(book, 200);
  AddList2Cat(book, 1, test::LinesFor(book, test::Range(1, 51)), ui);
  UnassignFromCategory(book, 1, test::LinesFor(book, test::Range(1, 101)), ui);
  EXPECT_EQ(ui.progressCaptions, (Names{"Assigning Recipes", "Unassigning Recipes"}));
  AddList2Cat(book, 1, test::LinesFor(book, test::Range(1, 50)), ui);
  UnassignFromCategory(book, 1, test::LinesFor(book, test::Range(1, 100)), ui);
  EXPECT_EQ(ui.progressCaptions.size(), 2u);
}

// The return value counts the recipes taken out; recipe 2 stays in category 2.
TEST_F(AssignTest, UnassigningTakesTheSelectedRecipesOutOfTheCategoryOnly) {
  AddList2Cat(book, 1, test::LinesFor(book, {1, 2, 3}), ui);
  AddList2Cat(book, 2, test::LinesFor(book, {2}), ui);
  EXPECT_EQ(UnassignFromCategory(book, 1, test::LinesFor(book, {2, 3}), ui), 2);
  EXPECT_TRUE(In(1, 1));
  EXPECT_FALSE(In(2, 1));
  EXPECT_TRUE(In(2, 2));
}

// Answers are consumed in order. The first "No" leaves recipe 1 assigned; the second "Yes" zeroes
// every record across all 200 flags.
TEST_F(AssignTest, UnassignAllAsksFirst) {
  AddList2Cat(book, 1, test::LinesFor(book, {1, 2}), ui);
  AddList2Cat(book, 3, test::LinesFor(book, {2}), ui);
  ui.answers = {Answer::kNo, Answer::kYes};
  EXPECT_FALSE(UnassignAll(book, ui));
  EXPECT_TRUE(In(1, 1));
  EXPECT_TRUE(UnassignAll(book, ui));
  EXPECT_EQ(ui.questions.back(),
            "This will unassign ALL your recipes (all categories).  If you Save after this, you "
            "will have to re-assign all recipes to categories.  Continue?");
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(book.tables.categoryFlags[n - 1], std::string(200, '0'));
}

// Ticks cover only the book's listed categories, so the stray flag at index 150 is not shown, and
// SetRecipeCategories clears it, leaving "101" followed by zeros.
TEST_F(AssignTest, OneRecipesCategoriesAreSetFromTheTicks) {
  book.tables.categoryFlags[4][150] = '1';  // a category no longer listed
  EXPECT_EQ(RecipeCategoryTicks(book, 5), (std::vector<bool>{false, false, false}));
  SetRecipeCategories(book, 5, {true, false, true});
  EXPECT_EQ(RecipeCategoryTicks(book, 5), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(book.tables.categoryFlags[4], "101" + std::string(197, '0'));
}

// --- Categories of imported recipes ------------------------------------------

struct ImportCase {
  // The name as it arrives in the imported recipe.
  const char* name;
  std::vector<int> categories;  // the recipe's categories afterwards
};

class ImportedCategoryCases : public AssignTest, public testing::WithParamInterface<ImportCase> {
 protected:
  // "cakes" and "cake" are deliberately both present, and "Main Dish" is mixed case.
  ImportedCategoryCases() { book.categoryNames = {"cookies", "pie", "Main Dish", "cakes", "cake"}; }
};

// With TransferNewCat set to "no", an unmatched name adds no category, so the list stays at five
// and recipe 10 joins only existing matches.
TEST_P(ImportedCategoryCases, JoinsTheCategoriesOfTheSameSingularOrPlural) {
  Settings settings;
  settings.Set("TransferNewCat", "no");
  CategoryImportRun run(book, settings);
  run.AssignImportedCategory(10, GetParam().name);
  std::vector<int> in;
  for (int k = 1; k <= 5; ++k)
    if (In(10, k)) in.push_back(k);
  EXPECT_EQ(in, GetParam().categories);
  EXPECT_EQ(book.categoryNames.size(), 5u);
}

// Matching ignores case and trailing spaces and joins singular with plural. "cake" therefore joins
// both 4 and 5, while "main dishes", an empty name and a quoted name join none.
INSTANTIATE_TEST_SUITE_P(Imports, ImportedCategoryCases,
                         testing::Values(ImportCase{"Cookie", {1}}, ImportCase{"COOKIES ", {1}},
                                         ImportCase{"pies", {2}}, ImportCase{"main dishes", {}},
                                         ImportCase{"Main Dish", {3}}, ImportCase{"cake", {4, 5}},
                                         ImportCase{"", {}}, ImportCase{"\"cake\"", {}}));

// With default settings, an unknown name is trimmed, its tab becomes a space, and it is added in
// lower case as category 4. Recipe 3's leftover flag in that column is cleared, so only recipe 10
// is in the new category.
TEST_F(AssignTest, UnknownNameBecomesANewCategoryForThisRecipeOnly) {
  book.tables.categoryFlags[2][3] = '1';  // left by a deleted category
  Settings settings;
  CategoryImportRun run(book, settings);
  run.AssignImportedCategory(10, "  Holiday\tTreats ");
  EXPECT_EQ(book.categoryNames.back(), "holiday treats");
  EXPECT_TRUE(run.CategoriesAdded());
  EXPECT_TRUE(In(10, 4));
  EXPECT_FALSE(In(3, 4));
}

// With 200 names the list is full: "soups" and "breads" are not added, "c7" still assigns recipe
// 10, and ReportLimit shows its message only once per run.
TEST_F(AssignTest, TheCategoryLimitIsReportedOncePerImport) {
  book.categoryNames.clear();
  for (int k = 1; k <= 200; ++k) book.categoryNames.push_back("c" + std::to_string(k));
  Settings settings;
  CategoryImportRun run(book, settings);
  run.AssignImportedCategory(9, "soups");
  run.AssignImportedCategory(10, "breads");
  run.AssignImportedCategory(10, "c7");
  EXPECT_TRUE(run.LimitReached());
  EXPECT_EQ(book.categoryNames.size(), 200u);
  EXPECT_TRUE(In(10, 7));
  run.ReportLimit(ui);
  run.ReportLimit(ui);
  EXPECT_EQ(ui.MessageTexts(), Names{"MJT stopped adding new categories during this operation\r"
                                     "because # categories reached 200 (max)."});
}

// ReportLimit stays silent when no name was refused for lack of room.
TEST_F(AssignTest, NoLimitMessageWhenTheLimitWasNotReached) {
  Settings settings;
  CategoryImportRun run(book, settings);
  run.AssignImportedCategory(1, "soups");
  run.ReportLimit(ui);
  EXPECT_TRUE(ui.messages.empty());
}

// An import run's categories reach the files once the caller writes them.
class ImportFilesTest : public test::DiskBook {};

// "Cookie" joins the existing "cookies", category 2, and "Curries" is added as category 5. Recipe
// 5's first five flags are therefore "01001" after the files are written and reloaded.
TEST_F(ImportFilesTest, NewCategoryIsWrittenWithTheListAndIndex) {
  CategoryImportRun run(book(), state.settings);
  run.AssignImportedCategory(5, "Cookie");
  run.AssignImportedCategory(5, "Curries");
  ASSERT_TRUE(run.CategoriesAdded());
  ASSERT_TRUE(Putclist(book(), ui));
  ASSERT_TRUE(Putcdx(book(), ui));
  Reload();
  EXPECT_EQ(book().categoryNames.back(), "curries");
  EXPECT_EQ(book().tables.categoryFlags[4].substr(0, 5), "01001");
}

}  // namespace
}  // namespace mj
