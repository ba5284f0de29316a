/*
 * Tests CvrtQK2MM, the Meal-Master writer, which appends one recipe's text to a caller's string
 * and reports problems through the ui's messages. The whole-recipe tests compare the output byte
 * for byte with the golden files from ExportFixture. The other tests build a one-ingredient recipe
 * with OneLine and check only the ingredient block that IngredientBlock cuts out. Together they
 * pin the ingredient layout: the quantity right-aligned in seven columns, a two-letter unit code,
 * text wrapped after 28 characters onto a "-" continuation line, and section headers centred in
 * dashes. They also show that a recipe stops short at a quantity the layout cannot hold.
 */
#include "transfer/mm_writer.h"

#include <gtest/gtest.h>

#include "support/scripted_ui.h"
#include "transfer/export_samples.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

// Each call writes into a fresh string, so the output holds this one recipe alone. The settings
// are the default ExportSettings unless the test passes EverySetting.
std::string WriteMM(const PortableRecipe& r, test::ScriptedUi& ui, const ExportSettings& s = {}) {
  std::string out;
  CvrtQK2MM(r, s, ui, out);
  return out;
}

using test::IngredientBlock;
using test::OneLine;

TEST(MealMasterWriter, WritesTheFullRecipeAsTheGoldenFile) {
  test::ScriptedUi ui;
  const std::string out = WriteMM(test::FullRecipe(), ui, test::EverySetting());
  // The line comparison narrows a failure to the line that differs. The whole-string comparison
  // then checks the exact bytes.
  EXPECT_EQ(test::CrLfLines(out), test::CrLfLines(test::ExportFixture("full.mmf")));
  EXPECT_EQ(out, test::ExportFixture("full.mmf"));
  EXPECT_TRUE(ui.messages.empty());
}

TEST(MealMasterWriter, WritesTheBareRecipeWithYieldOneAndEmptyCategories) {
  test::ScriptedUi ui;
  EXPECT_EQ(WriteMM(test::BareRecipe(), ui, test::EverySetting()), test::ExportFixture("bare.mmf"));
  EXPECT_TRUE(ui.messages.empty());
}

// The writer appends to the buffer rather than replacing it, so text already there stays in front.
TEST(MealMasterWriter, AppendsToWhatTheBufferHolds) {
  test::ScriptedUi ui;
  std::string out = "before\r\n";
  CvrtQK2MM(test::BareRecipe(), test::EverySetting(), ui, out);
  EXPECT_EQ(out, "before\r\n" + test::ExportFixture("bare.mmf"));
}

// Each case pairs a unit as the recipe holds it with the two columns the writer puts after the
// quantity. An empty unit, "single" and "x" leave the columns blank. Matching ignores case
// ("Cups") and surrounding blanks ("  cup  "). A one-letter code is padded with a blank: "cups"
// gives "c ".
TEST(MealMasterWriter, AbbreviatesUnitsByTheTable) {
  struct Case {
    std::string unit;
    std::string column;
  };
  for (const Case& c : {
           Case{"", "  "},
           Case{"single", "  "},
           Case{"x", "  "},
           Case{"small", "sm"},
           Case{"med", "md"},
           Case{"large", "lg"},
           Case{"cans", "cn"},
           Case{"packages", "pk"},
           Case{"pinches", "pn"},
           Case{"drops", "dr"},
           Case{"dashes", "ds"},
           Case{"cartons", "ct"},
           Case{"bunches", "bn"},
           Case{"slices", "sl"},
           Case{"each", "ea"},
           Case{"t", "ts"},
           Case{"teaspoons", "ts"},
           Case{"tsp", "ts"},
           Case{"T", "tb"},
           Case{"tbsp", "tb"},
           Case{"Tbsp", "tb"},
           Case{"fl oz", "fl"},
           Case{"fluid ounces", "fl"},
           Case{"cups", "c "},
           Case{"c", "c "},
           Case{"pints", "pt"},
           Case{"quarts", "qt"},
           Case{"gallons", "ga"},
           Case{"ounces", "oz"},
           Case{"pounds", "lb"},
           Case{"milliliters", "ml"},
           Case{"cc", "cc"},
           Case{"centiliters", "cl"},
           Case{"deciliters", "dl"},
           Case{"liters", "l "},
           Case{"l", "l "},
           Case{"milligrams", "mg"},
           Case{"centigrams", "cg"},
           Case{"decigrams", "dg"},
           Case{"grams", "g "},
           Case{"gm", "g "},
           Case{"kilograms", "kg"},
           Case{"Cups", "c "},
           Case{"  cup  ", "c "},
       }) {
    // Each case gets its own ui, and the unit is streamed on failure so the failing row can be
    // identified.
    test::ScriptedUi ui;
    EXPECT_EQ(IngredientBlock(WriteMM(OneLine({"1", c.unit, "flour", "", {}}), ui)),
              Lines{"      1 " + c.column + " flour"})
        << '"' << c.unit << '"';
  }
}

