// marjolet-cli report: every list report into a text file or a PDF, its
// sources, and the exit status that says whether it was printed whole.
#include "base/text_file.h"
#include "cli/cli_fixture.h"
#include "shop/shopping_list_file.h"
#include "store/limits.h"

namespace mj::test {
namespace {

class ReportVerbsTest : public CliTest {
 protected:
  ReportVerbsTest() {
    // Four units, one quoted name per CRLF line; the units report reads them from here when given
    // no source.
    WriteFileAtomic(UserFolder() + "/units.lst", "\"cup\"\r\n\"tbsp\"\r\n\"tsp\"\r\n\"lb\"\r\n");
    WriteShoppingListFile(list, {{"flour", "lb", "2.50"}, {"milk", "gal", "1"}});
    // Recipes 1 and 3 are in the cookbook's first category.
    std::string flags;
    // Each of the three recipes gets kMaxCategories flag characters: its flag for the first
    // category, then zeros for the rest.
    for (const char* first : {"1", "0", "1"}) flags += first + std::string(kMaxCategories - 1, '0');
    WriteFileAtomic(dir.File("book.cdx"), flags);
  }
  std::string Out() const { return ReadWholeFile(dir.File("out.txt")); }
  // Overwrites mjt.ini with a start cookbook, which the report verbs read when no cookbook is
  // given.
  void StartCookbook(const std::string& path) const {
    WriteFileAtomic(UserFolder() + "/mjt.ini", "[Paths]\r\nStartCookBook=" + path + "\r\n");
  }

  const std::string book = Book("book", 3);
  const std::string list = dir.File("week.shp");
};

TEST_F(ReportVerbsTest, WritesTheReportOfTheGivenSource) {
  const CliResult names = Cli({"report", "names", book, "--text", "out.txt"});
  EXPECT_EQ(names.status, 0) << names.err;
  const std::vector<std::string> lines = SplitLines(Out());
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
            (std::vector<std::string>{"RECIPE NAMES:", "", "Cookbook:", book, ""}));
  // Five heading lines plus one line per recipe of the three-recipe book give exactly eight lines.
  EXPECT_EQ(lines.size(), 8u);

