// marjolet-cli print: the standard layout and the index cards, into a text
// file or a PDF, chosen by number, all, or category.
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "cli/cli_fixture.h"

namespace mj::test {
namespace {

// How many pages a PDF holds: its page objects.
int PdfPages(const std::string& pdf) {
  // Counts occurrences of "/Type /Page", skipping those that are "/Type /Pages": that longer name
  // also starts with the shorter one and marks the page tree, not a page. Each search resumes one
  // character after the last hit.
  int pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
       at = pdf.find("/Type /Page", at + 1))
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  return pages;
}

TEST_F(CliTest, PrintChoosesRecipesByNumberAllOrCategory) {
  const std::string book = Book("book", 12);
  // Recipes 11 and 3 are put in category soups before the print cases run.
  ASSERT_EQ(Cli({"assign", book, "11", "3", "--category", "soups"}).status, 0);
  const struct {
    std::vector<std::string> choice;
    std::vector<std::string> names;  // in the order printed
  } cases[] = {
      {{"7", "2"}, {"RECIPE 7", "RECIPE 2"}},
      {{"--all"}, {"RECIPE 1 ", "RECIPE 10", "RECIPE 11", "RECIPE 12", "RECIPE 2", "RECIPE 9"}},
      {{"--category", "soups"}, {"SOUPS:", "RECIPE 11", "RECIPE 3"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"print", book};
    arguments.insert(arguments.end(), c.choice.begin(), c.choice.end());
    arguments.insert(arguments.end(), {"--text", "out.txt"});
    const CliResult run = Cli(arguments);
    ASSERT_EQ(run.status, 0) << c.choice.front() << run.err;
    const std::string text = ReadWholeFile(dir.File("out.txt"));
    // The search position carries over between names, so each name must appear after the previous
    // one; order is checked, not only presence.
    std::size_t at = 0;
    for (const std::string& name : c.names) {
      at = text.find(name, at);
      ASSERT_NE(at, std::string::npos) << c.choice.front() << ": " << name;
    }
  }
}

// Every card format gives a PDF on a letter sheet. The media box is landscape (792 by 612) or
// portrait (612 by 792) depending on the format.
TEST_F(CliTest, PrintMakesAPdfOfEachFormat) {
  const std::string book = Book("book", 5);
  const struct {
    const char* format;
    const char* mediaBox;  // the letter sheet in points, turned as the format wants it
  } cases[] = {{"3x5", "[0 0 792.000000 612.000000]"},
               {"3x5A5388", "[0 0 612.000000 792.000000]"},
               {"4.25x5.5", "[0 0 792.000000 612.000000]"},
               {"4x6", "[0 0 612.000000 792.000000]"},
               {"5.5x8.5", "[0 0 612.000000 792.000000]"}};
  for (const auto& c : cases) {
    const CliResult run = Cli({"print", book, "--all", "--format", c.format, "--pdf", "cards.pdf"});
    ASSERT_EQ(run.status, 0) << c.format << run.err;
    const std::string pdf = ReadWholeFile(dir.File("cards.pdf"));
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-") << c.format;
    EXPECT_TRUE(Holds(pdf, c.mediaBox)) << c.format;
  }
  // --one-per-page with three recipes must yield exactly three page objects.
  ASSERT_EQ(Cli({"print", book, "1", "2", "3", "--one-per-page", "--pdf", "std.pdf"}).status, 0);
  EXPECT_EQ(PdfPages(ReadWholeFile(dir.File("std.pdf"))), 3);
}

TEST_F(CliTest, PrintRefusesACommandLineThatAsksTooLittleOrTooMuch) {
  const std::string book = Book("book", 2);
  // In turn: no recipes chosen, a number with --all, --all with --category, two outputs, no
  // output, and an unknown format. Each must exit 2 and write no out.txt.
  const std::vector<std::string> commands[] = {
      {"print", book, "--text", "out.txt"},
      {"print", book, "1", "--all", "--text", "out.txt"},
      {"print", book, "--all", "--category", "soups", "--text", "out.txt"},
      {"print", book, "1", "--text", "out.txt", "--pdf", "out.pdf"},
      {"print", book, "1"},
      {"print", book, "1", "--format", "3x6", "--text", "out.txt"},
  };
  for (const auto& command : commands) {
    const CliResult run = Cli(command);
    EXPECT_EQ(run.status, 2) << command[2] << " " << command[3];
    EXPECT_FALSE(TempDir::Exists(dir.File("out.txt")));
  }
  // Runs the unknown-format command again to check its message.
  EXPECT_TRUE(Holds(Cli(commands[5]).err, "No print format \"3x6\"."));
}

}  // namespace
}  // namespace mj::test
