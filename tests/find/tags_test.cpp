/*
 * Tests the tag file, which holds one CRLF-ended line per recipe, and the RTag string, which holds
 * one character per recipe. GetTag reads the file into the string, PutTag writes it back, and
 * TagSelected sets or clears tags for picked list lines and writes at once. A missing or short
 * file reads as untagged in the missing places. It is rewritten only for the open cookbook when it
 * is writable, never for the second cookbook or a read-only one. A book with no recipes gets no
 * file.
 */
#include "find/tags.h"

#include <gtest/gtest.h>

#include "find/recipe_list.h"
#include "find_fixtures.h"

namespace mj {
namespace {

using Names = std::vector<std::string>;

class TagFileTest : public test::DiskBook {
 protected:
  // Every test in this fixture starts from a three-recipe book on disk.
  TagFileTest() : DiskBook(3) {}
};

// The "111" held in memory is discarded. A missing file is read as all untagged, with no message,
// and is written out.
TEST_F(TagFileTest, MissingTagFileIsCreatedUntagged) {
  RemoveFile(Companion("tag"));
  book().tables.RTag = "111";
  ASSERT_TRUE(GetTag(book(), ui));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(book().tables.RTag, "000");
  EXPECT_EQ(Bytes("tag"), "0\r\n0\r\n0\r\n");
}

// The two tags present are kept and the third recipe reads as untagged. After the one reported
// error, which names the file path, the file is written out at full length.
TEST_F(TagFileTest, ShortTagFileKeepsItsTagsAndIsWrittenAgain) {
  Put("tag", "1\r\n1\r\n");
  ASSERT_TRUE(GetTag(book(), ui));
  EXPECT_EQ(ui.MessageTexts(),
            Names{"VB Error 62 in GetTag. Input past end of file.\r\r" + Companion("tag")});
  EXPECT_EQ(book().tables.RTag, "110");
  EXPECT_EQ(Bytes("tag"), "1\r\n1\r\n0\r\n");
}

// Another cookbook's tag file, or one held only for reading, is read as it
// is: what a missing or short file lacks reads as untagged.
TEST_F(TagFileTest, ReadingAloneNeverWritesTheFile) {
  Put("tag", "1\r\n");
  std::string tags;
  ASSERT_TRUE(GetTag(Rtx::kRT2, tags, 3, Companion("tag"), ui));
  EXPECT_EQ(tags, "100");
  EXPECT_EQ(Bytes("tag"), "1\r\n");
  RemoveFile(Companion("tag"));
  ui.messages.clear();
  ASSERT_TRUE(GetTag(Rtx::kRT2, tags, 3, Companion("tag"), ui));
  EXPECT_EQ(tags, "000");
  EXPECT_FALSE(test::TempDir::Exists(Companion("tag")));
  EXPECT_TRUE(ui.messages.empty());

  // The open cookbook read-only: the same.
  book().readOnly = true;
  ASSERT_TRUE(GetTag(book(), ui));
  EXPECT_EQ(book().tables.RTag, "000");
  EXPECT_FALSE(test::TempDir::Exists(Companion("tag")));
}

// Only "1" tags a recipe, and the blanks around " 1 " are trimmed, so the second recipe is tagged.
// "2" and "yes" read as untagged, and the fourth line lies past the three recipes.
TEST_F(TagFileTest, ValuesOtherThanOneReadAsUntagged) {
  Put("tag", "2\r\n 1 \r\nyes\r\n1\r\n");
  Reload();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(book().tables.RTag, "010");
}

// A one-character table for three recipes fails with a message and leaves the file just as the
// previous PutTag wrote it.
TEST_F(TagFileTest, PutTagWritesOneLinePerRecipeOrReportsAShortTable) {
  book().tables.RTag = "101";
  ASSERT_TRUE(PutTag(book(), ui));
  EXPECT_EQ(Bytes("tag"), "1\r\n0\r\n1\r\n");
  std::string shortTags = "1";
  EXPECT_FALSE(PutTag(book().paths, Rtx::kRT2, shortTags, 3, ui));
  EXPECT_EQ(ui.MessageTexts(),
            Names{"PutTag:  VB Error 9. Subscript J out of range in RTag2() array.  J=2"});
  EXPECT_EQ(Bytes("tag"), "1\r\n0\r\n1\r\n");
}

// The "111" held in memory is not written. With no file to write over, PutTag writes every recipe
// untagged and resets RTag to match.
TEST_F(TagFileTest, PutTagOnAMissingFileWritesEveryRecipeUntagged) {
  RemoveFile(Companion("tag"));
  book().tables.RTag = "111";
  ASSERT_TRUE(PutTag(book(), ui));
  EXPECT_EQ(book().tables.RTag, "000");
  EXPECT_EQ(Bytes("tag"), "0\r\n0\r\n0\r\n");
}

// With zero recipes, reading and writing both succeed and no file is created.
TEST_F(TagFileTest, NoRecipesNoTagFile) {
  RemoveFile(Companion("tag"));
  std::string tags;
  EXPECT_TRUE(GetTag(Rtx::kRT, tags, 0, book().paths.tag, ui));
  CookbookState empty;
  empty.paths = book().paths;
  EXPECT_TRUE(GetTag(empty, ui));
  EXPECT_TRUE(PutTag(empty, ui));
  EXPECT_FALSE(test::TempDir::Exists(Companion("tag")));
}

// Tagging recipes 1 and 3 updates the file before any save, and a reload reads the same tags back.
// The status shows "Tagging..." and is then cleared.
TEST_F(TagFileTest, TaggingWritesTheFileAtOnce) {
  std::vector<std::string> statuses;
  ASSERT_TRUE(TagSelected(state, Rtx::kRT, TagAction::kTag, test::LinesFor(book(), {1, 3}), ui,
                          [&](const std::string& s) { statuses.push_back(s); }));
  EXPECT_EQ(Bytes("tag"), "1\r\n0\r\n1\r\n");
  EXPECT_EQ(statuses, (Names{"Tagging...", ""}));
  Reload();
  EXPECT_EQ(book().tables.RTag, "101");
}

// The caption of a tagged list turns into the untag action. Untagging the second shown line
// removes recipe 2 from the refreshed list and from the file.
TEST_F(TagFileTest, UntaggingRefreshesTheTaggedList) {
  book().tables.RTag = "111";
  RecipeListView view(state);
  view.Show(ListRange::kTagged, "", ui);
  ASSERT_EQ(view.Count(), 3);
  const Names selected = {view.ShowPage().lines[1]};
  ASSERT_TRUE(TagSelected(state, Rtx::kRT, TagActionOf(view.TagCommandCaption()), selected, ui));
  view.Refresh(ui);
  EXPECT_EQ(view.ShowPage().lines, (Names{RecipeLine("Recipe 1", 1), RecipeLine("Recipe 3", 3)}));
  EXPECT_EQ(Bytes("tag"), "1\r\n0\r\n1\r\n");
}

// Recipe 2, before the stray line, is tagged and written. Recipe 3, after it, is not. The call
// still returns true.
TEST_F(TagFileTest, LineWithoutANumberEndsTheTaggingButKeepsWhatWasTagged) {
  ASSERT_TRUE(TagSelected(state, Rtx::kRT, TagAction::kTag,
                          {test::LinesFor(book(), {2})[0], "Stray", test::LinesFor(book(), {3})[0]},
                          ui));
  EXPECT_EQ(ui.MessageTexts(), Names{"Error in cmdTag... could not find recipe # Stray"});
  EXPECT_EQ(Bytes("tag"), "0\r\n1\r\n0\r\n");
}

// An empty selection returns false, and the message uses the action's own word.
TEST_F(TagFileTest, NothingSelectedToTag) {
  EXPECT_FALSE(TagSelected(state, Rtx::kRT, TagAction::kUntag, {}, ui));
  EXPECT_EQ(ui.MessageTexts(), Names{"No recipe(s) selected to untag."});
}

class TagSelectionTest : public test::DiskBook {
 protected:
  TagSelectionTest() : DiskBook(0) {}
};

// DiskBook(0) starts with no recipes, and FillBook then sets 1500 of them. The tag file is written
// untagged first so that TagSelected has a file of full length to update.
TEST_F(TagSelectionTest, TwelveHundredSelectedTagTheFirstThousandAndWarnOnce) {
  // The tag file does not rely on the recipes' records: a table of 1500 is
  // enough.
  test::FillBook(book(), 1500);
  RemoveFile(Companion("tag"));
  WriteTags(book().paths.tag, book().tables.RTag);
  ASSERT_TRUE(TagSelected(state, Rtx::kRT, TagAction::kTag,
                          test::LinesFor(book(), test::Range(1, 1200)), ui));
  EXPECT_EQ(ui.MessageTexts(), Names{"More than 1000 recipes (max.) selected.  Continuing..."});
  EXPECT_EQ(TaggedRecipes(book().tables.RTag), test::Range(1, 1000));
  EXPECT_EQ(Bytes("tag").substr(0, 6), "1\r\n1\r\n");
}

// The caption shows "&Untag" while the tagged range is listed. TagActionOf maps each caption back
// to its action.
TEST(TagCaptionTest, CaptionAndActionFollowTheRange) {
  EXPECT_EQ(TagCaption(true), "&Untag");
  EXPECT_EQ(TagCaption(false), "&Tag");
  EXPECT_EQ(TagActionOf("&Untag"), TagAction::kUntag);
  EXPECT_EQ(TagActionOf("&Tag"), TagAction::kTag);
}

}  // namespace
}  // namespace mj
