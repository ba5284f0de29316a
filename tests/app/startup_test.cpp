/*
 * Runs start-up against a temporary user folder seeded from the program's data folder. It covers
 * copying the default lists, choosing and opening the startup cookbook, fixing bad settings, and
 * saving state at shutdown. Start runs StartupInit and then LoadStartupCookbook. IniValue reads
 * the ini file straight from disk, so each check sees what was written, not only the settings in
 * memory.
 */
#include <gtest/gtest.h>

#include "app/startup.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "store/cookbook_file.h"
#include "support/core_session.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

class StartupTest : public testing::Test, protected test::CoreSession {
 protected:
  // Program files come from the build's data folder, the user folder is a subfolder of the
  // temporary one, and mjt.ver is written to programOutput.
  StartupTest() {
    state.folders.program = MARJOLET_DATA_DIR;
    state.folders.user = dir.File("user");
    state.folders.programOutput = dir.path();
  }
  void Seed() { ASSERT_TRUE(SeedUserFolder(state.folders, clock, ui)); }
  void SetIni(const std::string& key, const std::string& value) {
    ASSERT_TRUE(state.StoreSetting(key, value, ui, false));
  }
  std::string IniValue(const std::string& key) {
    for (const auto& line : ReadTextLines(state.folders.Ini()))
      if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "(missing)";
  }
  void Start() {
    StartupInit(ctx);
    LoadStartupCookbook(ctx);
  }
};

TEST_F(StartupTest, FirstStartSeedsTheUserFolderAndOpensItsCookbook) {
  Seed();
  // A list the program folder lacks would be skipped without a word.
  for (const SeededFile& seeded : SeededFiles())
    EXPECT_TRUE(FileExists(state.folders.InUser(seeded.user)))
        << seeded.shipped << " is not shipped";
  const std::string cookbook = state.folders.InUser("recipes.qkf");
  EXPECT_EQ(IniValue("StartCookBook"), cookbook);
  Start();
  EXPECT_EQ(state.cookbook.paths.qkf, cookbook);
  EXPECT_EQ(shell.cookbookName, "RECIPES");
  EXPECT_EQ(state.recent.paths(), Lines{cookbook});
  EXPECT_EQ(ReadTextLines(dir.File("mjt.ver")), Lines{VersionFileLine(ExecutablePath())});
  // Start reports exactly these two statuses, in this order.
  EXPECT_EQ(shell.statuses, (Lines{"loading startup cookbook...", "loading droplists..."}));
  EXPECT_TRUE(ui.messages.empty());
  // A new user sees the program's own recipes, and the import leaves
  // nothing behind.
  EXPECT_GE(state.cookbook.NumRecipe, 40);
  EXPECT_FALSE(FileExists(state.folders.InUser("starter.mmf")));
  EXPECT_EQ(Read(1).title.empty(), false);
}

TEST_F(StartupTest, LaterStartsAddNewDefaultListsButKeepTheUsersOwn) {
  Seed();
  // The second seeding restores the deleted units.lst but leaves the edited prep.lst as the user
  // wrote it.
  RemoveFile(state.folders.InUser("units.lst"));
  WriteTextLinesAtomic(state.folders.InUser("prep.lst"), {"1", "\"my own\""});
  Seed();
  EXPECT_TRUE(FileExists(state.folders.InUser("units.lst")));
  EXPECT_EQ(ReadTextLines(state.folders.InUser("prep.lst")), (Lines{"1", "\"my own\""}));
  Start();
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StartupTest, BareStartupCookbookNameIsTakenInTheUserFolder) {
  Seed();
  // A name with no folder is taken in the user folder, and the full path is written back to the
  // ini file.
  SetIni("StartCookBook", "recipes.qkf");
  Start();
  EXPECT_EQ(state.cookbook.paths.qkf, state.folders.InUser("recipes.qkf"));
  EXPECT_EQ(IniValue("StartCookBook"), state.folders.InUser("recipes.qkf"));
}

