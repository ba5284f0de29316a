// Rebuilding the recipe index from the record file.
#include "store/rebuild_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "app/app_state.h"
#include "app/context.h"
#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "store/cookbook.h"
#include "store/cookbook_file.h"
#include "store/image_library.h"
#include "store/recipe_delete.h"
#include "store/recipe_reader.h"
#include "store/recipe_tables_io.h"
#include "store/recipe_writer.h"
#include "store/record_layout.h"
#include "support/core_session.h"
#include "support/damaged_files.h"
#include "support/sample_recipes.h"

namespace mj {
namespace {

// The message a successful rebuild reports, checked after many of the tests.
constexpr const char* kRebuilt = "Cookbook index rebuilt!";

// Every test starts from an empty "book.qkf" that stays open; the session's ctx, state, ui and dir
// are used directly as members.
class RebuildIndexTest : public testing::Test, protected test::CoreSession {
 protected:
  RebuildIndexTest() {
    path = dir.File("book.qkf");
    // Holds the paths of the companion files, such as idx, tag and cdx, that the tests read or
    // remove.
    paths = SetCookbookPaths(path);
    EXPECT_TRUE(CreateCookbook(ctx, path, Show::kNoShow, ""));
  }
  // Recipe n has `size` ingredient lines and direction lines (n unless
  // given), tagged and in category 1 so that the rebuild's clearing shows.
  void Add(int n, int size = 0) {
    RecipeExtras extras;
    extras.tag = '1';
    extras.categoryFlags[0] = '1';
    // Without a size, recipe n has n lines of each kind; Add(7, 1) gives sample 7 with one
    // ingredient line and one direction line.
    Recipe r = test::SampleRecipe(n, size > 0 ? size : n);
    ASSERT_TRUE(AppendRecipe(state, r, test::SampleDirections(n, size > 0 ? size : n), ui, extras));
  }
  // Rebuilds the open cookbook, named by its own path as the window does.
  bool Rebuild() {
    // One Yes answers the rebuild's confirmation question; clearing messages leaves only what the
    // rebuild reports.
    ui.answers = {Answer::kYes};
    ui.messages.clear();
    return RebuildCookIndex(ctx, state.cookbook.paths.qkf);
  }
  // A kind of 0 leaves the record's kind as it is and changes only the link.
  void Damage(std::int32_t record, std::int32_t link, char kind = 0) {
    test::DamageRecord(path, record, link, kind);
  }
  // Recipe numbers start at 1; RT starts at 0.
  const RecipeIndexEntry& Entry(int n) const { return state.cookbook.tables.RT[n - 1]; }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : state.cookbook.tables.RT) names.push_back(e.name);
    return names;
  }
  // Recipe J of the open cookbook reads back as sample recipe `sample`.
  void ExpectReadsAs(int J, int sample, int size = 0) {
    // 0 means the sample's own size, as in Add.
    if (size == 0) size = sample;
    Recipe r;
    DirectionLines d;
    // Reads recipe J through the index table RT, the table a rebuild replaces.
    ReadaRecipe(state, path, J, Rtx::kRT, r, ui);
    ReadDirections(state, path, J, Rtx::kRT, d, ui);
    Recipe expected = test::SampleRecipe(sample, size);
    // Each head record keeps the category count of the cookbook it was saved in.
    expected.categoryCount = static_cast<std::int16_t>(state.cookbook.categoryNames.size());
    EXPECT_EQ(r, expected) << "recipe " << J;
    // Directions are compared as joined text.
    EXPECT_EQ(JoinDirections(d), JoinDirections(test::SampleDirections(sample, size)));
  }

  // Path of the cookbook created for the test.
  std::string path;
  CookbookPaths paths;
};

