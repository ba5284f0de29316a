// Salvaging a damaged cookbook: what reads whole goes into a new cookbook,
// the rest is listed, and the damaged cookbook is never written.
#include "store/salvage.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "store/cookbook.h"
#include "store/cookbook_file.h"
#include "store/image_library.h"
#include "store/recipe_chain.h"
#include "store/recipe_index.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"
#include "support/damaged_files.h"
#include "support/sample_recipes.h"

namespace mj {
namespace {

// Four recipes, recipe n with n ingredient lines and n direction lines, so damaged counts can be
// made to fit another recipe.
class SalvageTest : public testing::Test, protected test::CoreSession {
 protected:
  SalvageTest() {
    path = dir.File("book.qkf");
    paths = SetCookbookPaths(path);
    EXPECT_TRUE(CreateCookbook(ctx, path, Show::kNoShow, "grandma's box"));
    // Recipe n is tagged when even and in category n.
    for (int n = 1; n <= 4; ++n) {
      RecipeExtras extras;
      extras.tag = n % 2 == 0 ? '1' : '0';
      extras.categoryFlags[static_cast<std::size_t>(n - 1)] = '1';
      Recipe r = test::SampleRecipe(n, n);
      EXPECT_TRUE(AppendRecipe(state, r, test::SampleDirections(n, n), ui, extras));
    }
    // RT and the category names are kept from before any damage, to find records to damage and to
    // check what the salvage copied.
    RT = state.cookbook.tables.RT;
    categoryNames = state.cookbook.categoryNames;
    // Messages from setup are dropped, so tests see only what the salvage reports.
    ui.messages.clear();
  }

  // Salvages into the default path; the damaged cookbook's folder must not
  // change but for the new cookbook's files.
  std::optional<SalvageResult> Salvage() {
    // Every file other than the new cookbook's must be unchanged byte for byte; erasing a name
    // that was never written does nothing.
    const auto before = test::FolderContents(dir.path());
    const std::string out = DefaultSalvagePath(path);
    auto result = SalvageCookbook(path, out, state.folders, ui);
    auto after = test::FolderContents(dir.path());
    for (const std::string& p :
         {out, salvaged.idx, salvaged.cdx, salvaged.cli, salvaged.tag, salvaged.imx, salvaged.ima})
      after.erase(FileNameOnly(p));
    EXPECT_EQ(after, before);
    return result;
  }
  // The salvaged cookbook, opened: its recipe titles, tags and the first
  // category each recipe is in (0 for none).
  void ExpectSalvaged(const std::vector<int>& samples, const std::string& tags,
                      const std::vector<int>& categories) {
    // Loads the salvaged cookbook as the open one, replacing the state, and compares each recipe
    // to the sample it came from, with categoryCount taken from the loaded cookbook.
    ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, salvaged.qkf, Show::kNoShow));
    ASSERT_EQ(state.cookbook.NumRecipe, static_cast<int>(samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const int J = static_cast<int>(i + 1);
      Recipe expected = test::SampleRecipe(samples[i], samples[i]);
      expected.categoryCount = static_cast<std::int16_t>(state.cookbook.categoryNames.size());
      EXPECT_EQ(Read(J), expected) << J;
      EXPECT_EQ(Directions(J), test::SampleDirections(samples[i], samples[i])) << J;
      const std::string& flags = state.cookbook.tables.categoryFlags[i];
      const auto first = flags.find('1');
      // The first '1' in a recipe's flags at index 2 means category 3.
      EXPECT_EQ(first == std::string::npos ? 0 : static_cast<int>(first) + 1, categories[i]) << J;
    }
    EXPECT_EQ(state.cookbook.tables.RTag, tags);
    EXPECT_EQ(state.cookbook.categoryNames, categoryNames);
  }