// Two letters of a unit Meal-Master has no code for would name another
// unit ("cl" is a centiliter): the unit goes in front of the ingredient.
TEST(MealMasterWriter, MovesAUnitWithoutCodeInFrontOfTheIngredient) {
  // Units missing from the table keep their full spelling in front of the ingredient text, and the
  // unit columns stay blank. For example, "cloves" with "garlic" gives "      2    cloves garlic".
  // A one-letter unit with no code, "z", is treated the same way.
  for (const char* unit : {"16 oz can", "cloves", "z"}) {
    test::ScriptedUi ui;
    EXPECT_EQ(IngredientBlock(WriteMM(OneLine({"2", unit, "garlic", "", {}}), ui)),
              Lines{"      2    " + std::string(unit) + " garlic"});
  }
}

TEST(MealMasterWriter, CentresSectionHeadersInDashesRoundingHalvesToEven) {
  struct Case {
    std::string ingredient;
    std::size_t leadingDashes;
    std::string text;
  };
  for (const Case& c : {
           Case{"----Sauce----", 36, "Sauce"},
           Case{"----Topping----", 34, "Topping"},
           Case{"----Sauces----", 35, "Sauces"},
           Case{"---- for the glaze -----", 32, "for the glaze"},
       }) {
    test::ScriptedUi ui;
    // The expected line is the leading dashes, then the text, then enough dashes to reach 76
    // columns. For "Sauce" that is 36 dashes before and 35 after.
    const std::string want = std::string(c.leadingDashes, '-') + c.text +
                             std::string(76 - c.leadingDashes - c.text.size(), '-');
    EXPECT_EQ(IngredientBlock(WriteMM(OneLine({"", "", c.ingredient, "", {}}), ui)), Lines{want})
        << c.ingredient;
    EXPECT_TRUE(ui.messages.empty());
  }
}

// A 75-character text cannot fit inside dashes in 76 columns. After its warning the writer writes
// five dashes and the first 71 characters, 76 in all.
TEST(MealMasterWriter, TruncatesAHeaderTooLongForFiveDashesAfterTheWarning) {
  test::ScriptedUi ui;
  const std::string text(75, 'h');
  const std::string ingredient = "----" + text + "----";
  EXPECT_EQ(IngredientBlock(WriteMM(OneLine({"", "", ingredient, "", {}}), ui)),
            Lines{"-----" + text.substr(0, 71)});
  EXPECT_EQ(ui.MessageTexts(), Lines{"Error... In recipe:  One Line, ingredient header:  " +
                                     ingredient + " is too long. Truncating..."});
}

// The expected four lines are Dough, flour, a blank line and Filling. No blank line precedes
// Dough, because it opens the block.
TEST(MealMasterWriter, PutsABlankLineBeforeEveryHeaderButAFirstLine) {
  PortableRecipe r = OneLine({"", "", "----Dough----", "", {}});
  r.recipe.ingredients.push_back({"1", "c", "flour", "", {}});
  r.recipe.ingredients.push_back({"", "", "----Filling----", "", {}});
  test::ScriptedUi ui;
  const Lines block = IngredientBlock(WriteMM(r, ui));
  ASSERT_EQ(block.size(), 4u);
  EXPECT_NE(block[0].find("Dough"), std::string::npos);
  EXPECT_EQ(block[1], "      1 c  flour");
  EXPECT_EQ(block[2], "");
  EXPECT_NE(block[3].find("Filling"), std::string::npos);
}