TEST_F(RebuildIndexTest, ListsExactlyTheLiveRecipesInHeadRecordOrder) {
  for (int n = 1; n <= 6; ++n) Add(n);
  // Recipes 1, 3, 4 and 6 remain, and Add(7, 1) below makes five.
  ASSERT_TRUE(DeleteRecipes(state, {2, 5}, ui));
  // Recipe 7 reuses part of the released records, recipe 5's head record
  // first, so its head lies before recipe 6's although its index entry comes
  // after; recipe 2's head record keeps its "X".
  Add(7, 1);
  const RecipeTable before = state.cookbook.tables.RT;
  ASSERT_EQ(before.size(), 5u);
  // With the index file gone, only the record file can give the recipes back.
  RemoveFile(paths.idx);

  ASSERT_TRUE(Rebuild());
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{kRebuilt});
  // The caption names the cookbook by its stem in capitals.
  EXPECT_EQ(ui.progressCaptions, std::vector<std::string>{"Reindexing BOOK..."});
  // The rebuilt order follows where each head record lies, so 7 comes before 6.
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"Recipe 1", "Recipe 3", "Recipe 4", "Recipe 7", "Recipe 6"}));
  for (const RecipeIndexEntry& entry : state.cookbook.tables.RT) {
    const auto old = std::find_if(before.begin(), before.end(),
                                  [&](const auto& e) { return e.name == entry.name; });
    ASSERT_NE(old, before.end());
    // Found by name, each rebuilt entry packs to the same bytes as before the rebuild.
    EXPECT_EQ(Pack(entry), Pack(*old)) << entry.name;  // every link as the save wrote it
  }
  // Pairs of sample and size for recipes 1 to 5 after the rebuild.
  const std::pair<int, int> samples[] = {{1, 1}, {3, 3}, {4, 4}, {7, 1}, {6, 6}};
  for (int J = 1; J <= 5; ++J) ExpectReadsAs(J, samples[J - 1].first, samples[J - 1].second);
  // Numbers changed, so nothing keyed by the old numbers may stay.
  EXPECT_EQ(state.cookbook.tables.RTag, "00000");
  EXPECT_EQ(state.cookbook.tables.categoryFlags,
            std::vector<std::string>(5, std::string(kCategoryRecordLength, '0')));
  EXPECT_EQ(state.cookbook.tables.MT, ImageTable(5));
  // The header's first recipe points at the head record of the new recipe 1.
  EXPECT_EQ(ReadFullCookHeader(path, ui)->firstRecipe, Entry(1).head);
  EXPECT_EQ(ui.messages.size(), 1u);  // reading back warned of nothing
}

// The header counts two recipes; a third head record sits after them.
TEST_F(RebuildIndexTest, StopsAtTheCountOfTheHeader) {
  for (int n = 1; n <= 2; ++n) Add(n);
  // A head record past the recipes the header counts (an append cut short)
  // whose chain leads nowhere.
  FixedRecordFile file(path, kRecordLength, FixedRecordFile::Mode::kReadWrite);
  // Written one record past the current last one, so the file grows without the header knowing.
  file.Write(file.RecordCount() + 1, Pack(RecipeHeadRecord{'R', "Orphan", 0, 1, 1, 0}));
  ASSERT_TRUE(Rebuild());
  // The orphan is not listed; the rebuild goes no further than the header's count.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Recipe 1", "Recipe 2"}));
}

TEST_F(RebuildIndexTest, RecoversALostOrDamagedIndex) {
  struct Case {
    const char* what;
    std::string idx;  // "" removes the file
  };
  // The three cases are no index at all, three entries' worth of 0x7f bytes, and one entry of
  // blanks for three recipes.
  const Case cases[] = {
      {"missing", ""},
      {"garbage", std::string(3 * kIndexRecordLength, '\x7f')},
      {"cut short", std::string(kIndexRecordLength, ' ')},
  };
  // The recipes are written once; each case damages only the index, which the case before it
  // rebuilt.
  for (int n = 1; n <= 3; ++n) Add(n);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.idx.empty())
      RemoveFile(paths.idx);
    else
      WriteFileAtomic(paths.idx, c.idx);
    ASSERT_TRUE(Rebuild());
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{kRebuilt});
    ui.messages.clear();
    // The cookbook opens from its files alone without a warning.
    ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow));
    ASSERT_EQ(state.cookbook.tables.RT.size(), 3u);
    for (int J = 1; J <= 3; ++J) ExpectReadsAs(J, J);
    EXPECT_TRUE(ui.messages.empty());
  }
}