  std::string path;
  CookbookPaths paths;
  // The default salvage target while no book-salvaged files exist.
  CookbookPaths salvaged = SetCookbookPaths(dir.File("book-salvaged.qkf"));
  RecipeTable RT;
  std::vector<std::string> categoryNames;
};

TEST_F(SalvageTest, CopiesExactlyTheWholeRecipesAndListsTheOthers) {
  struct Case {
    const char* what;
    std::function<void()> damage;
    std::vector<int> samples;  // the recipes salvaged, in order
    std::string tags;
    std::vector<int> categories;
    std::vector<LeftBehind> leftBehind;
  };
  // Keeps only the first entries of the index file.
  const auto cutIndex = [&](std::size_t entries) {
    WriteFileAtomic(paths.idx, ReadWholeFile(paths.idx).substr(0, entries * kIndexRecordLength));
  };
  // "index short" keeps two entries, so only recipes 1 and 2 keep their tag and category, giving
  // "0100"; "link past the end" leaves recipe 2 behind, so the tags of 1, 3 and 4 give "001".
  const std::vector<Case> cases = {
      {"nothing wrong", [] {}, {1, 2, 3, 4}, "0101", {1, 2, 3, 4}, {}},
      // Without the index nothing says which number a recipe had.
      {"index missing", [&] { RemoveFile(paths.idx); }, {1, 2, 3, 4}, "0000", {0, 0, 0, 0}, {}},
      {"index short", [&] { cutIndex(2); }, {1, 2, 3, 4}, "0100", {1, 2, 0, 0}, {}},
      {"index damaged",
       [&] { WriteFileAtomic(paths.idx, std::string(4 * kIndexRecordLength, '\x7f')); },
       {1, 2, 3, 4},
       "0000",
       {0, 0, 0, 0},
       {}},
      {"link past the end",
       [&] { test::DamageRecord(path, RT[1].ingredients, 9999); },
       {1, 3, 4},
       "001",
       {1, 3, 4},
       {{RT[1].head, "Recipe 2", "its ingredient records link to record 9999, outside the file"}}},
      {"bad head link and an early end",
       [&] {
         // Recipe 1's head now links into its own directions, and recipe 4's first direction ends
         // the chain.
         test::DamageRecord(path, RT[0].head, RT[0].directions);
         test::DamageRecord(path, RT[3].directions, 0);
       },
       {2, 3},
       "10",
       {2, 3},
       {{RT[0].head, "Recipe 1",
         "record " + std::to_string(RT[0].directions) +
             ", linked as one of its information records, holds something else"},
        {RT[3].head, "Recipe 4", "its directions end after line 1 of 4"}}},
  };
  // A pristine copy of the folder is restored before each case, and earlier salvage output is
  // removed, so each case damages a fresh cookbook and can reuse the default target.
  const std::string pristine = dir.File("pristine");
  MakeFolders(pristine);
  for (const auto& [name, bytes] : test::FolderContents(dir.path()))
    WriteFileAtomic(pristine + "/" + name, bytes);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [name, bytes] : test::FolderContents(pristine))
      WriteFileAtomic(dir.File(name), bytes);
    for (const auto& [name, bytes] : test::FolderContents(dir.path()))
      if (name.rfind("book-salvaged", 0) == 0) RemoveFile(dir.File(name));
    c.damage();
    ui.messages.clear();
    const auto result = Salvage();
    ASSERT_TRUE(result);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;
    EXPECT_EQ(result->path, salvaged.qkf);
    EXPECT_EQ(result->salvaged, static_cast<int>(c.samples.size()));
    ASSERT_EQ(result->leftBehind.size(), c.leftBehind.size());
    for (std::size_t i = 0; i < c.leftBehind.size(); ++i) {
      EXPECT_EQ(result->leftBehind[i].record, c.leftBehind[i].record);
      EXPECT_EQ(result->leftBehind[i].title, c.leftBehind[i].title);
      EXPECT_EQ(result->leftBehind[i].reason, c.leftBehind[i].reason);
    }
    EXPECT_EQ(result->complete(), c.leftBehind.empty());
    ExpectSalvaged(c.samples, c.tags, c.categories);
    // The new header keeps the old note, read back padded, hence the trim.
    EXPECT_EQ(Trim(ReadFullCookHeader(salvaged.qkf, ui)->note), "grandma's box");
  }
}

TEST_F(SalvageTest, RecipesWhoseChainsShareRecordsAreBothLeftBehind) {
  // Recipe 2's head leads into recipe 1's chain: both read "whole", but one
  // of them holds the other's lines. Recipes 1 and 2 have one and two
  // ingredient lines, so the head's counts are made to fit recipe 1.
  FixedRecordFile file(path, kRecordLength, FixedRecordFile::Mode::kReadWrite);
  // Recipe 2's head is rewritten with counts of one line each and a link to recipe 1's info
  // record, so both chains read through the same records.
  RecipeHeadRecord head = UnpackRecipeHead(file.Read(RT[1].head));
  head.ingredientCount = 1;
  head.directionCount = 1;
  head.link = RT[0].info;
  file.Write(RT[1].head, Pack(head));
  const auto result = Salvage();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->salvaged, 2);
  ASSERT_EQ(result->leftBehind.size(), 2u);
  EXPECT_EQ(result->leftBehind[0].title, "Recipe 1");
  EXPECT_EQ(result->leftBehind[1].title, "Recipe 2");
  EXPECT_EQ(result->leftBehind[1].reason,
            "its chain passes records that another recipe's chain passes too");
  ExpectSalvaged({3, 4}, "01", {3, 4});
}

