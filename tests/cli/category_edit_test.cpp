// "categories add|rename|delete|map": the category editor's commands on the
// console, judged by their exit status, their counts and the cookbook's
// category list and index afterwards.
#include <sys/stat.h>

#include <algorithm>

#include "base/text_file.h"
#include "cli/cli_fixture.h"

namespace mj::test {
namespace {

// The fixture's assignments are checked with EXPECT because gtest's ASSERT cannot be used in a
// constructor; a failed assignment still marks the test failed.
class CategoryEditCli : public CliTest {
 protected:
  // Four recipes of the shipped default categories: 1 and 2 are soups, 3 is
  // a salad.
  CategoryEditCli() : book(Book("book", 4)) {
    EXPECT_EQ(Cli({"assign", book, "1", "2", "--category", "soups"}).status, 0);
    EXPECT_EQ(Cli({"assign", book, "3", "--category", "salads"}).status, 0);
  }
  // The listing's line of the category at position k ("2\tsoups\t2").
  std::string Line(int k) {
    const std::string listing = Cli({"categories", book}).out;
    std::size_t at = 0;
    // Each step moves to the character after the next newline, so after k - 1 steps the position
    // is the start of line k.
    for (int line = 1; line < k && at != std::string::npos; ++line) at = listing.find('\n', at) + 1;
    // For k = 2, the text between the first and second newlines is returned, without the newline.
    return listing.substr(at, listing.find('\n', at) - at);
  }
  std::string Listing() { return Cli({"categories", book}).out; }

  std::string book;
};

// Each case runs on a fresh cookbook, and only the listing lines it names by position are compared
// afterwards.
TEST_F(CategoryEditCli, EachCommandSavesWhatItDidAndFailsWhenItDidNotDoAll) {
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string message;             // part of what it says on stderr
    std::vector<std::string> lines;  // listing lines by position, after
  } cases[] = {
      {"rename carries the recipes",
       {"rename", "soups", "chowders"},
       0,
       "renamed: 1\n",
       "",
       {"1\tappetizers\t0", "2\tchowders\t2", "3\tsalads\t1"}},
      {"rename onto a name in use",
       {"rename", "soups", "salads"},
       1,
       "",
       "Category already exists.",
       {"2\tsoups\t2", "3\tsalads\t1"}},
      {"rename of no category", {"rename", "broths", "stock"}, 1, "", "No category \"broths\"", {}},
      {"delete moves the rest up with their recipes",
       {"delete", "appetizers", "nope"},
       1,
       "deleted: 1\n",
       "No category \"nope\" in this cookbook.",
       {"1\tsoups\t2", "2\tsalads\t1"}},
      {"add keeps the good names",
       {"add", "fish, shellfish", "nibbles"},
       1,
       "added: 1\n",
       "Commas not allowed in category name.",
       {"2\tsoups\t2"}},
      {"map adds the recipes to the targets",
       {"map", "soups", "salads", "appetizers"},
       0,
       "mapped: 2\n",
       "",
       {"1\tappetizers\t2", "2\tsoups\t2", "3\tsalads\t3"}},
      {"map onto no category",
       {"map", "soups", "nope"},
       1,
       "",
       "No category \"nope\"",
       {"2\tsoups\t2", "3\tsalads\t1"}},
  };
  // The untouched listing, for the cases that must change nothing.
  const std::string start = Listing();
  int run = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case uses the fixture's cookbook; each later one builds a new book under a new
    // stem with the same assignments, so no case sees another's changes.
    if (run++ > 0) {
      book = Book("book" + std::to_string(run), 4);
      ASSERT_EQ(Cli({"assign", book, "1", "2", "--category", "soups"}).status, 0);
      ASSERT_EQ(Cli({"assign", book, "3", "--category", "salads"}).status, 0);
    }
    // The subcommand goes before the cookbook path and the case's other words after it, so rename
    // soups chowders becomes categories rename <book> soups chowders.
    std::vector<std::string> arguments = {"categories", c.arguments[0], book};
    arguments.insert(arguments.end(), c.arguments.begin() + 1, c.arguments.end());
    const CliResult result = Cli(arguments);
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_EQ(result.out, c.out);
    if (!c.message.empty()) EXPECT_TRUE(Holds(result.err, c.message)) << result.err;
    // A failure that printed nothing must leave the listing as it started; partial successes, such
    // as delete with one unknown name, are judged by their lines instead.
    if (c.status != 0 && c.out.empty()) EXPECT_EQ(Listing(), start);
    for (const std::string& line : c.lines) {
      // std::stoi reads the leading position and stops at the tab.
      const int k = std::stoi(line);
      EXPECT_EQ(Line(k), line);
    }
  }
}

TEST_F(CategoryEditCli, TheTwoHundredFirstCategoryIsRefused) {
  const std::string start = Listing();
  // Counting the shipped categories by the listing's lines lets the command add exactly enough to
  // reach 200, whatever that count is.
  const auto shipped = static_cast<int>(std::count(start.begin(), start.end(), '\n'));
  std::vector<std::string> arguments = {"categories", "add", book};
  for (int n = shipped + 1; n <= 200; ++n) arguments.push_back("extra " + std::to_string(n));
  const CliResult filled = Cli(arguments);
  ASSERT_EQ(filled.status, 0) << filled.err;
  EXPECT_EQ(filled.out, "added: " + std::to_string(200 - shipped) + "\n");
  const std::string full = Listing();
  // One more past the limit adds none, exits with 1 and leaves the listing as it was.
  const CliResult refused = Cli({"categories", "add", book, "one more"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "added: 0\n");
  EXPECT_TRUE(Holds(refused.err, "You already have 200 (max) categories. Nothing added."))
      << refused.err;
  EXPECT_EQ(Listing(), full);
}

TEST_F(CategoryEditCli, AMappingDeclinedChangesNothing) {
  const auto before = Files();
  // With --no the mapping is declined, so it must exit with 1, print nothing and leave every file
  // as it was.
  const CliResult declined = Cli({"--no", "categories", "map", book, "soups", "salads"});
  EXPECT_EQ(declined.status, 1);
  EXPECT_EQ(declined.out, "");
  EXPECT_EQ(Files(), before);
}

TEST_F(CategoryEditCli, AReadOnlyCookbookIsRefusedWithNothingChanged) {
  ::chmod(book.c_str(), 0444);
  // The snapshot is taken after the chmod, so the permission change is not counted as a change.
  const auto before = Files();
  ChildSetup obeying;
  obeying.obeyPermissions = true;
  const CliResult run = Cli({"categories", "rename", book, "soups", "chowders"}, obeying);
  // When the child reports it cannot obey permissions, the test is skipped rather than failed.
  if (run.status == kCannotObeyPermissions) GTEST_SKIP() << "root without CAP_SETPCAP";
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_TRUE(Holds(run.err, "read-only")) << run.err;
  EXPECT_EQ(Files(), before);
}

TEST_F(CategoryEditCli, UsageErrors) {
  const std::vector<std::vector<std::string>> cases = {
      {"categories", "add", book},
      {"categories", "rename", book, "soups"},
      {"categories", "map", book, "soups"},
      {"categories", "frobnicate", book, "soups"},
  };
  const auto before = Files();
  // Missing arguments and an unknown subcommand exit with 2, and no file is touched.
  for (const auto& arguments : cases) EXPECT_EQ(Cli(arguments).status, 2) << arguments[1];
  EXPECT_EQ(Files(), before);
}

}  // namespace
}  // namespace mj::test