TEST_F(RebuildIndexTest, BrokenChainAbortsWithoutWritingAnything) {
  for (int n = 1; n <= 3; ++n) Add(n);
  const RecipeIndexEntry second = Entry(2);
  const RecipeIndexEntry third = Entry(3);
  // Gives a record number beyond the records the three recipes use, so that records + 50 lies past
  // them.
  const std::int32_t records = second.L + 1 + 2 + 3 * 3;  // up to the end of recipe 3
  struct Case {
    const char* what;
    std::int32_t record, link;
    char kind;
  };
  // Every case breaks a chain of recipe 2, so the same message, naming recipe 2, is expected each
  // time.
  const Case cases[] = {
      {"ingredient link of 0", second.ingredients, 0, 0},
      {"ingredient link to the header", second.ingredients, 1, 0},
      {"ingredient link past the end", second.ingredients, records + 50, 0},
      {"negative ingredient link", second.ingredients, -7, 0},
      {"ingredient link into the directions", second.ingredients, second.directions, 0},
      {"ingredients looping back", second.ingredients + 1, second.ingredients, 0},
      {"info record of another kind", second.info, second.info + 1, 'D'},
      {"direction link to a quantity", second.directions, second.quantities, 0},
      {"directions running through a line twice", second.directions, second.directions, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Kept to restore the record file after each case so that damage does not build up.
    const std::string qkf = ReadWholeFile(path);
    Damage(c.record, c.link, c.kind);
    const std::string damaged = ReadWholeFile(path);
    const std::string idx = ReadWholeFile(paths.idx);
    const std::string tag = ReadWholeFile(paths.tag);
    const std::string cdx = ReadWholeFile(paths.cdx);
    EXPECT_FALSE(Rebuild());
    EXPECT_EQ(ui.MessageTexts(),
              std::vector<std::string>{
                  "RebuildCookIndex:  Possible bad record number reading ingredients for "
                  "recipe:\r\r2\r\rYou may want to delete this recipe.\r\rIndex rebuild aborted."});
    // The record file stays as damaged, and idx, tag and cdx stay byte for byte as they were.
    EXPECT_EQ(ReadWholeFile(path), damaged);
    EXPECT_EQ(ReadWholeFile(paths.idx), idx);
    EXPECT_EQ(ReadWholeFile(paths.tag), tag);
    EXPECT_EQ(ReadWholeFile(paths.cdx), cdx);
    // The open cookbook's table in memory still holds recipe 3's old entry.
    EXPECT_EQ(state.cookbook.tables.RT[2].head, third.head);  // the open cookbook stays
    WriteFileAtomic(path, qkf);
  }
}

// 120 recipes of one line each, added in a single append.
TEST_F(RebuildIndexTest, ARebuildCutShortLeavesTheOldFiles) {
  // The rebuilt category index takes 200 bytes per recipe; with 120 recipes
  // it cannot be written whole, the index before it can.
  {
    RecipeAppender appender(state, ui);
    for (int n = 1; n <= 120; ++n) {
      Recipe r = test::SampleRecipe(n, 1);
      ASSERT_TRUE(appender.Append(r, test::SampleDirections(n, 1)));
    }
    ASSERT_TRUE(appender.Finish());
  }
  // Ten entries' worth of 0x7f bytes as the old index, which must survive the failed rebuild.
  WriteFileAtomic(paths.idx, std::string(10 * kIndexRecordLength, '\x7f'));
  const auto files = test::FolderContents(dir.path());
  // 120 recipes at 200 bytes is 24000 bytes of category index, over the 20000-byte limit, while
  // the smaller index fits under it.
  const int status = test::RunWithFileSizeLimit(20000, [&] {
    ui.answers = {Answer::kYes};
    const bool failed = !RebuildCookIndex(ctx, path);
    const auto texts = ui.MessageTexts();
    // Status 0 only if the rebuild failed and its last message begins with this text; rfind from 0
    // tests the prefix.
    return failed && !texts.empty() &&
                   texts.back().rfind("VB Error 61 in RebuildCookIndex.", 0) == 0
               ? 0
               : 1;
  });
  EXPECT_EQ(status, 0);
  // No file was added or changed, and the partly written files were not kept.
  EXPECT_EQ(test::FolderContents(dir.path()), files);
}

TEST_F(RebuildIndexTest, CountsBeyondWhatARecipeHoldsAbort) {
  for (int n = 1; n <= 2; ++n) Add(n);
  const std::int32_t head = Entry(2).head;
  // Recipe 2 holds two ingredient lines. Counts of 3, 101 and -1 each make the rebuild stop with
  // one message; each pass overwrites the count left by the last one.
  for (const std::int16_t ingredients : {3, 101, -1}) {
    SCOPED_TRACE(ingredients);
    FixedRecordFile file(path, kRecordLength, FixedRecordFile::Mode::kReadWrite);
    // Only the ingredient count of recipe 2's head record changes; its links stay.
    RecipeHeadRecord rec = UnpackRecipeHead(file.Read(head));
    rec.ingredientCount = ingredients;
    file.Write(head, Pack(rec));
    EXPECT_FALSE(Rebuild());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("Index rebuild aborted."), std::string::npos);
  }
}

