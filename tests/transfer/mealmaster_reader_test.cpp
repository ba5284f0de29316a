/*
 * Builds Meal-Master text from the column helpers and MmRecipe, reads it through
 * ReadMealMasterText the way an import run does, and checks each ReadResult: its outcome, the
 * status columns a failure fills, the recipe fields, the joined directions and the line handed
 * back. ReadOne insists on exactly one read, while tests with several recipes look at every
 * MmRead, raw lines included. The cases cover the two-column layout and continuations, unit names,
 * headings, end and start lines, the limits on ingredients, directions records, title and
 * ingredient length, recovery after a failure, cut-off input, nutrition links and a hand-edited
 * archive.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "base/cp1252.h"
#include "base/text.h"
#include "transfer/mealmaster_file.h"
#include "transfer/mealmaster_units.h"

namespace mj {
namespace {

using test::CrLfText;
using test::MmHalf;
using test::MmMore;
using test::MmPair;
using test::MmRead;
using test::ReadMealMasterText;

// Every built recipe begins with this start line; the reading loop passes over lines until
// RecipeStartFormat recognizes one, so text without a start line gives no read at all.
const std::string kStart = "MMMMM----- Recipe via Meal-Master (tm) v8.05";

// A whole recipe around its ingredient and directions lines.
std::string MmRecipe(const std::vector<std::string>& body, const std::string& title = "Apple pie",
                     const std::string& endLine = "MMMMM") {
  // The head is the start line, a blank, Title, Categories and Yield lines, and another blank. The
  // body follows and the end line closes it, so an empty endLine leaves an empty last line in
  // place of an end line.
  std::vector<std::string> lines = {
      kStart, "", "      Title: " + title, " Categories: Desserts, Pies", "      Yield: 8 servings",
      ""};
  lines.insert(lines.end(), body.begin(), body.end());
  lines.push_back(endLine);
  return CrLfText(lines);
}

// Expects exactly one read; with none it returns an empty ReadResult, so the caller's checks fail
// instead of touching an empty vector.
ReadResult ReadOne(const std::string& text, ImportSettings settings = {}) {
  const std::vector<MmRead> reads = ReadMealMasterText(text, settings);
  EXPECT_EQ(reads.size(), 1u);
  return reads.empty() ? ReadResult{} : reads.front().result;
}

// The nutrition link is left empty, so an expected line compares equal only to a read line that
// has no link either.
IngredientLine Line(std::string quantity, std::string unit, std::string ingredient,
                    std::string preparation = "") {
  return IngredientLine{
      std::move(quantity), std::move(unit), std::move(ingredient), std::move(preparation), {}};
}

std::vector<std::string> IngredientTexts(const Recipe& recipe) {
  std::vector<std::string> texts;
  for (const IngredientLine& line : recipe.ingredients) texts.push_back(line.ingredient);
  return texts;
}

// The expectations show every joined directions line ending in CR LF.
std::string Directions(const ReadResult& r) {
  return JoinDirections(r.recipe.directions);
}

// Makes lines "item 1" to "item count", each with quantity 1 and no unit, to reach the ingredient
// limit without writing them out.
std::vector<std::string> Ingredients(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(MmHalf("1", "", "item " + std::to_string(i)));
  return lines;
}

// The title gets capital initials, unit codes become names, ingredient text is lowercased and
// loses its quotes, text after ";" becomes the preparation, and an empty quantity reads as 1. The
// Contributor and Preparation Time lines leave the directions for their own fields.
TEST(MealMasterReader, ReadsAOneColumnRecipe) {
  const ReadResult r = ReadOne(MmRecipe({
      MmHalf("1", "c", "Flour; sifted"),
      MmHalf("", "", "Salt"),
      MmHalf("1 1/2", "T", "Butter"),
      MmHalf("2", "t", "\"Best\" cinnamon"),
      MmHalf("3", "Oz", "Raisins"),
      "",
      "  Mix the flour and salt.",
      "  Bake.",
      "",
      "  Contributor:  Jane Doe",
      "  Preparation Time:  01:30",
  }));
  ASSERT_EQ(r.outcome, ReadOutcome::kRecipe);
  // The status columns in order are status, format, line count, title, ingredient, directions and
  // name; an accepted recipe leaves every flag empty and is named by its title.
  EXPECT_EQ(r.status, (RecipeStatus{"OK", "", "", "", "", "", "Apple Pie"}));
  EXPECT_EQ(r.recipe.recipe.title, "Apple Pie");
  EXPECT_EQ(r.recipe.recipe.yield, "8 servings");
  EXPECT_EQ(r.recipe.recipe.contributor, "Jane Doe");
  EXPECT_EQ(r.recipe.recipe.prepTime, "01:30");
  EXPECT_EQ(r.recipe.categories, (std::vector<std::string>{"Desserts", "Pies"}));
  EXPECT_EQ(r.recipe.recipe.ingredients, (std::vector<IngredientLine>{
                                             Line("1", "cup", "flour", "sifted"),
                                             Line("1", "", "salt"),
                                             Line("1 1/2", "tablespoon", "butter"),
                                             Line("2", "teaspoon", "best cinnamon"),
                                             Line("3", "oz", "raisins"),
                                         }));
  // The blank line before the Contributor line stays as the last, empty line, while the lines
  // taken into fields are gone.
  EXPECT_EQ(Directions(r), "Mix the flour and salt.\r\nBake.\r\n\r\n");
  // The end line was consumed, so nothing is handed back.
  EXPECT_FALSE(r.next);
}

// Codes are case-sensitive: "t" is a teaspoon and "T" a tablespoon, and "c" is a cup while "C"
// comes back as it is. Codes the table lacks, such as "Tb", come back unchanged, and so does an
// empty code.
TEST(MealMasterReader, TranslatesTheUnitsOfTheLayout) {
  struct Case {
    std::string_view unit, name;
  };
  for (const Case& c : {
           Case{"x", "single"},      Case{"sm", "small"},
           Case{"md", "medium"},     Case{"lg", "large"},
           Case{"cn", "can"},        Case{"pk", "pkg"},
           Case{"pn", "pinch"},      Case{"dr", "drop"},
           Case{"ds", "dash"},       Case{"ct", "carton"},
           Case{"bn", "bunch"},      Case{"sl", "slice"},
           Case{"ea", "each"},       Case{"t", "teaspoon"},
           Case{"ts", "teaspoon"},   Case{"T", "tablespoon"},
           Case{"tb", "tablespoon"}, Case{"fl", "fl oz"},
           Case{"c", "cup"},         Case{"pt", "pint"},
           Case{"qt", "quart"},      Case{"ga", "gal"},
           Case{"cl", "centiliter"}, Case{"dl", "deciliter"},
           Case{"l", "liter"},       Case{"cg", "centigram"},
           Case{"dg", "decigram"},   Case{"g", "gm"},
           Case{"oz", "oz"},         Case{"Tb", "Tb"},
           Case{"C", "C"},           Case{"", ""},
       })
    EXPECT_EQ(MealMasterUnitName(c.unit), c.name) << c.unit;
}

// Each row holds a left and a right half, but the stored order is the whole left column and then
// the right one. Each ingredient keeps its own quantity: the fifth, "right two", has 5.
TEST(MealMasterReader, TakesTheLeftColumnBeforeTheRight) {
  const ReadResult r = ReadOne(MmRecipe({
      MmPair(MmHalf("1", "c", "Left one"), MmHalf("4", "c", "Right one")),
      MmPair(MmHalf("2", "c", "Left two"), MmHalf("5", "c", "Right two")),
      MmPair(MmHalf("3", "c", "Left three"), MmHalf("6", "c", "Right three")),
      "",
      "  Stir.",
  }));
  EXPECT_EQ(IngredientTexts(r.recipe.recipe),
            (std::vector<std::string>{"left one", "left two", "left three", "right one",
                                      "right two", "right three"}));
  EXPECT_EQ(r.recipe.recipe.ingredients[4].quantity, "5");
  // No blank line comes before the end line here, so the directions end after "Stir." with no
  // empty line.
  EXPECT_EQ(Directions(r), "Stir.\r\n");
}

// A "-" in column 12 joins its text to the ingredient above it in the same column, after one
// blank. A ";" in the joined text still splits off the preparation, and the right column's
// continuation joins vanilla, not flour.
TEST(MealMasterReader, ContinuesAnIngredientInEitherColumn) {
  const ReadResult r = ReadOne(MmRecipe({
      MmPair(MmHalf("1", "c", "Flour, unbleached"), MmHalf("1", "ts", "Vanilla extract,")),
      MmPair(MmMore("all-purpose; sifted"), MmMore("pure")),
      MmPair(MmHalf("2", "", "Eggs"), MmHalf("1", "pn", "Salt")),
  }));
  EXPECT_EQ(r.recipe.recipe.ingredients,
            (std::vector<IngredientLine>{
                Line("1", "cup", "flour, unbleached all-purpose", "sifted"),
                Line("2", "", "eggs"),
                Line("1", "teaspoon", "vanilla extract, pure"),
                Line("1", "pinch", "salt"),
            }));
}

// "and cold" therefore joins "water, boiled", the last left-column ingredient, before the right
// column starts with the lemon.
TEST(MealMasterReader, ContinuationAtTheTopOfTheRightColumnEndsTheLeftColumn) {
  // The left column's last ingredient runs over into the right column.
  const ReadResult r = ReadOne(MmRecipe({
      MmPair(MmHalf("1", "c", "Sugar"), MmMore("and cold")),
      MmPair(MmHalf("2", "c", "Water, boiled"), MmHalf("1", "", "Lemon")),
  }));
  EXPECT_EQ(IngredientTexts(r.recipe.recipe),
            (std::vector<std::string>{"sugar", "water, boiled and cold", "lemon"}));
}

// A dash line with a word in it becomes a heading. The dashes on each side shrink to four, inner
// blanks stay, and the heading is stored as an ingredient with empty quantity and unit. A leading
// MMMMM before a heading makes no end line, and a blank line before such a heading does not start
// the directions.
TEST(MealMasterReader, StoresSectionHeadings) {
  const ReadResult r = ReadOne(MmRecipe({
      "------------------------------------CRUST-----------------------------------",
      MmHalf("2", "c", "Flour"),
      "",
      "MMMMM------------------------------FILLING---------------------------------",
      MmPair(MmHalf("6", "", "Apples"), MmHalf("1", "c", "Sugar")),
      "---------------------------------- TOPPING ---------------------------------",
      "-----------------------------------GLAZE----------------------------------",
      MmHalf("1", "T", "Honey"),
      "",
      "  Bake.",
  }));
  EXPECT_EQ(IngredientTexts(r.recipe.recipe),
            (std::vector<std::string>{"----CRUST----", "flour", "----FILLING----", "apples",
                                      "sugar", "---- TOPPING ----", "----GLAZE----", "honey"}));
  EXPECT_EQ(r.recipe.recipe.ingredients[0], Line("", "", "----CRUST----"));
  EXPECT_EQ(Directions(r), "Bake.\r\n");
}

// "-----" or "MMMMM" ends the recipe, indented or not, whether it comes after the ingredients or
// in the directions. A blank line with no text after it gives empty directions, and in none of
// these cases is a line handed back.
TEST(MealMasterReader, EndsTheRecipeAtItsEndLine) {
  struct Case {
    std::string name;
    std::vector<std::string> body;
    std::string endLine;
    std::string directions;
  };
  const std::string flour = MmHalf("1", "c", "Flour");
  for (const Case& c : {
           Case{"writer's end line after the ingredients", {flour, ""}, "-----", ""},
           Case{"Meal-Master's end line after the ingredients", {flour}, "MMMMM", ""},
           Case{"indented end line", {flour, "", "  Mix."}, "   MMMMM", "Mix.\r\n"},
           Case{"writer's end line in the directions",
                {flour, "", "  Mix.", "-----"},
                "",
                "Mix.\r\n"},
           Case{"no ingredients either", {}, "-----", ""},
       }) {
    const std::vector<MmRead> reads = ReadMealMasterText(MmRecipe(c.body, "Pie", c.endLine));
    ASSERT_EQ(reads.size(), 1u) << c.name;
    const ReadResult& r = reads[0].result;
    EXPECT_EQ(r.outcome, ReadOutcome::kRecipe) << c.name;
    EXPECT_EQ(Directions(r), c.directions) << c.name;
    EXPECT_FALSE(r.next) << c.name;
  }
}

// With no ingredient lines the reader stores one placeholder line, 1 x "no ingredients", and the
// text after the head's blank line becomes the directions.
TEST(MealMasterReader, RecipeWithoutIngredientsSaysSo) {
  const ReadResult r = ReadOne(MmRecipe({"  Just boil water."}));
  EXPECT_EQ(r.recipe.recipe.ingredients,
            (std::vector<IngredientLine>{Line("1", "x", "no ingredients")}));
  EXPECT_EQ(Directions(r), "Just boil water.\r\n");
}

// Categories are split at commas and trimmed, empty ones are dropped, and the label is found in
// any case. Yield text is lowercased and Servings gains the word. Lines without a known label set
// nothing, while the title is still read.
TEST(MealMasterReader, ReadsTheHeadLinesAsTheyStand) {
  struct Case {
    std::string categoriesLine, yieldLine;
    std::vector<std::string> categories;
    std::string yield;
  };
  for (const Case& c : {
           Case{" Categories: Main dish, Beef,, Quick ",
                "      Yield: 4 Loaves",
                {"Main dish", "Beef", "Quick"},
                "4 loaves"},
           Case{" CATEGORIES: Soups", "   Servings: 6", {"Soups"}, "6 servings"},
           Case{" Main dish, Beef", "  Makes 4", {}, ""},
           Case{"", "", {}, ""},
       }) {
    const ReadResult r = ReadOne(
        CrLfText({kStart, "Title: Stew", c.categoriesLine, c.yieldLine, "", "  Cook.", "MMMMM"}));
    EXPECT_EQ(r.recipe.categories, c.categories) << c.categoriesLine;
    EXPECT_EQ(r.recipe.recipe.yield, c.yield) << c.yieldLine;
    EXPECT_EQ(r.recipe.recipe.title, "Stew");
  }
}

// The 40-character ingredient part is written across a 28-character line and a continuation.
// Rejoined after one blank it is 41 characters: "abcdefghij klmnopqrs tuvwxyz 0123 4" keeps the
// first 35, and "56789a" leads the preparation before ", " and the written one. With the flag set,
// such a recipe fails instead; a 30-character preparation fails even without the flag.
TEST(MealMasterReader, LongIngredientTextOverflowsOrFails) {
  const std::string forty = "abcdefghij klmnopqrs tuvwxyz0123 456789ABCD";
  struct Case {
    std::size_t preparation;
    bool failLongIngredient;
    bool fails;
  };
  for (const Case& c : {
           Case{10, false, false},
           Case{10, true, true},
           Case{30, false, true},
           Case{0, true, true},
       }) {
    const std::string text =
        forty.substr(0, 40) + (c.preparation ? "; " + std::string(c.preparation, 'p') : "");
    // The layout gives 28 characters to a line and 27 to each continuation line.
    std::vector<std::string> body = {MmHalf("1", "", text.substr(0, 28))};
    for (std::size_t at = 28; at < text.size(); at += 27)
      body.push_back(MmMore(text.substr(at, 27)));
    // The first member of ImportSettings is the flag that turns an ingredient over 35 characters
    // into a failure.
    const ReadResult r = ReadOne(MmRecipe(body), ImportSettings{c.failLongIngredient});
    const std::string name =
        std::to_string(c.preparation) + (c.failLongIngredient ? " yes" : " no");
    if (c.fails) {
      EXPECT_EQ(r.outcome, ReadOutcome::kFailed) << name;
      EXPECT_EQ(r.status.ingredient, ">35 ") << name;
      continue;
    }
    ASSERT_EQ(r.outcome, ReadOutcome::kRecipe) << name;
    // The continuation comes back after one blank.
    const std::string joined = text.substr(0, 28) + " " + text.substr(28, 12);
    EXPECT_EQ(r.recipe.recipe.ingredients[0].ingredient, LowerCase(joined.substr(0, 35))) << name;
    EXPECT_EQ(r.recipe.recipe.ingredients[0].preparation,
              LowerCase(joined.substr(35)) + ", " + std::string(10, 'p'))
        << name;
  }
}

// Each broken limit fails the recipe and marks its own status column, while the name column keeps
// the title as read, tabs included.
TEST(MealMasterReader, FailsWithItsFlags) {
  struct Case {
    std::string name;
    std::string text;
    RecipeStatus status;
  };
  const auto failed = [](std::string format, std::string lines, std::string title,
                         std::string ingredient, std::string directions, std::string name) {
    return RecipeStatus{"FAILED!", format, lines, title, ingredient, directions, name};
  };
  std::vector<std::string> headedHundred = Ingredients(100);
  // The heading counts as one of the lines, so 100 items plus the heading make 101 and fail.
  headedHundred.insert(headedHundred.begin() + 50, std::string(40, '-') + "MORE");
  // Each line and its line end fill one record.
  std::vector<std::string> twoHundredRecords(201, std::string(73, 'd'));
  // Too many lines mark ">100  ", a quantity and unit with no text mark the directions column "
  // none    ", tabs in the title mark "bad", and too many directions records mark ">200lines".
  for (const Case& c : {
           Case{"101 ingredients", MmRecipe(Ingredients(101)),
                failed("", ">100  ", "", "", "", "Apple Pie")},
           Case{"100 ingredients and a heading", MmRecipe(headedHundred),
                failed("", ">100  ", "", "", "", "Apple Pie")},
           Case{"quantity without text", MmRecipe({MmHalf("1", "c", "Flour"), "      2 c"}),
                failed("", "", "", "", " none    ", "Apple Pie")},
           Case{"tabs in the title", MmRecipe({}, "Pie\t\t\t\tPlate"),
                failed("", "", "bad", "", "", "Pie\t\t\t\tPlate")},
           Case{"201 directions records", MmRecipe(twoHundredRecords),
                failed("", "", "", "", ">200lines", "Apple Pie")},
       }) {
    const std::vector<MmRead> reads = ReadMealMasterText(c.text);
    ASSERT_FALSE(reads.empty()) << c.name;
    EXPECT_EQ(reads[0].result.outcome, ReadOutcome::kFailed) << c.name;
    EXPECT_EQ(reads[0].result.status, c.status) << c.name;
  }

  // Exactly 100 lines, a heading among them, and 200 full records are allowed.
  headedHundred.pop_back();
  // With the last item taken off, 99 items and the heading make 100 stored entries, the heading
  // being one of them.
  EXPECT_EQ(ReadOne(MmRecipe(headedHundred)).recipe.recipe.ingredients.size(), 100u);
  twoHundredRecords.pop_back();
  // 200 such records are accepted, one directions entry for each line.
  EXPECT_EQ(ReadOne(MmRecipe(twoHundredRecords)).recipe.directions.size(), 200u);
}

// The limit counts ingredients, not physical lines: 51 two-column lines hold 102 ingredients and
// fail, while 50 hold exactly 100 and pass.
TEST(MealMasterReader, TwoColumnsCountEveryIngredient) {
  std::vector<std::string> lines;
  for (int i = 0; i < 51; ++i) lines.push_back(MmPair(MmHalf("1", "", "l"), MmHalf("1", "", "r")));
  EXPECT_EQ(ReadOne(MmRecipe(lines)).status.lineCount, ">100  ");
  lines.pop_back();
  EXPECT_EQ(ReadOne(MmRecipe(lines)).recipe.recipe.ingredients.size(), 100u);
}

// A title over 60 characters only warns. The recipe is kept, the title column reads ">60  ", and
// the title is cut to 60 characters with its first letter capitalized.
TEST(MealMasterReader, TitleOver60WarnsAndIsCut) {
  const ReadResult r = ReadOne(MmRecipe({MmHalf("1", "", "Egg")}, std::string(70, 'a')));
  EXPECT_EQ(r.outcome, ReadOutcome::kRecipe);
  EXPECT_EQ(r.status.status, kStatusWarning);
  EXPECT_EQ(r.status.title, ">60  ");
  EXPECT_EQ(r.recipe.recipe.title, "A" + std::string(59, 'a'));
}

TEST(MealMasterReader, FailedRecipeTextRunsToItsEndLine) {
  // The bad title fails the recipe; its text up to its end line goes to the
  // failed-import file, and the title after that end line is read as the
  // next recipe although no start line precedes it.
  const std::string text = CrLfText({
      kStart,
      "Title: Bad\t\t\t\ttitle",
      " Categories: Pies",
      "      Yield: 1",
      "",
      MmHalf("1", "", "Egg"),
      "MMMMM",
      "",
      "Title: Good",
      " Categories: Pies",
      "      Yield: 2",
      MmHalf("2", "", "Eggs"),
      "MMMMM",
  });
  // The raw lines run through the blank line after the end line. "Title: Good" was handed back and
  // dropped from them, and because readerContinues is set the helper called the reader again from
  // that line.
  const std::vector<MmRead> reads = ReadMealMasterText(text);
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_EQ(reads[0].result.outcome, ReadOutcome::kFailed);
  EXPECT_TRUE(reads[0].result.readerContinues);
  EXPECT_EQ(reads[0].rawLines,
            (std::vector<std::string>{kStart, "Title: Bad\t\t\t\ttitle", " Categories: Pies",
                                      "      Yield: 1", "", MmHalf("1", "", "Egg"), "MMMMM", ""}));
  EXPECT_EQ(reads[1].result.outcome, ReadOutcome::kRecipe);
  EXPECT_EQ(reads[1].result.recipe.recipe.title, "Good");
  // A bare number on a Yield line stays bare; in ReadsTheHeadLinesAsTheyStand only the Servings
  // label adds the word.
  EXPECT_EQ(reads[1].result.recipe.recipe.yield, "2");
  EXPECT_EQ(IngredientTexts(reads[1].result.recipe.recipe), std::vector<std::string>{"eggs"});
}

TEST(MealMasterReader, FailedRecipeWithoutEndLineRunsToTheNextStartLine) {
  // Without an end line, a title in the failed recipe's text is no recipe.
  const std::string text =
      CrLfText({kStart, "Title: Bad\t\t\t\ttitle", "", "", MmHalf("1", "", "Egg"), "",
                "Title: Not this one", "  still the failed recipe"}) +
      MmRecipe({MmHalf("1", "", "Egg")}, "Next");
  const std::vector<MmRead> reads = ReadMealMasterText(text);
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_EQ(reads[0].result.outcome, ReadOutcome::kFailed);
  // With no end line the reader runs on to the next start line and hands it back, so it does not
  // continue from a title.
  EXPECT_FALSE(reads[0].result.readerContinues);
  // The handed-back start line was dropped from the raw lines, leaving the failed recipe's own
  // last line.
  EXPECT_EQ(reads[0].rawLines.back(), "  still the failed recipe");
  EXPECT_EQ(reads[1].result.recipe.recipe.title, "Next");
}

// The second start line ends the first recipe, which fails on its quantity-only line, and is
// handed back so that the second recipe is read from its own start.
TEST(MealMasterReader, RecipeFailedAtTheNextStartLineLeavesThatLineToTheNextRecipe) {
  const std::string text = CrLfText({kStart, "Title: One", "", "", "      2 c", kStart,
                                     "Title: Two", "", "", MmHalf("1", "", "Egg"), "MMMMM"});
  const std::vector<MmRead> reads = ReadMealMasterText(text);
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_EQ(reads[0].result.status.directions, " none    ");
  EXPECT_EQ(reads[0].rawLines.back(), "      2 c");
  EXPECT_EQ(reads[1].result.outcome, ReadOutcome::kRecipe);
  EXPECT_EQ(reads[1].result.recipe.recipe.title, "Two");
}

// Start lines of other formats end a Meal-Master recipe too and are handed back. The helper calls
// only the Meal-Master reader, though, so no second read follows them. The older dashed
// Meal-Master start line is also recognized.
TEST(MealMasterReader, NextStartLineEndsARecipeWithoutEndLine) {
  struct Case {
    std::string name, nextStart;
    bool meal;
  };
  for (const Case& c : {
           Case{"Meal-Master", "---------- Recipe via Meal-Master (tm) v8.02", true},
           Case{"MasterCook", "*  Exported from  MasterCook  *", false},
           Case{"generic", "@@@@@ Marjolet Export Format", false},
       }) {
    const std::string text =
        CrLfText({kStart, "Title: First", "", "", MmHalf("1", "", "Egg"), "", "  Beat it.",
                  c.nextStart, "", "Title: Second", "", "", MmHalf("2", "", "Eggs"), "MMMMM"});
    const std::vector<MmRead> reads = ReadMealMasterText(text);
    ASSERT_EQ(reads.size(), c.meal ? 2u : 1u) << c.name;
    const ReadResult& first = reads[0].result;
    EXPECT_EQ(first.outcome, ReadOutcome::kRecipe) << c.name;
    EXPECT_EQ(Directions(first), "Beat it.\r\n") << c.name;
    EXPECT_EQ(first.next, c.nextStart) << c.name;
    EXPECT_FALSE(first.readerContinues) << c.name;
    if (c.meal) {
      EXPECT_EQ(reads[1].result.recipe.recipe.title, "Second");
    }
  }
}

// A start line with no title after it gives kNoRecipe. The reader skips ahead to the next start
// line and hands it back; at the end of the input it hands back nothing.
TEST(MealMasterReader, StartLineWithoutTitleGivesNoRecipe) {
  const std::vector<MmRead> reads = ReadMealMasterText(
      CrLfText({kStart, "some text", kStart, "", "Title: Real", "", "", "-----"}) + kStart +
      "\r\n  no title follows");
  ASSERT_EQ(reads.size(), 3u);
  EXPECT_EQ(reads[0].result.outcome, ReadOutcome::kNoRecipe);
  EXPECT_EQ(reads[0].result.next, kStart);
  EXPECT_EQ(reads[1].result.outcome, ReadOutcome::kRecipe);
  EXPECT_EQ(reads[2].result.outcome, ReadOutcome::kNoRecipe);
  EXPECT_FALSE(reads[2].result.next);
}

// Input that stops inside a recipe still gives a recipe from what was read. A last line without a
// line end counts, a head without ingredients gets the placeholder line, and after a DOS
// end-of-file mark the directions end with one empty line.
TEST(MealMasterReader, TruncatedRecipeKeepsWhatWasRead) {
  struct Case {
    std::string name, text;
    std::vector<std::string> ingredients;
    std::string directions;
  };
  for (const Case& c : {
           Case{"in the ingredients",
                CrLfText({kStart, "Title: Cut", "", "", MmHalf("1", "", "Egg")}),
                {"egg"},
                ""},
           Case{"in the directions, last line without line end",
                CrLfText({kStart, "Title: Cut", "", "", MmHalf("1", "", "Egg"), "", "  Beat."}) +
                    "  Fry.",
                {"egg"},
                "Beat.\r\nFry.\r\n"},
           Case{"after the title", kStart + "\r\nTitle: Cut", {"no ingredients"}, ""},
           Case{"DOS end-of-file mark",
                CrLfText({kStart, "Title: Cut", "", "", "  Beat."}) + "\x1A",
                {"no ingredients"},
                "Beat.\r\n\r\n"},
       }) {
    const ReadResult r = ReadOne(c.text);
    EXPECT_EQ(r.outcome, ReadOutcome::kRecipe) << c.name;
    EXPECT_EQ(IngredientTexts(r.recipe.recipe), c.ingredients) << c.name;
    EXPECT_EQ(Directions(r), c.directions) << c.name;
  }
}

// Once a line that is no ingredient starts the directions, with no blank line needed before it,
// the ingredient-shaped Sugar line after it is read as directions text, trimmed to "1    Sugar".
TEST(MealMasterReader, LineThatIsNoIngredientStartsTheDirections) {
  struct Case {
    std::string line;
    bool ingredient;
  };
  for (const Case& c : {
           Case{"    1/2  cup flour", false},       // text in column 11
           Case{"1. Preheat the oven.", false},     // no quantity
           Case{"  Preheat the oven.", false},      // no quantity either
           Case{"      2    Eggs", true},           // no unit
           Case{"             Pepper", true},       // text past column 12
           Case{MmHalf("1/0", "c", "Milk"), true},  // the quantity check asks no more
           Case{"       -1 c  Milk", false},        // "-" in column 8
       }) {
    const ReadResult r =
        ReadOne(MmRecipe({MmHalf("1", "", "Salt"), c.line, MmHalf("1", "", "Sugar")}));
    EXPECT_EQ(r.recipe.recipe.ingredients.size(), c.ingredient ? 3u : 1u) << c.line;
    if (!c.ingredient) {
      EXPECT_EQ(Directions(r), Trim(c.line) + "\r\n" + "1    Sugar\r\n") << c.line;
    }
  }
}

// A continuation with no ingredient above it has nothing to join and is dropped.
TEST(MealMasterReader, ContinuationBeforeTheFirstIngredientIsSkipped) {
  const ReadResult r = ReadOne(MmRecipe({MmMore("stray words"), MmHalf("1", "", "Egg")}));
  EXPECT_EQ(IngredientTexts(r.recipe.recipe), std::vector<std::string>{"egg"});
}

// The MJT Devudirez line gives each ingredient, by position, a link made of a letter, a number and
// the text after "^", with entries separated by commas; the line itself leaves the directions.
TEST(MealMasterReader, ReadsTheNutritionLinks) {
  const ReadResult r = ReadOne(MmRecipe({
      MmHalf("1", "", "Egg"),
      MmHalf("1", "", "Milk"),
      "",
      "  Beat.",
      "  MJT Devudirez: M123^00101,U7^00002",
  }));
  EXPECT_EQ(r.recipe.recipe.ingredients[0].link, (NutritionLink{"M", 123, "00101"}));
  EXPECT_EQ(r.recipe.recipe.ingredients[1].link, (NutritionLink{"U", 7, "00002"}));
  EXPECT_TRUE(r.messages.empty());
  EXPECT_EQ(Directions(r), "Beat.\r\n");

  // A malformed entry keeps the recipe but adds one message that starts with the prefix checked
  // below.
  const ReadResult bad = ReadOne(MmRecipe({MmHalf("1", "", "Egg"), "  MJT Devudirez: Mx^1"}));
  EXPECT_EQ(bad.outcome, ReadOutcome::kRecipe);
  ASSERT_EQ(bad.messages.size(), 1u);
  EXPECT_EQ(bad.messages[0].rfind("UpdateDevudirezs:  Error ", 0), 0u);
}

// The fixture is read in binary mode so its bytes, line ends included, reach the reader unchanged.
TEST(MealMasterReader, ReadsAHandEditedArchive) {
  std::ifstream in(std::string(MARJOLET_FIXTURES) + "/import/mealmaster/archive.mmf",
                   std::ios::binary);
  ASSERT_TRUE(in);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::vector<MmRead> reads = ReadMealMasterText(text);
  ASSERT_EQ(reads.size(), 3u);

  // Tabs stand for the blanks between the columns; a one-column line runs
  // past column 39; text past column 80 is kept.
  const ReadResult& soup = reads[0].result;
  EXPECT_EQ(soup.outcome, ReadOutcome::kRecipe);
  EXPECT_EQ(soup.recipe.recipe.title, "Lentil Soup");
  EXPECT_EQ(soup.recipe.categories, (std::vector<std::string>{"Soups", "Vegetarian"}));
  // The seventh ingredient again keeps 35 characters, and the rest goes to the preparation.
  EXPECT_EQ(soup.recipe.recipe.ingredients,
            (std::vector<IngredientLine>{
                Line("1", "cup", "brown lentils", "rinsed"),
                Line("1", "large", "onion", "chopped"),
                Line("2", "", "carrots, peeled and cut small"),
                Line("1", "quart", "vegetable stock"),
                Line("1", "teaspoon", "cumin"),
                Line("1", "", "bay leaf"),
                Line("1", "", "salt and pepper to taste, or a litt", "le more, as you like"),
            }));
  EXPECT_EQ(Directions(soup).substr(0, 36), "Simmer everything for forty minutes.");

  // Meal-Master's "MMMMM" two-column heading, and an end line straight
  // after the ingredients.
  const ReadResult& bread = reads[1].result;
  EXPECT_EQ(bread.recipe.recipe.title, "Quick Bread");
  EXPECT_EQ(
      IngredientTexts(bread.recipe.recipe),
      (std::vector<std::string>{"flour", "baking powder", "----TOPPING----", "sugar", "cinnamon"}));
  // The end line comes straight after the ingredients, so the directions are empty.
  EXPECT_EQ(Directions(bread), "");

  const ReadResult& tea = reads[2].result;
  EXPECT_EQ(tea.recipe.recipe.title, "Iced Tea");
  EXPECT_EQ(Directions(tea), "Steep and chill.\r\n");
  // The archive ends after the last recipe, so nothing is handed back.
  EXPECT_FALSE(tea.next);
}

}  // namespace
}  // namespace mj
