/*
 * Tests the fraction/decimal toggle of ingredient quantities. FractionMode records which form is
 * shown, SetFracMode picks it from a list of quantities, and ToggleQty converts one quantity.
 * TogglFracDec converts a whole list of editor lines, and ToggleFracDec converts a grid column;
 * both flip the mode. Editor lines are built as an 8-character quantity field, a tab and the rest
 * of the line, and only that first field is converted. A conversion that fails leaves the text as
 * it was and reports through the scripted Ui.
 */
#include "recipe/fraction_toggle.h"

#include <gtest/gtest.h>

#include "support/scripted_ui.h"

namespace mj {
namespace {

// An ingredient line of the recipe editor: quantity padded to 8, a tab, the rest.
std::string Line(std::string quantity, const std::string& rest) {
  // resize pads a short quantity with blanks and would cut a longer one to 8 characters.
  quantity.resize(8, ' ');
  return quantity + "\t" + rest;
}

// The rest of an editor line after the quantity: unit, ingredient and preparation, separated by
// tabs.
const std::string kFlour = "cups              \tflour                              \tsifted";
// The "1/2" in the ingredient name checks that a slash outside the quantity field does not count.
const std::string kHalfAndHalf = "cup               \thalf & half 1/2 fat                 \t";
// A section heading with no quantity, which the toggle leaves alone.
const std::string kIcing = "                  \t---- ICING ----                    \t";

TEST(FractionModeTest, CaptionNamesWhatTheNextToggleMakes) {
  // The caption names the form the next toggle makes: with fractions shown, it offers decimals.
  EXPECT_EQ(FractionMode{true}.Caption(), "D&ecimals");
  EXPECT_EQ(FractionMode{false}.Caption(), "&Fractions");
  FractionMode mode{false};
  mode.Flip();
  EXPECT_TRUE(mode.fractionsShown);
}

TEST(SetFracModeTest, FractionsAreShownOnceOneQuantityHoldsASlash) {
  EXPECT_EQ(SetFracMode({}), FractionMode{false});
  // No quantity holds a slash, so decimals are taken as shown.
  EXPECT_EQ(SetFracMode({"2", ".5", ""}), FractionMode{false});
  EXPECT_EQ(SetFracMode({"2", "1 1/2", ".5"}), FractionMode{true});
  // Only the quantity column of an editor line counts, not a "/" further on.
  const std::vector<std::string> lines = {Line("2", kHalfAndHalf), Line("", kIcing)};
  // LineQuantities takes only each line's quantity field, so the slash in "half & half 1/2 fat" is
  // never seen.
  EXPECT_EQ(SetFracMode(LineQuantities(lines)), FractionMode{false});
  EXPECT_EQ(SetFracMode(LineQuantities({Line("3/4", kFlour)})), FractionMode{true});
}

TEST(ToggleQtyTest, ConvertsInTheDirectionOfTheMode) {
  struct Case {
    bool fractionsShown;
    std::string qty, toggled;
  } cases[] = {
      {true, "1 1/2   ", "1.5"}, {true, "1/3", ".33333"}, {true, "  3 ", "  3 "}, {true, "", ""},
      {false, ".5", "1/2"},      {false, " 3 ", "3"},     {false, "3/4", "3/4"},
  };
  // Fractions to decimals: "1 1/2   " gives "1.5" and 1/3 gives ".33333", five decimals with no
  // leading zero; a whole number keeps its blanks going to decimals but is trimmed going to
  // fractions.
  for (const auto& c : cases) {
    test::ScriptedUi ui;
    EXPECT_EQ(ToggleQty(FractionMode{c.fractionsShown}, c.qty, ui), c.toggled) << c.qty;
    EXPECT_TRUE(ui.messages.empty()) << c.qty;
  }
}

TEST(ToggleQtyTest, AQuantityThatCannotBeConvertedStaysAfterAWarning) {
  test::ScriptedUi ui;
  // The malformed "1//2 " comes back unchanged, trailing blank included, with one warning.
  EXPECT_EQ(ToggleQty(FractionMode{true}, "1//2 ", ui), "1//2 ");
  EXPECT_EQ(
      ui.MessageTexts(),
      std::vector<std::string>{"Error toggling fractions... \r\rCan't convert 1//2 to decimal"});
}

class TogglFracDecTest : public testing::Test {
 protected:
  test::ScriptedUi ui;
  // Default-constructed; ALineShorterThanTheQuantityFieldIsRebuiltInFull relies on this meaning
  // decimals are shown, since it expects ".5" to become a fraction.
  FractionMode mode;
};

TEST_F(TogglFracDecTest, TogglesEveryQuantityToDecimalsAndBack) {
  const std::vector<std::string> fractions = {Line("", "---- CAKE ----"), Line("1 1/2", kFlour),
                                              Line("1/3", kHalfAndHalf), Line("2", kFlour),
                                              Line("", kIcing)};
  std::vector<std::string> lines = fractions;
  // "1 1/2" and "1/3" hold slashes, so fractions are shown and the first toggle goes to decimals.
  mode = SetFracMode(LineQuantities(lines));
  ASSERT_EQ(mode.Caption(), "D&ecimals");

  ASSERT_TRUE(TogglFracDec(lines, mode, ui));
  EXPECT_EQ(lines, (std::vector<std::string>{Line("", "---- CAKE ----"), Line("1.5", kFlour),
                                             Line(".33333", kHalfAndHalf), Line("2", kFlour),
                                             Line("", kIcing)}));
  EXPECT_EQ(mode.Caption(), "&Fractions");

  ASSERT_TRUE(TogglFracDec(lines, mode, ui));
  // Going back restores every line exactly, including ".33333" back to "1/3".
  EXPECT_EQ(lines, fractions);
  EXPECT_EQ(mode.Caption(), "D&ecimals");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TogglFracDecTest, ALongDecimalIsCutToTheQuantityField) {
  std::vector<std::string> lines = {Line("99999/7", kFlour)};
  mode.fractionsShown = true;
  ASSERT_TRUE(TogglFracDec(lines, mode, ui));
  // 99999/7 is 14285.571428..., which is written as 14285.57143 and cut to the 8-character field
  // as "14285.57".
  EXPECT_EQ(lines.front(), Line("14285.57", kFlour));  // 14285.57143
}

TEST_F(TogglFracDecTest, ALineThatCannotBeConvertedStaysAndTheOthersAreConverted) {
  std::vector<std::string> lines = {Line("1/0", kFlour), Line("1/2", kFlour)};
  mode.fractionsShown = true;
  // 1/0 draws two messages and stays as it is; the other line is still converted, and the mode
  // still flips to decimals.
  ASSERT_TRUE(TogglFracDec(lines, mode, ui));
  EXPECT_EQ(lines, (std::vector<std::string>{Line("1/0", kFlour), Line(".5", kFlour)}));
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{
                "Probable invalid quantity found during\rfraction to decimal conversion.\r\r "
                "Fraction=1/0",
                "Error toggling fractions... \r\rCan't convert 1/0 to decimal"}));
  EXPECT_FALSE(mode.fractionsShown);
}