// A link of 0 on the first direction line ends recipe 3's directions after one of its three lines.
TEST_F(RebuildIndexTest, EarlyEndOfDirectionsWarnsAndKeepsTheRecipe) {
  for (int n = 1; n <= 3; ++n) Add(n);
  const RecipeIndexEntry third = Entry(3);
  Damage(third.directions, 0);
  ASSERT_TRUE(Rebuild());
  // A warning, not an abort: the rebuild goes on and succeeds.
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{"End of directions link found for recipe:\r\rRecipe 3\r\rbut "
                                      "more directions left.\r\rProblem occurred on line 1 of 3 "
                                      "lines in the directions.",
                                      kRebuilt}));
  ASSERT_EQ(state.cookbook.tables.RT.size(), 3u);
  // The rebuilt entry's last record, L, becomes the first direction line, where the chain now
  // ends.
  EXPECT_EQ(Entry(3).L, third.directions);  // its chain now ends at its first line
}

TEST_F(RebuildIndexTest, LoopingDirectionsStillEnd) {
  for (int n = 1; n <= 2; ++n) Add(n);
  const RecipeIndexEntry second = Entry(2);
  // The last record of recipe 2 is made to link back to its first direction line.
  Damage(second.L, second.directions);
  ASSERT_TRUE(Rebuild());
  // The entry packs to the same bytes as before, so the walk stops at the last line it had already
  // reached.
  EXPECT_EQ(Pack(Entry(2)), Pack(second));
}

TEST_F(RebuildIndexTest, LostHeadRecordsLowerTheCountToWhatIsFound) {
  for (int n = 1; n <= 3; ++n) Add(n);
  // With kind '?', recipe 2's head record is no longer recognized as one.
  Damage(Entry(2).head, Entry(2).info, '?');
  ASSERT_TRUE(Rebuild());
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{
                "Only 2 of 3 recipes could be found in cookbook:\r\rBOOK\r\rThe others are "
                "damaged and cannot be recovered.  The cookbook now holds 2 recipes.",
                kRebuilt}));
  // The header is rewritten with the count of recipes found, here 2.
  EXPECT_EQ(ReadFullCookHeader(path, ui)->recipeCount, 2);
  ASSERT_EQ(state.cookbook.NumRecipe, 2);
  ExpectReadsAs(1, 1);
  // Recipe 3 becomes number 2.
  ExpectReadsAs(2, 3);
  // The cookbook goes on working: a new recipe becomes number 3.
  Add(4);
  ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow));
  ExpectReadsAs(3, 4);
}

