/*
 * Exercises the recipe store through a fixture that creates an empty cookbook and appends sample
 * recipes. Most tests reopen the cookbook with Reload before checking, so they read what reached
 * the files rather than what stayed in memory. They cover full-width fields, the 75-character cut
 * of directions and its 15,000-character limit, and how appends, deletions and re-saves keep the
 * header, the index and the tag, category and image tables aligned. They also cover the reuse of
 * freed record chains and the messages given for blank, out-of-range or too many recipes.
 */
#include <gtest/gtest.h>

#include "base/fixed_record_file.h"
#include "base/text_file.h"
#include "store/cookbook.h"
#include "store/cookbook_file.h"
#include "store/recipe_delete.h"
#include "store/recipe_reader.h"
#include "store/recipe_tables_io.h"
#include "store/recipe_writer.h"
#include "store/record_layout.h"
#include "support/core_session.h"
#include "support/sample_recipes.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

// Each test starts from a freshly created, empty cookbook named "book" in the session's temporary
// folder.
class RecipeStoreTest : public testing::Test, protected test::CoreSession {
 protected:
  RecipeStoreTest() {
    path = dir.File("book.qkf");
    EXPECT_TRUE(CreateCookbook(ctx, path, Show::kNoShow, "book"));
  }
  // Appends sample recipe n with the given numbers of ingredient and direction lines; extras carry
  // the tag, category flags and image that are stored beside the recipe rather than in its
  // records.
  void Add(int n, int ingredients = 3, int directionLines = 2, RecipeExtras extras = {}) {
    Recipe r = test::SampleRecipe(n, ingredients);
    ASSERT_TRUE(AppendRecipe(state, r, test::SampleDirections(n, directionLines), ui, extras));
  }
  // Reads the header record from the file on every call, so it shows what was written, not what is
  // held in memory; the dereference assumes the read succeeds.
  CookbookHeader Header() { return *ReadFullCookHeader(path, ui); }
  // Reopens the cookbook from its files, as the next start would.
  void Reload() { ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow)); }
  // Counts fixed-length records in the main file, header included: one recipe with no ingredients
  // and no directions brings it to 4.
  std::int64_t Records() {
    return FixedRecordFile(path, kRecordLength, FixedRecordFile::Mode::kRead).RecordCount();
  }

  // Main cookbook file of the fixture; the other files of the cookbook sit beside it.
  std::string path;
};

// Every field is filled to its widest, and the title and ingredient end in a non-ASCII byte, so
// any cut or re-encoding while packing would break equality; categoryCount is copied over because
// the read-back recipe carries the cookbook's own count.
TEST_F(RecipeStoreTest, RecipeAtFullWidthRoundTrips) {
  Recipe r;
  r.title = std::string(59, 't') + "\xE9";  // Windows-1252 e acute in the last column
  r.contributor = std::string(55, 'c');
  r.yield = std::string(15, 'y');
  r.prepTime = "12:30";
  IngredientLine line;
  line.quantity = "12 11/16";
  line.unit = std::string(18, 'u');
  line.ingredient = std::string(34, 'i') + "\xFC";
  line.preparation = std::string(25, 'p');
  // The link's three parts read back joined as "U123456^12345".
  line.link = NutritionLink{"U", 123456, "12345"};
  r.ingredients.push_back(line);
  // A line with only the ingredient text and an empty link counts as a section heading, and its
  // link reads back as "M0^00000".
  r.ingredients.push_back(IngredientLine{"", "", "---- FOR THE SAUCE ----", "", {}});
  // A copy is passed, so r stays the expected value whatever the append does to its argument.
  Recipe stored = r;
  // 150 'd' plus " last" is 155 characters, stored as lines of 75, 75 and 5; JoinDirections must
  // give back the same string.
  const DirectionLines lines = *SplitDirections(std::string(150, 'd') + " last", ui);
  ASSERT_TRUE(AppendRecipe(state, stored, lines, ui));
  Reload();
  Recipe back = Read(1);
  back.categoryCount = r.categoryCount;
  EXPECT_EQ(back, r);
  EXPECT_EQ(back.ingredients[0].link.Text(), "U123456^12345");
  EXPECT_EQ(back.ingredients[1].link.Text(), "M0^00000");
  EXPECT_TRUE(back.ingredients[1].IsSectionHeading());
  EXPECT_EQ(JoinDirections(Directions(1)), std::string(150, 'd') + " last");
  EXPECT_TRUE(ui.messages.empty());
}

// Empty directions still take one D record, which reads back as a single line of 75 blanks.
TEST_F(RecipeStoreTest, RecipeWithoutIngredientsOrDirections) {
  Recipe r = test::SampleRecipe(1, 0);
  ASSERT_TRUE(AppendRecipe(state, r, {}, ui));
  EXPECT_EQ(Records(), 4);  // header, R, N, D
  EXPECT_EQ(Directions(1), Lines{std::string(1, ' ') + std::string(74, ' ')});
  EXPECT_EQ(Read(1).title, "Recipe 1");
  EXPECT_TRUE(ui.messages.empty());
}

