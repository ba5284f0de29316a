// Directions of the largest size a recipe can hold, through both layouts.
#include <gtest/gtest.h>

#include <sstream>

#include "support/scripted_ui.h"
#include "transfer/export_samples.h"
#include "transfer/generic_writer.h"
#include "transfer/mm_writer.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

// 15,000 characters of numbered words, a paragraph break every 40 words.
std::string LongestDirections() {
  // Each word is "word" plus its number, followed by a space or, after every 40th word, by a CR LF
  // blank line. The loop stops once the limit is reached, and the resize cuts the last word short.
  std::string text;
  for (int n = 1; text.size() < kMaxDirectionChars; ++n)
    text += "word" + std::to_string(n) + (n % 40 == 0 ? "\r\n\r\n" : " ");
  text.resize(kMaxDirectionChars);
  return text;
}

// Splits on whitespace, so CR LF, paragraph breaks and wrapping don't affect the comparison.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

TEST(ExportDirections, WrapsTheLongestDirectionsToTwoHundredLinesAfterTheWarning) {
  PortableRecipe r = test::BareRecipe();
  r.directions = test::DirectionRecords(LongestDirections());
  // At 75 characters a record, 15,000 characters fill exactly 200 records.
  ASSERT_EQ(r.directions.size(), 200u);
  // A true value runs the Meal-Master writer; false runs the generic writer with its line breaks
  // kept.
  for (bool meal : {true, false}) {
    test::ScriptedUi ui;
    std::string out;
    if (meal)
      CvrtQK2MM(r, {}, ui, out);
    else
      CvrtQK2Gen(r, {}, false, ui, out);
    const Lines lines = test::CrLfLines(out);
    // Six lines before the directions; a blank and the two closing lines after.
    const Lines directions(lines.begin() + 6, lines.end() - 3);
    ASSERT_EQ(directions.size(), 200u) << meal;
    std::string joined;
    for (const std::string& line : directions) {
      EXPECT_LE(line.size(), 75u);
      joined += line + " ";
    }
    // Wrapping at 75 needs more than 200 lines, and the writer stops at 200. The kept words must
    // therefore be a strict prefix of all the words.
    const std::vector<std::string> all = Words(LongestDirections());
    const std::vector<std::string> kept = Words(joined);
    ASSERT_LT(kept.size(), all.size());
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), all.begin())) << meal;
    // The third line from the end is the blank after the directions.
    EXPECT_EQ(lines.end()[-3], "");
    EXPECT_EQ(ui.MessageTexts(),
              Lines{"In FormatDir, #lines exceeds limit (200 max.). Truncating..."});
  }
}

TEST(ExportDirections, KeepsTheLongestDirectionsWholeWithoutLineBreaks) {
  PortableRecipe r = test::BareRecipe();
  r.directions = test::DirectionRecords(LongestDirections());
  test::ScriptedUi ui;
  std::string out;
  // With line breaks off, the directions go out whole. Nothing is truncated, so no message is
  // shown.
  CvrtQK2Gen(r, {}, true, ui, out);
  std::vector<std::string> want = {"@@@@@", "Marjolet", "Export", "Format",
                                   "Plain", "Water",    "none"};
  for (const std::string& word : Words(LongestDirections())) want.push_back(word);
  for (const char* word : {"**", "Exported", "from", "Marjolet", "v5.19", "**"})
    want.push_back(word);
  EXPECT_EQ(Words(out), want);
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace mj
