/*
 * Tests formatting with # and 0 digit patterns, reading typed text into a double, and rounding
 * exact halves to even. FormatNumber is checked against a table of value, pattern and expected
 * text, and against patterns it must refuse with std::invalid_argument. ReadNumber is checked
 * against texts that give a number or nothing.
 */
#include "base/number_format.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/numbers.h"

namespace mj {
namespace {

// A # place writes a digit only when needed, so 0.5 as "##.#####" has no leading zero and 0.4 as
// "#" gives an empty text; a 0 place always writes one, as 42 as "00000" gives "00042". Integer
// digits beyond the pattern's places are still written, as 123456 shows.
TEST(FormatNumberTest, WritesDigitPlaceholderPatterns) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      // Quantities: no leading zero, the point always written.
      {0.5, "##.#####", ".5"},
      {1.5, "##.#####", "1.5"},
      {1.0 / 3, "##.#####", ".33333"},
      {2.0 / 3, "##.#####", ".66667"},
      {2, "##.#####", "2."},
      {0, "##.#####", "."},
      {123456.25, "##.#####", "123456.25"},
      {-0.5, "##.#####", "-.5"},
      // A half at the last place goes away from zero, judged on the value
      // as written to 15 digits rather than on its binary neighbour.
      {1.0 / 64, "##.#####", ".01563"},
      {-1.0 / 64, "##.#####", "-.01563"},
      {1.005, "#0.00", "1.01"},
      {2.675, "#0.00", "2.68"},
      {12.3449, "#0.00", "12.34"},
      {999.995, "#0.00", "1000.00"},
      {0, "#0.00", "0.00"},
      {-0.001, "#0.00", "0.00"},
      {0.004, "#.##", "."},
      {2.5, "#.##", "2.5"},
      {9.999, "0.##", "10."},
      {1.0 / 3, "0.###", "0.333"},
      {42, "00000", "00042"},
      {123456, "00000", "123456"},
      {2.5, "00000", "00003"},
      {0.4, "#", ""},
      {7.5, "#", "8"},
      {0.5, "0", "1"},
      {1e20, "0", "100000000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " as " << c.pattern;
  }
}

TEST(FormatNumberTest, RefusesPatternsItDoesNotKnow) {
  // A percent sign, a second point and a thousands separator are each refused.
  EXPECT_THROW(FormatNumber(1, "0%"), std::invalid_argument);
  EXPECT_THROW(FormatNumber(1, "0.0.0"), std::invalid_argument);
  EXPECT_THROW(FormatNumber(1, "#,##0"), std::invalid_argument);
}

// Blanks, including those between sign and digits, are allowed and a comma counts as the point;
// fractions, exponents, two points and blanks between digits give nothing.
TEST(ReadNumberTest, ReadsOneNumberWithBlanksSignAndOnePoint) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"2", 2},
      {" 12 ", 12},
      {".75", 0.75},
      {"1,5", 1.5},
      {"- 2", -2},
      {"+3", 3},
      {"0", 0},
      {"5.", 5},
      {"", std::nullopt},
      {" ", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"1/2", std::nullopt},
      {"1 1/2", std::nullopt},
      {"1e3", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1.2,3", std::nullopt},
      {"\xBD", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(RoundHalfEvenTest, ExactHalvesGoToTheEvenNeighbour) {
  const std::pair<double, double> cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},
                                             {2.4, 2},   {2.6, 3},   {-2.5, -2}, {-3.5, -4},
                                             {-0.4, -0}, {47.52, 48}};
  // -0.4 rounds to negative zero, which compares equal to zero.
  for (const auto& [x, rounded] : cases) EXPECT_EQ(RoundHalfEven(x), rounded) << x;
}

}  // namespace
}  // namespace mj