// Directions are cut into 75-character lines: 0 characters still give one line, 75 fit one, 76
// spill one character into a second, and 15000 give exactly 200.
TEST_F(RecipeStoreTest, DirectionsAreCutEvery75Characters) {
  struct Case {
    std::size_t length;
    std::size_t lines;
  } cases[] = {{0, 1}, {75, 1}, {76, 2}, {15000, 200}};
  for (const auto& c : cases) {
    const auto lines = SplitDirections(std::string(c.length, 'x'), ui);
    ASSERT_TRUE(lines) << c.length;
    EXPECT_EQ(lines->size(), c.lines) << c.length;
  }
  // The spilled line holds only the 76th character and is not padded.
  EXPECT_EQ(SplitDirections(std::string(76, 'x'), ui)->back(), "x");
  // One character over the limit gives no lines at all and a message with the count.
  EXPECT_FALSE(SplitDirections(std::string(15001, 'x'), ui));
  EXPECT_EQ(ui.MessageTexts(),
            Lines{"Recipe directions exceed MJT limit (15,000 characters), so changes not "
                  "saved.\r\r#characters in your directions = 15001"});
}

// After three appends, the header counts 3 and points at the first index entry's head record; the
// tag file gets one "0" line per recipe.
TEST_F(RecipeStoreTest, AppendWritesIndexHeaderAndTablesInStep) {
  for (int n = 1; n <= 3; ++n) Add(n);
  EXPECT_EQ(Header().recipeCount, 3);
  EXPECT_EQ(Header().firstRecipe, state.cookbook.tables.RT[0].head);
  EXPECT_EQ(ReadTextLines(state.cookbook.paths.tag), (Lines{"0", "0", "0"}));
  // Reloading rebuilds the tables from the files alone, so the sizes below prove they were
  // written.
  Reload();
  ASSERT_EQ(state.cookbook.tables.RT.size(), 3u);
  EXPECT_EQ(state.cookbook.tables.RT[2].name, "Recipe 3");
  EXPECT_EQ(state.cookbook.tables.MT.size(), 3u);
  // The sample's ingredient text names its line and recipe: "ingredient 3 of 2".
  EXPECT_EQ(Read(2).ingredients[2].ingredient, "ingredient 3 of 2");
}

// Recipe 3 is tagged, recipe n is flagged in category n, and its image is {n*10, n}, so each table
// shows whether recipe 3 moved up to place 2 after recipe 2 is deleted.
TEST_F(RecipeStoreTest, DeletingTheMiddleRecipeKeepsEveryTableInStep) {
  for (int n = 1; n <= 3; ++n) {
    RecipeExtras extras;
    extras.tag = n == 3 ? '1' : '0';
    extras.categoryFlags[static_cast<std::size_t>(n)] = '1';
    extras.image = {n * 10, n};
    Add(n, 3, 2, extras);
  }
  const std::int32_t freedHead = state.cookbook.tables.RT[1].head;
  const std::int64_t records = Records();
  ASSERT_TRUE(DeleteRecipes(state, {2}, ui));
  // Deletion frees records but does not shrink the file; the freed chain starts at the deleted
  // head.
  EXPECT_EQ(Records(), records);
  EXPECT_EQ(Header().recipeCount, 2);
  EXPECT_EQ(Header().freeHead, freedHead);
  Reload();
  const RecipeTables& t = state.cookbook.tables;
  ASSERT_EQ(t.RT.size(), 2u);
  EXPECT_EQ(t.RT[1].name, "Recipe 3");
  EXPECT_EQ(t.RTag, "01");
  EXPECT_EQ(t.categoryFlags[1][3], '1');
  EXPECT_EQ(t.MT[1], (ImagePointer{30, 3}));
  EXPECT_EQ(Read(2).title, "Recipe 3");
  // The index file keeps one 84-byte entry per remaining recipe.
  EXPECT_EQ(
      FixedRecordFile(state.cookbook.paths.idx, 84, FixedRecordFile::Mode::kRead).RecordCount(), 2);
}

// Deletes recipes 3 and 1, then traces how appends take the free chains: the free head is recipe
// 3's head, Add(5) takes it and leaves recipe 1's head, Add(6) takes that, and the file never
// grows.
TEST_F(RecipeStoreTest, FreedRecordsAreReusedHeadFirst) {
  for (int n = 1; n <= 4; ++n) Add(n);
  const RecipeIndexEntry first = state.cookbook.tables.RT[0];
  const RecipeIndexEntry third = state.cookbook.tables.RT[2];
  ASSERT_TRUE(DeleteRecipes(state, {3, 1}, ui));
  // The second deletion's chain stands in front of the first one's.
  EXPECT_EQ(Header().freeHead, third.head);
  const std::int64_t records = Records();
  Add(5);  // same size as recipe 3: takes its records exactly
  EXPECT_EQ(state.cookbook.tables.RT.back().head, third.head);
  EXPECT_EQ(Header().freeHead, first.head);
  Add(6);
  EXPECT_EQ(state.cookbook.tables.RT.back().head, first.head);
  EXPECT_EQ(Records(), records);
  // Recipes 2 and 4 remain at places 1 and 2, so the new ones are numbered 3 and 4.
  EXPECT_EQ(Read(3).title, "Recipe 5");
  EXPECT_EQ(Read(4).title, "Recipe 6");
  EXPECT_EQ(Directions(4), test::SampleDirections(6));
  EXPECT_TRUE(ui.messages.empty());
}

