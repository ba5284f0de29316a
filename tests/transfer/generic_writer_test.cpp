/*
 * Checks the generic text export made by CvrtQK2Gen, both against golden fixture files and against
 * expectations built by hand for categories, ingredient lines, quantity limits and directions.
 * Each test builds a PortableRecipe and runs it through WriteGeneric with a fresh ScriptedUi. It
 * then compares the output, or the output split at CR LF, and checks which messages the UI
 * collected. Lines are found by fixed index, so the header layout is part of what the tests hold:
 * start line, blank, title, blank, then categories from index 4.
 */
#include "transfer/generic_writer.h"

#include <gtest/gtest.h>

#include "support/scripted_ui.h"
#include "transfer/export_samples.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

// CvrtQK2Gen writes into an out-parameter, so this wrapper returns the text for direct comparison;
// default settings and line breaks apply unless a test asks otherwise.
std::string WriteGeneric(const PortableRecipe& r, test::ScriptedUi& ui,
                         const ExportSettings& s = {}, bool noLineBreaks = false) {
  std::string out;
  CvrtQK2Gen(r, s, noLineBreaks, ui, out);
  return out;
}

using test::IngredientBlock;
using test::OneLine;

TEST(GenericWriter, WritesTheFullRecipeAsTheGoldenFiles) {
  struct Case {
    bool noLineBreaks;
    std::string fixture;
  };
  // Both fixtures use every setting; only noLineBreaks differs, and true must give the unbroken
  // fixture.
  for (const Case& c : {Case{false, "full.txt"}, Case{true, "full_unbroken.txt"}}) {
    test::ScriptedUi ui;
    const std::string out =
        WriteGeneric(test::FullRecipe(), ui, test::EverySetting(), c.noLineBreaks);
    // Comparing line by line first points at the first line that differs; the whole-string check
    // below still demands byte equality, including line ends.
    EXPECT_EQ(test::CrLfLines(out), test::CrLfLines(test::ExportFixture(c.fixture)));
    EXPECT_EQ(out, test::ExportFixture(c.fixture));
    // An empty message list means the full recipe was written without any error dialog.
    EXPECT_TRUE(ui.messages.empty());
  }
}

TEST(GenericWriter, WritesTheBareRecipeWithCategoryNoneAndNoYield) {
  test::ScriptedUi ui;
  EXPECT_EQ(WriteGeneric(test::BareRecipe(), ui, test::EverySetting()),
            test::ExportFixture("bare.txt"));
  EXPECT_TRUE(ui.messages.empty());
}

TEST(GenericWriter, PutsFiveCategoriesOnALineAndEndsEveryLineButTheLastWithAComma) {
  struct Case {
    int count;
    Lines lines;
  };
  for (const Case& c : {
           // Five names per line, and every line but the last ends in a comma. With no categories
           // the line reads "none". A count of 6 gives "c1, c2, c3, c4, c5," and then "c6".
           Case{0, {"none"}},
           Case{1, {"c1"}},
           Case{5, {"c1, c2, c3, c4, c5"}},
           Case{6, {"c1, c2, c3, c4, c5,", "c6"}},
           Case{10, {"c1, c2, c3, c4, c5,", "c6, c7, c8, c9, c10"}},
       }) {
    PortableRecipe r = test::BareRecipe();
    for (int k = 1; k <= c.count; ++k) r.categories.push_back("c" + std::to_string(k));
    test::ScriptedUi ui;
    const Lines lines = test::CrLfLines(WriteGeneric(r, ui));
    // The category block starts at index 4, after the start line, blank, title and blank.
    EXPECT_EQ(Lines(lines.begin() + 4, lines.begin() + 4 + c.lines.size()), c.lines) << c.count;
    EXPECT_EQ(lines[4 + c.lines.size()], "");
  }
}

