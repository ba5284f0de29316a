// The cut rules of wrapped directions, case by case (the paragraph and
// 200-line rules are in editor_rules_test.cpp).
#include "recipe/format_dir.h"

#include <gtest/gtest.h>

#include "support/scripted_ui.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

// Each case gives a text and the lines FormatDir should make of it, at most 75 characters each.
TEST(FormatDirCuts, CutsBetweenWordsOrHardAtSeventyFive) {
  const std::string a75(75, 'a');
  struct Case {
    std::string name;
    std::string text;
    Lines lines;
  };
  // A cut falls after the last blank within the first 75 characters, or at 75 when the 76th
  // character is a blank or there is no blank at all; the pieces are trimmed, so the blank at a
  // cut disappears.
  for (const Case& c : {
           Case{"exactly 75 stay", a75, {a75}},
           Case{"76 without a blank cut hard", a75 + "b", {a75, "b"}},
           Case{"a blank as the 75th character",
                std::string(74, 'a') + " b",
                {std::string(74, 'a'), "b"}},
           Case{"a blank as the 76th character", a75 + " bb", {a75, "bb"}},
           Case{"the cut moves back to the blank",
                "aaa " + std::string(72, 'b'),
                {"aaa", std::string(72, 'b')}},
           Case{"a long rest is cut again",
                "x " + std::string(80, 'y'),
                {"x", std::string(75, 'y'), "yyyyy"}},
           Case{"every line end starts a line", "a\rb\nc\r\nd\n\re", {"a", "b", "c", "d", "", "e"}},
           Case{"lines are trimmed", "  x  \r\n\r\n  y", {"x", "", "y"}},
           Case{"blank lines at the end go", "a\r\n  \r\n\r\n", {"a"}},
           Case{"nothing gives no line", "", {}},
       }) {
    // A fresh Ui for each case; none of these texts should raise a message.
    test::ScriptedUi ui;
    EXPECT_EQ(FormatDir(c.text, ui), c.lines) << c.name;
    EXPECT_TRUE(ui.messages.empty()) << c.name;
  }
}

TEST(FormatDirCuts, WrapCutWorksForAnyWidth) {
  struct Case {
    std::string line;
    std::size_t width;
    std::size_t cut;
  };
  for (const Case& c : {
           // WrapCut returns how many characters stay on the line: "abc defgh" at width 5 keeps
           // "abc " (4), a line with no blank is cut hard at the width, and a blank just past the
           // width cuts right there.
           Case{"abc defgh", 5, 4},
           Case{"abcdefgh", 5, 5},
           Case{"abcde fg", 5, 5},
           Case{"ab cd efgh", 6, 6},
           Case{"ab cd efgh", 7, 6},
       })
    EXPECT_EQ(WrapCut(c.line, c.width), c.cut) << c.line << " / " << c.width;
}

}  // namespace
}  // namespace mj
