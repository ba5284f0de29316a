/*
 * Tests reading tips from a file of quoted fields and stepping through them in a cycle. ReadTips
 * is checked on a freshly written temporary file, on a missing file and on the shipped tips.def,
 * whose line ends and quoting are also checked line by line. TipCycle is checked for where its
 * start value puts it, for wrapping in both directions and for an empty list.
 */
#include "app/tips.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/text.h"
#include "base/text_file.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

TEST(ReadTipsTest, TakesEveryTrimmedFieldLongerThanThirtyCharacters) {
  test::TempDir dir;
  const std::string path = dir.File("tips.def");
  // Blanks inside the quotes are dropped before the length test, so the first line survives while
  // the 30-character line and "short" do not; two quoted fields on one line give two tips, and the
  // empty line gives none.
  WriteTextLinesAtomic(path, {
                                 "\"   Salt the pasta water, not the sauce, first.   \"",
                                 "\"exactly thirty characters long\"",  // 30: too short
                                 "\"Two tips on one line, the first one here\",\"and the "
                                 "second one right after it\"",
                                 "",
                                 "\"short\"",
                             });

  EXPECT_EQ(ReadTips(path), (std::vector<std::string>{
                                "Salt the pasta water, not the sauce, first.",
                                "Two tips on one line, the first one here",
                                "and the second one right after it",
                            }));
}

TEST(ReadTipsTest, AMissingFileGivesNoTips) {
  test::TempDir dir;
  EXPECT_TRUE(ReadTips(dir.File("tips.def")).empty());
}

TEST(ShippedTipsTest, AreQuotedLongEnoughAndEndInCrLf) {
  const std::string path = std::string(MARJOLET_DATA_DIR) + "/tips.def";
  const std::string content = ReadWholeFile(path);
  const auto lines = ReadTextLines(path);
  std::size_t crlf = 0;
  // Each search resumes two past the last match, so every CR LF pair is counted once.
  for (std::size_t i = content.find("\r\n"); i != std::string::npos;
       i = content.find("\r\n", i + 2))
    ++crlf;
  EXPECT_EQ(crlf, lines.size()) << "every line ends in CR LF";
  // The first bare newline must follow the first CR directly, so a lone LF ahead of any CR LF
  // fails.
  EXPECT_EQ(content.find('\n'), content.find("\r\n") + 1);
  for (const auto& line : lines) {
    EXPECT_TRUE(line.size() > 2 && line.front() == '"' && line.back() == '"') << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '"'), 2) << line;
  }
  // Every line holds exactly one quoted field, so the counts match only if no tip is 30 characters
  // or shorter.
  EXPECT_EQ(ReadTips(path).size(), lines.size()) << "every line is one tip of over 30 characters";
  EXPECT_GE(lines.size(), 60u);
}

TEST(TipCycleTest, StepsAndWrapsBothWays) {
  // Start value 7 modulo three tips gives index 1; three Previous steps from "third" go all the
  // way round back to it.
  TipCycle tips({"first", "second", "third"}, 7);  // 7 % 3: starts on the second
  EXPECT_EQ(tips.Current(), "second");
  tips.Next();
  EXPECT_EQ(tips.Current(), "third");
  tips.Next();
  EXPECT_EQ(tips.Current(), "first");
  tips.Previous();
  EXPECT_EQ(tips.Current(), "third");
  tips.Previous();
  tips.Previous();
  tips.Previous();
  EXPECT_EQ(tips.Current(), "third");
}

TEST(TipCycleTest, WithoutTipsShowsNothingAndStepsNowhere) {
  // Stepping an empty cycle must leave it empty, and Current gives an empty string.
  TipCycle tips({}, 5);
  tips.Next();
  tips.Previous();
  EXPECT_EQ(tips.Current(), "");
  EXPECT_EQ(tips.size(), 0u);
}

}  // namespace
}  // namespace mj
