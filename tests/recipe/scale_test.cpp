/*
 * Tests recipe scaling from the first dialog values to the edited session. ScaleStartFor reads a
 * yield into the dialog's starting mode and values. ScaleFactor turns a request into a factor or
 * refuses with exactly one message. ScaleQty and ScaleYield scale single texts, and
 * ServingPhraseNote quotes a serving phrase in the directions. ScaleRecipe applies all of these to
 * an EditorSession, and any refusal leaves the session as it was. The helpers build ingredient
 * lines, sessions and the two kinds of request.
 */
#include "recipe/scale.h"

#include <gtest/gtest.h>

#include "recipe/editor_session.h"
#include "recipe/ingredient_list_line.h"
#include "support/scripted_ui.h"

namespace mj {
namespace {

using test::ScriptedUi;

// Forms the list line with no preparation and pairs it with a fixed second field that the tests
// never vary.
ListedIngredient Line(const char* qty, const char* unit, const char* ingredient) {
  return {FormIngredientListLine({qty, unit, ingredient, ""}), "M0^00000"};
}

// The session starts as a new recipe numbered 0, then its lines and yield are replaced.
EditorSession Session(std::vector<ListedIngredient> lines, const char* yield) {
  EditorSession s = EditorSession::ForNewRecipe(0);
  s.lines = std::move(lines);
  s.yield = yield;
  return s;
}

// The request fields are, in order: by-yield flag, from, to and multiplier. A multiplier request
// leaves from and to empty.
ScaleRequest Multiplier(const char* factor) {
  return {false, "", "", factor};
}

ScaleRequest ByYield(const char* from, const char* to) {
  return {true, from, to, ""};
}

// A blank yield starts in multiplier mode at "1". A yield that leads with a number starts in yield
// mode, with that number as "from" and the trimmed rest as the unit. "6" alone still starts in
// yield mode, but its "from" stays empty.
TEST(ScaleStartTest, TheYieldChoosesTheMode) {
  const ScaleStart blank = ScaleStartFor("  ");
  EXPECT_FALSE(blank.byYield);
  EXPECT_EQ(blank.multiplier, "1");
  const ScaleStart servings = ScaleStartFor(" 4 hearty servings ");
  EXPECT_TRUE(servings.byYield);
  EXPECT_EQ(servings.from, "4");
  EXPECT_EQ(servings.unit, "hearty servings");
  const ScaleStart bare = ScaleStartFor("6");
  EXPECT_TRUE(bare.byYield);
  EXPECT_EQ(bare.from, "");
}

// The `what` field names each instantiated test. An empty message means the call must raise none.
struct FactorCase {
  const char* what;
  ScaleRequest request;
  std::optional<double> factor;
  const char* message;
};

class ScaleFactorTest : public testing::TestWithParam<FactorCase> {};

TEST_P(ScaleFactorTest, GivesTheFactorOrRefusesWithOneMessage) {
  ScriptedUi ui;
  const FactorCase& c = GetParam();
  EXPECT_EQ(ScaleFactor(c.request, ui), c.factor);
  // The test reads the first character to check for an empty C string.
  if (*c.message)
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{c.message});
  else
    EXPECT_TRUE(ui.messages.empty());
}

// The factor is to/from in yield mode: 2/4 = 0.5, and 2/3 passes even though 0.666… would fail as
// a quantity. A zero or negative result is refused with the quantity-reading message, and -2/3 is
// shown to 15 significant digits. A multiplier must be a plain decimal: a fraction, an exponent
// and 400 nines are all refused.
INSTANTIATE_TEST_SUITE_P(
    Requests, ScaleFactorTest,
    testing::Values(
        FactorCase{"half_by_yield", ByYield("4", "2"), 0.5, ""},
        FactorCase{"two_thirds_skips_the_quantity_rules", ByYield("3", "2"), 2.0 / 3, ""},
        FactorCase{"multiplier", Multiplier(" 2.5 "), 2.5, ""},
        FactorCase{"comma_point", Multiplier("1,5"), 1.5, ""},
        FactorCase{"to_blank", ByYield("4", " "), std::nullopt,
                   "Error... Field is blank for quantity you are scaling to!"},
        FactorCase{"from_not_a_number", ByYield("four", "2"), std::nullopt,
                   "Error... Quantity you are scaling from must be a valid numeric!"},
        FactorCase{"to_not_a_number", ByYield("4", "1/2"), std::nullopt,
                   "Error... Quantity you are scaling to must be a valid numeric!"},
        FactorCase{"from_zero", ByYield("0", "4"), std::nullopt,
                   "Error... Quantity you are scaling from cannot be 0!"},
        FactorCase{"to_zero", ByYield("4", "0"), std::nullopt, "Error...reading quantity as 0 ???"},
        FactorCase{"long_negative_ratio", ByYield("3", "-2"), std::nullopt,
                   "Error...reading quantity as -0.666666666666667 ???"},
        FactorCase{"multiplier_blank", Multiplier(""), std::nullopt,
                   "Error... Scale factor field is blank!"},
        FactorCase{"fraction", Multiplier("1/2"), std::nullopt,
                   "Error... Scale factor must be a valid numeric!"},
        FactorCase{"exponent", Multiplier("1e308"), std::nullopt,
                   "Error... Scale factor must be a valid numeric!"},
        FactorCase{"zero", Multiplier("0"), std::nullopt, "Error...reading quantity as 0 ???"},
        FactorCase{"negative", Multiplier("-2"), std::nullopt,
                   "Error...reading quantity as -2 ???"},
        FactorCase{"too_large_to_read", Multiplier(std::string(400, '9').c_str()), std::nullopt,
                   "Error... Scale factor must be a valid numeric!"}),
    [](const auto& info) { return std::string(info.param.what); });

// Scaled is nullopt only when the quantity is refused. Every case in the first test succeeds.
struct QtyCase {
  const char* qty;
  double factor;
  bool fractions;
  std::optional<std::string> scaled;
};

// Decimal output keeps up to three places: 2×1/3 gives "0.667". "1 1/2"×2 gives "3" in both modes.
// A blank quantity gives an empty string rather than a refusal. "1000"×1000 gives the 7-character
// "1000000".
TEST(ScaleQtyTest, WritesDecimalsOrFractionsAsShown) {
  const QtyCase cases[] = {
      {"1", 0.5, false, "0.5"},    {"1/2", 0.5, true, "1/4"},      {"1 1/2", 2, true, "3"},
      {"1 1/2", 2, false, "3"},    {"2", 1.0 / 3, false, "0.667"}, {".75", 3, false, "2.25"},
      {"1-1/2", 0.5, true, "3/4"}, {"   ", 3, false, ""},          {"1000", 1000, false, "1000000"},
      {"1/3", 3, true, "1"},
  };
  for (const QtyCase& c : cases) {
    ScriptedUi ui;
    EXPECT_EQ(ScaleQty(c.qty, c.factor, FractionMode{c.fractions}, ui), c.scaled) << c.qty;
    EXPECT_TRUE(ui.messages.empty()) << c.qty;
  }
}

// Results such as 99999×99999 = 9999800001 and 1×0.0001 are refused with one error code, and a
// range such as "1-2" with another. The fraction "1/0" fails inside the fraction conversion, which
// warns first, so back() is needed to reach the scaling message.
TEST(ScaleQtyTest, RefusesWhatNoQuantityCanHold) {
  const struct {
    const char* qty;
    double factor;
    const char* message;
  } cases[] = {
      {"99999", 99999,
       "VB Error 6 resizing recipe due to this quantity:  \"99999\"\r\r"
       "Ambiguous quantities cannot be resized."},
      {"1", 0.0001,
       "VB Error 6 resizing recipe due to this quantity:  \"1\"\r\r"
       "Ambiguous quantities cannot be resized."},
      {"1-2", 2,
       "VB Error 13 resizing recipe due to this quantity:  \"1-2\"\r\r"
       "Ambiguous quantities cannot be resized."},
  };
  for (const auto& c : cases) {
    ScriptedUi ui;
    EXPECT_EQ(ScaleQty(c.qty, c.factor, FractionMode{false}, ui), std::nullopt) << c.qty;
    EXPECT_EQ(ui.MessageTexts().back(), c.message);
  }
  ScriptedUi ui;
  EXPECT_EQ(ScaleQty("1/0", 2, FractionMode{true}, ui), std::nullopt);
  EXPECT_EQ(ui.MessageTexts().back(), "Error resizing recipe... \r\rCan't convert 1/0 to decimal");
}

// Only the leading number is scaled: 4×0.5 gives "2 servings", and 3×2/3 gives 2. A bare number
// gains a trailing blank, as in "6" giving "12 ". A yield with no leading number, such as
// "several", is returned unchanged without a message.
TEST(ScaleYieldTest, ScalesTheLeadingNumber) {
  const struct {
    const char* yield;
    double factor;
    const char* scaled;
  } cases[] = {
      {"4 servings", 0.5, "2 servings"},
      {"6", 2, "12 "},
      {"", 2, ""},
      {"several", 2, "several"},
      {"3 loaves", 2.0 / 3, "2 loaves"},
      // The number gives up decimals before the yield outgrows its field.
      {"4 servings", 1.0 / 3, "1.3333 servings"},
  };
  for (const auto& c : cases) {
    ScriptedUi ui;
    EXPECT_EQ(ScaleYield(c.yield, c.factor, ui), std::string(c.scaled)) << c.yield;
    EXPECT_TRUE(ui.messages.empty());
  }
}

// One UI is reused, so back() picks the message of the call just made.
TEST(ScaleYieldTest, RefusesAYieldWithoutLeadingNumberOrOneTooLong) {
  ScriptedUi ui;
  EXPECT_EQ(ScaleYield("Serves 4", 2, ui), std::nullopt);
  EXPECT_EQ(ui.MessageTexts().back(),
            "Error scaling yield... First character must be numeric.  For example, if your "
            "Yield is\r\rserves 2\r\ryou should change it to\r\r2 servings");
  EXPECT_EQ(ScaleYield("4 servings", 99999999, ui), std::nullopt);
  EXPECT_EQ(ui.MessageTexts().back(),
            "VB Error 6 trying to scale Yield of \r\r4 servings\r\rin your recipe.");
}

TEST(ServingPhraseTest, QuotesTheFirstPreferredWord) {
  const std::string directions =
      "Mix everything well and bake for one hour at 350 degrees. Makes 2 loaves or serves 8.";
  // The quote begins 20 characters before the chosen word, here at ". Makes", and is wrapped in
  // three dots on each side. When the word starts the text, nothing comes before it. Text with no
  // serving word gives nullopt.
  EXPECT_EQ(ServingPhraseNote(directions, 0.5),
            "You may want to change this phrase in your directions (multiply by 0.5) :\r\r"
            "\".... Makes 2 loaves or serves 8....\"")
      << "\"serves\" is preferred to \"Makes\", and 20 characters before it are quoted";
  EXPECT_EQ(ServingPhraseNote("Makes 12 rolls.", 2),
            "You may want to change this phrase in your directions (multiply by 2) :\r\r"
            "\"...Makes 12 rolls....\"");
  EXPECT_EQ(ServingPhraseNote("Stir.", 2), std::nullopt);
}

// Sugar 1/2×0.5 = 1/4 and eggs 2×0.5 = 1. The heading and "salt" have no quantity and are left as
// they are, but only "salt" draws a "not scaled" message, padded to its column. Yield 4 becomes 2,
// and the serving phrase in the directions draws the second message.
TEST(ScaleRecipeTest, ScalesQuantitiesAndYieldAndSetsTheFlags) {
  EditorSession s = Session({Line("1/2", "cup", "sugar"), Line("", "", "---- ICING ----"),
                             Line("", "", "salt"), Line("2", "", "eggs")},
                            "4 servings");
  s.directions = {"Bake.  Serves 4."};
  ScriptedUi ui;
  EXPECT_EQ(ScaleRecipe(s, ByYield("4", "2"), ui), ScaleOutcome::kScaled);
  EXPECT_EQ(s.ListTexts(),
            (std::vector<std::string>{FormIngredientListLine({"1/4", "cup", "sugar", ""}),
                                      FormIngredientListLine({"", "", "---- ICING ----", ""}),
                                      FormIngredientListLine({"", "", "salt", ""}),
                                      FormIngredientListLine({"1", "", "eggs", ""})}));
  EXPECT_EQ(s.yield, "2 servings");
  EXPECT_TRUE(s.scaled);
  EXPECT_DOUBLE_EQ(s.scaleFactor, 0.5);
  EXPECT_TRUE(s.changed);
  EXPECT_TRUE(s.fractionMode.fractionsShown);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text,
            "This ingredient not scaled (no qty):\r\rsalt                               ");
  EXPECT_EQ(ui.messages[1].text,
            "You may want to change this phrase in your directions (multiply by 0.5) :\r\r"
            "\"...Bake.  Serves 4....\"");
}

