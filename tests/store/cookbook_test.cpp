/*
 * Tests creating, naming and opening cookbooks through the session context. The fixture creates
 * and shows current.qkf, so each test starts with that cookbook open. File dialogs take the
 * choices queued with ChooseNext, in order; with none queued, the dialog counts as cancelled. The
 * shell fake records names, counts and browser roles, which the tests check along with state and
 * messages.
 */
#include <gtest/gtest.h>

#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "store/cookbook.h"
#include "store/cookbook_file.h"
#include "support/core_session.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

class CookbookTest : public testing::Test, protected test::CoreSession {
 protected:
  CookbookTest() {
    current = dir.File("current.qkf");
    EXPECT_TRUE(CreateCookbook(ctx, current, Show::kShow, "current"));
  }

  std::string current;
};

TEST_F(CookbookTest, CreateLoadsTheNewCookbook) {
  // The sibling paths are named from the same stem.
  EXPECT_EQ(state.cookbook.paths.qkf, current);
  EXPECT_EQ(state.cookbook.paths.cli, dir.File("current.cli"));
  EXPECT_EQ(state.cookbook.NumRecipe, 0);
  EXPECT_EQ(shell.cookbookName, "CURRENT");
  EXPECT_EQ(state.recent.paths(), Lines{current});
  // waitDepth 0 means every wait that was begun was also ended.
  EXPECT_EQ(shell.recipeListClosed, 1);
  EXPECT_EQ(ui.waitDepth, 0);
}

TEST_F(CookbookTest, CreateNeverOverwritesAnExistingFile) {
  WriteFileAtomic(dir.File("taken.qkf"), "precious");
  // The refusal keeps both the existing file's bytes and the cookbook that was open.
  EXPECT_FALSE(CreateCookbook(ctx, dir.File("taken.qkf"), Show::kShow, ""));
  EXPECT_EQ(ReadWholeFile(dir.File("taken.qkf")), "precious");
  EXPECT_EQ(ui.MessageTexts(), Lines{"That filename is already in use."});
  EXPECT_EQ(state.cookbook.paths.qkf, current);
}

TEST_F(CookbookTest, NewCookbookAsksAgainForATakenOrBadName) {
  ui.ChooseNext(current);
  ui.ChooseNext(dir.File("bad@name.qkf"));
  ui.ChooseNext(dir.File("family.qkf"));
  // The taken name and the bad character each bring the dialog back, so it is asked three times.
  // Each refusal leaves its message.
  const auto created = FileNewCook(ctx, Show::kShow, true);
  ASSERT_TRUE(created);
  EXPECT_EQ(*created, dir.File("family.qkf"));
  ASSERT_EQ(ui.dialogs.size(), 3u);
  EXPECT_EQ(ui.dialogs[0].title, "Enter New Cookbook Name");
  // The preset is the first free generated name in the folder.
  EXPECT_EQ(ui.dialogs[0].presetName, "cook0001.qkf");
  EXPECT_EQ(ui.dialogs[0].filter, "MJT cookbooks (*.qkf)|*.qkf");
  EXPECT_EQ(ui.MessageTexts(), (Lines{"That filename is already in use.",
                                      "The character '@' is not allowed in cookbook filename."}));
  const auto header = ReadFullCookHeader(*created, ui);
  // The note records creation from the session clock.
  EXPECT_EQ(Trim(header->note), "New cookbook created 13-Dec-2026  10:30");
  EXPECT_EQ(state.cookbook.paths.qkf, *created);
}

TEST_F(CookbookTest, CancelledNewCookbookChangesNothing) {
  EXPECT_FALSE(FileNewCook(ctx, Show::kShow, true));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(state.cookbook.paths.qkf, current);
}

TEST_F(CookbookTest, GeneratedNameNeedsNoDialog) {
  // Without a dialog, each call creates the next generated name, so the second call gets cook0002.
  EXPECT_EQ(FileNewCook(ctx, Show::kShow, false), dir.File("cook0001.qkf"));
  EXPECT_EQ(FileNewCook(ctx, Show::kShow, false), dir.File("cook0002.qkf"));
  EXPECT_TRUE(ui.dialogs.empty());
}

