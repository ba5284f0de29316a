// marjolet-cli categorize: the unassigned recipes sorted into categories by
// the user's keywords, the counts printed and the index saved.
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "cli/cli_fixture.h"
#include "support/case_name.h"
#include "support/keyword_cookbook.h"

namespace mj::test {
namespace {

// Soups, breads and meats; "Hot Dogs" is in meats by hand, which its
// row's exclusion undoes.
class CategorizeTest : public CliTest {
 protected:
  CategorizeTest()
      : book_({"soups", "breads", "meats"}, {{"Tomato Soup"},
                                             {"Rye Bread"},
                                             {"Hot Dogs", {}, "001"},
                                             {"Pork Roast", {"pork shoulder"}},
                                             {"Mystery", {"flour"}}}) {
    // The child process takes the cookbook's lock.
    book_.state.cookbook.lock.reset();
  }
  std::string Path() const { return book_.state.cookbook.paths.qkf; }
  void WriteKeys() const {
    PutAutoKeys(UserFolder() + "/autokeys.lst",
                {{"soup"}, {"bread", "rye"}, {"meats", "pork", "-dog"}}, book_.ui);
  }
  // Recipe J's flags for the three categories as the index holds them.
  std::string Flags(int J) const {
    return ReadWholeFile(book_.state.cookbook.paths.cdx).substr(std::size_t(J - 1) * 200, 3);
  }

  mutable KeywordCookbook book_;
};

struct Case {
  const char* what;
  std::vector<std::string> options;
  std::string out;
  std::vector<std::string> flags;  // recipes 1 to 5 afterwards
};

class Categorize : public CategorizeTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Categorize, PrintsTheCountsAndSavesTheIndex) {
  WriteKeys();
  std::vector<std::string> arguments = {"categorize", Path()};
  arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
  const CliResult result = Cli(arguments);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, GetParam().out);
  EXPECT_EQ(result.err, "");
  for (int J = 1; J <= 5; ++J) EXPECT_EQ(Flags(J), GetParam().flags[J - 1]) << J;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Categorize,
    ::testing::Values(Case{"names by default",
                           {},
                           "soups\t1\nbreads\t1\nmeats\t1\nassigned 3 of 4 unassigned recipe(s)\n"
                           "taken out of a category by exclusions 1\n",
                           {"100", "010", "000", "001", "000"}},
                      Case{"ingredients",
                           {"--ingredients"},
                           "meats\t1\nassigned 1 of 4 unassigned recipe(s)\n"
                           "taken out of a category by exclusions 1\n",
                           {"000", "000", "000", "001", "000"}},
                      Case{"both",
                           {"--names", "--ingredients"},
                           "soups\t1\nbreads\t1\nmeats\t1\nassigned 3 of 4 unassigned recipe(s)\n"
                           "taken out of a category by exclusions 1\n",
                           {"100", "010", "000", "001", "000"}}),
    [](const auto& info) { return CaseName(info); });

TEST_F(CategorizeTest, FailsWithoutKeywordsAndChangesNothing) {
  const std::string cdx = ReadWholeFile(book_.state.cookbook.paths.cdx);
  const CliResult result = Cli({"categorize", Path()});
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(Holds(result.err, "VB Error 53 in GetAutoKeys")) << result.err;
  EXPECT_EQ(result.out, "assigned 0 of 4 unassigned recipe(s)\n");
  EXPECT_EQ(ReadWholeFile(book_.state.cookbook.paths.cdx), cdx);
}

// A second run finds nothing more to do: the two recipes no keyword
// reaches stay unassigned, and that is no failure.
TEST_F(CategorizeTest, AssigningNothingIsNoFailure) {
  WriteKeys();
  ASSERT_EQ(Cli({"categorize", Path()}).status, 0);
  const CliResult again = Cli({"categorize", Path(), "--names"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, "assigned 0 of 2 unassigned recipe(s)\n");
  EXPECT_EQ(Flags(3), "000");
}

}  // namespace
}  // namespace mj::test