  const CliResult shopping = Cli({"report", "shopping-list", list, "--text", "out.txt"});
  EXPECT_EQ(shopping.status, 0) << shopping.err;
  // The quantity 2.50 prints as 2.5, padded into columns before the unit and the check box, with
  // CRLF line ends.
  EXPECT_TRUE(Holds(Out(), "2.5      lb                    [ ] flour\r\n")) << Out();
}

TEST_F(ReportVerbsTest, CategoriesNameTheirRecipesOnlyWhenAsked) {
  ASSERT_EQ(Cli({"report", "categories", book, "--text", "out.txt"}).status, 0);
  const std::string without = Out();
  // Without --with-names each category shows only its count, so no line starts with four spaces.
  EXPECT_TRUE(Holds(without, "  (2 recipes)\r\n")) << without;
  EXPECT_FALSE(Holds(without, "\r\n    ")) << without;

  // With names, the two recipes of the first category each get one line indented by four spaces.
  ASSERT_EQ(Cli({"report", "categories", book, "--text", "out.txt", "--with-names"}).status, 0);
  const std::vector<std::string> with = SplitLines(Out());
  std::size_t named = 0;
  for (const std::string& line : with) named += line.starts_with("    ") ? 1 : 0;
  EXPECT_EQ(named, 2u);
}

TEST_F(ReportVerbsTest, WithoutASourceTheCurrentOnesAreRead) {
  StartCookbook("book.qkf");  // a bare name lives in the user folder
  const CliResult missing = Cli({"report", "names", "--text", "out.txt"});
  EXPECT_EQ(missing.status, 1);
  // The missing cookbook's error names the full path it resolved to.
  EXPECT_TRUE(Holds(missing.err, UserFolder() + "/book.qkf")) << missing.err;

  StartCookbook(book);
  EXPECT_EQ(Cli({"report", "names", "--text", "out.txt"}).status, 0);
  EXPECT_TRUE(Holds(Out(), "Cookbook:\r\n" + book + "\r\n"));

  EXPECT_EQ(Cli({"report", "units", "--text", "out.txt"}).status, 0);
  // Units are laid out three to a row in padded columns; the fourth starts a new row.
  EXPECT_EQ(Out(),
            "INGREDIENT UNITS:\r\n\r\ncup                                tbsp                  "
            "             tsp\r\nlb\r\n");

  // The current shopping list is the user folder's "latest.shp".
  EXPECT_EQ(Cli({"report", "shopping-list", "--text", "out.txt"}).status, 1);
  // Once latest.shp exists in the user folder, the shopping-list report with no source succeeds
  // and prints its entry.
  WriteShoppingListFile(UserFolder() + "/latest.shp", {{"sugar", "cup", "1"}});
  EXPECT_EQ(Cli({"report", "shopping-list", "--text", "out.txt"}).status, 0);
  EXPECT_TRUE(Holds(Out(), "[ ] sugar"));
}

TEST_F(ReportVerbsTest, APdfHoldsTheReport) {
  // With no source, the units report reads the user folder's units.lst.
  const CliResult r = Cli({"report", "units", "--pdf", "out.pdf"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadWholeFile(dir.File("out.pdf")).substr(0, 5), "%PDF-");
}

TEST_F(ReportVerbsTest, ExitStatusSaysWhetherTheReportWasPrintedWhole) {
  WriteFileAtomic(dir.File("broken.lst"), "");
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string message;  // in stderr
  } runs[] = {
      {{"report"}, 2, ""},
      {{"report", "menu", "--text", "out.txt"}, 2, "no report named menu (names|categories|"},
      {{"report", "units"}, 2, ""},
      {{"report", "units", "--text", "a.txt", "--pdf", "b.pdf"}, 2, ""},
      {{"report", "units", "a.lst", "b.lst", "--text", "out.txt"}, 2, ""},
      {{"report", "categories", book, "--text", "out.txt", "--with-names", "--without-names"},
       2,
       ""},
      {{"report", "brands", dir.File("none.lst"), "--text", "out.txt"},
       1,
       "VB Error 53 printing brand names."},
      {{"report", "store-names", dir.File("broken.lst"), "--text", "out.txt"}, 1, "GetStores: "},
      {{"report", "names", dir.File("nobook.qkf"), "--text", "out.txt"}, 1, ""},
      {{"report", "list-cost", list, "--text", "out.txt"},
       1,
       "CostShopList:  Error 53"},  // no price list
      // Reports never write over what they read.
      {{"report", "names", book, "--text", "book.cdx"},
       1,
       "is, or leads to, one of the files of the cookbook"},
      {{"report", "shopping-list", list, "--text", list},
       1,
       "is, or leads to, a file the report reads."},
      {{"report", "shopping-list", list, "--text", UserFolder() + "/coupon.lst"},
       1,
       "is, or leads to, a file the report reads."},
  };
  // coupon.lst is written before the snapshot, so it belongs to it; the last case names it as
  // output and must leave it as it was.
  WriteFileAtomic(UserFolder() + "/coupon.lst", "0\r\n");
  const std::map<std::string, std::string> before = Files();
  for (const auto& run : runs) {
    std::string command;
    for (const std::string& argument : run.arguments) command += argument + " ";
    SCOPED_TRACE(command);
    const CliResult r = Cli(run.arguments);
    EXPECT_EQ(r.status, run.status) << r.err;
    EXPECT_TRUE(Holds(r.err, run.message)) << r.err;
    std::map<std::string, std::string> after = Files();
    // out.txt is left out of the comparison; every other file must match the snapshot after each
    // run.
    after.erase("out.txt");
    EXPECT_EQ(after, before);
  }
  EXPECT_EQ(ReadWholeFile(UserFolder() + "/coupon.lst"), "0\r\n");
}

}  // namespace
}  // namespace mj::test