TEST_F(CookbookTest, AnnotationModeUsesTheBrowser) {
  state.settings.Set("CBAnnotation", "yes");
  // In annotation mode both commands go to the browser, with roles "newCB" and "openCB".
  // FileNewCook itself returns nothing.
  EXPECT_FALSE(FileNewCook(ctx, Show::kShow, true));
  OpenCookbookCommand(ctx);
  EXPECT_EQ(shell.browserRoles, (Lines{"newCB", "openCB"}));
  EXPECT_TRUE(ui.dialogs.empty());
}

TEST_F(CookbookTest, OpenMakesTheChoiceTheOpenCookbook) {
  const std::string other = dir.File("other.qkf");
  ASSERT_TRUE(WriteNewCookHeader(other, "", ui));
  ui.ChooseNext(other);
  OpenCookbookCommand(ctx);
  EXPECT_EQ(ui.dialogs.at(0).title, "Open Cookbook (Recipe Database)");
  EXPECT_EQ(ui.dialogs.at(0).presetName, "*.qkf");
  EXPECT_EQ(state.cookbook.paths.qkf, other);
  EXPECT_EQ(state.lastOpenedCookbook, other);
  EXPECT_EQ(shell.cookbookName, "OTHER");
  EXPECT_EQ(shell.cookbooksOpened, 1);
  // The newly opened cookbook goes to the front of the recent list.
  EXPECT_EQ(state.recent.paths(), (Lines{other, current}));
}

TEST_F(CookbookTest, OpenRefusesWhatIsNoCookbook) {
  WriteFileAtomic(dir.File("junk.qkf"), "not a cookbook");
  EXPECT_FALSE(OpenCookbook(ctx, current));
  EXPECT_FALSE(OpenCookbook(ctx, dir.File("junk.qkf")));
  EXPECT_FALSE(OpenCookbook(ctx, dir.path()));
  // Three refusals in order: already open, an unreadable header, and a folder without the
  // extension. The open cookbook stays.
  EXPECT_EQ(ui.MessageTexts(),
            (Lines{"That cookbook is already open.",
                   "VB Error 62 reading cookbook in path \r\r" + dir.File("junk.qkf"),
                   "File must have .qkf extension."}));
  EXPECT_EQ(state.cookbook.paths.qkf, current);
}

TEST_F(CookbookTest, MissingIndexFilesOfAFullCookbookAreReported) {
  const std::string full = dir.File("full.qkf");
  CookbookHeader header;
  header.recipeCount = 3;
  header.lastRecord = 40;
  WriteFileAtomic(full, Pack(header));
  ui.messages.clear();
  // A header-only file with no side files must still open, taking its count of 3 from the header.
  ASSERT_TRUE(OpenCookbook(ctx, full));
  EXPECT_EQ(state.cookbook.NumRecipe, 3);
  // Without its category list the cookbook gets the default one, and an
  // index with every recipe unassigned.
  EXPECT_EQ(
      ui.MessageTexts(),
      (Lines{dir.File("full.idx") + " not read!", dir.File("full.cdx") + " not read!",
             "Category list (*.cli) not found.  Creating default list (*.cli) and index "
             "(*.cdx)...",
             "Rebuilding cookbook's category list (*.cli) and/or category index (*.cdx):\r\r" +
                 dir.File("full.cli") + "\r" + dir.File("full.cdx") +
                 "\r\rYou will need to reassign recipes."}));
}

TEST_F(CookbookTest, ReloadingFromTheOpenCookbooksOwnPath) {
  // Reloading from its own path keeps the paths and fills in the image path from the stem.
  ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, state.cookbook.paths.qkf, Show::kNoShow));
  EXPECT_EQ(state.cookbook.paths.qkf, current);
  EXPECT_EQ(state.cookbook.paths.imx, dir.File("current.imx"));
}

TEST_F(CookbookTest, StartWithRecipeListShowsItOnOpen) {
  state.settings.Set("StartWithRecipeList", "yes");
  const std::string other = dir.File("other.qkf");
  ASSERT_TRUE(WriteNewCookHeader(other, "", ui));
  ASSERT_TRUE(OpenCookbook(ctx, other));
  EXPECT_EQ(shell.recipeListShown, 1);
  state.openWindows.insert("frmCategories");
  // While frmCategories is open, the list is not shown again, so the count stays at 1.
  ASSERT_TRUE(OpenCookbook(ctx, current));
  EXPECT_EQ(shell.recipeListShown, 1);
}

}  // namespace
}  // namespace mj
