// The generic reader: one recipe of the generic text layout at a time.
#include <gtest/gtest.h>

#include <sstream>

#include "transfer/import_lines.h"
#include "transfer/import_reader.h"
#include "transfer/recipe_text.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

using test::CrLfText;

// Reads the recipe whose start line is the first line of `lines`; `rawLines`
// gets what the run would keep for the failed-import file.
ReadResult Read(const Lines& lines, Lines* rawLines = nullptr) {
  // Next must fetch the start line before BeginRecipe is given it. RecipeLines is copied after the
  // reader returns, so it holds every line the reader consumed.
  const std::string text = CrLfText(lines);
  std::istringstream in(text);
  ImportLines importLines(in, text.size());
  std::string start;
  importLines.Next(start);
  importLines.BeginRecipe(start);
  ReadResult result = ReadGenericRecipe(importLines, start, ImportSettings{});
  if (rawLines != nullptr)
    rawLines->assign(importLines.RecipeLines().begin(), importLines.RecipeLines().end());
  return result;
}

// A recipe around the given ingredient lines: title, blank, "none", blank.
ReadResult ReadIngredients(const Lines& ingredients) {
  // Title, blank, "none" for the categories and a blank, so the next line is the first ingredient.
  Lines lines = {"@@@@@", "Soup", "", "none", ""};
  lines.insert(lines.end(), ingredients.begin(), ingredients.end());
  return Read(lines);
}

// Builds an ingredient line with an empty link.
IngredientLine Line(std::string quantity, std::string unit, std::string ingredient,
                    std::string preparation) {
  return {std::move(quantity), std::move(unit), std::move(ingredient), std::move(preparation), {}};
}

TEST(GenericReader, ReadsEveryPartOfAWrittenRecipe) {
  const ReadResult r = Read({
      "@@@@@ Marjolet Export Format",
      "",
      "  grandmother's APPLE pie  ",
      "",
      "",
      "Desserts, Baking,",
      "Fruit",
      "",
      "      ----Pastry----",
      "2 cups flour; sifted",
      "1/2 tsp salt",
      "      ---- the filling ----",
      "6 large apples; peeled",
      "           -and cored",
      "",
      "Make the pastry.",
      "",
      "Fill and bake.",
      "Contributor:  Ann Smith",
      "Yield: 1 Pie",
      "Preparation Time:  01:30",
      "  MJT Devudirez: M0^00000,U12^00003,M0^00000,M0^00000,M0^00000",
      "----- Recipe via Meal-Master (tm) v8.05",
  });
  ASSERT_EQ(r.outcome, ReadOutcome::kRecipe);
  EXPECT_EQ(r.status.status, "OK");
  // The title is trimmed and each word capitalised with the rest lowered: "  grandmother's APPLE
  // pie  " becomes "Grandmother's Apple Pie".
  EXPECT_EQ(r.status.recipeTitle, "Grandmother's Apple Pie");
  EXPECT_EQ(r.recipe.recipe.title, "Grandmother's Apple Pie");
  EXPECT_EQ(r.recipe.categories, (Lines{"Desserts", "Baking", "Fruit"}));
  // Headers come back in capitals. The link's second slot goes to flour because the first slot
  // belongs to the pastry header. The continuation "-and cored" is joined to "peeled" without the
  // leading blank that " sifted" keeps.
  const std::vector<IngredientLine> expected = {
      Line("", "", "----PASTRY----", ""),
      {"2", "cups", "flour", " sifted", {"U", 12, "00003"}},
      Line("1/2", "tsp", "salt", ""),
      Line("", "", "---- THE FILLING ----", ""),
      Line("6", "large", "apples", "peeled and cored"),
  };
  EXPECT_EQ(r.recipe.recipe.ingredients, expected);
  // Each direction line ends in CR LF, and the labelled lines after them are taken out.
  EXPECT_EQ(JoinDirections(r.recipe.directions), "Make the pastry.\r\n\r\nFill and bake.\r\n");
  EXPECT_EQ(r.recipe.recipe.contributor, "Ann Smith");
  // The yield is lowered, so "1 Pie" becomes "1 pie".
  EXPECT_EQ(r.recipe.recipe.yield, "1 pie");
  EXPECT_EQ(r.recipe.recipe.prepTime, "01:30");
  EXPECT_TRUE(r.messages.empty());
  // The Meal-Master start line that ended this recipe is handed back for the next read.
  EXPECT_EQ(r.next, "----- Recipe via Meal-Master (tm) v8.05");
}

