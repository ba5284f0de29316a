// marjolet-cli nutrition find, link and rebuild: what they print, what they
// change, and that they fail whenever they did not do all they were asked.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "cli/cli_fixture.h"
#include "nutrition/nutrition_build.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_db_fixture.h"
#include "nutrition/nutrition_user.h"
#include "store/cookbook.h"
#include "store/recipe_reader.h"
#include "support/recording_launcher.h"
#include "support/recording_shell.h"
#include "support/scripted_ui.h"

namespace mj::test {
namespace {

// The console's program folder holds the fixture table.
class NutritionVerbsTest : public CliTest {
 protected:
  // Sets MARJOLET_PROGRAM_DIR to the program folder so the CLI runs find the fixture table there,
  // then writes that table under kNutrientTableName. No database exists yet: each test either
  // calls BuildMain or runs "nutrition rebuild" itself.
  NutritionVerbsTest() {
    MakeFolders(ProgramFolder());
    ::setenv("MARJOLET_PROGRAM_DIR", ProgramFolder().c_str(), 1);
    WriteTableFile(JoinPath(ProgramFolder(), kNutrientTableName), FixtureFoods());
  }
  // Unsets the variable so later tests in the same process do not inherit this fixture's program
  // folder.
  ~NutritionVerbsTest() override { ::unsetenv("MARJOLET_PROGRAM_DIR"); }

