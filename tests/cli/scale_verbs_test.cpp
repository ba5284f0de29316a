// marjolet-cli scale: a recipe printed scaled, refusals that change nothing,
// and the save rule of a rescaled recipe.
#include <gtest/gtest.h>

#include "cli/cli_fixture.h"

namespace mj::test {
namespace {

// Uses the common CLI fixture unchanged.
class ScaleVerbsTest : public CliTest {};

TEST_F(ScaleVerbsTest, PrintsTheRecipeScaledByAFactor) {
  const std::string book = Book("book", 2);
  const CliResult run = Cli({"scale", book, "1", "--factor", "2"});
  EXPECT_EQ(run.status, 0) << run.err;
  // Each scaled ingredient line shows its quantity padded before the unit.
  for (const char* line : {"3        cups", "5        cups", "7        cups"})
    EXPECT_TRUE(Holds(run.out, line)) << line << " in\n" << run.out;
}

TEST_F(ScaleVerbsTest, RefusedFactorsAndYieldsChangeNothing) {
  const std::string book = Book("book", 2);
  const auto before = Files();
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"scale", book, "1", "--factor", "0"}, "Error...reading quantity as 0"},
      {{"scale", book, "1", "--factor", "-1"}, "Error...reading quantity as -1"},
      {{"scale", book, "1", "--factor", "1/2"}, "Scale factor must be a valid numeric!"},
      {{"scale", book, "1", "--factor", "1e308"}, "Scale factor must be a valid numeric!"},
      {{"scale", book, "1", "--factor", "2", "--save"}, "You cannot save a rescaled recipe."},
      {{"scale", book, "9", "--factor", "2"}, "9"},
  };
  for (const auto& c : cases) {
    const CliResult run = Cli(c.arguments);
    EXPECT_EQ(run.status, 1) << c.arguments.back();
    EXPECT_TRUE(Holds(run.err, c.message)) << run.err;
    // No refusal may print a result carrying nan or inf.
    EXPECT_FALSE(Holds(run.out, "nan") || Holds(run.out, "inf")) << run.out;
  }
  // Files are compared once after all cases, so no refused run changed, added or removed a file.
  EXPECT_EQ(Files(), before);
}

TEST_F(ScaleVerbsTest, UsageErrors) {
  const std::string book = Book("book", 1);
  // Each exits 2: no factor, a factor with a yield, or both --metric and --us.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"scale", book, "1"},
        std::vector<std::string>{"scale", book, "1", "--factor", "2", "--yield", "4 servings"},
        std::vector<std::string>{"scale", book, "1", "--factor", "2", "--metric", "--us"}})
    EXPECT_EQ(Cli(arguments).status, 2);
}

}  // namespace
}  // namespace mj::test