TEST(GenericReader, SplitsIngredientLinesIntoQuantityUnitIngredientAndPreparation) {
  // Ingredient text is lowered ("Pepper" becomes "pepper"), and a parenthesised note joins the
  // unit only when it is closed. "0 x" leaves the quantity and unit empty. Three blanks inside a
  // quantity come back as two, and a lone number is a quantity with nothing else.
  const std::vector<std::pair<std::string, IngredientLine>> cases = {
      {"1 1/2 cups flour; sifted", Line("1 1/2", "cups", "flour", " sifted")},
      {"2 cans (16 oz) tomatoes", Line("2", "cans (16 oz)", "tomatoes", "")},
      {"  salt; to taste", Line("", "", "salt", " to taste")},
      {"3 eggs, beaten", Line("3", "", "eggs, beaten", "")},
      {"1 onion; chopped", Line("1", "", "onion", " chopped")},
      {"10 1/2 oz soup", Line("10 1/2", "oz", "soup", "")},
      {"1   1/2 c milk", Line("1  1/2", "c", "milk", "")},
      {"1/4 t Pepper", Line("1/4", "t", "pepper", "")},
      {"0 x Bay leaves; whole", Line("", "", "bay leaves", " whole")},
      {"2 lb (about) potatoes", Line("2", "lb (about)", "potatoes", "")},
      {"2 lb (about potatoes", Line("2", "lb", "(about potatoes", "")},
      {"Olive oil for frying", Line("", "", "olive oil for frying", "")},
      {"12", Line("12", "", "", "")},
      {"----x", Line("", "", "----x", "")},
  };
  for (const auto& [text, expected] : cases) {
    const ReadResult r = ReadIngredients({text});
    ASSERT_EQ(r.outcome, ReadOutcome::kRecipe) << text;
    ASSERT_EQ(r.recipe.recipe.ingredients.size(), 1u) << text;
    EXPECT_EQ(r.recipe.recipe.ingredients[0], expected) << text;
  }
}

TEST(GenericReader, LongIngredientTextOverflowsIntoThePreparation) {
  // Of 40 a's, the first 35 stay as the ingredient; the other 5 lead the preparation, joined to
  // "diced" by ", ".
  const std::string text(40, 'a');
  const ReadResult r = ReadIngredients({"1 cup " + text + ";diced"});
  ASSERT_EQ(r.recipe.recipe.ingredients.size(), 1u);
  EXPECT_EQ(r.recipe.recipe.ingredients[0].ingredient, std::string(35, 'a'));
  EXPECT_EQ(r.recipe.recipe.ingredients[0].preparation, "aaaaa, diced");
}

TEST(GenericReader, TheBlockStartsAtTheFirstIngredientWhenThereAreNoCategories) {
  // Without a category line, the first line after the title's blank already starts the
  // ingredients, whether it is a plain line or a header.
  for (const std::string& first : {std::string("2 cups flour"), std::string("  ----Dough----")}) {
    const ReadResult r = Read({"@@@@@", "Bread", "", first, "1 t salt", "", "Knead."});
    ASSERT_EQ(r.outcome, ReadOutcome::kRecipe) << first;
    EXPECT_TRUE(r.recipe.categories.empty()) << first;
    EXPECT_EQ(r.recipe.recipe.ingredients.size(), 2u) << first;
    EXPECT_EQ(JoinDirections(r.recipe.directions), "Knead.\r\n") << first;
  }
}

// A category line ending in a comma goes on to the next line. Without that comma, "Quick" fails
// the recipe with the categ? flag, and "None" in any case means no categories.
TEST(GenericReader, ACategoryLineMayGoOnOnlyAfterAComma) {
  const ReadResult joined = Read({"@@@@@", "Stew", "", "Main dish, Beef,", "Quick", "", "1 c a"});
  ASSERT_EQ(joined.outcome, ReadOutcome::kRecipe);
  EXPECT_EQ(joined.recipe.categories, (Lines{"Main dish", "Beef", "Quick"}));

  const ReadResult failed = Read({"@@@@@", "Stew", "", "Main dish, Beef", "Quick", "", "1 c a"});
  EXPECT_EQ(failed.outcome, ReadOutcome::kFailed);
  EXPECT_EQ(failed.status.status, "FAILED!");
  EXPECT_EQ(failed.status.format, "categ?");

  const ReadResult none = Read({"@@@@@", "Stew", "", "None", "", "1 c a"});
  EXPECT_TRUE(none.recipe.categories.empty());
}

