/*
 * Unit tests for the pieces the text import is built from: recognising recipe start lines,
 * splitting a stream into lines and building status lines. They also cover the field rules for
 * titles, ingredient lines, directions, yield, links and categories. Each test calls one function
 * on small input and checks what it returns or writes into a Recipe or RecipeStatus.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "transfer/import_lines.h"
#include "transfer/import_reader.h"
#include "transfer/import_rules.h"
#include "transfer/recipe_start.h"

namespace mj {
namespace {

TEST(RecipeStart, KnowsTheThreeKindsInAnyCase) {
  struct Case {
    std::string line;
    RecipeFormat format;
  };
  for (const Case& c : {
           // A run of dashes or of M's before "Recipe via" marks the start, matched in any case
           // and with either bracket style. Four at-signs are not enough for the generic start.
           Case{"MMMMM----- Recipe via Meal-Master (tm) v8.05", RecipeFormat::kMealMaster},
           Case{"---------- Recipe via MEAL-MASTER [tm]", RecipeFormat::kMealMaster},
           Case{"Meal-Master without dashes", RecipeFormat::kNone},
           Case{"*  Exported from  MasterCook  *", RecipeFormat::kMasterCook},
           Case{"@@@@@ Marjolet Export Format", RecipeFormat::kGeneric},
           Case{"@@@@", RecipeFormat::kNone},
           Case{"", RecipeFormat::kNone},
       })
    EXPECT_EQ(RecipeStartFormat(c.line), c.format) << c.line;
}

TEST(ImportLines, TakesEveryLineEndAndEncoding) {
  // CR LF, LF, a lone CR, a missing final line end; UTF-8 "é" becomes
  // Windows-1252 while a Windows-1252 byte stays; NUL becomes a blank.
  std::istringstream in(std::string("one\r\ntwo\nthree\rcaf\xC3\xA9\r\nna\xEFve\na\0b", 31));
  // Passing the total lets PercentRead reach exactly 100 once the last line is read.
  ImportLines lines(in, 31);
  std::vector<std::string> got;
  for (std::string line; lines.Next(line);) got.push_back(line);
  EXPECT_EQ(got, (std::vector<std::string>{"one", "two", "three", "caf\xE9", "na\xEFve", "a b"}));
  EXPECT_EQ(lines.PercentRead(), 100);
}

TEST(ImportLines, KeepsTheRecipeLinesWithinBounds) {
  std::string garbage;
  // 40,000 lines of 60 characters, far more than the recipe lines are allowed to keep.
  for (int i = 0; i < 40000; ++i) garbage += std::string(60, 'x') + "\n";
  std::istringstream in(garbage);
  ImportLines lines(in);
  // Collection starts with the start line, so the kept lines still begin with "@@@@@" after being
  // cut.
  lines.BeginRecipe("@@@@@");
  for (std::string line; lines.Next(line);) {
  }
  EXPECT_TRUE(lines.RecipeLinesCut());
  // All 40,000 lines are read, but fewer than 20,000 are kept.
  EXPECT_LT(lines.RecipeLines().size(), 20000u);
  EXPECT_EQ(lines.RecipeLines().front(), "@@@@@");
}

TEST(StatusLine, PadsEveryColumn) {
  RecipeStatus s;
  s.status = kStatusFailed;
  s.lineCount = ">100  ";
  s.directions = " none    ";
  s.recipeTitle = "Apple Pie";
  const std::string line = FormatStatusLine(s);
  // The line is 102 columns: status 0 to 10, line count from 17, directions from 32 and title from
  // 42.
  ASSERT_EQ(line.size(), 102u);
  EXPECT_EQ(line.substr(0, 11), "FAILED!    ");
  EXPECT_EQ(line.substr(17, 6), ">100  ");
  EXPECT_EQ(line.substr(32, 9), " none    ");
  EXPECT_EQ(line.substr(42, 9), "Apple Pie");
}

TEST(ImportTitle, CutsWarnsAndRefusesTabs) {
  RecipeStatus status;
  std::string title;
  // The title is trimmed and capitalised word by word: "  CHICKEN soup  " gives "Chicken Soup".
  ASSERT_TRUE(ReadImportTitle("  CHICKEN soup  ", title, status));
  EXPECT_EQ(title, "Chicken Soup");
  EXPECT_EQ(status.status, kStatusOk);

  // 70 characters are cut to 60, and the title column records ">60  "; the overall status becomes
  // a warning, not a failure.
  ASSERT_TRUE(ReadImportTitle(std::string(70, 'a'), title, status));
  EXPECT_EQ(title.size(), 60u);
  EXPECT_EQ(status.title, ">60  ");
  EXPECT_EQ(status.status, kStatusWarning);

  RecipeStatus bad;
  // A title with these tabs is refused, and its column reads "bad".
  EXPECT_FALSE(ReadImportTitle("a\t\t\t\tb", title, bad));
  EXPECT_EQ(bad.title, "bad");
}

TEST(StoreIngredientLine, OverflowsIntoThePreparation) {
  struct Case {
    std::string ingredient, preparation, wantIngredient, wantPreparation;
  };
  const std::string forty = "abcdefghijklmnopqrstuvwxyz0123456789WXYZ";
  for (const Case& c : {
           // The ingredient field holds 35 characters and is lowercased. The 5 over ("9wxyz") go
           // to the preparation, in front of any existing preparation after ", ". With a
           // 23-character preparation the overflow is dropped. A heading keeps its case.
           Case{"Flour", " Sifted", "flour", " sifted"},
           Case{forty, "", forty.substr(0, 35), "9wxyz"},
           Case{forty, "diced", forty.substr(0, 35), "9wxyz, diced"},
           Case{forty, std::string(23, 'p'), forty.substr(0, 35), std::string(23, 'p')},
           Case{"---- SAUCE ----", "", "---- SAUCE ----", ""},
       }) {
    Recipe r;
    StoreIngredientLine(r, "1 1/2", "CUPS", c.ingredient, c.preparation);
    ASSERT_EQ(r.ingredients.size(), 1u);
    EXPECT_EQ(r.ingredients[0].ingredient, c.wantIngredient) << c.ingredient;
    EXPECT_EQ(r.ingredients[0].preparation, c.wantPreparation) << c.ingredient;
    EXPECT_EQ(r.prepTime, "00:00");
  }
  Recipe r;
  StoreIngredientLine(r, "123456789", "Cups", "x", "");
  // The quantity is cut to 8 characters and the unit is lowercased.
  EXPECT_EQ(r.ingredients[0].quantity, "12345678");
  EXPECT_EQ(r.ingredients[0].unit, "cups");
  StoreIngredientLine(r, "2", "cups", "---- Sauce ----", "ignored");
  // A heading line drops its quantity, unit and preparation.
  EXPECT_EQ(r.ingredients[1], (IngredientLine{"", "", "---- Sauce ----", "", {}}));
}

TEST(Directions, CollectedAndCutIntoRecords) {
  std::string text;
  AddDirectionsLine(text, "  Mix well. ");
  AddDirectionsLine(text, "");
  AddDirectionsLine(text, "Bake.");
  // Each line is trimmed and ended with CR LF; an empty line adds a bare CR LF.
  EXPECT_EQ(text, "Mix well.\r\n\r\nBake.\r\n");

  // Empty text is stored as one record holding a single blank.
  EXPECT_EQ(StoreDirectionsText(""), DirectionLines{" "});
  const auto lines = StoreDirectionsText(std::string(150, 'a') + "b");
  ASSERT_TRUE(lines);
  // The 150 a's fill the first two records, and the third holds only the "b".
  EXPECT_EQ(lines->size(), 3u);
  EXPECT_EQ((*lines)[2], "b");
  // 15,000 characters are accepted and 15,001 refused, an upper bound on the whole text.
  EXPECT_TRUE(StoreDirectionsText(std::string(15000, 'a')));
  EXPECT_FALSE(StoreDirectionsText(std::string(15001, 'a')));
}

TEST(ReadYield, TakesYieldOrServings) {
  struct Case {
    std::string line, yield;
  };
  // A "Yield:" value is lowercased, and a bare number after "Servings:" gains " servings" while
  // longer text stays as written. A line with neither label gives an empty yield.
  for (const Case& c :
       {Case{"Yield: 4 Loaves", "4 loaves"}, Case{"     Servings:  6", "6 servings"},
        Case{"SERVINGS: 12 to 14 people", "12 to 14 people"}, Case{"Makes 4", ""}, Case{"", ""}})
    EXPECT_EQ(ReadYield(c.line), c.yield) << c.line;
}

TEST(UpdateDevudirezs, LinksLineByLineAndReportsABadItem) {
  Recipe r;
  for (int i = 0; i < 3; ++i) StoreIngredientLine(r, "1", "", "x", "");
  // Items are comma-separated and empty ones are skipped, so the leading comma costs nothing. Each
  // item goes to the next ingredient line, and no message means every item was read. Two items for
  // three lines leave the third link empty.
  EXPECT_FALSE(UpdateDevudirezs(r, ",M12^00101,U7^00002,"));
  EXPECT_EQ(r.ingredients[0].link, (NutritionLink{"M", 12, "00101"}));
  EXPECT_EQ(r.ingredients[1].link, (NutritionLink{"U", 7, "00002"}));
  EXPECT_EQ(r.ingredients[2].link, NutritionLink{});

  const auto message = UpdateDevudirezs(r, "M5^00001,Mx^1,");
  ASSERT_TRUE(message);
  EXPECT_NE(message->find("in this line:\r\rM5^00001,Mx^1,"), std::string::npos);
  // Items before the bad one are applied already, so the first line now holds food 5.
  EXPECT_EQ(r.ingredients[0].link.food, 5);  // set before the bad item

  // Four items for three lines give a message.
  EXPECT_TRUE(UpdateDevudirezs(r, "M1^1,M1^1,M1^1,M1^1,"));  // more items than lines
  // Text with no link items changes nothing and gives no message.
  EXPECT_FALSE(UpdateDevudirezs(r, "no links here"));
}

TEST(CategoryNames, SplitAndTrimmed) {
  EXPECT_EQ(CategoryNamesFromText(" Main dish, Beef,, Quick "),
            (std::vector<std::string>{"Main dish", "Beef", "Quick"}));
}

}  // namespace
}  // namespace mj
