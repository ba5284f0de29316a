/*
 * Checks ParseQtyUnit, which splits a measure such as "1-1/2 cups" into a number and the unit
 * words after it, and QuantityValue, which reads a bare quantity text. Each parameterised case
 * parses against a scripted UI and compares both the result and the messages the UI collected, so
 * a case expects either no message or exactly one. The cases fall into measures with a leading
 * number, texts whose number is missing or dropped (the quantity becomes 1), and texts that give
 * no result at all. A malformed fraction such as "1/x" is dropped and reading goes on with the
 * next word.
 */
#include "nutrition/qty_unit.h"

#include <gtest/gtest.h>

#include "support/case_name.h"
#include "support/scripted_ui.h"

namespace mj {
namespace {

// One parse case: parsed is nullopt when no result is expected, and message holds the single text
// the UI should show.
struct ParseCase {
  std::string what;
  std::string text;
  std::optional<QtyUnit> parsed;
  std::string message;  // "" when none is shown
};

class ParseQtyUnitCases : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseQtyUnitCases, SplitsTheMeasure) {
  test::ScriptedUi ui;
  const std::optional<QtyUnit> parsed = ParseQtyUnit(GetParam().text, ui);
  // ASSERT stops the case when presence differs, so the dereferences below only run when both the
  // result and the expectation hold a value.
  ASSERT_EQ(parsed.has_value(), GetParam().parsed.has_value());
  if (parsed) {
    // EXPECT_DOUBLE_EQ allows a few units of rounding, so a quantity computed from a fraction or
    // mixed number still matches its decimal.
    EXPECT_DOUBLE_EQ(parsed->quantity, GetParam().parsed->quantity);
    EXPECT_EQ(parsed->unit, GetParam().parsed->unit);
  }
  // An empty message becomes an empty vector, not a vector holding one empty string, so "no
  // message" is checked as nothing shown.
  const std::vector<std::string> expected = GetParam().message.empty()
                                                ? std::vector<std::string>{}
                                                : std::vector<std::string>{GetParam().message};
  EXPECT_EQ(ui.MessageTexts(), expected);
}

// Shared naming function for the three instantiations below.
const auto kCaseName = test::CaseName<testing::TestParamInfo<ParseCase>>;

// The unit keeps its inner words and parentheses; outer blanks are trimmed; "3'' dia" shows that
// the number is read as far as it goes and the quote marks after it are lost.
INSTANTIATE_TEST_SUITE_P(
    Measures, ParseQtyUnitCases,
    testing::Values(ParseCase{"whole", "1 cup", QtyUnit{1, "cup"}, ""},
                    ParseCase{"decimal", "0.5 cup", QtyUnit{0.5, "cup"}, ""},
                    ParseCase{"bare_point", ".75 cup", QtyUnit{0.75, "cup"}, ""},
                    ParseCase{"fraction", "1/2 cup", QtyUnit{0.5, "cup"}, ""},
                    ParseCase{"mixed_with_dash", "1-1/2 cups", QtyUnit{1.5, "cups"}, ""},
                    ParseCase{"unit_keeps_its_words", "1 package (10 oz)",
                              QtyUnit{1, "package (10 oz)"}, ""},
                    ParseCase{"padded", "  2   tbsp  ", QtyUnit{2, "tbsp"}, ""},
                    ParseCase{"number_read_as_far_as_it_goes", "3'' dia", QtyUnit{3, "dia"}, ""},
                    ParseCase{"yield", "4 servings", QtyUnit{4, "servings"}, ""}),
    kCaseName);

INSTANTIATE_TEST_SUITE_P(
    NoLeadingNumber, ParseQtyUnitCases,
    testing::Values(ParseCase{"word", "cup", QtyUnit{1, "cup"}, ""},
                    ParseCase{"words", "large egg", QtyUnit{1, "large egg"}, ""},
                    ParseCase{"fraction_of_words_dropped", "1/x 2 tbsp", QtyUnit{2, "tbsp"}, ""},
                    ParseCase{"dropped_then_no_number", "1/x cup", QtyUnit{1, "cup"}, ""}),
    kCaseName);

// Only some failures speak: an empty text, a one-character text after trimming and a zero
// denominator give nothing silently, while a number with no unit or a unit joined to the number
// shows the parse error.
INSTANTIATE_TEST_SUITE_P(Nothing, ParseQtyUnitCases,
                         testing::Values(ParseCase{"empty", "", std::nullopt, ""},
                                         ParseCase{"one_character", " 5 ", std::nullopt, ""},
                                         ParseCase{"zero_denominator", "1/0 cup", std::nullopt, ""},
                                         ParseCase{"number_without_unit", "12", std::nullopt,
                                                   "ParseQtyUnit:  Error parsing qty/unit:/12/"},
                                         ParseCase{"unit_stuck_to_number", "100g", std::nullopt,
                                                   "ParseQtyUnit:  Error parsing qty/unit:/100g/"}),
                         kCaseName);

struct ValueCase {
  std::string text;
  std::optional<double> value;
};

// The dash in "1 - 1/2" joins a whole number to a fraction and does not subtract, while "2-3" (a
// range) and "1/2/3" are refused.
TEST(QuantityValue, ReadsNumbersFractionsAndMixedNumbersOnly) {
  const ValueCase cases[] = {{"2", 2},
                             {" 3.25 ", 3.25},
                             {"1/4", 0.25},
                             {"1 1/2", 1.5},
                             {"1-1/2", 1.5},
                             {"1 - 1/2", 1.5},
                             {"1/0", std::nullopt},
                             {"a pinch", std::nullopt},
                             {"2-3", std::nullopt},
                             {"1/2/3", std::nullopt},
                             {"", std::nullopt}};
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.text);
    // The comparison is exact, which holds because 0.25, 1.5 and 3.25 (13/4) are exact binary
    // fractions.
    EXPECT_EQ(QuantityValue(c.text), c.value);
  }
}

}  // namespace
}  // namespace mj
