// The fixed-width line-breaking rule of index cards.
#include <gtest/gtest.h>

#include "print/line_break.h"

namespace mj {
namespace {

struct CutCase {
  const char* text;
  std::size_t width;
  std::size_t length;
  bool dropsBlank;
};

class FixedWidthCutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(FixedWidthCutTest, CutsWhereTheRuleSays) {
  const CutCase& c = GetParam();
  const LineCut cut = FixedWidthCut(c.text, c.width);
  EXPECT_EQ(cut.length, c.length) << c.text;
  EXPECT_EQ(cut.dropsBlank, c.dropsBlank) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Rule, FixedWidthCutTest,
                         ::testing::Values(
                             // The character at the width is a blank.
                             CutCase{"abcd efgh", 5, 5, false},
                             // The one after it is a blank, which is dropped.
                             CutCase{"abcde fgh", 5, 5, true},
                             // The last blank before the width.
                             CutCase{"ab cdefgh", 5, 3, false}, CutCase{"a b cdefgh", 6, 4, false},
                             // No blank: a hard cut.
                             CutCase{"abcdefghij", 5, 5, false},
                             // A line break within the width ends the piece with its line feed.
                             CutCase{"ab\r\ncd efgh", 8, 4, false},
                             CutCase{"ab\rcdefgh", 5, 3, false},
                             // ... even where a blank stands at the width.
                             CutCase{"a\r\nb efgh", 5, 3, false},
                             // A break beyond the width does not count.
                             CutCase{"abcdef\r\ngh", 5, 5, false},
                             // Text that fits is one piece.
                             CutCase{"abc", 5, 3, false}, CutCase{"abcde", 5, 5, false},
                             CutCase{"", 5, 0, false}));

TEST(CutToWidthTest, CardLinesOfAnIngredient) {
  EXPECT_EQ(CutToWidth("1 1/2 cups all-purpose flour; sifted twice", 20),
            (std::vector<std::string>{"1 1/2 cups ", "all-purpose flour; ", "sifted twice"}));
  EXPECT_EQ(CutToWidth("First.\r\n\r\nThen stir it.", 10),
            (std::vector<std::string>{"First.", "", "Then stir ", "it."}));
  EXPECT_EQ(CutToWidth("abcdefghijkl", 5), (std::vector<std::string>{"abcde", "fghij", "kl"}));
}

}  // namespace
}  // namespace mj
