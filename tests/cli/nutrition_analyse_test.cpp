// marjolet-cli nutrition analyse: totals, shares and omissions of recipes
// whose lines link to a main database built in the test's program folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "cli/cli_fixture.h"
#include "nutrition/nutrition_build.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_db_fixture.h"
#include "store/cookbook.h"
#include "store/recipe_writer.h"
#include "support/recording_launcher.h"
#include "support/recording_shell.h"

namespace mj::test {
namespace {

// A line whose link is left at its default counts as having no food. The bread line is made this
// way and appears in the omission summary.
IngredientLine Line(const std::string& quantity, const std::string& unit,
                    const std::string& ingredient, const std::string& link = "M0^00000") {
  return {quantity, unit, ingredient, "", NutritionLink::FromText(link)};
}

Recipe RecipeOf(const std::string& title, const std::string& yield,
                std::vector<IngredientLine> lines) {
  Recipe recipe;
  recipe.title = title;
  recipe.yield = yield;
  recipe.ingredients = std::move(lines);
  return recipe;
}

// The fixture foods are records 2 to 6: butter, apples, flour, egg, onions.
std::vector<Recipe> Recipes() {
  // The cookbook numbers these 1 to 3. Toast has no yield to divide by, and Odd cake has a
  // quantity that is not a number; the failure cases rely on both.
  return {
      RecipeOf("Butter cake", "2 servings",
               {Line("4", "tbsp", "butter", "M2^01001"), Line("2", "cup", "flour", "M4^20081")}),
      RecipeOf("Toast", "", {Line("1", "slice", "bread"), Line("1", "tbsp", "butter", "M2^01001")}),
      RecipeOf("Odd cake", "1 cake", {Line("a/b", "cup", "flour", "M4^20081")})};
}

class NutritionAnalyseTest : public CliTest {
 protected:
  // Builds the program folder's main nutrition database from the fixture foods, without asking. It
  // then sets MARJOLET_PROGRAM_DIR, which each child started by RunCli inherits through execv. The
  // cookbook is made last, after the database exists.
  NutritionAnalyseTest() {
    folders.program = dir.File("program");
    folders.user = UserFolder();
    MakeFolders(folders.program);
    CopyFile(std::string(MARJOLET_DATA_DIR) + "/nutri.cap", folders.InProgram("nutri.cap"));
    std::vector<std::string> table;
    for (const TableFood& food : FixtureFoods()) table.push_back(TableLine(food));
    WriteTextLinesAtomic(folders.InProgram(kNutrientTableName), table);
    ScriptedUi ui;
    EXPECT_TRUE(ReadNutri(NutritionPathsOf(folders), folders.InProgram(kNutrientTableName),
                          BuildQuestion::kNoAsk, ui));
    ::setenv("MARJOLET_PROGRAM_DIR", folders.program.c_str(), 1);
    book = LinkedBook();
  }
  // Unset again so that later tests in the same process do not find the environment variable.
  ~NutritionAnalyseTest() override { ::unsetenv("MARJOLET_PROGRAM_DIR"); }

  std::string LinkedBook() {
    ScriptedUi ui;
    RecordingShell shell;
    FixedClock clock;
    RecordingLauncher launcher;
    AppState state;
    state.folders = folders;
    Context ctx{state, ui, shell, clock, launcher};
    const std::string path = dir.File("linked.qkf");
    EXPECT_TRUE(CreateCookbook(ctx, path, Show::kNoShow, ""));
    RecipeAppender appender(state, ui);
    for (Recipe& recipe : Recipes()) EXPECT_TRUE(appender.Append(recipe, {"Mix."}));
    EXPECT_TRUE(appender.Finish());
    return path;
  }

  Folders folders;
  std::string book;
};

// Butter cake: 4 tbsp butter = 56.8 g, 2 cup flour = 250 g. Fat 56.8 x .8111
// + 250 x .0098 = 48.52048 g; protein 26.3078 g, carbohydrate 190.80908 g;
// calories from fat 9 x 48.52048 / 1305.15184 = 33 %. The fixture's water
// and ash are 1.25 and 7.25 per 100 g: mass share of fat 48.52048 /
// 291.71536 = 17 %.
TEST_F(NutritionAnalyseTest, PrintsTotalsSharesAndOmissions) {
  // Total fat adds Toast's 1 tbsp butter to Butter cake's fat. 1 tbsp is 56.8 / 4 = 14.2 g, and
  // 14.2 × .8111 = 11.51762. Adding 48.52048 gives 60.0381, printed as 60.04.
  const CliResult result = Cli({"nutrition", "analyse", book, "1", "2"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(Holds(result.out,
                    "NUTRITIONAL ANALYSIS:\n\nAnalysis of:\nButter cake\nToast\n\n"
                    "Analysis is for total recipe\n"));
  EXPECT_TRUE(Holds(result.out, "\nTotal fat (g)                60.04          "));
  EXPECT_TRUE(Holds(result.out,
                    "\nNUTRITIONAL ANALYSIS - OMISSION SUMMARY:\n"
                    "     No nutrition link for recipe ingredient:  bread; \n"));
  EXPECT_EQ(result.err, "");
}

TEST_F(NutritionAnalyseTest, PerServingDividesByTheYield) {
  // Butter cake yields 2 servings: fat 48.52048 / 2 = 24.26 and protein 26.3078 / 2 = 13.15. The
  // shares do not change: protein is 26.3078 / 291.71536 = 9 % of the mass and 4 × 26.3078 /
  // 1305.15184 = 8 % of the calories.
  const CliResult result = Cli({"nutrition", "analyse", book, "1", "--per-serving"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(
      Holds(result.out, "Analysis is for yield increment (i.e., per serving, per loaf, etc)"));
  EXPECT_TRUE(Holds(result.out, "\nTotal fat (g)                24.26          17%       33%\n"));
  EXPECT_TRUE(Holds(result.out, "\nProtein (g)                  13.15          9%        8%\n"));
}

struct FailureCase {
  std::string what;
  std::vector<std::string> arguments;
  std::string message;
};

TEST_F(NutritionAnalyseTest, FailsWhenNotAllWasAnalysed) {
  // Each case must exit 1 with its message on stderr: Toast has no yield, Odd cake has "a/b" as a
  // quantity, and recipe 4 is past the cookbook's three.
  const FailureCase cases[] = {
      {"no yield to divide by",
       {"1", "2", "--per-serving"},
       "Analysis per yield unit needs a yield such as \"4 servings\":\n\nToast"},
      {"a quantity that is no number", {"3"}, "Can't convert a/b to decimal"},
      {"no such recipe", {"4"}, "No recipe number 4 in this cookbook (1 to 3)."},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> arguments = {"nutrition", "analyse", book};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const CliResult result = Cli(arguments);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(Holds(result.err, c.message)) << result.err;
  }
}

TEST_F(NutritionAnalyseTest, NeedsTheMainDatabase) {
  // Only the main data file is removed; analyse must then fail before printing anything to stdout.
  std::remove(NutritionPathsOf(folders).mainData.c_str());
  const CliResult result = Cli({"nutrition", "analyse", book, "1"});
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(Holds(result.err, "MJT main nutrition database does not exist.")) << result.err;
  EXPECT_EQ(result.out, "");
}

}  // namespace
}  // namespace mj::test