// Scaling is all or nothing: a bad line, an unreadable fraction, a yield without a number or an
// overflow refuses the whole request, even after earlier lines could scale. A factor of 1 is the
// only outcome with no message.
TEST(ScaleRecipeTest, RefusalsAndAFactorOfOneChangeNothing) {
  const struct {
    const char* what;
    std::vector<ListedIngredient> lines;
    const char* yield;
    ScaleRequest request;
    ScaleOutcome outcome;
  } cases[] = {
      {"factor one",
       {Line("1", "cup", "milk")},
       "4 servings",
       ByYield("4", "4"),
       ScaleOutcome::kUnchanged},
      {"no lines", {}, "4 servings", Multiplier("2"), ScaleOutcome::kRefused},
      {"bad quantity",
       {Line("1", "cup", "milk"), Line("2x", "", "eggs")},
       "",
       Multiplier("2"),
       ScaleOutcome::kRefused},
      {"unreadable fraction",
       {Line("1", "cup", "milk"), Line("1/0", "", "eggs")},
       "",
       Multiplier("2"),
       ScaleOutcome::kRefused},
      {"yield without number",
       {Line("1", "cup", "milk")},
       "Serves 4",
       Multiplier("2"),
       ScaleOutcome::kRefused},
      {"overflowing quantity",
       {Line("1", "cup", "milk"), Line("9999", "", "eggs")},
       "",
       Multiplier("99999"),
       ScaleOutcome::kRefused},
  };
  for (const auto& c : cases) {
    EditorSession s = Session(c.lines, c.yield);
    // This copy taken before the call is what each case compares against to prove that nothing
    // changed.
    const EditorSession before = s;
    ScriptedUi ui;
    EXPECT_EQ(ScaleRecipe(s, c.request, ui), c.outcome) << c.what;
    EXPECT_EQ(s.ListTexts(), before.ListTexts()) << c.what;
    EXPECT_EQ(s.yield, before.yield) << c.what;
    EXPECT_FALSE(s.scaled) << c.what;
    EXPECT_FALSE(s.changed) << c.what;
    EXPECT_EQ(ui.messages.empty(), c.outcome == ScaleOutcome::kUnchanged) << c.what;
  }
}

}  // namespace
}  // namespace mj
