// Quantities as printed lists and recipes show them.
#include <gtest/gtest.h>

#include "print/printed_quantity.h"

namespace mj {
namespace {

// Cases cover dropped trailing zeros and points, trimmed blanks, an added leading zero, rounding
// to two places (1.333 to 1.33, 0.005 up to 0.01), an empty quantity, and text that is not a
// number.
TEST(PrintedQuantityTest, AtMostTwoDecimalsWithoutATrailingPoint) {
  const struct {
    const char* quantity;
    const char* printed;
  } cases[] = {{"2.50", "2.5"}, {"1.50", "1.5"},   {"3.0", "3"}, {"2.0", "2"}, {" 1 1/2 ", "1 1/2"},
               {".75", "0.75"}, {"1.333", "1.33"}, {"12", "12"}, {"", ""},     {"a.b.", "a.b"},
               {"2.", "2"},     {"0.005", "0.01"}};
  for (const auto& c : cases) EXPECT_EQ(PrintedQuantity(c.quantity), c.printed) << c.quantity;
}

}  // namespace
}  // namespace mj
