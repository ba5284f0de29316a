/*
 * Pins the behaviour of three quantity helpers. ValidQty returns an empty string for text it
 * accepts, or the exact message naming the first fault it finds. Fra2Dec turns fraction text into
 * decimal text, or gives nullopt, and reports only some of its failures through the UI. Dec2Fra
 * rounds a decimal to 48ths and reduces the fraction, shortening or dropping it to fit the field,
 * and hands back text it cannot read. Each group of cases shares one parameterised body, and a
 * round-trip test checks that Fra2Dec and Dec2Fra undo each other for kitchen fractions.
 */
#include "recipe/quantity.h"

#include <gtest/gtest.h>

#include "support/scripted_ui.h"

namespace mj {
namespace {

const std::string kHalfCp1252 = "\xBD";    // the one-character half of Windows-1252
const std::string kHalfUtf8 = "\xC2\xBD";  // the same half as UTF-8 bytes

// An empty message means the quantity is accepted. Any other message must match the returned text
// exactly, so a change of wording breaks these cases.
struct ValidQtyCase {
  std::string qty;
  std::string message;
};

class ValidQtyCases : public testing::TestWithParam<ValidQtyCase> {};

TEST_P(ValidQtyCases, AcceptsOrNamesTheFault) {
  EXPECT_EQ(ValidQty(GetParam().qty), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, ValidQtyCases,
    testing::Values(ValidQtyCase{"2", ""}, ValidQtyCase{"1/2", ""}, ValidQtyCase{"1 1/2", ""},
                    ValidQtyCase{"1-1/2", ""}, ValidQtyCase{"1 - 1/2", ""}, ValidQtyCase{".5", ""},
                    ValidQtyCase{"1,5", ""}, ValidQtyCase{"12345678", ""}, ValidQtyCase{"", ""},
                    // Ranges are quantities too; scaling reads their first number.
                    ValidQtyCase{"1-2", ""},
                    // The rules look for faults, not for a well-formed
                    // quantity: these pass here and fail to convert later.
                    ValidQtyCase{"1//2", ""}, ValidQtyCase{kHalfCp1252, ""},
                    ValidQtyCase{kHalfUtf8, ""}));

// Where several faults are present, these cases fix which message wins. "[/-]" beats "[-/]" in
// "1-/-2", and plus, parentheses and a non-numeric character each beat "[-/]". The quantity is
// quoted as given, blanks included: "1 1/2    " is 5 characters plus 4 blanks, 9 in all, which is
// over the limit of 8. A leading minus is refused through the reading check, while "1-2" above
// passes as a range.
INSTANTIATE_TEST_SUITE_P(
    Refused, ValidQtyCases,
    testing::Values(
        ValidQtyCase{"123456789", "123456789 exceeds max # characters (8)"},
        ValidQtyCase{"1 1/2    ", "1 1/2     exceeds max # characters (8)"},
        ValidQtyCase{"1\\2", "Backslash [\\] is invalid in quantity"},
        ValidQtyCase{"1-/2", "[-/] is invalid in quantity"},
        ValidQtyCase{"1/-2", "[/-] is invalid in quantity"},
        ValidQtyCase{"1-/-2", "[/-] is invalid in quantity"},
        ValidQtyCase{"1-/2+", "Plus [+] is invalid in quantity"},
        ValidQtyCase{"+2", "Plus [+] is invalid in quantity"},
        ValidQtyCase{"(2)", "Parentheses '()' are invalid in quantity"},
        ValidQtyCase{"1-/(2", "Parentheses '()' are invalid in quantity"},
        ValidQtyCase{"0", "Error...reading quantity as 0 ???"},
        ValidQtyCase{"-1", "Error...reading quantity as -1 ???"},
        ValidQtyCase{"-2", "Error...reading quantity as -2 ???"},
        ValidQtyCase{" 0.0 ", "Error...reading quantity as  0.0  ???"},
        ValidQtyCase{",0", "Error...reading quantity as ,0 ???"},
        ValidQtyCase{"-.5", "Error...reading quantity as -.5 ???"},
        ValidQtyCase{"1e3", "Error... quantity:\r\r1e3includes a non-numeric character."},
        ValidQtyCase{"2 Cups", "Error... quantity:\r\r2 Cupsincludes a non-numeric character."},
        ValidQtyCase{"1-/2x", "Error... quantity:\r\r1-/2xincludes a non-numeric character."}));

// The messages are the exact UI texts expected in order, and an empty list means the call is
// silent.
struct Fra2DecCase {
  std::string qty;
  std::optional<std::string> decimal;  // nullopt: cannot be converted
  std::vector<std::string> messages;
};

class Fra2DecCases : public testing::TestWithParam<Fra2DecCase> {};

// Each case gets a fresh ScriptedUi, so messages from one case never count against the next.
TEST_P(Fra2DecCases, GivesTheDecimalOrFails) {
  test::ScriptedUi ui;
  EXPECT_EQ(Fra2Dec(GetParam().qty, ui), GetParam().decimal);
  EXPECT_EQ(ui.MessageTexts(), GetParam().messages);
}

// Builds the single warning expected for a fraction that looks invalid, with the fraction appended
// exactly as it was passed in.
std::vector<std::string> Probable(const std::string& fraction) {
  return {"Probable invalid quantity found during\rfraction to decimal conversion.\r\r Fraction=" +
          fraction};
}

// Decimals keep at most five places and drop the leading zero: 5/48 = 0.1041666… gives ".10417".
// The point is always written, so 4/2 gives "2." and 0/4 gives ".". A comma in the numerator reads
// as a decimal point: 1,5/2 is 1.5/2 = .75.
INSTANTIATE_TEST_SUITE_P(
    Converted, Fra2DecCases,
    testing::Values(Fra2DecCase{"1/2", ".5", {}}, Fra2DecCase{"3/2", "1.5", {}},
                    Fra2DecCase{"1 1/2", "1.5", {}}, Fra2DecCase{"1-1/2", "1.5", {}},
                    Fra2DecCase{"1 - 1/2", "1.5", {}}, Fra2DecCase{"2 3/4", "2.75", {}},
                    Fra2DecCase{"1/3", ".33333", {}}, Fra2DecCase{"2/3", ".66667", {}},
                    Fra2DecCase{"1 1/3", "1.33333", {}}, Fra2DecCase{"4/2", "2.", {}},
                    Fra2DecCase{"5/48", ".10417", {}}, Fra2DecCase{"1/64", ".01563", {}},
                    Fra2DecCase{"0/4", ".", {}}, Fra2DecCase{"1,5/2", ".75", {}},
                    // A quantity padded to its field is read without its blanks.
                    Fra2DecCase{"1 1/2   ", "1.5", {}}));

// Text without a slash comes back byte for byte, blanks included, unlike the padded fraction
// above, which loses its blanks.
INSTANTIATE_TEST_SUITE_P(Unchanged, Fra2DecCases,
                         testing::Values(Fra2DecCase{"12", "12", {}},
                                         Fra2DecCase{" 1.5  ", " 1.5  ", {}},
                                         Fra2DecCase{"", "", {}},
                                         Fra2DecCase{kHalfCp1252, kHalfCp1252, {}},
                                         Fra2DecCase{kHalfUtf8, kHalfUtf8, {}}));

// Only the message list separates the silent failures from the warned ones. Both kinds return
// nullopt.
INSTANTIATE_TEST_SUITE_P(
    NotConverted, Fra2DecCases,
    testing::Values(  // Numerator or denominator no number: silent.
        Fra2DecCase{"1//2", std::nullopt, {}}, Fra2DecCase{"1-/2", std::nullopt, {}},
        Fra2DecCase{"1/", std::nullopt, {}}, Fra2DecCase{"/2", std::nullopt, {}},
        Fra2DecCase{"1/2/3", std::nullopt, {}}, Fra2DecCase{"a/2", std::nullopt, {}},
        Fra2DecCase{"1/2" + kHalfCp1252, std::nullopt, {}},
        // A zero denominator or a whole part that is no number: warned.
        Fra2DecCase{"1/0", std::nullopt, Probable("1/0")},
        Fra2DecCase{"1 1/0.0", std::nullopt, Probable("1 1/0.0")},
        Fra2DecCase{"x 1/2", std::nullopt, Probable("x 1/2")},
        Fra2DecCase{"-1/2", std::nullopt, Probable("-1/2")}));

// When a case fails, the fraction expected back is the input itself, and the messages say why.
struct Dec2FraCase {
  std::string qty;
  std::string fraction;
  std::vector<std::string> messages;
};

class Dec2FraCases : public testing::TestWithParam<Dec2FraCase> {};

// The body checks both the returned text and every UI message, so an extra warning fails a case
// that converts correctly.
TEST_P(Dec2FraCases, GivesTheFraction) {
  test::ScriptedUi ui;
  EXPECT_EQ(Dec2Fra(GetParam().qty, ui), GetParam().fraction);
  EXPECT_EQ(ui.MessageTexts(), GetParam().messages);
}

// Each case is worked in 48ths and then reduced. For ".1", 0.1×48 = 4.8 rounds to 5, giving 5/48.
// For ".2", 9.6 rounds to 10, and 10/48 reduces to 5/24. For ".333", 15.984 rounds to 16, and
// 16/48 reduces to 1/3. "1,5" and " 1.5 " show that a lone comma acts as the decimal mark and that
// outer blanks are trimmed.
INSTANTIATE_TEST_SUITE_P(
    Kitchen, Dec2FraCases,
    testing::Values(Dec2FraCase{".5", "1/2", {}}, Dec2FraCase{".25", "1/4", {}},
                    Dec2FraCase{".333", "1/3", {}}, Dec2FraCase{".667", "2/3", {}},
                    Dec2FraCase{".125", "1/8", {}}, Dec2FraCase{".1", "5/48", {}},
                    Dec2FraCase{"0.1", "5/48", {}}, Dec2FraCase{".2", "5/24", {}},
                    Dec2FraCase{"1.5", "1 1/2", {}}, Dec2FraCase{"1,5", "1 1/2", {}},
                    Dec2FraCase{" 1.5 ", "1 1/2", {}}, Dec2FraCase{".33333", "1/3", {}},
                    Dec2FraCase{"1.33333", "1 1/3", {}}, Dec2FraCase{".10417", "5/48", {}},
                    Dec2FraCase{"123.1", "123 5/48", {}}));

// Rounding can carry into the whole part: ".999" is 47.95 48ths, which rounds to 48 and makes
// "2.999" give 3. A lone comma is a decimal mark, so "1,000" is 1.000 and gives 1, not a thousand.
INSTANTIATE_TEST_SUITE_P(WholeNumbers, Dec2FraCases,
                         testing::Values(Dec2FraCase{"2.999", "3", {}}, Dec2FraCase{"2.0", "2", {}},
                                         Dec2FraCase{"2.", "2", {}}, Dec2FraCase{".0", "0", {}},
                                         Dec2FraCase{".99", "1", {}},
                                         Dec2FraCase{"1234.99", "1235", {}},
                                         Dec2FraCase{"1,000", "1", {}},
                                         // Below half a 48th there is nothing left of the fraction.
                                         Dec2FraCase{".01", "0", {}}, Dec2FraCase{"3.01", "3", {}},
                                         // With both marks the earlier one groups thousands.
                                         Dec2FraCase{"1,000.0", "1000", {}},
                                         Dec2FraCase{"1.000,0", "1000", {}},
                                         Dec2FraCase{"40000.0", "40000", {}}));

// Text with a slash or without a decimal mark is returned trimmed but otherwise unconverted. "1e3"
// also comes back as it was, with no message, unlike "1.5a" in the NotConverted group.
INSTANTIATE_TEST_SUITE_P(
    Unchanged, Dec2FraCases,
    testing::Values(Dec2FraCase{"3/4", "3/4", {}}, Dec2FraCase{" 1 1/2 ", "1 1/2", {}},
                    Dec2FraCase{"12", "12", {}}, Dec2FraCase{"  12 ", "12", {}},
                    Dec2FraCase{"", "", {}}, Dec2FraCase{kHalfCp1252, kHalfCp1252, {}},
                    Dec2FraCase{kHalfUtf8, kHalfUtf8, {}}, Dec2FraCase{"1e3", "1e3", {}}));

// 48ths land on an exact half only for these decimals; the half goes to the
// even count before the fraction is reduced.
INSTANTIATE_TEST_SUITE_P(Rounding, Dec2FraCases,
                         testing::Values(Dec2FraCase{".03125", "1/24", {}},  // 1.5 48ths -> 2
                                         Dec2FraCase{".09375", "1/12", {}},  // 4.5 48ths -> 4
                                         Dec2FraCase{".15625", "1/6", {}},   // 7.5 48ths -> 8
                                         Dec2FraCase{".21875", "5/24", {}},  // 10.5 48ths -> 10
                                         Dec2FraCase{".011", "1/48", {}}));  // .528 48ths -> 1

// Every result here is at most 8 characters. "1234 5/48" would be 9, so coarser denominators are
// tried in turn until one fits: "1234 1/8" is exactly 8 characters.
INSTANTIATE_TEST_SUITE_P(Shortened, Dec2FraCases,
                         testing::Values(  // 1234 5/48 -> 2/24 -> 1/16 -> 1/12 -> 1/8.
                             Dec2FraCase{"1234.1", "1234 1/8", {}},
                             // 1234 1/48 -> 0/24: nothing is left but the whole part.
                             Dec2FraCase{"1234.02", "1234", {}},
                             // 12345 7/24 -> 5/16 -> 4/12 -> 3/8, still too long, fraction dropped.
                             Dec2FraCase{"12345.3", "12345", {}},
                             Dec2FraCase{"1234.5", "1234 1/2", {}}));

// This shared tail follows the error code in each refusal below.
const std::string kBadQuantity = " converting decimal to fraction. Check for bad quantity.";

INSTANTIATE_TEST_SUITE_P(
    NotConverted, Dec2FraCases,
    testing::Values(Dec2FraCase{"99999999999.0", "99999999999.0", {"VB Error 6" + kBadQuantity}},
                    Dec2FraCase{"1.5a", "1.5a", {"VB Error 13" + kBadQuantity}},
                    Dec2FraCase{"1.2.5", "1.2.5", {"VB Error 13" + kBadQuantity}},
                    Dec2FraCase{"x.0", "x.0", {"VB Error 13" + kBadQuantity}},
                    // A whole number too long for a quantity has no fraction to give up.
                    Dec2FraCase{"123456789.9999",
                                "123456790",
                                {"Error in Dec2Fra... Improper denominator, Denom=1"}}));

// One UI serves the whole loop, so the final check proves that no conversion in either direction
// raised any message. For example, "1/3" becomes ".33333", which is 15.99984 48ths; that rounds to
// 16, and 16/48 reduces back to "1/3".
TEST(QuantityRoundTripTest, KitchenFractionsSurviveDecimalsAndBack) {
  test::ScriptedUi ui;
  for (const std::string fraction :
       {"1/2", "1/3", "2/3", "1/4", "3/4", "1/8", "3/8", "5/8", "7/8", "1/16", "5/48", "1 1/2",
        "2 2/3", "12 7/24", "1/6", "5/6", "1/12", "11/12"}) {
    const std::optional<std::string> decimal = Fra2Dec(fraction, ui);
    ASSERT_TRUE(decimal) << fraction;
    EXPECT_EQ(Dec2Fra(*decimal, ui), fraction) << "via " << *decimal;
  }
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace mj
