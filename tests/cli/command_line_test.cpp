// marjolet-cli's command line: the program's own options, the names a new
// cookbook may have, and counts that say what was done.
#include "cli/cli_fixture.h"

namespace mj::test {
namespace {

TEST_F(CliTest, OptionsMustBeTheProgramsOrTheVerbs) {
  const std::string book = Book("book", 3);
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string error;  // a part of stderr; "" for none at all
  };
  const Case cases[] = {
      {{"--bogus", "list", book}, 2, "unknown option '--bogus'"},
      // Misspelt, --yes would leave the question at its default unnoticed.
      {{"--yse", "delete", book, "1"}, 2, "unknown option '--yse'"},
      // After the verb, an option its usage does not name is as wrong.
      {{"delete", book, "1", "--yse"}, 2, "delete: unknown option '--yse'"},
      {{"list", book, "--taged"}, 2, "list: unknown option '--taged'"},
      {{"--no", "list", book}, 0, ""},
      {{"list", book, "--yes"}, 0, ""},
  };
  const auto before = Files();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const CliResult run = Cli(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.error.empty()) {
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(run.out, "1\tRecipe 1\n2\tRecipe 2\n3\tRecipe 3\n");
    } else {
      EXPECT_TRUE(Holds(run.err, c.error)) << run.err;
      EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(Files(), before);
  }
}

TEST_F(CliTest, NewRefusesABlankNameAndANameInUse) {
  const std::string book = Book("book", 2);
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {"", "Blank filename is not allowed."},
      {".qkf", "Blank filename is not allowed."},
      {"  .QKF", "Blank filename is not allowed."},
      {dir.path() + "/", "Blank filename is not allowed."},
      {book, "That filename is already in use."},
      {dir.File("book"), "That filename is already in use."},
  };
  const auto before = Files();
  for (const auto& c : cases) {
    SCOPED_TRACE("new '" + c.path + "'");
    const CliResult run = Cli({"new", c.path});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.message + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Files(), before);
  }
}

TEST_F(CliTest, DeleteCountsARecipeNamedTwiceOnce) {
  const std::string book = Book("book", 5);
  const CliResult run = Cli({"delete", book, "2", "4", "2", "2"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "deleted 2, 3 recipes left\n");
  EXPECT_EQ(Cli({"list", book}).out, "1\tRecipe 1\n2\tRecipe 3\n3\tRecipe 5\n");
}

}  // namespace
}  // namespace mj::test