// Tag and MT entry are set only in memory before the re-save, so the reloaded tables show they
// were written out and moved with the recipe.
TEST_F(RecipeStoreTest, ResavingMovesTheRecipeLastWithItsExtras) {
  for (int n = 1; n <= 4; ++n) Add(n);
  state.cookbook.tables.RTag[1] = '1';
  state.cookbook.tables.MT[1] = {7, 1};
  Recipe edited = Read(2);
  edited.title = "  Recipe 2, better  ";
  // The re-saved recipe goes to the last place, 4, and its title is stored with the blanks
  // trimmed.
  const auto J = StoreEditedRecipe(state, 2, edited, test::SampleDirections(2), ui);
  ASSERT_EQ(J, 4);
  Reload();
  EXPECT_EQ(state.cookbook.tables.RT[3].name, "Recipe 2, better");
  EXPECT_EQ(state.cookbook.tables.RT[1].name, "Recipe 3");
  // Recipes 3 and 4 shift down one place, so the tag set on place 2 ends up on place 4.
  EXPECT_EQ(state.cookbook.tables.RTag, "0001");
  EXPECT_EQ(state.cookbook.tables.MT[3], (ImagePointer{7, 1}));
}

// Removing the only recipe zeroes the header's count and first-recipe link and empties the index,
// category, tag and image files.
TEST_F(RecipeStoreTest, DeletingEverythingLeavesEmptyFiles) {
  Add(1);
  ASSERT_TRUE(DeleteRecipes(state, {1}, ui));
  EXPECT_EQ(Header().recipeCount, 0);
  EXPECT_EQ(Header().firstRecipe, 0);
  for (const std::string* p : {&state.cookbook.paths.idx, &state.cookbook.paths.cdx,
                               &state.cookbook.paths.tag, &state.cookbook.paths.imx})
    EXPECT_EQ(ReadWholeFile(*p), "") << *p;
}

// With two recipes, number 3 is out of range, so the whole request fails and recipe 1 stays; the
// message gives the bad number and the count.
TEST_F(RecipeStoreTest, OutOfRangeDeletionDeletesNothing) {
  Add(1);
  Add(2);
  EXPECT_FALSE(DeleteRecipes(state, {1, 3}, ui));
  EXPECT_EQ(ui.MessageTexts(),
            Lines{"Recipe number out of range. Nothing deleted! J,NumRecipe=3 2"});
  EXPECT_EQ(Header().recipeCount, 2);
}

// ReadaRecipe at number 0 leaves its output untouched and reports nothing, while reading
// directions past the count reports both numbers.
TEST_F(RecipeStoreTest, ReadersReportOutOfRangeNumbers) {
  Add(1);
  Recipe r;
  r.title = "untouched";
  ReadaRecipe(state, path, 0, Rtx::kRT, r, ui);
  EXPECT_EQ(r.title, "untouched");
  EXPECT_TRUE(ui.messages.empty());
  Directions(2);
  EXPECT_EQ(ui.MessageTexts(),
            Lines{"Recipe number out of range (J>Nrecipe or J<1) J=2 Nrecipe=1"});
}

// LoadRecipe searches for the name starting at the given number: from 1 it finds "Recipe 3" at 3,
// with surrounding blanks ignored; a blank name or a case mismatch returns nothing and adds one
// message each.
TEST_F(RecipeStoreTest, LoadRecipeFindsTheNameAgain) {
  for (int n = 1; n <= 3; ++n) Add(n);
  EXPECT_EQ(LoadRecipe(state, 2, "Recipe 2", ui), 2);
  EXPECT_EQ(LoadRecipe(state, 1, " Recipe 3 ", ui), 3);
  EXPECT_FALSE(LoadRecipe(state, 1, "", ui));
  EXPECT_FALSE(LoadRecipe(state, 1, "recipe 3", ui));  // names compare exactly
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "Recipe selection is blank.");
  EXPECT_EQ(ui.messages[1].text.substr(0, 36), "Error in LoadRecipe... \r\rRecipe 1\rdo");
}

// Only the in-memory count is raised to kMaxRecipes, so the refusal comes from that count and the
// header on disk stays at 1.
TEST_F(RecipeStoreTest, FullCookbookRefusesAnotherRecipe) {
  Add(1);
  state.cookbook.NumRecipe = kMaxRecipes;
  Recipe r = test::SampleRecipe(2);
  EXPECT_FALSE(AppendRecipe(state, r, {}, ui));
  EXPECT_EQ(ui.MessageTexts(),
            Lines{"Adding another recipe would exceed the maximum number allowable (32000) per "
                  "cookbook.  Please use multiple cookbooks."});
  EXPECT_EQ(Header().recipeCount, 1);
}

}  // namespace
}  // namespace mj