TEST(GenericWriter, WritesIngredientLinesUnabbreviatedWithHeadersIndented) {
  struct Case {
    IngredientLine line;
    Lines block;
  };
  for (const Case& c : {
           // Quantity, unit and ingredient are trimmed, and a preparation follows after "; ". An
           // empty quantity and unit leave two leading spaces, and a heading with no quantity is
           // indented six spaces. In the wrap cases, "1  " plus 70 a's fills the line and the next
           // word goes to a line indented 11 spaces with a leading "-". An 80-letter word with no
           // space is cut after 75 letters, and its last 5 go to the continuation line.
           Case{{"1 1/2", "cups", "flour", "sifted", {}}, {"1 1/2 cups flour; sifted"}},
           Case{{" 2 ", " Tbsp ", " butter ", "", {}}, {"2 Tbsp butter"}},
           Case{{"", "", "salt", "to taste", {}}, {"  salt; to taste"}},
           Case{{"2", "16 oz can", "tomatoes", "", {}}, {"2 16 oz can tomatoes"}},
           Case{{"", "", "----Sauce----", "", {}}, {"      ----Sauce----"}},
           Case{{"1", "", std::string(70, 'a') + " bbbbbbbbbb", "", {}},
                {"1  " + std::string(70, 'a'), std::string(11, ' ') + "-bbbbbbbbbb"}},
           Case{{"1", "", std::string(80, 'a'), "", {}},
                {"1  " + std::string(75, 'a'), std::string(11, ' ') + "-aaaaa"}},
       }) {
    test::ScriptedUi ui;
    // IngredientBlock picks the ingredient lines out of the whole output, and the ingredient text
    // names the case that failed.
    EXPECT_EQ(IngredientBlock(WriteGeneric(OneLine(c.line), ui)), c.block) << c.line.ingredient;
    EXPECT_TRUE(ui.messages.empty());
  }
}

TEST(GenericWriter, StopsTheRecipeAtAQuantityOfMoreThanSevenCharacters) {
  PortableRecipe r = OneLine({"1", "cup", "flour", "", {}});
  r.recipe.ingredients.push_back({"12 11/16", "cups", "milk", "", {}});
  test::ScriptedUi ui;
  // "12 11/16" has 8 characters, one over the limit. Writing stops there, so the output keeps 7
  // lines: start, blank, title, blank, "none", blank and "1 cup flour".
  const Lines lines = test::CrLfLines(WriteGeneric(r, ui));
  EXPECT_EQ(lines.back(), "1 cup flour");
  EXPECT_EQ(lines.size(), 7u);
  EXPECT_EQ(ui.MessageTexts(), Lines{"Error... In Recipe:  One Line\r\rQuantity 12 11/16 cannot be "
                                     "converted to MM format (>7 chars)."});
}

TEST(GenericWriter, JoinsSingleLineBreaksAndBlanksWithoutLineBreaks) {
  struct Case {
    std::string directions;
    std::string item;
  };
  for (const Case& c : {
           // Without line breaks, a single line end (CR LF or lone CR) becomes a space and runs of
           // blanks shrink to one. Two line ends in a row stay exactly as written, and the text is
           // trimmed at both ends. Empty directions leave an empty item.
           Case{"one\r\ntwo\rthree", "one two three"},
           Case{"one  \r\n  two", "one two"},
           Case{"  one\r\n\r\ntwo  ", "one\r\n\r\ntwo"},
           Case{"one\r\rtwo\r\n\r\n\r\nthree", "one\r\rtwo\r\n\r\n\r\nthree"},
           Case{"a   b    c", "a b c"},
           Case{"", ""},
       }) {
    PortableRecipe r = test::BareRecipe();
    r.directions = test::DirectionRecords(c.directions);
    test::ScriptedUi ui;
    const std::string out = WriteGeneric(r, ui, {}, true);
    // The bare recipe has no categories ("none") and no yield line, so the directions item follows
    // straight after the category block, and the export footer follows the item.
    const std::string before =
        "@@@@@ Marjolet Export Format\r\n\r\nPlain Water\r\n\r\nnone\r\n\r\n";
    EXPECT_EQ(out, before + c.item + "\r\n\r\n** Exported from Marjolet v5.19 **\r\n\r\n")
        << c.directions;
  }
}

}  // namespace
}  // namespace mj
