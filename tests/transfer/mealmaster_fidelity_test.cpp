// Meal-Master archives as Meal-Master and other programs write them,
// imported into a cookbook and read back field by field: long one-column
// lines, section markers and note rules in the directions, text between
// recipes, and servings that say what they count.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/text.h"
#include "base/text_file.h"
#include "store/cookbook.h"
#include "support/core_session.h"
#include "transfer/import_report.h"
#include "transfer/import_run.h"
#include "transfer/stored_recipe.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

// Builds the fixture path under the MARJOLET_FIXTURES root that the build supplies; nothing here
// checks that the file exists.
std::string Fixture(const std::string& name) {
  return std::string(MARJOLET_FIXTURES) + "/import/mealmaster/" + name;
}

using test::IngredientTexts;

// Each test starts from an empty cookbook made in SetUp, imports one fixture into it, and reads
// the stored recipes back by number, counting from 1 for the first recipe of the file.
class MealMasterFidelityTest : public test::CoreSession, public ::testing::Test {
 protected:
  void SetUp() override {
    // ASSERT ends the test at once if the cookbook cannot be created, so no import runs without a
    // book to write into.
    ASSERT_TRUE(CreateCookbook(ctx, dir.File("book.qkf"), Show::kNoShow, "book"));
  }

  // Imports one fixture through this session's context, so its recipes land in the book from
  // SetUp; the returned run carries the counters and the paths of the failed-import files that the
  // tests read.
  ImportRun Import(const std::string& name) {
    test::ScriptedProgress progress(-1);
    return ImportTextFile(ctx, Fixture(name), progress);
  }

  std::string Title(int J) { return Trim(Read(J).title); }
  IngredientTexts Ingredients(int J) { return test::IngredientTextsOf(Read(J)); }
  // The blank line before an end line stays as the last, empty line.
  std::string DirectionsText(int J) { return test::DirectionsTextOf(Directions(J)); }
};

// A one-column ingredient line may run past column 41 without being split as a right half. The
// ingredient keeps 35 characters and the rest moves to the preparation, even mid-word: "flank
// steak 1/2-inch thick, cut int" is exactly 35 characters, so "o strips" becomes the preparation.
TEST_F(MealMasterFidelityTest, LongOneColumnLinesKeepTheirTextAndTwoColumnLinesStillSplit) {
  const ImportRun run = Import("long_lines.mmf");
  ASSERT_EQ(run.counters, (ImportCounters{1, 0, 0, 1}));

  EXPECT_EQ(Title(1), "Beef Stir-Fry");
  // The left column top to bottom, then the right one; text past column 41
  // stays with its line and overflows into the preparation.
  EXPECT_EQ(Ingredients(1), (IngredientTexts{
                                {"1", "lb", "flank steak 1/2-inch thick, cut int", "o strips"},
                                {"2", "cup", "sharp cheddar cheese", "coarsely shredded"},
                                {"2", "tablespoon", "soy sauce", ""},
                                {"1", "cup", "broccoli florets", ""},
                                {"1", "", "boneless skinless chicken breast ha", "lves"},
                                {"1", "tablespoon", "cornstarch", ""},
                                {"2", "", "green onions", "sliced"},
                            }));
  // A blank line between paragraphs of the directions stays as an empty line, and every line ends
  // in CR LF.
  EXPECT_EQ(DirectionsText(1),
            "Slice the steak across the grain. Toss with the soy sauce and\r\n"
            "cornstarch.\r\n"
            "\r\n"
            "Stir-fry the beef, then the broccoli; top with the cheese.\r\n\r\n");
}

// Markers among the ingredients are stored as ingredient lines with empty quantity and unit. A
// bare heading word and a tilde rule with its NOTES line stay in the directions as written.
TEST_F(MealMasterFidelityTest, SectionMarkersAndNoteRulesInTheDirectionsStayInTheRecipe) {
  const ImportRun run = Import("directions_markers.mmf");
  ASSERT_EQ(run.counters, (ImportCounters{2, 0, 0, 2}));

  EXPECT_EQ(Title(1), "Lemon Layer Cake");
  EXPECT_EQ(Ingredients(1), (IngredientTexts{
                                {"", "", "----CAKE----", ""},
                                {"2", "cup", "flour", ""},
                                {"1", "cup", "butter", ""},
                                {"1 1/2", "cup", "sugar", ""},
                                {"4", "", "eggs", ""},
                                {"", "", "----FROSTING----", ""},
                                {"3", "cup", "powdered sugar", ""},
                                {"2", "tablespoon", "lemon juice", ""},
                            }));
  EXPECT_EQ(DirectionsText(1),
            "Heat the oven to 350F. Beat the butter with the sugar, then the eggs\r\n"
            "one at a time. Fold in the flour and bake 30 minutes.\r\n"
            "\r\n"
            "FROSTING\r\n"
            "Beat the powdered sugar with the lemon juice until smooth.\r\n"
            "\r\n"
            "~----------------------------------------------------------------------\r\n"
            "NOTES : From the church cookbook, 1987.\r\n\r\n");

  // A bare rule of dashes is text too; only the bare "-----" ends it.
  EXPECT_EQ(Title(2), "Plain Scones");
  // The 77-dash rule is no end line, so the directions run on past it to the real end line.
  EXPECT_EQ(Ingredients(2), (IngredientTexts{{"2", "cup", "flour", ""}, {"1", "cup", "milk", ""}}));
  EXPECT_EQ(DirectionsText(2),
            "Mix and bake at 425F.\r\n"
            "-----------------------------------------------------------------------------\r\n"
            "Serve warm with jam.\r\n\r\n");
}