  std::string ProgramFolder() const { return dir.File("program"); }
  // Both program and programOutput point at the program folder, so the in-process build writes its
  // database where the CLI, run with a writable program folder, will read it.
  NutritionPaths Paths() const {
    Folders folders;
    folders.program = folders.programOutput = ProgramFolder();
    folders.user = UserFolder();
    return NutritionPathsOf(folders);
  }
  // kNoAsk means the build poses no question to the ScriptedUi. ASSERT_TRUE in a helper only
  // returns from the helper, so a failed build is recorded as fatal while the calling test keeps
  // running.
  void BuildMain() const {
    ScriptedUi ui;
    ASSERT_TRUE(ReadNutri(Paths(), JoinPath(ProgramFolder(), kNutrientTableName),
                          BuildQuestion::kNoAsk, ui));
  }
  // The nutrition links of recipe J of the cookbook, as its files hold them.
  std::vector<std::string> Links(const std::string& book, int J) const {
    // Builds a Context from fresh local objects that carry only the user folder. It loads the
    // cookbook without listing or showing it, then reads recipe J with Rtx::kRT.
    ScriptedUi ui;
    RecordingShell shell;
    FixedClock clock;
    RecordingLauncher launcher;
    AppState state;
    state.folders.user = UserFolder();
    Context ctx{state, ui, shell, clock, launcher};
    std::vector<std::string> links;
    Recipe recipe;
    // On a failed load or read it reports a non-fatal failure and returns an empty vector, so the
    // caller's comparison fails visibly instead of the test stopping.
    if (!LoadCookbook(ctx, ListMode::kNoList, book, Show::kNoShow) ||
        !ReadaRecipe(state, book, J, Rtx::kRT, recipe, ui)) {
      ADD_FAILURE() << "cannot read recipe " << J << " of " << book;
      return links;
    }
    // One entry per ingredient line, in order; the tests expect an unlinked line to give
    // "M0^00000".
    for (const IngredientLine& line : recipe.ingredients) links.push_back(line.link.Text());
    return links;
  }
};

// find fails with status 1 until a rebuild makes the main database; the rebuild reports the five
// fixture foods on stderr.
TEST_F(NutritionVerbsTest, RebuildThenFindPrintsTheMatchingFoodsWithTheirKeys) {
  CliResult r = Cli({"nutrition", "find", "butter"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Holds(r.err, "MJT main nutrition database does not exist.")) << r.err;
  r = Cli({"nutrition", "rebuild"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Holds(r.err, "#food items = 5")) << r.err;
  r = Cli({"nutrition", "find", "butter"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Each hit prints its key, two spaces and the lowercased name.
  EXPECT_EQ(r.out, "M2^01001  butter,with salt\n");
  // Upper case and trailing spaces do not stop a match: three foods hold "raw".
  r = Cli({"nutrition", "find", "RAW  "});
  EXPECT_EQ(r.out,
            "M3^09003  apples,raw,with skin\nM5^01123  egg,whl,raw,frsh\n"
            "M6^11282  onions,raw\n");
  // Both words must match: eggs and onions are raw but lack "skin", so only apples remain.
  r = Cli({"nutrition", "find", "raw skin"});
  EXPECT_EQ(r.out, "M3^09003  apples,raw,with skin\n");
  // A word that matches nothing is no failure: status 0 and empty output.
  r = Cli({"nutrition", "find", "caviar"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
}

TEST_F(NutritionVerbsTest, FindListsTheUsersOwnFoodsAmongTheMainOnes) {
  BuildMain();
  // The user food is stored with a capital letter, yet find prints it lowercased and keys it U2
  // with code 00000, ahead of the main entry of the same name.
  ASSERT_TRUE(AddUserFood(Paths(), "Onions,raw"));
  const CliResult r = Cli({"nutrition", "find", "onion"});
  EXPECT_EQ(r.out, "U2^00000  onions,raw\nM6^11282  onions,raw\n");
}

TEST_F(NutritionVerbsTest, LinkStoresTheLinkWithTheLineThroughTheRecipeSave) {
  BuildMain();
  const std::string book = Book("book", 2);
  // Operands are cookbook, recipe, ingredient line and key. The short key M6 is stored in full as
  // M6^11282, and the save puts the edited recipe at number 2.
  CliResult r = Cli({"nutrition", "link", book, "1", "2", "M6"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "saved as recipe 2\n");
  EXPECT_EQ(Links(book, 2), (std::vector<std::string>{"M0^00000", "M6^11282", "M0^00000"}));
  // Recipe 2 is now the first one.
  r = Cli({"nutrition", "link", book, "2", "3", "M2^01001"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Links(book, 2), (std::vector<std::string>{"M0^00000", "M6^11282", "M2^01001"}));
  // Linking a line to the key it already holds saves nothing and still exits 0.
  r = Cli({"nutrition", "link", book, "2", "3", "M2^01001"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "unchanged, not saved\n");
  // Linking to M0 clears the line's link back to M0^00000.
  r = Cli({"nutrition", "link", book, "2", "2", "M0"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Links(book, 2), (std::vector<std::string>{"M0^00000", "M0^00000", "M2^01001"}));
}

// A save that adds the recipe's words to the droplists keeps the words they
// held before.
TEST_F(NutritionVerbsTest, LinkKeepsTheDroplistsWhole) {
  BuildMain();
  const std::string book = Book("book", 2);
  // AddItems=yes makes a recipe save add the recipe's words to the three droplists.
  WriteFileAtomic(UserFolder() + "/mjt.ini", "[Settings]\r\nAddItems=yes\r\n");
  const char* lists[] = {"ingred.lst", "units.lst", "prep.lst"};
  // Each list is seeded with one quoted word in CRLF form; after the link's save each must still
  // hold it.
  for (const char* list : lists) WriteFileAtomic(UserFolder() + "/" + list, "\"firkin\"\r\n");
  Cli({"nutrition", "link", book, "1", "2", "M6"});
  for (const char* list : lists)
    EXPECT_TRUE(Holds(ReadWholeFile(UserFolder() + "/" + list), "\"firkin\"")) << list;
}

TEST_F(NutritionVerbsTest, LinkRefusalsChangeNothing) {
  BuildMain();
  // Two user foods are added and the one keyed U2 is deleted, confirmed by the scripted Yes. The
  // key U2 then names a deleted record rather than a missing one.
  ASSERT_TRUE(AddUserFood(Paths(), "stew"));
  ASSERT_TRUE(AddUserFood(Paths(), "soup"));
  ScriptedUi ui;
  ui.answers = {Answer::kYes};
  ASSERT_TRUE(DeleteUserItem(Paths(), {"", 'U', 2, "00000"}, ui));
  const std::string book = Book("book", 2);
  const auto before = Files();
  const struct {
    std::vector<std::string> operands;
    const char* message;
  } cases[] = {
      {{"1", "1", "X2"}, "Error finding CurNDB in ReadNutriRec."},
      {{"1", "1", "M99"}, "No nutrition item M99."},
      {{"1", "1", "M1"}, "No nutrition item M1."},
      {{"1", "1", "U2"}, "Record no longer exists (deleted)."},
      {{"1", "1", "I2"}, "No nutrition item I2."},
      {{"1", "1", "M2^99999"}, "The nutrition item M2 has the code 01001, not 99999."},
      {{"1", "1", "M2x"}, "Not a nutrition key: M2x"},
      {{"1", "1", "M"}, "Not a nutrition key: M"},
      {{"1", "1", ""}, "Not a nutrition key: "},
      {{"1", "1", "^01001"}, "Not a nutrition key: ^01001"},
      {{"1", "1", "M-2"}, "Not a nutrition key: M-2"},
      {{"1", "4", "M2"}, "No ingredient line 4 in recipe 1 (1 to 3)."},
      {{"1", "0", "M2"}, "No ingredient line 0 in recipe 1 (1 to 3)."},
      {{"1", "x", "M2"}, "No ingredient line x in recipe 1 (1 to 3)."},
      {{"3", "1", "M2"}, "No recipe number 3 in this cookbook (1 to 2)."},
  };
  // Every refusal must exit 1 and name its reason on stderr.
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"nutrition", "link", book};
    arguments.insert(arguments.end(), c.operands.begin(), c.operands.end());
    const CliResult r = Cli(arguments);
    EXPECT_EQ(r.status, 1) << c.message;
    EXPECT_TRUE(Holds(r.err, c.message)) << r.err;
  }
  // After all cases the file snapshot is unchanged and recipe 1's three lines are still unlinked,
  // so no refusal wrote anything part-way.
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(Links(book, 1), (std::vector<std::string>(3, "M0^00000")));
}

TEST_F(NutritionVerbsTest, RebuildFailsWithoutTheTableAndRebuildsTheUsersIndex) {
  BuildMain();
  ASSERT_TRUE(AddUserFood(Paths(), "stew"));
  // The user index is removed after saving its bytes; rebuild must recreate it byte for byte from
  // the user data.
  const std::string userIndex = ReadWholeFile(Paths().userIndex);
  RemoveFile(Paths().userIndex);
  CliResult r = Cli({"nutrition", "rebuild"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadWholeFile(Paths().userIndex), userIndex);

  // With the table gone, rebuild fails with status 1 and the error text below, and the main data
  // file keeps its earlier bytes.
  RemoveFile(JoinPath(ProgramFolder(), kNutrientTableName));
  const std::string mainData = ReadWholeFile(Paths().mainData);
  r = Cli({"nutrition", "rebuild"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Holds(r.err, "VB Error 53 in ReadNutri.")) << r.err;
  EXPECT_EQ(ReadWholeFile(Paths().mainData), mainData);
}

TEST_F(NutritionVerbsTest, AReadOnlyProgramFolderGetsNoDatabase) {
  ::chmod(ProgramFolder().c_str(), 0555);
  // The program folder was made read-only above, and the child is asked to obey file permissions.
  // A child that cannot do so returns kCannotObeyPermissions, and the test is skipped.
  ChildSetup obeying;
  obeying.obeyPermissions = true;
  CliResult r = Cli({"nutrition", "rebuild"}, obeying);
  if (r.status == kCannotObeyPermissions) GTEST_SKIP() << "root without CAP_SETPCAP";
  EXPECT_EQ(r.status, 0) << r.err;
  // Rebuild still succeeds, but main.ndb is written outside the read-only folder, and find then
  // reads it from there.
  EXPECT_FALSE(FileExists(JoinPath(ProgramFolder(), "main.ndb")));
  // Beside the user folder, where the program writes its own files.
  EXPECT_TRUE(FileExists(dir.File("main.ndb")));
  r = Cli({"nutrition", "find", "onions"}, obeying);
  EXPECT_EQ(r.out, "M6^11282  onions,raw\n");
}

TEST_F(NutritionVerbsTest, UsageErrors) {
  // Each command line is malformed: missing or unknown sub-verb, find with no words or only
  // spaces, link missing its key, rebuild with an extra operand, and an unknown option. All must
  // exit 2 and print usage.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"nutrition"}, std::vector<std::string>{"nutrition", "bogus"},
        std::vector<std::string>{"nutrition", "find"},
        std::vector<std::string>{"nutrition", "find", "  "},
        std::vector<std::string>{"nutrition", "link", "a.qkf", "1", "1"},
        std::vector<std::string>{"nutrition", "rebuild", "now"},
        std::vector<std::string>{"nutrition", "find", "onion", "--per-serving"}}) {
    const CliResult r = Cli(arguments);
    EXPECT_EQ(r.status, 2) << arguments.back();
    EXPECT_TRUE(Holds(r.err, "usage:")) << r.err;
  }
}

}  // namespace
}  // namespace mj::test
