// A command that did not do all it was asked says so and exits 1: recipes
// that cannot be read, cookbooks a search could not look in, recipes a
// transfer did not add, and files the disk could not take whole.
#include <sys/stat.h>

#include "base/text_file.h"
#include "cli/cli_fixture.h"

namespace mj::test {
namespace {

// Part of the error text for a recipe that DamageDirections left unreadable.
constexpr const char* kCutShortDirections = "End of directions link found for recipe:";

TEST_F(CliTest, ShowOfARecipeThatCannotBeReadWholePrintsNothing) {
  const std::string book = Book("book", 3);
  DamageDirections(book, 2);
  const CliResult damaged = Cli({"show", book, "2"});
  EXPECT_EQ(damaged.status, 1);
  // Nothing of the damaged recipe may reach stdout, not even its head. Recipe 3 of the same
  // cookbook still shows whole, title followed by its underline.
  EXPECT_EQ(damaged.out, "");
  EXPECT_TRUE(Holds(damaged.err, kCutShortDirections)) << damaged.err;
  const CliResult whole = Cli({"show", book, "3"});
  EXPECT_EQ(whole.status, 0) << whole.err;
  EXPECT_TRUE(Holds(whole.out, "Recipe 3\n========")) << whole.out;
}

TEST_F(CliTest, PrintLeavesOutARecipeThatCannotBeReadAndFails) {
  const std::string book = Book("book", 3);
  DamageDirections(book, 2);
  // A print that names a damaged recipe still writes the others to the file, but exits 1.
  const CliResult some = Cli({"print", book, "1", "2", "3", "--text", "some.txt"});
  EXPECT_EQ(some.status, 1);
  EXPECT_TRUE(Holds(some.err, kCutShortDirections)) << some.err;
  const std::string printed = ReadWholeFile(dir.File("some.txt"));
  EXPECT_TRUE(Holds(printed, "RECIPE 1"));
  EXPECT_FALSE(Holds(printed, "RECIPE 2"));
  EXPECT_TRUE(Holds(printed, "RECIPE 3"));

  const CliResult none = Cli({"print", book, "2", "--text", "none.txt"});
  EXPECT_EQ(none.status, 1);
  // When every recipe asked for is unreadable, no output file is made at all.
  EXPECT_FALSE(TempDir::Exists(dir.File("none.txt")));
}

TEST_F(CliTest, ASearchThatSkippedACookbookFails) {
  Book("a", 2);
  const CliResult whole = Cli({"search", "--all-in", dir.path(), "recipe"});
  EXPECT_EQ(whole.status, 0) << whole.err;
  const std::string found = whole.out;
  EXPECT_TRUE(Holds(found, "Recipe 2")) << found;

  // A record file whose header is no cookbook header cannot be opened.
  WriteFileAtomic(dir.File("b.qkf"), std::string(80, 'Z'));
  const CliResult skipped = Cli({"search", "--all-in", dir.path(), "recipe"});
  EXPECT_EQ(skipped.status, 1);
  // The cookbook that could be opened still gives exactly the same results. The skipped one shows
  // only in the count on stderr and in the exit status.
  EXPECT_EQ(skipped.out, found);
  EXPECT_TRUE(Holds(skipped.err, "1 cookbook(s) not searched.")) << skipped.err;
}

// The status is 0 only when added plus duplicates equals asked. With --fast no duplicates are
// counted. Without it, the source's first two recipes match the target's titles. In the last case
// those two are duplicates, recipe 3 is not read and only recipe 4 is added, so the status is 1.
TEST_F(CliTest, ATransferFailsUnlessEveryRecipeArrivedOrWasADuplicate) {
  const struct {
    std::vector<int> damaged;  // recipes of the source that cannot be read
    bool fast;
    int status;
    const char* counts;
  } cases[] = {
      {{}, true, 0, "asked: 4\nadded: 4\nduplicates: 0\nnot read: 0\n"},
      {{}, false, 0, "asked: 4\nadded: 2\nduplicates: 2\nnot read: 0\n"},
      {{1, 2, 3, 4}, true, 1, "asked: 4\nadded: 0\nduplicates: 0\nnot read: 4\n"},
      {{3}, false, 1, "asked: 4\nadded: 1\nduplicates: 2\nnot read: 1\n"},
  };
  int run = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(++run);
    // The run number gives each case its own source and target, so no case sees recipes an earlier
    // one added.
    const std::string source = Book("source" + std::to_string(run), 4);
    // The target's two recipes have the titles of the source's first two.
    const std::string target = Book("target" + std::to_string(run), 2);
    for (const int J : c.damaged) DamageDirections(source, J);
    std::vector<std::string> arguments = {"transfer", source, target, "--all"};
    if (c.fast) arguments.push_back("--fast");
    const CliResult result = Cli(arguments);
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_EQ(result.out, c.counts);
  }
}

TEST_F(CliTest, ATransferIntoAReadOnlyCookbookFailsAndChangesNothing) {
  const std::string source = Book("source", 3);
  const std::string target = Book("target", 1);
  ::chmod(target.c_str(), 0444);
  const auto before = Files();
  // With obeyPermissions the 0444 mode refuses the write even when the tests run as root. If the
  // child could not give up root's capabilities it exits 125, and the test is skipped rather than
  // failed.
  ChildSetup obeying;
  obeying.obeyPermissions = true;
  const CliResult run = Cli({"transfer", source, target, "--all", "--fast"}, obeying);
  if (run.status == kCannotObeyPermissions) GTEST_SKIP() << "root without CAP_SETPCAP";
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_TRUE(Holds(run.err, "read-only")) << run.err;
  EXPECT_EQ(Files(), before);
}

// A file may not grow past this in the child: as a disk that is full.
constexpr rlim_t kFullAt = 2048;

TEST_F(CliTest, AFullDiskFailsTheOutputAndLeavesNoFileCutShort) {
  // Twenty recipes give outputs that pass kFullAt, so each write hits the limit. Comparing Files()
  // shows that no new file is left cut short and that old.txt, which the last case appends to,
  // keeps its earlier bytes.
  const std::string book = Book("book", 20);
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"print", book, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "--text", "out.txt"},
       "Error 61 writing Print-To file."},
      {{"print", book, "1", "2", "3", "--pdf", "out.pdf"}, "Error 61 trying to print."},
      {{"export", book, "--format", "mm", "--out", "out.mmf", "--all"},
       "mnuFileMerg: Error 61 in ConvertQK2MMF"},
      {{"export", book, "--format", "generic", "--out", "old.txt", "--all", "--append"},
       "mnuFileMerg: Error 61 in ConvertQK2MMF"},
  };
  WriteFileAtomic(dir.File("old.txt"), "what the file held before\r\n");
  const auto before = Files();
  ChildSetup full;
  full.fileSize = kFullAt;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments.back());
    const CliResult run = Cli(c.arguments, full);
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_TRUE(Holds(run.err, c.message)) << run.err;
    EXPECT_EQ(Files(), before);
  }
}

TEST_F(CliTest, APdfIsWrittenWhole) {
  const std::string book = Book("book", 3);
  const CliResult run = Cli({"print", book, "1", "3", "--pdf", "out.pdf"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string pdf = ReadWholeFile(dir.File("out.pdf"));
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  // A PDF cut short would lack the end-of-file marker, so its last 8 bytes must hold "%%EOF".
  EXPECT_TRUE(Holds(pdf.substr(pdf.size() - 8), "%%EOF")) << pdf.substr(pdf.size() - 8);
}

}  // namespace
}  // namespace mj::test