TEST_F(SalvageTest, ALostHeaderStillLeavesTheRecipesAndTheLostHeadsAreCounted) {
  // A head record overwritten: the header still counts its recipe.
  test::DamageRecord(path, RT[2].head, 0, 'D');
  auto result = Salvage();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->salvaged, 3);
  EXPECT_TRUE(result->leftBehind.empty());
  EXPECT_EQ(result->lostHeads, 1);
  EXPECT_FALSE(result->complete());
  EXPECT_EQ(SalvageReport(*result, 20),
            "Salvaged 3 recipes that read whole into the new cookbook\r\r" + salvaged.qkf +
                "\r\r1 more recipes that the cookbook counts have lost their head records and "
                "cannot be found.");

  // The header itself destroyed: nothing counts the recipes any more.
  test::DamageRecord(path, 1, 0, '?');
  // Removing the first salvage lets the default target be used again.
  for (const std::string* p :
       {&salvaged.qkf, &salvaged.idx, &salvaged.cdx, &salvaged.cli, &salvaged.tag, &salvaged.imx})
    RemoveFile(*p);
  result = Salvage();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->salvaged, 3);
  EXPECT_EQ(result->lostHeads, 0);
  ExpectSalvaged({1, 2, 4}, "011", {1, 2, 4});
}

// The picture belongs to recipe 3; recipe 1 is damaged so that it is left behind, and recipe 3
// moves to place 2 taking the same MT entry with it.
TEST_F(SalvageTest, PicturesGoWithTheirRecipes) {
  const std::string picture = dir.File("pie.gif");
  WriteFileAtomic(picture, std::string(1500, 'p'));
  ASSERT_TRUE(AddImage(ctx, 3, picture));
  const ImagePointer pointer = state.cookbook.tables.MT[2];
  test::DamageRecord(path, RT[0].L, RT[1].head);  // recipe 1's directions run on
  const auto result = Salvage();
  ASSERT_TRUE(result);
  ASSERT_EQ(result->salvaged, 3);
  ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, salvaged.qkf, Show::kNoShow));
  EXPECT_EQ(state.cookbook.tables.MT, (ImageTable{{}, pointer, {}}));
  // The new cookbook's image file must match the old one byte for byte.
  EXPECT_EQ(ReadWholeFile(salvaged.ima), ReadWholeFile(paths.ima));
}

// Each refused target gives one message containing the expected text and leaves the folder
// untouched.
TEST_F(SalvageTest, RefusesATargetThatIsTakenOrPartOfTheCookbook) {
  struct Case {
    std::string target;
    std::string message;
  };
  WriteFileAtomic(dir.File("taken.qkf"), "mine");
  const Case cases[] = {
      {path, "would write over"},
      // Another extension's case, but the same companions.
      {dir.File("book.QKF"), "would write over"},
      {dir.File("taken.qkf"), "That filename is already in use."},
      {"", "No path entered."},
  };
  const auto files = test::FolderContents(dir.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    ui.messages.clear();
    EXPECT_FALSE(SalvageCookbook(path, c.target, state.folders, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(c.message), std::string::npos) << ui.messages[0].text;
    EXPECT_EQ(test::FolderContents(dir.path()), files);
  }
}

// 36 more recipes of ten lines make the salvage output exceed 40000 bytes, so a write fails
// partway.
TEST_F(SalvageTest, AFailedWriteLeavesNoHalfCookbook) {
  for (int n = 5; n <= 40; ++n) {
    Recipe r = test::SampleRecipe(n, 10);
    ASSERT_TRUE(AppendRecipe(state, r, test::SampleDirections(n, 10), ui));
  }
  const auto files = test::FolderContents(dir.path());
  const int status = test::RunWithFileSizeLimit(40000, [&] {
    const bool failed = !SalvageCookbook(path, DefaultSalvagePath(path), state.folders, ui);
    const auto texts = ui.MessageTexts();
    // The lambda returns 0 only if the salvage failed and its first message is an error 61 report.
    return failed && !texts.empty() && texts.front().rfind("VB Error 61 in ", 0) == 0 ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  // After the failed write, no file of the new cookbook may remain.
  EXPECT_EQ(test::FolderContents(dir.path()), files);
}

// The default target sits beside the cookbook; if any companion file of the first choice exists,
// here only its .idx, the name gets a "2".
TEST_F(SalvageTest, DefaultPathIsBesideTheCookbookAndFree) {
  EXPECT_EQ(DefaultSalvagePath(path), dir.File("book-salvaged.qkf"));
  WriteFileAtomic(dir.File("book-salvaged.idx"), "");
  EXPECT_EQ(DefaultSalvagePath(path), dir.File("book-salvaged2.qkf"));
}

}  // namespace
}  // namespace mj
