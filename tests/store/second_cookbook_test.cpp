// The second cookbook, the source of a merge, a transfer or a search, is
// only ever read: a change of it that was cut short is undone first, and
// nothing it lacks is written back.
#include "store/second_cookbook.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "app/app_state.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "store/change_journal.h"
#include "store/cookbook.h"
#include "store/cookbook_change.h"
#include "store/recipe_tables_io.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"
#include "support/damaged_files.h"
#include "support/sample_recipes.h"

namespace mj {
namespace {

using test::FolderBytes;

// "second.qkf" of three recipes, and "main.qkf", the open cookbook.
class SecondCookbookReadTest : public testing::Test, protected test::CoreSession {
 protected:
  SecondCookbookReadTest() {
    second = dir.File("second.qkf");
    EXPECT_TRUE(CreateCookbook(ctx, second, Show::kNoShow, "second"));
    for (int n = 1; n <= 3; ++n) {
      Recipe r = test::SampleRecipe(n);
      EXPECT_TRUE(AppendRecipe(state, r, test::SampleDirections(n), ui));
    }
    paths = state.cookbook.paths;
    EXPECT_TRUE(CreateCookbook(ctx, dir.File("main.qkf"), Show::kNoShow, "main"));
    ui.messages.clear();
  }
  FolderBytes Files() const { return test::FolderContents(dir.path()); }

  std::string second;
  CookbookPaths paths;
};

TEST_F(SecondCookbookReadTest, WhatTheCookbookLacksIsReadNotWritten) {
  RemoveFile(paths.imx);
  WriteFileAtomic(paths.tag, "1\r\n");
  WriteFileAtomic(paths.cdx, std::string(99, '0') + "1" + std::string(200, '0'));  // 100 wide
  const FolderBytes files = Files();
  ASSERT_TRUE(LoadSecondCookbook(state, second, ui));
  EXPECT_EQ(Files(), files);
  EXPECT_EQ(state.second.tables.RTag, "100");
  EXPECT_EQ(state.second.tables.MT, ImageTable(3));
  EXPECT_EQ(state.second.tables.categoryFlags[0][99], '1');
  EXPECT_EQ(state.second.tables.categoryFlags[0].size(), kCategoryRecordLength);
  EXPECT_EQ(
      ui.MessageTexts(),
      std::vector<std::string>{"VB Error 62 in GetTag. Input past end of file.\r\r" + paths.tag});

  RemoveFile(paths.tag);
  ui.messages.clear();
  ASSERT_TRUE(LoadSecondCookbook(state, second, ui));
  EXPECT_FALSE(FileExists(paths.tag));
  EXPECT_EQ(state.second.tables.RTag, "000");
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{paths.tag +
                                     " file not found. Continuing with all recipes untagged."});
}

TEST_F(SecondCookbookReadTest, AChangeCutShortIsUndoneBeforeItIsRead) {
  const std::string tags = ReadWholeFile(paths.tag);
  // Another program dies in the middle of tagging every recipe.
  const pid_t child = ::fork();
  if (child == 0) {
    test::ScriptedUi quiet;
    const auto change = CookbookChange::BeginFiles(paths, quiet);
    if (change) change->Replace(CookbookFile::kTag, "1\r\n1\r\n1\r\n");
    ::_exit(change ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(JournalExists(paths));

  ASSERT_TRUE(LoadSecondCookbook(state, second, ui));
  EXPECT_FALSE(JournalExists(paths));
  EXPECT_EQ(ReadWholeFile(paths.tag), tags);
  EXPECT_EQ(state.second.tables.RTag, "000");
  ASSERT_EQ(ui.MessageTexts().size(), 1u);
  EXPECT_NE(ui.MessageTexts()[0].find("was cut short"), std::string::npos);
}

// A transfer out of the cookbook it writes loads that cookbook as its
// source while its own change is open: the change is this program's and
// stays.
TEST_F(SecondCookbookReadTest, TheOpenCookbooksOwnChangeIsNotUndone) {
  const auto change = CookbookChange::Begin(state.cookbook, ui);
  ASSERT_TRUE(change);
  change->Replace(CookbookFile::kCli, "1\r\n\"new\"\r\n");
  ASSERT_TRUE(LoadSecondCookbook(state, state.cookbook.paths.qkf, ui));
  EXPECT_TRUE(JournalExists(state.cookbook.paths));
  EXPECT_EQ(state.second.categoryNames, std::vector<std::string>{"new"});
  change->Commit();
  EXPECT_EQ(ReadWholeFile(state.cookbook.paths.cli), "1\r\n\"new\"\r\n");
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace mj
