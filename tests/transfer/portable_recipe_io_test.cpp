/*
 * Tests LoadPortableRecipe, which gathers one stored recipe's title, ingredients, directions and
 * category names into a PortableRecipe. The source is either the open cookbook's tables (Rtx::kRT)
 * or a loaded second cookbook's tables (Rtx::kRT2). Each test builds a cookbook with PortableBook
 * and loads recipes by their 1-based number. A number outside 1..Nrecipe makes the load return
 * false after a message.
 */
#include "transfer/portable_recipe_io.h"

#include <gtest/gtest.h>

#include "base/text_file.h"
#include "store/cookbook.h"
#include "store/recipe_writer.h"
#include "store/second_cookbook.h"
#include "support/core_session.h"
#include "support/sample_recipes.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

// A cookbook of the categories "soups", "breads", "cakes" whose recipe n is
// the sample recipe n with the flags given for it.
struct PortableBook : test::CoreSession {
  // flags[i] is written over the start of the recipe's categoryFlags. A '1' at position k selects
  // the k-th name of catlist.def, so "101" gives soups and cakes. Recipe i+1 is built from sample
  // recipe i+1 and its directions.
  explicit PortableBook(const Lines& flags, const std::string& stem = "book") {
    WriteTextLinesAtomic(dir.File("catlist.def"), {"3", "\"soups\"", "\"breads\"", "\"cakes\""});
    path = dir.File(stem + ".qkf");
    CreateCookbook(ctx, path, Show::kNoShow, "");
    RecipeAppender appender(state, ui);
    for (std::size_t i = 0; i < flags.size(); ++i) {
      RecipeExtras extras;
      extras.categoryFlags.replace(0, flags[i].size(), flags[i]);
      Recipe r = test::SampleRecipe(static_cast<int>(i + 1));
      appender.Append(r, test::SampleDirections(static_cast<int>(i + 1)), extras);
    }
    appender.Finish();
  }
  std::string path;
};

TEST(PortableRecipeIo, LoadsRecipeDirectionsAndCategoryNamesInListOrder) {
  PortableBook book({"000", "101", "010"});
  PortableRecipe r;
  ASSERT_TRUE(LoadPortableRecipe(book.state, Rtx::kRT, 2, r, book.ui));
  EXPECT_EQ(r.recipe.title, "Recipe 2");
  EXPECT_EQ(r.recipe.ingredients, test::SampleRecipe(2).ingredients);
  EXPECT_EQ(r.directions, test::SampleDirections(2));
  // Flags "101" on recipe 2 give soups and cakes in list order, and "000" on recipe 1 gives none.
  EXPECT_EQ(r.categories, (Lines{"soups", "cakes"}));
  ASSERT_TRUE(LoadPortableRecipe(book.state, Rtx::kRT, 1, r, book.ui));
  EXPECT_EQ(r.categories, Lines{});
  EXPECT_TRUE(book.ui.messages.empty());
}

TEST(PortableRecipeIo, TakesTheTitleFromTheIndexEntryAndSkipsNamelessCategories) {
  PortableBook book({"111"});
  // The title is taken from the index entry RT[0] with its 40 trailing blanks trimmed. A category
  // whose name is only blanks is skipped even though its flag is set.
  book.state.cookbook.tables.RT[0].name = "Renamed In The Index" + std::string(40, ' ');
  book.state.cookbook.categoryNames[1] = "  ";
  PortableRecipe r;
  ASSERT_TRUE(LoadPortableRecipe(book.state, Rtx::kRT, 1, r, book.ui));
  EXPECT_EQ(r.recipe.title, "Renamed In The Index");
  EXPECT_EQ(r.categories, (Lines{"soups", "cakes"}));
}

TEST(PortableRecipeIo, ReadsTheSecondCookbookThroughItsOwnTables) {
  PortableBook book({"001", "110"}, "source");
  ASSERT_TRUE(LoadSecondCookbook(book.state, book.path, book.ui));
  // Clearing the open cookbook shows that the kRT2 load reads only the second cookbook's own
  // tables.
  book.state.cookbook = {};
  PortableRecipe r;
  ASSERT_TRUE(LoadPortableRecipe(book.state, Rtx::kRT2, 2, r, book.ui));
  EXPECT_EQ(r.recipe.title, "Recipe 2");
  EXPECT_EQ(r.categories, (Lines{"soups", "breads"}));
  EXPECT_EQ(r.directions, test::SampleDirections(2));
}

TEST(PortableRecipeIo, ANumberOutOfRangeFailsAfterTheMessage) {
  PortableBook book({"000", "000"});
  // Numbers 0 and 3 both lie outside 1..2. Each returns false with one message that names J and
  // Nrecipe.
  for (int J : {0, 3}) {
    book.ui.messages.clear();
    PortableRecipe r;
    EXPECT_FALSE(LoadPortableRecipe(book.state, Rtx::kRT, J, r, book.ui));
    EXPECT_EQ(book.ui.MessageTexts(), Lines{"Recipe number out of range (J>Nrecipe or J<1) J=" +
                                            std::to_string(J) + " Nrecipe=2"});
  }
}

}  // namespace
}  // namespace mj
