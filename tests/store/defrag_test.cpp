/*
 * Tests the cookbook defrag, which rewrites the record file with only the records of live recipes,
 * in index order, and puts that copy in the cookbook's place. The fixture creates a cookbook and
 * appends sample recipes whose tags and image pointers are set from the recipe number, so the
 * checks can follow each recipe through the rewrite. The refusal cases damage the index or the
 * record links after a load, then compare the whole folder before and after and check the single
 * report message. Further cases cover a write cut short by a file size limit, a read-only
 * cookbook, the name the copy is built under, and loading a second cookbook beside the open one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "store/cookbook.h"
#include "store/cookbook_check.h"
#include "store/cookbook_file.h"
#include "store/defrag.h"
#include "store/recipe_delete.h"
#include "store/recipe_reader.h"
#include "store/recipe_writer.h"
#include "store/record_layout.h"
#include "store/salvage.h"
#include "store/second_cookbook.h"
#include "support/core_session.h"
#include "support/damaged_files.h"
#include "support/sample_recipes.h"

namespace mj {
namespace {

class DefragTest : public testing::Test, protected test::CoreSession {
 protected:
  // Each test starts from a newly created cookbook at book.qkf in the session's folder; tests that
  // need another place reassign path and create again.
  DefragTest() {
    path = dir.File("book.qkf");
    EXPECT_TRUE(CreateCookbook(ctx, path, Show::kNoShow, "my family's book"));
  }
  // Appends sample recipe n with the given number of ingredients and n directions; the tag is '1'
  // for even n and '0' for odd n, and the image pointer {n, 1} is only a marker that later checks
  // follow through the defrag, not a picture in any library.
  void Add(int n, int ingredients) {
    RecipeExtras extras;
    extras.tag = n % 2 == 0 ? '1' : '0';
    extras.image = {n, 1};
    Recipe r = test::SampleRecipe(n, ingredients);
    ASSERT_TRUE(AppendRecipe(state, r, test::SampleDirections(n, n), ui, extras));
  }

  // The record file of the cookbook under test, which the checks read back directly and not only
  // through the loaded state.
  std::string path;
};

TEST_F(DefragTest, LeavesOnlyTheLiveRecordsInIndexOrder) {
  for (int n = 1; n <= 6; ++n) Add(n, n);
  // Deleting recipes 2 and 5 leaves four live recipes, 1, 3, 4 and 6, whose records the defrag
  // must keep.
  ASSERT_TRUE(DeleteRecipes(state, {2, 5}, ui));
  // The kPrompt mode asks a question first, and the queued Yes lets it go ahead.
  ui.answers = {Answer::kYes};
  const auto sizes = DefragCookbook(ctx, false, DefragMode::kPrompt);
  ASSERT_TRUE(sizes);
  // Each recipe n holds R, N, n I, n Q and n D records.
  const int live = (2 + 3 * 1) + (2 + 3 * 3) + (2 + 3 * 4) + (2 + 3 * 6);
  // The live records sum to 5 + 11 + 14 + 20 = 50, so the file holds 51 records with the header
  // record, and no free list remains.
  EXPECT_EQ(FixedRecordFile(path, kRecordLength, FixedRecordFile::Mode::kRead).RecordCount(),
            1 + live);
  const CookbookHeader header = *ReadFullCookHeader(path, ui);
  EXPECT_EQ(header.freeHead, 0);
  EXPECT_EQ(header.lastRecord, 1 + live);
  EXPECT_EQ(Trim(header.note), "my family's book");
  ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow));
  const RecipeTables& t = state.cookbook.tables;
  // Index order after the defrag is 1, 3, 4, 6, so entry 2 is recipe 4 and entry 3 is recipe 6.
  ASSERT_EQ(t.RT.size(), 4u);
  EXPECT_EQ(t.RT[2].name, "Recipe 4");
  EXPECT_EQ(t.RTag, "0011");  // recipes 1, 3, 4, 6
  // MT[3] is recipe 6's marker pointer {6, 1}, moved along with its recipe.
  EXPECT_EQ(t.MT[3], (ImagePointer{6, 1}));
  Recipe r;
  // Position 4 in the new index is recipe 6, the one with six ingredients.
  ReadaRecipe(state, path, 4, Rtx::kRT, r, ui);
  Recipe expected = test::SampleRecipe(6, 6);
  // The head record keeps the category count of the cookbook it was saved in.
  expected.categoryCount = static_cast<std::int16_t>(state.cookbook.categoryNames.size());
  EXPECT_EQ(r, expected);
  EXPECT_LT(sizes->after, sizes->before);
  // The first 22 characters are the completion line and its two carriage returns.
  EXPECT_EQ(ui.messages.back().text.substr(0, 22), "Defragging complete!\r\r");
  EXPECT_FALSE(FileExists(dir.File("cook0001.qkf")));  // the fresh copy took the old name
}

TEST_F(DefragTest, QuestionWarnsWhenThereIsLittleToGain) {
  Add(1, 1);
  // With 0.001 as the second argument, the question carries the not-recommended warning after the
  // 2MB disk-space note; answering No leaves the open cookbook's path unchanged.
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
  // Even a cookbook without recipes is rewritten quietly and still reports zero recipes under the
  // same path.
  ASSERT_TRUE(DefragCookbook(ctx, false, DefragMode::kQuiet));
  EXPECT_EQ(*ReadRecipeCount(path, ui), 0);
  EXPECT_EQ(state.cookbook.paths.qkf, path);
}

TEST_F(DefragTest, RefusesACookbookItCannotReadWholeAndChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(const CookbookPaths&, const RecipeTable&)> damage;
    std::function<std::string(const CookbookPaths&, const RecipeTable&)> expected;
  };
  // Cuts the index file to its first `entries` fixed-length entries, so the cookbook claims more
  // recipes than the index holds.
  const auto cut = [](const CookbookPaths& p, std::size_t entries) {
    WriteFileAtomic(p.idx, ReadWholeFile(p.idx).substr(0, entries * kIndexRecordLength));
  };
  const Case cases[] = {
      {"index missing", [](const auto& p, const auto&) { RemoveFile(p.idx); },
       [](const auto& p, const auto&) {
         return "the cookbook index\r\r" + p.idx + "\r\ris missing.";
       }},
      {"index short", [&](const auto& p, const auto&) { cut(p, 1); },
       [](const auto& p, const auto&) {
         return "the cookbook index\r\r" + p.idx + "\r\rholds only 1 of the 3 recipes.";
       }},
      {"index damaged",
       [](const auto& p, const auto&) {
         // Fills three index entries with 0x7f bytes, so each entry's head field and title read
         // back as those bytes, as the expected message shows.
         WriteFileAtomic(p.idx, std::string(3 * kIndexRecordLength, '\x7f'));
       },
       [](const auto& p, const auto&) {
         return "3 of the 3 recipes of the cookbook\r\r" + p.qkf +
                "\r\rcannot be read whole, and a defrag would lose them:\r- recipe 1 (" +
                std::string(kTitleWidth, '\x7f') + "): record 2139062143 is not the head " +
                "record of a recipe";
       }},
      {"link past the end",
       [](const auto& p, const auto& RT) { test::DamageRecord(p.qkf, RT[1].ingredients, 9999); },
       [](const auto& p, const auto&) {
         // The damage points recipe 2's ingredient chain at record 9999, beyond the file's end, so
         // only that one recipe is reported.
         return "1 of the 3 recipes of the cookbook\r\r" + p.qkf +
                "\r\rcannot be read whole, and a defrag would lose them:\r- recipe 2 (Recipe "
                "2): its ingredient records link to record 9999, outside the file\r\r";
       }},
      {"head link to a direction record",
       [](const auto& p, const auto& RT) {
         // Points recipe 3's index head at its first direction record, so the walk finds a record
         // of the wrong kind.
         RecipeIndexEntry entry = RT[2];
         entry.head = RT[2].directions;
         WriteIndexEntry(p.idx, 3, entry);
       },
       [](const auto& p, const auto& RT) {
         return "1 of the 3 recipes of the cookbook\r\r" + p.qkf +
                "\r\rcannot be read whole, and a defrag would lose them:\r- recipe 3 (Recipe "
                "3): record " +
                std::to_string(RT[2].directions) + " is not the head record of a recipe\r\r";
       }},
  };
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case builds its own cookbook of three recipes with two ingredients each, so damage from
    // one case never reaches the next.
    path = dir.File("case" + std::to_string(++k) + ".qkf");
    ASSERT_TRUE(CreateCookbook(ctx, path, Show::kNoShow, ""));
    for (int n = 1; n <= 3; ++n) Add(n, 2);
    // Paths and index are copied before the damage so that the expected text can name the values
    // the cookbook had.
    const CookbookPaths paths = state.cookbook.paths;
    const RecipeTable RT = state.cookbook.tables.RT;
    c.damage(paths, RT);
    // The cookbook as the user opens it after the damage.
    ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow));
    // A snapshot of every file in the folder, compared after the refused defrag to prove nothing
    // was created, removed or rewritten.
    const auto files = test::FolderContents(dir.path());
    ui.messages.clear();
    EXPECT_FALSE(DefragCookbook(ctx, false, DefragMode::kQuiet));
    EXPECT_EQ(test::FolderContents(dir.path()), files);
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string& text = ui.messages[0].text;
    // The report must open with this lead and end with the shared damaged-cookbook advice; the
    // text between them is not checked.
    const std::string lead = "Defrag stopped, nothing was changed: " + c.expected(paths, RT);
    EXPECT_EQ(text.substr(0, lead.size()), lead);
    EXPECT_EQ(text.substr(text.size() - DamagedCookbookAdvice().size()), DamagedCookbookAdvice());
    EXPECT_EQ(state.cookbook.paths.qkf, path);
  }
}

TEST_F(DefragTest, NamesAtMostTenOfTheRecipesItCannotRead) {
  for (int n = 1; n <= 12; ++n) Add(n, 1);
  // Overwriting each recipe's first information record with 'X' bytes makes all twelve recipes
  // unreadable.
  for (const RecipeIndexEntry& entry : state.cookbook.tables.RT)
    test::DamageRecord(path, entry.info, entry.info + 1, 'X');
  EXPECT_FALSE(DefragCookbook(ctx, false, DefragMode::kQuiet));
  ASSERT_EQ(ui.messages.size(), 1u);
  const std::string& text = ui.messages[0].text;
  // Only the first ten are named; the other two are counted in an and-more line.
  for (int n = 1; n <= 10; ++n) {
    const std::int32_t info = state.cookbook.tables.RT[n - 1].info;
    EXPECT_NE(text.find("\r- recipe " + std::to_string(n) + " (Recipe " + std::to_string(n) +
                        "): record " + std::to_string(info) +
                        ", linked as one of its information records, holds something else\r"),
              std::string::npos)
        << n;
  }
  EXPECT_EQ(text.find("recipe 11 "), std::string::npos);
  EXPECT_NE(text.find("\r- and 2 more\r\r"), std::string::npos);
}

TEST_F(DefragTest, AFailedWriteAbandonsTheCopyAndKeepsTheCookbook) {
  for (int n = 1; n <= 40; ++n) Add(n, 10);
  // Deleting every fourth recipe leaves 30 recipes, each of 2 + 3 × 10 = 32 records.
  ASSERT_TRUE(DeleteRecipes(state, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37}, ui));
  ui.messages.clear();
  const auto files = test::FolderContents(dir.path());
  // The copy's record file needs 30 recipes of 32 records: about 77,000
  // bytes, of which it gets 40,000.
  const int status = test::RunWithFileSizeLimit(40000, [&] {
    // The checks run inside the size-limited call and fold into one status, 0 only when the defrag
    // refused, the first message is the disk error and the last says the copy was abandoned.
    const bool refused = !DefragCookbook(ctx, false, DefragMode::kQuiet);
    const auto texts = ui.MessageTexts();
    const bool diskFull = !texts.empty() && texts.front().rfind("VB Error 61 in ", 0) == 0;
    const bool abandoned =
        !texts.empty() && texts.back() ==
                              "Defrag abandoned: the defragged copy could not be "
                              "written whole. The cookbook\r\r" +
                                  path + "\r\ris unchanged.";
    return refused && diskFull && abandoned ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  // The fresh copy is gone and the cookbook is byte for byte as it was.
  EXPECT_EQ(test::FolderContents(dir.path()), files);
}

TEST_F(DefragTest, ReadOnlyCookbookIsNotRewritten) {
  for (int n = 1; n <= 3; ++n) Add(n, 1);
  ASSERT_TRUE(DeleteRecipes(state, {2}, ui));
  // Marking the cookbook read-only must stop the defrag before any question, even with a Yes
  // queued.
  state.cookbook.readOnly = true;
  const auto files = test::FolderContents(dir.path());
  ui.messages.clear();
  ui.answers = {Answer::kYes};
  EXPECT_FALSE(DefragCookbook(ctx, false, DefragMode::kPrompt));
  EXPECT_TRUE(ui.questions.empty());
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{ReadOnlyCookbookMessage(path)});
  EXPECT_EQ(test::FolderContents(dir.path()), files);
}

TEST_F(DefragTest, BuildsItsCopyBesideTheCookbookUnderAFreeName) {
  const std::string books = dir.File("books");
  MakeFolders(books);
  path = books + "/kitchen.qkf";
  // A file of the user's that has the name a first copy would take.
  WriteFileAtomic(books + "/kitchen-defrag.qkf", "notes");
  ASSERT_TRUE(CreateCookbook(ctx, path, Show::kNoShow, ""));
  for (int n = 1; n <= 3; ++n) Add(n, 2);
  ASSERT_TRUE(DeleteRecipes(state, {1}, ui));
  // Snapshot of the parent folder, which must gain no copy or leftover file.
  const auto userFolder = test::FolderContents(dir.path());

  ASSERT_TRUE(DefragCookbook(ctx, false, DefragMode::kQuiet));
  EXPECT_EQ(test::FolderContents(dir.path()), userFolder);
  const auto after = test::FolderContents(books);
  std::vector<std::string> names;
  for (const auto& [name, bytes] : after) names.push_back(name);
  // The user's kitchen-defrag.qkf is still there, and no file besides the cookbook's own remains,
  // so the copy was built under another free name.
  EXPECT_EQ(names,
            (std::vector<std::string>{"kitchen-defrag.qkf", "kitchen.cdx", "kitchen.cli",
                                      "kitchen.idx", "kitchen.imx", "kitchen.qkf", "kitchen.tag"}));
  EXPECT_EQ(after.at("kitchen-defrag.qkf"), "notes");
  // Recipes 2 and 3 remain, and the second of them is recipe 3 with two ingredients.
  ASSERT_EQ(state.cookbook.NumRecipe, 2);
  EXPECT_EQ(Read(2), [&] {
    Recipe expected = test::SampleRecipe(3, 2);
    expected.categoryCount = static_cast<std::int16_t>(state.cookbook.categoryNames.size());
    return expected;
  }());
}

class SecondCookbookTest : public testing::Test, protected test::CoreSession {};

TEST_F(SecondCookbookTest, LoadsBesideTheOpenOneWithoutWritingIt) {
  const std::string source = dir.File("source.qkf");
  ASSERT_TRUE(CreateCookbook(ctx, source, Show::kNoShow, ""));
  Recipe r = test::SampleRecipe(1);
  ASSERT_TRUE(AppendRecipe(state, r, {}, ui));
  // Without its tag file the second cookbook loads with every recipe untagged, and the file is not
  // recreated.
  RemoveFile(state.cookbook.paths.tag);
  // open.qkf becomes the open cookbook, and source.qkf is then loaded beside it as the second.
  ASSERT_TRUE(CreateCookbook(ctx, dir.File("open.qkf"), Show::kNoShow, ""));

  ASSERT_TRUE(LoadSecondCookbook(state, source, ui));
  EXPECT_EQ(state.second.count, 1);
  EXPECT_EQ(state.second.tables.RT[0].name, "Recipe 1");
  EXPECT_EQ(state.second.tables.RTag, "0");
  EXPECT_FALSE(FileExists(dir.File("source.tag")));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{dir.File("source.tag") +
                                     " file not found. Continuing with all recipes untagged."});
  Recipe read;
  // kRT2 reads through the second cookbook's tables rather than the open one's.
  ReadaRecipe(state, source, 1, Rtx::kRT2, read, ui);
  EXPECT_EQ(read.title, "Recipe 1");
  EXPECT_EQ(state.cookbook.NumRecipe, 0);  // the open cookbook's count is its own

  // Without its cli file the second cookbook cannot load.
  RemoveFile(dir.File("source.cli"));
  EXPECT_FALSE(LoadSecondCookbook(state, source, ui));
  EXPECT_EQ(ui.MessageTexts().back(), dir.File("source.cli") + " file not found.");
}

}  // namespace
}  // namespace mj