TEST_F(TogglFracDecTest, AnEmptyListIsLeftAloneWithItsCaption) {
  std::vector<std::string> lines;
  mode.fractionsShown = true;
  // With no lines, the toggle returns false and does not flip the mode.
  EXPECT_FALSE(TogglFracDec(lines, mode, ui));
  EXPECT_EQ(mode.Caption(), "D&ecimals");
  EXPECT_TRUE(lines.empty());
}

TEST_F(TogglFracDecTest, ALineShorterThanTheQuantityFieldIsRebuiltInFull) {
  std::vector<std::string> lines = {".5"};
  ASSERT_TRUE(TogglFracDec(lines, mode, ui));
  // A line with no tab is rebuilt as a padded quantity field followed by a tab.
  EXPECT_EQ(lines.front(), "1/2     \t");
}

TEST(ToggleFracDecTest, TogglesTheGridColumnAndReportsBlankCells) {
  test::ScriptedUi ui;
  FractionMode mode{true};
  // The grid column has no 8-character field, so the long decimal keeps all its digits; the blank
  // cells "" and "  " are each reported and left as they are.
  std::vector<std::string> quantities = {"1/2", "", "1 1/2", "3", "99999/7", "  "};
  ToggleFracDec(quantities, mode, ui);
  EXPECT_EQ(quantities, (std::vector<std::string>{".5", "", "1.5", "3", "14285.57143", "  "}));
  EXPECT_EQ(ui.MessageTexts(), (std::vector<std::string>{"Ingredient quantity missing.",
                                                         "Ingredient quantity missing."}));
  EXPECT_EQ(mode.Caption(), "&Fractions");

  ToggleFracDec(quantities, mode, ui);
  // Toggling back restores the fractions.
  EXPECT_EQ(quantities[0], "1/2");
  EXPECT_EQ(quantities[2], "1 1/2");
  EXPECT_EQ(mode.Caption(), "D&ecimals");
}

}  // namespace
}  // namespace mj