// The blank after flour doesn't end the block because a header follows. The blank after butter
// does, so "2 eggs" after "Mix." is read as directions.
TEST(GenericReader, ABlankAfterIngredientsEndsTheBlockUnlessAHeaderFollows) {
  const ReadResult r = ReadIngredients({
      "1 c flour",
      "",
      "  ----Topping----",
      "2 T butter",
      "",
      "Mix.",
      "2 eggs",
  });
  ASSERT_EQ(r.outcome, ReadOutcome::kRecipe);
  // A header after a blank is stored as it stands, not in capitals.
  const std::vector<IngredientLine> expected = {Line("1", "c", "flour", ""),
                                                Line("", "", "----Topping----", ""),
                                                Line("2", "t", "butter", "")};
  EXPECT_EQ(r.recipe.recipe.ingredients, expected);
  EXPECT_EQ(JoinDirections(r.recipe.directions), "Mix.\r\n2 eggs\r\n");
}

// The first "none" is the category line; the second starts an ingredient block that holds no
// ingredient.
TEST(GenericReader, NoneStartsTheIngredientBlockWithoutAnIngredient) {
  const ReadResult r = Read({"@@@@@", "Tea", "", "none", "", "none", "", "Brew it."});
  ASSERT_EQ(r.outcome, ReadOutcome::kRecipe);
  EXPECT_TRUE(r.recipe.recipe.ingredients.empty());
  EXPECT_EQ(JoinDirections(r.recipe.directions), "Brew it.\r\n");
}

TEST(GenericReader, AContinuationGoesOnTheIngredientTextWhenThereIsNoPreparation) {
  // With no preparation, the text after each dash goes onto the ingredient in its own case. "-
  // grated" keeps its blank, which gives two blanks before "grated".
  const ReadResult r = ReadIngredients({"1 c cheddar", "  -Extra Sharp", "  - grated"});
  ASSERT_EQ(r.recipe.recipe.ingredients.size(), 1u);
  EXPECT_EQ(r.recipe.recipe.ingredients[0].ingredient, "cheddar Extra Sharp  grated");
}

TEST(GenericReader, LabelledLinesAreTakenOutOfTheDirections) {
  // Yield, Contributor and Preparation Time lines are taken out of the directions, while
  // "Servings:" stays. The time is cut to its first five characters, so "1:30:00" becomes "1:30:".
  const ReadResult r = ReadIngredients({"1 c rice", "", "Yield: 2 cups", "Cook it.", "Servings: 4",
                                        "Contributor:", "Preparation Time: 1:30:00"});
  EXPECT_EQ(JoinDirections(r.recipe.directions), "Cook it.\r\nServings: 4\r\n");
  EXPECT_EQ(r.recipe.recipe.yield, "2 cups");
  EXPECT_EQ(r.recipe.recipe.contributor, "");
  EXPECT_EQ(r.recipe.recipe.prepTime, "1:30:");
}

TEST(GenericReader, ABadNutritionLinkLineIsReportedAndTheRecipeKept) {
  // A malformed link line adds one message, but the outcome stays kRecipe.
  const ReadResult r = ReadIngredients({"1 c rice", "", "Cook.", "MJT Devudirez: Mx^00001"});
  ASSERT_EQ(r.outcome, ReadOutcome::kRecipe);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_NE(r.messages[0].find("UpdateDevudirezs:  Error"), std::string::npos);
}

TEST(GenericReader, ALongTitleIsCutWithAWarning) {
  // Seventy characters are cut to 60 with the first one capitalised, and the status becomes
  // Warning! with the title flag ">60  ".
  const ReadResult r = Read({"@@@@@", std::string(70, 'x'), "", "none"});
  ASSERT_EQ(r.outcome, ReadOutcome::kRecipe);
  EXPECT_EQ(r.status.status, "Warning!");
  EXPECT_EQ(r.status.title, ">60  ");
  EXPECT_EQ(r.recipe.recipe.title, "X" + std::string(59, 'x'));
}

