// Reading must end, report and never write, whatever the files hold.
#include <gtest/gtest.h>

#include "base/fixed_record_file.h"
#include "base/text_file.h"
#include "store/cookbook.h"
#include "store/recipe_delete.h"
#include "store/recipe_reader.h"
#include "store/recipe_writer.h"
#include "store/record_layout.h"
#include "support/core_session.h"
#include "support/sample_recipes.h"

namespace mj {
namespace {

class DamagedCookbookTest : public testing::Test, protected test::CoreSession {
 protected:
  // Creates book.qkf with two sample recipes. entry keeps the index entry of the first recipe,
  // whose record numbers the tests damage.
  DamagedCookbookTest() {
    path = dir.File("book.qkf");
    EXPECT_TRUE(CreateCookbook(ctx, path, Show::kNoShow, ""));
    for (int n = 1; n <= 2; ++n) {
      Recipe r = test::SampleRecipe(n, 2);
      EXPECT_TRUE(AppendRecipe(state, r, test::SampleDirections(n, 3), ui));
    }
    entry = state.cookbook.tables.RT[0];
  }
  // Overwrites the link of record n (and its kind letter when given).
  void Damage(std::int32_t n, std::int32_t link, char kind = 0) {
    // The new link bytes are taken from a packed DirectionRecord, so the layout's own packing
    // decides their form.
    FixedRecordFile file(path, kRecordLength, FixedRecordFile::Mode::kReadWrite);
    std::string bytes = file.Read(n);
    bytes.replace(kLinkOffset, 4, Pack(DirectionRecord{"", link}).substr(kLinkOffset, 4));
    if (kind != 0) bytes[0] = kind;
    file.Write(n, bytes);
  }
  void ReadBoth(int J) {
    // Snapshots the whole file first, so any write by either reader fails the test.
    const std::string before = ReadWholeFile(path);
    Recipe r;
    DirectionLines d;
    ReadaRecipe(state, path, J, Rtx::kRT, r, ui);
    ReadDirections(state, path, J, Rtx::kRT, d, ui);
    EXPECT_EQ(ReadWholeFile(path), before);  // readers never write
  }

  std::string path;
  RecipeIndexEntry entry;
};

TEST_F(DamagedCookbookTest, LoopingDirectionChainEndsWithTheLateEndWarning) {
  // The reader must stop at the cycle and give one warning that shows the link it found.
  Damage(entry.L, entry.directions);  // the last line points back to the first
  ui.messages.clear();
  ReadBoth(1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "At end of directions for recipe:\r\rRecipe 1\r\rlink does not equal 0. Recipe may be "
            "corrupt.  link=" +
                std::to_string(entry.directions) + "\r\rRecHdr.RND=3");
}

TEST_F(DamagedCookbookTest, EarlyEndOfDirectionsIsReported) {
  Damage(entry.directions, 0);
  ui.messages.clear();
  ReadBoth(1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "End of directions link found for recipe:\r\rRecipe 1\r\rbut more directions "
            "left.\r\rProblem occurred on line 1 of 3 lines in the directions.");
}

TEST_F(DamagedCookbookTest, IngredientChainMismatchGivesTheChainWarning) {
  Damage(entry.quantities + 1, 9999);  // the last quantity record links past the end
  ui.messages.clear();
  ReadBoth(1);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages[0].text.substr(0, 78),
            "At end of recipe ingredients, record link does not match pointer table link.  ");
}

TEST_F(DamagedCookbookTest, HeadOfTheWrongKindIsABadRecord) {
  // A wrong kind letter on the head makes both readers report, and delete must then refuse,
  // leaving the count at 2.
  Damage(entry.head, entry.info, 'X');
  ui.messages.clear();
  ReadBoth(1);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text.substr(0, 50),
            "ReadaRecipe: VB Err 63  Bad record number in cookb");
  EXPECT_EQ(ui.messages[1].text.substr(0, 30), "ReadDirections:  VB Error 63  ");
  // Deleting it would tangle the free chain, so nothing is deleted.
  ui.messages.clear();
  EXPECT_FALSE(DeleteRecipes(state, {1}, ui));
  EXPECT_EQ(state.cookbook.NumRecipe, 2);
}

TEST_F(DamagedCookbookTest, CountsLargerThanTheRecordsEndInAMessage) {
  FixedRecordFile file(path, kRecordLength, FixedRecordFile::Mode::kReadWrite);
  std::string head = file.Read(entry.head);
  head[72] = 90;  // 90 ingredient lines in a chain of 2
  file.Write(entry.head, head);
  ui.messages.clear();
  ReadBoth(1);
  // Any message is enough here, as long as the read ends.
  EXPECT_FALSE(ui.messages.empty());
}

TEST_F(DamagedCookbookTest, TruncatedIndexIsReportedAndNotFollowed) {
  const std::string idx = ReadWholeFile(state.cookbook.paths.idx);
  // The index is cut so it holds fewer entries than the header's count.
  WriteFileAtomic(state.cookbook.paths.idx, idx.substr(0, 84 + 40));
  ui.messages.clear();
  // The load still succeeds, with one message telling the user to rebuild the index.
  ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Cookbook index, \r\r" + state.cookbook.paths.idx +
                "\r\rholds 1 of 2 recipes.  Try rebuilding this cookbook's index.");
  ui.messages.clear();
  ReadBoth(1);
  // The second recipe has no index entry, so each reader reports once instead of following it.
  EXPECT_EQ(ui.messages.size(), 2u);  // no entry to follow: both readers report, neither crashes
}

TEST_F(DamagedCookbookTest, AbsurdRecipeCountIsNoCookbook) {
  FixedRecordFile file(path, kRecordLength, FixedRecordFile::Mode::kReadWrite);
  CookbookHeader header = UnpackHeader(file.Read(1));
  // A count this large is taken as no cookbook at all: the load fails, reports the path and opens
  // nothing.
  header.recipeCount = 2000000000;
  file.Write(1, Pack(header));
  ui.messages.clear();
  EXPECT_FALSE(LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"VB Error 321 reading cookbook in path \r\r" + path});
}

}  // namespace
}  // namespace mj
