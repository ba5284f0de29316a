#include <gtest/gtest.h>

#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "store/cookbook.h"
#include "store/cookbook_file.h"
#include "store/defrag.h"
#include "store/recipe_delete.h"
#include "store/recipe_reader.h"
#include "store/recipe_writer.h"
#include "store/record_layout.h"
#include "store/second_cookbook.h"
#include "support/core_session.h"
#include "support/sample_recipes.h"

namespace mj {
namespace {

class DefragTest : public testing::Test, protected test::CoreSession {
 protected:
  DefragTest() {
    path = dir.File("book.qkf");
    EXPECT_TRUE(CreateCookbook(ctx, path, Show::kNoShow, "my family's book"));
  }
  void Add(int n, int ingredients) {
    RecipeExtras extras;
    extras.tag = n % 2 == 0 ? '1' : '0';
    extras.image = {n, 1};
    Recipe r = test::SampleRecipe(n, ingredients);
    ASSERT_TRUE(AppendRecipe(state, r, test::SampleDirections(n, n), ui, extras));
  }

  std::string path;
};

TEST_F(DefragTest, LeavesOnlyTheLiveRecordsInIndexOrder) {
  for (int n = 1; n <= 6; ++n) Add(n, n);
  ASSERT_TRUE(DeleteRecipes(state, {2, 5}, ui));
  ui.answers = {Answer::kYes};
  const auto sizes = DefragCookbook(ctx, false, DefragMode::kPrompt);
  ASSERT_TRUE(sizes);
  // Each recipe n holds R, N, n I, n Q and n D records.
  const int live = (2 + 3 * 1) + (2 + 3 * 3) + (2 + 3 * 4) + (2 + 3 * 6);
  EXPECT_EQ(FixedRecordFile(path, kRecordLength, FixedRecordFile::Mode::kRead).RecordCount(),
            1 + live);
  const CookbookHeader header = *ReadFullCookHeader(path, ui);
  EXPECT_EQ(header.freeHead, 0);
  EXPECT_EQ(header.lastRecord, 1 + live);
  EXPECT_EQ(Trim(header.note), "my family's book");
  ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow));
  const RecipeTables& t = state.cookbook.tables;
  ASSERT_EQ(t.RT.size(), 4u);
  EXPECT_EQ(t.RT[2].name, "Recipe 4");
  EXPECT_EQ(t.RTag, "0011");  // recipes 1, 3, 4, 6
  EXPECT_EQ(t.MT[3], (ImagePointer{6, 1}));
  Recipe r;
  ReadaRecipe(state, path, 4, Rtx::kRT, r, ui);
  Recipe expected = test::SampleRecipe(6, 6);
  // The head record keeps the category count of the cookbook it was saved in.
  expected.categoryCount = static_cast<std::int16_t>(state.cookbook.categoryNames.size());
  EXPECT_EQ(r, expected);
  EXPECT_LT(sizes->after, sizes->before);
  EXPECT_EQ(ui.messages.back().text.substr(0, 22), "Defragging complete!\r\r");
  EXPECT_FALSE(FileExists(dir.File("cook0001.qkf")));  // the fresh copy took the old name
}

TEST_F(DefragTest, QuestionWarnsWhenThereIsLittleToGain) {
  Add(1, 1);
  const std::string q = DefragQuestion(state.cookbook, 0.001, false);
  EXPECT_NE(q.find("reduced by less than 10% (estimate only) with this defrag operation. "
                   "Defragging is NOT RECOMMENDED at this time.\r\rContinue with defrag?"),
            std::string::npos);
  EXPECT_EQ(q.substr(0, q.find("!") + 1),
            "NOTE:\rYou MUST have at least 2MB free disk space for this operation!");
  ui.answers = {Answer::kNo};
  EXPECT_FALSE(DefragCookbook(ctx, false, DefragMode::kPrompt));
  EXPECT_EQ(state.cookbook.paths.qkf, path);
}

TEST_F(DefragTest, EmptyCookbookStaysAnEmptyCookbook) {
  ASSERT_TRUE(DefragCookbook(ctx, false, DefragMode::kQuiet));
  EXPECT_EQ(*ReadRecipeCount(path, ui), 0);
  EXPECT_EQ(state.cookbook.paths.qkf, path);
}

class SecondCookbookTest : public testing::Test, protected test::CoreSession {};

TEST_F(SecondCookbookTest, LoadsBesideTheOpenOneAndCreatesMissingTables) {
  const std::string source = dir.File("source.qkf");
  ASSERT_TRUE(CreateCookbook(ctx, source, Show::kNoShow, ""));
  Recipe r = test::SampleRecipe(1);
  ASSERT_TRUE(AppendRecipe(state, r, {}, ui));
  RemoveFile(state.cookbook.paths.tag);
  ASSERT_TRUE(CreateCookbook(ctx, dir.File("open.qkf"), Show::kNoShow, ""));

  ASSERT_TRUE(LoadSecondCookbook(state, source, ui));
  EXPECT_EQ(state.second.count, 1);
  EXPECT_EQ(state.second.tables.RT[0].name, "Recipe 1");
  EXPECT_EQ(state.second.tables.RTag, "0");
  EXPECT_TRUE(FileExists(dir.File("source.tag")));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{dir.File("source.tag") +
                                     " file not found. Continuing with all recipes untagged."});
  Recipe read;
  ReadaRecipe(state, source, 1, Rtx::kRT2, read, ui);
  EXPECT_EQ(read.title, "Recipe 1");
  EXPECT_EQ(state.cookbook.NumRecipe, 0);  // the open cookbook's count is its own

  RemoveFile(dir.File("source.cli"));
  EXPECT_FALSE(LoadSecondCookbook(state, source, ui));
  EXPECT_EQ(ui.MessageTexts().back(), dir.File("source.cli") + " file not found.");
}

}  // namespace
}  // namespace mj