TEST(GenericReader, ARecipeEndsAtAnyRecipeStartLine) {
  // Each of the three start lines ends the recipe and comes back in next. With no direction lines,
  // the directions hold a single blank record.
  for (const std::string& start :
       {std::string("@@@@@"), std::string("---------- Recipe via Meal-Master (tm) v8.02"),
        std::string("*  Exported from  MasterCook  *")}) {
    const ReadResult r = Read({"@@@@@", "Toast", "", "none", "", start, "more"});
    ASSERT_EQ(r.outcome, ReadOutcome::kRecipe) << start;
    EXPECT_EQ(r.recipe.directions, DirectionLines{" "}) << start;
    EXPECT_EQ(r.next, start);
  }
  const ReadResult atEnd = Read({"@@@@@", "Toast", "", "1 slice bread"});
  // At the end of input, next is left empty.
  ASSERT_EQ(atEnd.outcome, ReadOutcome::kRecipe);
  EXPECT_EQ(atEnd.recipe.recipe.ingredients.size(), 1u);
  EXPECT_FALSE(atEnd.next.has_value());
}

TEST(GenericReader, AStartLineWithoutATitleIsNoRecipe) {
  // A start line followed by a blank is no recipe. If another start line follows that blank, it is
  // handed back in next.
  EXPECT_EQ(Read({"@@@@@", "", ""}).outcome, ReadOutcome::kNoRecipe);
  const ReadResult r = Read({"@@@@@", "", "@@@@@", "Toast"});
  EXPECT_EQ(r.outcome, ReadOutcome::kNoRecipe);
  EXPECT_EQ(r.next, "@@@@@");
}

// Each fault fails the recipe with its flags; the reader skips to the next
// start line, so the failed recipe's lines are all kept for the run.
TEST(GenericReader, FaultsFailTheRecipeWithTheirFlags) {
  // The 101 ingredient lines alone exceed the 100-line limit.
  Lines many(101, "1 c sugar");
  struct Case {
    std::string name;
    Lines body;
    RecipeStatus flags;
  };
  RecipeStatus tooMany;
  tooMany.lineCount = ">100  ";
  RecipeStatus badTitle;
  badTitle.title = "bad";
  RecipeStatus longDirections;
  longDirections.directions = ">200lines";
  // 300 lines of 60 characters make 18,000 characters before line ends, which is 240 records of
  // 75, past the 200 limit.
  Lines tooLong = {"Tart", "", "none", "", "1 c a", ""};
  tooLong.insert(tooLong.end(), 300, std::string(60, 'd'));
  Lines tooManyLines = {"Tart", "", "none", ""};
  tooManyLines.insert(tooManyLines.end(), many.begin(), many.end());
  // The first three cases set no flag beyond the status.
  const std::vector<Case> cases = {
      {"no blank after the title", {"Tart", "none", "", "1 c a"}, {}},
      {"continuation first", {"Tart", "", "none", "", "  -sifted", "1 c a"}, {}},
      {"header without closing dash", {"Tart", "", "none", "", "  ----Filling"}, {}},
      {"four tabs in the title", {"Ta\t\t\t\trt", "", "none"}, badTitle},
      {"more than 100 lines", tooManyLines, tooMany},
      {"more than 200 direction records", tooLong, longDirections},
  };
  for (const Case& c : cases) {
    Lines lines = {"@@@@@"};
    lines.insert(lines.end(), c.body.begin(), c.body.end());
    // The "trailing text" line sits between the failed recipe and the next start line, so raw
    // shows that the reader swallowed it.
    lines.insert(lines.end(), {"trailing text", "@@@@@", "Next"});
    Lines raw;
    const ReadResult r = Read(lines, &raw);
    EXPECT_EQ(r.outcome, ReadOutcome::kFailed) << c.name;
    // recipeTitle is copied from the result so that it drops out of the comparison.
    RecipeStatus flags = c.flags;
    flags.status = "FAILED!";
    flags.recipeTitle = r.status.recipeTitle;
    EXPECT_EQ(r.status, flags) << c.name;
    EXPECT_EQ(r.next, "@@@@@") << c.name;
    // The kept lines run through the next start line, which the run leaves out.
    lines.resize(lines.size() - 1);
    EXPECT_EQ(raw, lines) << c.name;
  }
}

}  // namespace
}  // namespace mj