TEST_F(StartupTest, UnknownToolbarStyleBecomesClassicInTheFile) {
  Seed();
  // "yes" is not a known toolbar style; start-up replaces it with classic both in memory and on
  // disk.
  SetIni("Toolbar", "yes");
  Start();
  EXPECT_EQ(state.settings.Get("Toolbar"), "classic");
  EXPECT_EQ(IniValue("Toolbar"), "classic");
}

TEST_F(StartupTest, MissingStartupCookbookIsChosenByTheUser) {
  Seed();
  const std::string other = dir.File("other.qkf");
  ASSERT_TRUE(WriteNewCookHeader(other, "x", ui));
  SetIni("StartCookBook", dir.File("gone.qkf"));
  // The scripted UI answers the next file dialog with other.qkf, which then becomes the startup
  // cookbook.
  ui.ChooseNext(other);
  Start();
  EXPECT_EQ(ui.MessageTexts().at(0), "Startup Cookbook " + dir.File("gone.qkf") +
                                         " specified in your \\user\\mjt.ini file does not "
                                         "exist.  Select another in next window!");
  EXPECT_EQ(ui.dialogs.at(0).title, "Specify Startup Cookbook");
  EXPECT_EQ(state.cookbook.paths.qkf, other);
  EXPECT_EQ(IniValue("StartCookBook"), other);
}

TEST_F(StartupTest, CancelledChoiceCreatesAnEmptyStartupCookbook) {
  Seed();
  SetIni("StartCookBook", dir.File("gone.qkf"));
  Start();  // the dialog is cancelled
  // With the choice cancelled, a new empty cookbook named cook0001.qkf is created in the user
  // folder and stored as the startup cookbook.
  const std::string created = state.folders.InUser("cook0001.qkf");
  EXPECT_EQ(state.cookbook.paths.qkf, created);
  EXPECT_EQ(IniValue("StartCookBook"), created);
  const Lines messages = ui.MessageTexts();
  // The last two messages explain the problem and then name the new file.
  EXPECT_EQ(messages.at(messages.size() - 2),
            "Problem finding a cookbook... creating an empty one.");
  EXPECT_EQ(messages.back(), "MJT has created a new StartupCookbook:  \r\r" + created);
}

TEST_F(StartupTest, UseLastCookBookMakesTheOpenCookbookTheNextStart) {
  Seed();
  SetIni("UseLastCookBook", "yes");
  Start();
  // With UseLastCookBook set, whatever cookbook is open at shutdown is written as StartCookBook.
  state.cookbook.paths.qkf = dir.File("elsewhere.qkf");
  ShutdownSaveState(ctx);
  EXPECT_EQ(IniValue("StartCookBook"), dir.File("elsewhere.qkf"));
  EXPECT_EQ(ReadTextLines(state.folders.InUser("mrucb.lst")).front(), "1");
}

TEST_F(StartupTest, WindowPositionsAreWrittenOnlyWhenRemembered) {
  Seed();
  Start();
  state.windows.Record("frmQKMDI", {0, 0, 10, 10}, {0, 0, 100, 100},
                       RecordMode::kLeftTopWidthHeight);
  // Without RememberWinPos the recorded position is not saved; once the setting is yes, windim.lst
  // is written.
  ShutdownSaveWindows(ctx);
  EXPECT_FALSE(FileExists(state.folders.InUser("windim.lst")));
  state.settings.Set("RememberWinPos", "yes");
  ShutdownSaveWindows(ctx);
  EXPECT_TRUE(FileExists(state.folders.InUser("windim.lst")));
}

TEST(VersionFile, NamesTheProgramAndTheVersionDigits) {
  // The line is the program's file name in lower case followed by the version's digits.
  EXPECT_EQ(VersionFileLine("/usr/bin/Marjolet"), "marjolet519");
}

}  // namespace
}  // namespace mj