TEST_F(RebuildIndexTest, EmptyCookbookAsksWhetherToTryAnyway) {
  struct Case {
    std::deque<Answer> answers;
    std::size_t questions;
    bool rebuilt;
  };
  // No gets one question and no rebuild; Yes then No gets two questions and no rebuild; only Yes
  // twice rebuilds.
  const Case cases[] = {{{Answer::kNo}, 1, false},
                        {{Answer::kYes, Answer::kNo}, 2, false},
                        {{Answer::kYes, Answer::kYes}, 2, true}};
  for (const Case& c : cases) {
    // Each case starts without an index file.
    RemoveFile(paths.idx);
    ui.questions.clear();
    ui.messages.clear();
    ui.answers = c.answers;
    EXPECT_EQ(RebuildCookIndex(ctx, path), c.rebuilt);
    ASSERT_EQ(ui.questions.size(), c.questions);
    EXPECT_EQ(ui.questions[0],
              "There is no need to reindex a cookbook with 0 recipes.  Try anyway?");
    if (c.questions > 1) {
      EXPECT_EQ(ui.questions[1],
                "Reindexing your current cookbook will recover a corrupt cookbook index.\r\rYou "
                "should ONLY perform this operation in an emergency where you have deleted or "
                "damaged a cookbook index (*.idx) for a cookbook (*.qkf) that you wish to access. "
                " You should not interrupt this operation once it has started.\r\rNOTE:\rYou "
                "will have to reassign recipes to categories after this!\r\rAre you ready to "
                "reindex?");
    }
    EXPECT_EQ(FileExists(paths.idx), c.rebuilt);
    if (c.rebuilt) {
      // An empty cookbook's rebuilt index is an empty file.
      EXPECT_EQ(ReadWholeFile(paths.idx), "");
    }
  }
}

TEST_F(RebuildIndexTest, DecliningChangesNothing) {
  Add(1);
  RemoveFile(paths.idx);
  ui.answers = {Answer::kNo};
  // A single No ends the rebuild after one question.
  EXPECT_FALSE(RebuildCookIndex(ctx, path));
  EXPECT_EQ(ui.questions.size(), 1u);
  // No index is written and nothing is reported.
  EXPECT_FALSE(FileExists(paths.idx));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RebuildIndexTest, PicturesAreFoundAgainByName) {
  for (int n = 1; n <= 3; ++n) Add(n);
  const std::string picture = dir.File("pie.gif");
  // Written to the session folder and added to recipe 3 as its picture.
  WriteFileAtomic(picture, std::string(1500, 'p'));
  ASSERT_TRUE(AddImage(ctx, 3, picture));
  // Recipe 3's picture pointer, compared below with where the rebuild puts it.
  const ImagePointer third = state.cookbook.tables.MT[2];
  // Recipe 4 takes recipe 1's head record: rebuilt, it comes first and every
  // other recipe moves up by one.
  ASSERT_TRUE(DeleteRecipes(state, {1}, ui));
  Add(4);
  ASSERT_EQ(Names(), (std::vector<std::string>{"Recipe 2", "Recipe 3", "Recipe 4"}));
  ASSERT_TRUE(Rebuild());
  // Recipe 4 lies first because it reuses recipe 1's head record.
  ASSERT_EQ(Names(), (std::vector<std::string>{"Recipe 4", "Recipe 2", "Recipe 3"}));
  // The pointer follows recipe 3 by name to its new place, third, and the other two are empty.
  EXPECT_EQ(state.cookbook.tables.MT, (ImageTable{{}, {}, third}));
  // The imx file is rewritten to match the table in memory.
  EXPECT_EQ(ReadImagePointers(paths.imx, 3), state.cookbook.tables.MT);
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{kRebuilt, "Image index rebuilt!\r\rCookbook:  BOOK"}));
}

TEST_F(RebuildIndexTest, UnreadableCookbookIsReported) {
  // A cookbook that does not exist gives one message and no question.
  EXPECT_FALSE(RebuildCookIndex(ctx, dir.File("gone.qkf")));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.questions.empty());
}

}  // namespace
}  // namespace mj