// The ingredient and preparation are joined with "; ". "chopped fresh parsley; diced" is 28
// characters and fits on one line, while "; minced" makes 29 and wraps at the last blank. A
// continuation starts at column 12 with "-" and keeps at most 27 characters. In the chicken case,
// "thighs; cut into bite-size " keeps 27 characters and drops "cubes".
TEST(MealMasterWriter, WrapsIngredientTextsPast28CharactersOnceLosingWhatPasses27More) {
  struct Case {
    IngredientLine line;
    Lines block;
  };
  for (const Case& c : {
           // 28 characters fit.
           Case{{"1", "c", "chopped fresh parsley", "diced", {}},
                {"      1 c  chopped fresh parsley; diced"}},
           // 29 wrap at the last blank.
           Case{{"1", "c", "chopped fresh parsley", "minced", {}},
                {"      1 c  chopped fresh parsley;", "           -minced"}},
           // The continuation keeps 27 characters.
           Case{
               {"1", "lb", "boneless skinless chicken thighs", "cut into bite-size cubes", {}},
               {"      1 lb boneless skinless chicken", "           -thighs; cut into bite-size "}},
           // A blank right after the 28th character is the cut.
           Case{{"1", "", "chopped fresh parsley leaves and stems", "", {}},
                {"      1    chopped fresh parsley leaves", "           -and stems"}},
       }) {
    test::ScriptedUi ui;
    EXPECT_EQ(IngredientBlock(WriteMM(OneLine(c.line), ui)), c.block) << c.line.ingredient;
    EXPECT_TRUE(ui.messages.empty());
  }
}

// The 33-character word has no blank, so it is cut hard after character 28 and its last 5
// characters form the continuation. The recipe is still written to its end.
TEST(MealMasterWriter, CutsATextWithoutBlanksHardInsteadOfDroppingTheRecipe) {
  test::ScriptedUi ui;
  const std::string word = "Worcestershire-and-anchovy-relish";  // 33 characters
  const std::string out = WriteMM(OneLine({"1", "T", word, "", {}}), ui);
  EXPECT_EQ(IngredientBlock(out),
            (Lines{"      1 tb " + word.substr(0, 28), "           -" + word.substr(28)}));
  // The second-to-last line is the end marker "-----", which shows the recipe was completed rather
  // than dropped.
  EXPECT_EQ(test::CrLfLines(out).end()[-2], "-----");
  EXPECT_TRUE(ui.messages.empty());
}

// "12 11/16" is 8 characters. The writer keeps the flour line already written, then writes nothing
// more for this recipe (no milk, no salt, no end marker), which leaves 7 lines in all, and it
// reports the quantity.
TEST(MealMasterWriter, StopsTheRecipeAtAQuantityOfMoreThanSevenCharacters) {
  PortableRecipe r = OneLine({"1", "c", "flour", "", {}});
  r.recipe.ingredients.push_back({"12 11/16", "c", "milk", "", {}});
  r.recipe.ingredients.push_back({"1", "t", "salt", "", {}});
  test::ScriptedUi ui;
  const Lines lines = test::CrLfLines(WriteMM(r, ui));
  EXPECT_EQ(lines.back(), "      1 c  flour");
  EXPECT_EQ(lines.size(), 7u);
  EXPECT_EQ(ui.MessageTexts(), Lines{"Error... In Recipe:  One Line\r\rQuantity 12 11/16 cannot be "
                                     "converted to MM format (>7 chars)."});
}

// "11 1/16" is exactly 7 characters and fills the column. " 3 " is trimmed before it is
// right-aligned.
TEST(MealMasterWriter, RightAlignsQuantitiesOfUpToSevenCharacters) {
  test::ScriptedUi ui;
  EXPECT_EQ(IngredientBlock(WriteMM(OneLine({"11 1/16", "c", "flour", "", {}}), ui)),
            Lines{"11 1/16 c  flour"});
  EXPECT_EQ(IngredientBlock(WriteMM(OneLine({" 3 ", "c", "flour", "", {}}), ui)),
            Lines{"      3 c  flour"});
  EXPECT_TRUE(ui.messages.empty());
}

TEST(MealMasterWriter, ShowsTheFirstFiveCategoriesOnly) {
  PortableRecipe r = test::BareRecipe();
  r.categories = {"a", "b", "c", "d", "e", "f"};
  test::ScriptedUi ui;
  EXPECT_EQ(test::CrLfLines(WriteMM(r, ui))[3], " Categories: a, b, c, d, e");
}

}  // namespace
}  // namespace mj
