/*
 * Covers three ways category names are obtained: the user's default list (catlist.def), the
 * cookbook's category list (.cli) and its category index (.cdx). It also checks how a short, long,
 * old-width, missing or badly counted file is read, reported and written back. Disk tests follow
 * one order: write a companion file with Put, or delete it, then call Reload. After that they
 * inspect book() in memory, the ui's messages, and the bytes that Bytes reads back. Record builds
 * the expected per-recipe flag string.
 */
#include "find/categories.h"

#include <gtest/gtest.h>

#include <set>

#include "base/cp1252.h"
#include "base/text.h"
#include "find/category_assign.h"
#include "find/tags.h"
#include "find_fixtures.h"
#include "store/recipe_delete.h"

namespace mj {
namespace {

using Names = std::vector<std::string>;

// Returns `width` '0' characters with a '1' at each listed category, counted from 1, so
// Record({2}, 5) gives "01000" and Record({}) is a fully unassigned record. Each category number
// must lie in 1..width because it indexes r[k - 1] directly.
std::string Record(std::initializer_list<int> categories, std::size_t width = 200) {
  std::string r(width, '0');
  for (int k : categories) r[k - 1] = '1';
  return r;
}

// --- The default list -------------------------------------------------------

TEST(DefaultCategoriesTest, ReadsTheUsersListUpTo200Names) {
  // The file declares and holds 250 names, which is more than the 200 a list may have, so the test
  // expects the first 200 to be kept without any message.
  test::TempDir dir;
  test::ScriptedUi ui;
  Folders folders;
  folders.user = dir.path();
  std::vector<std::string> lines = {"250"};
  // Numbered names let front() and back() show which end of the list was cut off: "c1" stays and
  // "c200" is the last one kept.
  for (int i = 1; i <= 250; ++i) lines.push_back("\"c" + std::to_string(i) + "\"");
  WriteTextLinesAtomic(dir.File("catlist.def"), lines);
  const DefaultCategories defaults = LoadDefaultCategories(folders, ui);
  ASSERT_EQ(defaults.names.size(), 200u);
  EXPECT_EQ(defaults.names.front(), "c1");
  EXPECT_EQ(defaults.names.back(), "c200");
  EXPECT_FALSE(defaults.builtIn);
  EXPECT_TRUE(ui.messages.empty());
}

// The temporary user folder has no catlist.def, so the loader falls back to a built-in list of 24
// names and warns exactly once. builtIn tells the two paths apart.
TEST(DefaultCategoriesTest, WithoutTheUsersListTakesTheBuiltIn24AfterAWarning) {
  test::TempDir dir;
  test::ScriptedUi ui;
  Folders folders;
  folders.user = dir.path();
  const DefaultCategories defaults = LoadDefaultCategories(folders, ui);
  ASSERT_EQ(defaults.names.size(), 24u);
  EXPECT_EQ(defaults.names[5], "cheese/eggs");
  EXPECT_EQ(defaults.names.back(), "vegetables");
  EXPECT_TRUE(defaults.builtIn);
  EXPECT_EQ(ui.MessageTexts(),
            Names{"Default category list (catlist.def) not found in user directory so minimal "
                  "list will be used."});
}

TEST(DefaultCategoriesTest, ShippedListIsAValidCategoryListForAHomeCook) {
  // MARJOLET_DATA_DIR is a macro holding the folder of the shipped data, so this test checks the
  // real file rather than one written by the test.
  const std::string bytes = ReadWholeFile(std::string(MARJOLET_DATA_DIR) + "/catlist.def");
  // The file must end in CRLF, and its first '\n' must sit directly after a '\r', so the first
  // line break is CRLF rather than a bare LF.
  ASSERT_TRUE(EndsWith(bytes, "\r\n"));
  EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
  const std::vector<std::string> lines = SplitLines(bytes);
  // The first line is the name count; std::stoi throws on a non-number, which fails the test.
  const int count = std::stoi(lines[0]);
  // The count plus its own line must equal the number of lines, so each listed name is counted and
  // no name is left over.
  ASSERT_EQ(count + 1, static_cast<int>(lines.size())) << "the count line agrees with the names";
  EXPECT_GE(count, 40);
  EXPECT_LE(count, 200);
  std::set<std::string> seen;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // At least three characters means two quotes around a name of at least one character.
    ASSERT_GE(line.size(), 3u);
    EXPECT_TRUE(line.front() == '"' && line.back() == '"') << line;
    const std::string name = line.substr(1, line.size() - 2);
    // Shipped names must be lower case and free of quotes, commas and tabs, since those characters
    // are refused when a category is added.
    EXPECT_EQ(name, LowerCase(name));
    EXPECT_EQ(name.find_first_of("\",\t"), std::string::npos) << name;
    // std::set::insert returns false in .second when the name is already present, which catches
    // duplicates.
    EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
  }
  for (const char* expected : {"appetizers", "desserts", "vegetarian", "italian", "poultry"})
    EXPECT_TRUE(seen.count(expected)) << expected;
}

// --- The category list ------------------------------------------------------

class CategoryListTest : public test::DiskBook {};

// A new cookbook gets a quoted CRLF list with the count first, and an empty index because it has
// no recipes yet. book() then reflects the new cookbook.
TEST_F(CategoryListTest, NewCookbookStartsFromTheDefaultListWithAnEmptyIndex) {
  test::TempDir other;
  ASSERT_TRUE(CreateCookbook(ctx, other.File("new.qkf"), Show::kNoShow, ""));
  EXPECT_EQ(ReadWholeFile(other.File("new.cli")),
            "4\r\n\"breads\"\r\n\"cookies\"\r\n\"pies\"\r\n\"soups\"\r\n");
  EXPECT_EQ(ReadWholeFile(other.File("new.cdx")), "");
  EXPECT_EQ(book().categoryNames, (Names{"breads", "cookies", "pies", "soups"}));
  EXPECT_TRUE(ui.messages.empty());
}

// One .cli content and what loading it must produce. An empty message means no message is
// expected, and an empty writtenBack means the file must stay byte for byte as it was put.
struct ListCase {
  const char* what;
  std::string file;
  Names names;
  std::string message;      // "" when none
  std::string writtenBack;  // "" when the file stays
};

class CategoryListCases : public test::DiskBook, public testing::WithParamInterface<ListCase> {};

// The list file is rewritten only when its count line was wrong, and the fixture's five-record
// index (5 × 200 bytes) is never touched by reading the list.
TEST_P(CategoryListCases, ReadsWhatTheFileHolds) {
  const ListCase& c = GetParam();
  Put("cli", c.file);
  Reload();
  EXPECT_EQ(book().categoryNames, c.names);
  EXPECT_EQ(ui.MessageTexts(), c.message.empty() ? Names{} : Names{c.message});
  EXPECT_EQ(Bytes("cli"), c.writtenBack.empty() ? c.file : c.writtenBack);
  EXPECT_EQ(Bytes("cdx").size(), 5u * 200) << "the index is left alone";
}

// This is the message expected whenever the count line claims more names than the file holds.
const char* const kCountMessage62 =
    "Getclist: VB Error 62 Probable error in category index (.cdx) or file not found.";

// Outer quotes are optional. A count above the names keeps the names present and rewrites the
// count. A count below them silently keeps only the first `count` names. Inner quotes are dropped
// and a tab becomes a space, so "pie\"s\tx" reads as "pies x".
INSTANTIATE_TEST_SUITE_P(
    Files, CategoryListCases,
    testing::Values(
        ListCase{"quoted", "2\r\n\"main dish\"\r\n\"pies\"\r\n", {"main dish", "pies"}, "", ""},
        ListCase{
            "rebuilt, without quotes", "2\r\nmain dish\r\npies\r\n", {"main dish", "pies"}, "", ""},
        ListCase{"count above the names",
                 "4\r\n\"a\"\r\n\"b\"\r\n",
                 {"a", "b"},
                 kCountMessage62,
                 "2\r\n\"a\"\r\n\"b\"\r\n"},
        ListCase{"count below the names", "1\r\n\"a\"\r\n\"b\"\r\n", {"a"}, "", ""},
        ListCase{"count line no number",
                 "many\r\n\"a\"\r\n\"b\"\r\n",
                 {"a", "b"},
                 "Getclist: VB Error 13 Probable error in category index (.cdx) or file not found.",
                 "2\r\n\"a\"\r\n\"b\"\r\n"},
        ListCase{"names holding quotes and tabs",
                 "2\r\n\"deep \"dish\" pies\"\r\n\"pie\"s\tx\"\r\n",
                 {"deep dish pies", "pies x"},
                 "",
                 ""}),
    [](const auto& info) {
      // Parameter names may hold only letters, digits and underscores, so every other character in
      // `what` becomes '_'.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// Inner quotes stripped on reading are not written back; Putclist writes only the outer pair.
TEST_F(CategoryListTest, NamesReadFromQuotesAreWrittenBackReadable) {
  Put("cli", "1\r\n\"deep \"dish\" pies\"\r\n");
  Reload();
  ASSERT_TRUE(Putclist(book(), ui));
  EXPECT_EQ(Bytes("cli"), "1\r\n\"deep dish pies\"\r\n");
}

// Recipe 1 is saved in category 2 and then the list is removed. Reloading rebuilds both files from
// the default list, warns twice and zeroes every record, so the assignment is lost.
TEST_F(CategoryListTest, MissingListIsRebuiltFromTheDefaultsWithTheIndex) {
  book().tables.categoryFlags[0] = Record({2});
  ASSERT_TRUE(Putcdx(book(), ui));
  RemoveFile(Companion("cli"));
  Reload();
  EXPECT_EQ(
      ui.MessageTexts(),
      (Names{"Category list (*.cli) not found.  Creating default list (*.cli) and index "
             "(*.cdx)...",
             "Rebuilding cookbook's category list (*.cli) and/or category index (*.cdx):\r\r" +
                 Companion("cli") + "\r" + Companion("cdx") +
                 "\r\rYou will need to reassign recipes."}));
  EXPECT_EQ(Bytes("cli"), "4\r\nbreads\r\ncookies\r\npies\r\nsoups\r\n");
  EXPECT_EQ(Bytes("cdx"), std::string(5 * 200, '0'));
  EXPECT_EQ(book().tables.categoryFlags[0], Record({}));
}

// Putclist will not create a list that is not already there; it returns false, names the missing
// path and leaves no file behind.
TEST_F(CategoryListTest, PutclistWritesOnlyOverAnExistingList) {
  RemoveFile(Companion("cli"));
  EXPECT_FALSE(Putclist(book(), ui));
  EXPECT_EQ(ui.MessageTexts(), Names{"Putclist:  " + Companion("cli") + " not found."});
  EXPECT_FALSE(test::TempDir::Exists(Companion("cli")));
}

// --- The category index -----------------------------------------------------

class CategoryIndexTest : public test::DiskBook {
 protected:
  // Three recipes, so a complete index is 3 × 200 = 600 bytes.
  CategoryIndexTest() : DiskBook(3) {}
};

// Records 100 wide are widened to 200 with each '1' kept at its position, then written back, all
// without a message.
TEST_F(CategoryIndexTest, OldHundredCategoryIndexIsConvertedKeepingItsAssignments) {
  Put("cdx", Record({1, 100}, 100) + Record({}, 100) + Record({50}, 100));
  Reload();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(book().tables.categoryFlags, (Names{Record({1, 100}), Record({}), Record({50})}));
  EXPECT_EQ(Bytes("cdx"), Record({1, 100}) + Record({}) + Record({50}));
}

// An empty index leaves every recipe unassigned and is rewritten at full size, 3 × 200 zeros,
// without a message.
TEST_F(CategoryIndexTest, EmptyIndexLeavesEveryRecipeUnassigned) {
  Put("cdx", "");
  Reload();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Bytes("cdx"), std::string(3 * 200, '0'));
}

// Two whole records plus 50 bytes of a third: the partial record becomes unassigned, a message is
// shown, and the file is rewritten at full length.
TEST_F(CategoryIndexTest, ShortIndexKeepsItsWholeRecordsAndIsWrittenBack) {
  Put("cdx", Record({7}) + Record({8}) + std::string(50, '1'));
  Reload();
  EXPECT_EQ(
      ui.MessageTexts(),
      Names{"Getcdx: VB Error 62 Probable error in category index (.cdx) or file not found."});
  EXPECT_EQ(book().tables.categoryFlags, (Names{Record({7}), Record({8}), Record({})}));
  EXPECT_EQ(Bytes("cdx"), Record({7}) + Record({8}) + Record({}));
}

// Four records for three recipes: the first three are used, the warning names the cookbook path,
// and the file is left unchanged.
TEST_F(CategoryIndexTest, LongIndexIsUsedWithAWarning) {
  const std::string bytes = Record({1}) + Record({2}) + Record({3}) + Record({4});
  Put("cdx", bytes);
  Reload();
  EXPECT_EQ(ui.MessageTexts(),
            Names{"For this cookbook:\r\r" + path +
                  "\r\rthe category index file (.cdx) is longer than it should be.  It may be "
                  "corrupt."});
  EXPECT_EQ(book().tables.categoryFlags, (Names{Record({1}), Record({2}), Record({3})}));
  EXPECT_EQ(Bytes("cdx"), bytes);
}

// A missing index on load is reported by path and written as all zeros, while the list that was
// put remains in memory.
TEST_F(CategoryIndexTest, MissingIndexOnLoadIsReportedAndWrittenUnassigned) {
  Put("cli", "2\r\n\"a\"\r\n\"b\"\r\n");
  RemoveFile(Companion("cdx"));
  Reload();
  EXPECT_EQ(ui.MessageTexts(), Names{Companion("cdx") + " not read!"});
  EXPECT_EQ(Bytes("cdx"), std::string(3 * 200, '0'));
  EXPECT_EQ(book().categoryNames, (Names{"a", "b"})) << "the list is kept";
}

// Calling Getcdx directly with no index produces two messages, the first announcing the default
// list and index, and a zeroed index.
TEST_F(CategoryIndexTest, GetcdxRebuildsBothFilesWhenTheIndexIsMissing) {
  RemoveFile(Companion("cdx"));
  ASSERT_TRUE(Getcdx(book(), state.folders, ui));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(
      ui.messages[0].text,
      "Category index (*.cdx) not found.  Creating default list (*.cli) and index (*.cdx)...");
  EXPECT_EQ(Bytes("cdx"), std::string(3 * 200, '0'));
}

// Byte 0 becomes NUL and byte 2 becomes 'x', while byte 1 keeps its '1'. The record still reads as
// Record({2}), so any byte other than '1' counts as unassigned.
TEST_F(CategoryIndexTest, StrayBytesReadAsUnassigned) {
  std::string bytes = Record({2}) + Record({}) + Record({});
  bytes[0] = '\0';
  bytes[1] = '1';
  bytes[2] = 'x';
  Put("cdx", bytes);
  Reload();
  EXPECT_EQ(book().tables.categoryFlags[0], Record({2}));
}

// After a 100-wide index is converted, an appended fourth recipe must land at offset 3 × 200 for
// its record to line up on reload.
TEST_F(CategoryIndexTest, ConvertedIndexStaysInStepWhenARecipeIsAppended) {
  Put("cdx", Record({1}, 100) + Record({2}, 100) + Record({3}, 100));
  Reload();
  RecipeExtras extras;
  extras.categoryFlags = Record({4});
  Recipe r = test::SampleRecipe(4);
  ASSERT_TRUE(AppendRecipe(state, r, test::SampleDirections(4), ui, extras));
  Reload();
  EXPECT_EQ(book().tables.categoryFlags,
            (Names{Record({1}), Record({2}), Record({3}), Record({4})}));
}

// A state with the same paths but no recipes rebuilds, reads and writes silently. The loaded book
// has recipes, so it warns, naming only the .cdx because kIndex was asked for.
TEST_F(CategoryIndexTest, RebuildWarnsOnlyWhenTheCookbookHasRecipes) {
  CookbookState empty;
  empty.paths = book().paths;
  RebuildCategories(empty, state.folders, RebuildWhat::kIndex, ui);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(Getcdx(empty, state.folders, ui));
  EXPECT_TRUE(Putcdx(empty, ui));
  EXPECT_TRUE(ui.messages.empty());
  RebuildCategories(book(), state.folders, RebuildWhat::kIndex, ui);
  EXPECT_EQ(ui.MessageTexts(),
            Names{"Rebuilding cookbook's category list (*.cli) and/or category index (*.cdx):\r\r" +
                  Companion("cdx") + "\r\rYou will need to reassign recipes."});
}

// Deleting recipe 2 removes its category record and its RTag character together, so "011" becomes
// "01" and the remaining recipes keep their own flags.
TEST_F(CategoryIndexTest, DeletingARecipeKeepsCategoriesAndTagsWithTheirRecipes) {
  book().tables.categoryFlags = {Record({1}), Record({2}), Record({3})};
  book().tables.RTag = "011";
  ASSERT_TRUE(Putcdx(book(), ui));
  ASSERT_TRUE(PutTag(book(), ui));
  ASSERT_TRUE(DeleteRecipes(state, {2}, ui));
  Reload();
  EXPECT_EQ(book().tables.categoryFlags, (Names{Record({1}), Record({3})}));
  EXPECT_EQ(book().tables.RTag, "01");
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace mj