// A paragraph between two recipes counts as a failed entry of its own, so not every recipe is
// taken, although both real recipes are stored unchanged.
TEST_F(MealMasterFidelityTest, TextBetweenRecipesIsListedAndKeptButHeadersAreNot) {
  const ImportRun run = Import("text_between.mmf");
  // textOutside is set apart from the brace list; it counts the failed entries that were text
  // between recipes.
  ImportCounters expected{2, 1, 0, 2};
  expected.textOutside = 1;
  ASSERT_EQ(run.counters, expected);
  EXPECT_FALSE(EveryRecipeTaken(run));
  // The text counts toward the total, which makes 3 entries, 2 of them converted.
  EXPECT_EQ(ConversionSummary(run.counters),
            "2 of 3 converted (1 failed, 1 of them text between recipes)");

  EXPECT_EQ(Title(1), "Pea Soup");
  EXPECT_EQ(Ingredients(1),
            (IngredientTexts{{"1", "lb", "split peas", ""}, {"2", "quart", "water", ""}}));
  EXPECT_EQ(DirectionsText(1), "Simmer two hours.\r\n\r\n");
  EXPECT_EQ(Title(2), "Onion Soup");
  EXPECT_EQ(Ingredients(2), (IngredientTexts{{"4", "large", "onions", "sliced"},
                                             {"1", "quart", "beef stock", ""}}));
  EXPECT_EQ(DirectionsText(2), "Brown the onions, add the stock.\r\n\r\n");

  // The status file has one fixed-column line per failed entry: the status word in the first 11
  // characters and, from character 42, the reason with the start of the text, which here stops
  // before "ham bone".
  const Lines status = ReadTextLines(run.files.failed);
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(Trim(status[0].substr(0, 11)), "FAILED!");
  EXPECT_EQ(Trim(status[0].substr(42)),
            "Not a recipe: This one is my mother's favourite; she adds a");
  // The failed-recipes file keeps the whole text with the blank lines around it.
  EXPECT_EQ(ReadTextLines(run.files.failedRecipes),
            (Lines{"", "This one is my mother's favourite; she adds a ham bone",
                   "and simmers it overnight.", ""}));
}

// A yield that is a bare number gains the word "servings"; yields that already say what they count
// stay as stored.
TEST_F(MealMasterFidelityTest, ServingsGetTheWordOnlyAfterABareNumber) {
  const ImportRun run = Import("servings.mmf");
  ASSERT_EQ(run.counters, (ImportCounters{3, 0, 0, 3}));
  struct Case {
    std::string title;
    std::string yield;
    IngredientTexts ingredients;
    std::string directions;
  };
  const Case cases[] = {
      {"Butter Tarts",
       "42 pies",
       {{"1", "cup", "brown sugar", ""}},
       "Fill the shells and bake.\r\n\r\n"},
      {"Pancakes", "6 servings", {{"2", "cup", "flour", ""}}, "Fry.\r\n\r\n"},
      {"Picnic Sandwiches", "4 to 6 hungry h", {{"1", "", "loaf bread", ""}}, "Slice.\r\n\r\n"},
  };
  // Recipe J belongs to case J-1; SCOPED_TRACE puts the recipe's title in any failure message.
  for (int J = 1; J <= 3; ++J) {
    const Case& c = cases[J - 1];
    SCOPED_TRACE(c.title);
    EXPECT_EQ(Title(J), c.title);
    EXPECT_EQ(Trim(Read(J).yield), c.yield);
    EXPECT_EQ(Ingredients(J), c.ingredients);
    EXPECT_EQ(DirectionsText(J), c.directions);
  }
}

}  // namespace
}  // namespace mj
