// Keyword search over every cookbook of a folder: the prefixed result
// lines, the range per cookbook, damaged cookbooks skipped, and the
// cookbook that was open before opened again.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/text_file.h"
#include "find/categories.h"
#include "find/keyword_search.h"
#include "search_fixtures.h"

namespace mj {
namespace {

// Writes three cookbooks into one folder, with book.qkf written last so that it is the one open
// when each test starts. pearTartHead is read while Other is open and holds the first record of
// its second recipe, Pear Tart.
class SearchFolderTest : public testing::Test, protected test::CoreSession {
 protected:
  SearchFolderTest() {
    other = test::WriteSearchCookbook(*this, "Other.qkf",
                                      {{"Apple Strudel", "", {"apples", "flour"}, {"Roll."}},
                                       {"Pear Tart", "", {"pears"}, {"Bake."}}});
    pearTartHead = state.cookbook.tables.RT[1].head;
    zeta = test::WriteSearchCookbook(*this, "zeta.qkf", {{"Baked Apples", "", {}, {"Bake."}}});
    main = test::WriteSearchCookbook(*this, "book.qkf", test::SearchRecipes());
    // The search must give this category back after it has opened the other cookbooks.
    state.cookbook.selectedCategory = "breads";
    ui.messages.clear();
  }
  // Runs a keyword search over every cookbook in the folder, using the fixture's current range and
  // category.
  SearchResults Search(const std::string& text) {
    SearchRequest request;
    request.searchString = text;
    request.scope = SearchScope::kAllCookbooks;
    request.range = range;
    request.category = category;
    return RunKeywordSearch(ctx, request);
  }
  // After a folder search, the first cookbook must be open again with its 9 recipes, a full index
  // and its category choice.
  void ExpectMainOpenAgain() {
    EXPECT_EQ(state.cookbook.paths.qkf, main);
    EXPECT_EQ(state.cookbook.NumRecipe, 9);
    EXPECT_EQ(state.cookbook.tables.RT.size(), 9u);
    EXPECT_EQ(state.cookbook.selectedCategory, "breads");
  }

  std::string main, other, zeta;
  std::int32_t pearTartHead = 0;
  ListRange range = ListRange::kAll;
  std::string category;
};

// Result lines are sorted across cookbooks, and each one is prefixed with its cookbook's file stem
// in brackets. "Baked Apples" matches "apple" inside a longer word. The open cookbook's
// searchFlags still mark its recipes 1 and 2.
TEST_F(SearchFolderTest, LinesNameTheirCookbookAndTheOpenOneIsOpenAgain) {
  const std::string shownName = shell.cookbookName;
  const SearchResults results = Search("apple");
  EXPECT_EQ(results.lines, (std::vector<std::string>{"[book] " + RecipeLine("Apple Crumble", 2),
                                                     "[book] " + RecipeLine("Apple Pie", 1),
                                                     "[Other] " + RecipeLine("Apple Strudel", 1),
                                                     "[zeta] " + RecipeLine("Baked Apples", 1)}));
  EXPECT_TRUE(ui.messages.empty());
  ExpectMainOpenAgain();
  EXPECT_EQ(state.cookbook.tables.searchFlags, "110000000") << "its hit flags are kept";
  EXPECT_EQ(shell.cookbookName, shownName) << "the cookbooks are opened quietly";
}

TEST_F(SearchFolderTest, ACookbookWithoutTheCategoryIsSkipped) {
  // "breads" is in the defaults every cookbook starts from; Other loses it.
  ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, other, Show::kNoShow));
  CookbookState& book = state.cookbook;
  // Renames Other's "breads" to "rolls" and writes both the category list and the flags back, so
  // Other no longer has the category the search asks for.
  book.categoryNames[FindCategory(book.categoryNames, "breads") - 1] = "rolls";
  book.tables.categoryFlags[0][FindCategory(book.categoryNames, "rolls") - 1] = '1';
  ASSERT_TRUE(Putclist(book, ui));
  ASSERT_TRUE(Putcdx(book, ui));
  ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, main, Show::kNoShow));
  const int breads = FindCategory(state.cookbook.categoryNames, "breads");
  state.cookbook.tables.categoryFlags[0][breads - 1] = '1';
  state.cookbook.selectedCategory = "breads";
  ASSERT_TRUE(Putcdx(state.cookbook, ui));

  range = ListRange::kCategory;
  category = "breads";
  // An empty search string in the category range matches the one recipe flagged "breads". Other is
  // skipped without a message.
  EXPECT_EQ(Search("").lines, std::vector<std::string>{"[book] " + RecipeLine("Apple Pie", 1)});
  EXPECT_TRUE(ui.messages.empty());
  ExpectMainOpenAgain();
}

TEST_F(SearchFolderTest, DamagedCookbooksAreReportedAndSkipped) {
  // Other's record file ends before Pear Tart; zeta loses its index.
  std::filesystem::resize_file(other, (pearTartHead - 1) * 80);
  std::filesystem::remove(std::filesystem::path(zeta).replace_extension(".idx"));
  const SearchResults results = Search("apple");
  EXPECT_EQ(results.lines, (std::vector<std::string>{"[book] " + RecipeLine("Apple Crumble", 2),
                                                     "[book] " + RecipeLine("Apple Pie", 1)}));
  const std::string zetaIdx = std::filesystem::path(zeta).replace_extension(".idx").string();
  // Each damaged cookbook is reported and left out of the results. zeta gives two messages, one
  // for the index it could not read and one for the skipped search, and book's results still come
  // back.
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{
                "Error in Keyword Search... VB Error 63  Bad record number " +
                    std::to_string(pearTartHead) + " for recipe Pear Tart in cookbook:\r\r" +
                    other + "\r\rThis cookbook was not searched.",
                zetaIdx + " not read!",
                "Error in Keyword Search... Its index does not list every recipe of "
                "cookbook:\r\r" +
                    zeta + "\r\rThis cookbook was not searched."}));
  ExpectMainOpenAgain();
}

TEST_F(SearchFolderTest, InterruptBetweenCookbooksKeepsTheFirstResults) {
  ui.interruptAfter = 4;  // the book's 4 status checks pass; the check after it stops
  const SearchResults results = Search("apple");
  // Only book's two "apple" hits are kept, a single "Search interrupted!" message is shown, and
  // book is open again.
  EXPECT_TRUE(results.interrupted);
  EXPECT_EQ(results.lines.size(), 2u);
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"Search interrupted!"});
  EXPECT_EQ(state.cookbook.paths.qkf, main);
}

// Searches only the open cookbook. A record file cut to three records gives the bad-record message
// and then "No recipes found."; once the file is deleted, a not-found message takes its place.
TEST(SearchOpenCookbook, DamagedOrMissingRecordFileIsReported) {
  test::CoreSession s;
  const std::string path = test::WriteSearchCookbook(s, "book.qkf", test::SearchRecipes());
  std::filesystem::resize_file(path, 80 * 3);
  s.ui.messages.clear();
  SearchRequest request;
  request.searchString = "apple";
  EXPECT_TRUE(RunKeywordSearch(s.ctx, request).lines.empty());
  ASSERT_EQ(s.ui.messages.size(), 2u);
  EXPECT_EQ(
      s.ui.messages[0].text.rfind("Error in Keyword Search... VB Error 63  Bad record number", 0),
      0u);
  EXPECT_EQ(s.ui.messages[1].text, "No recipes found.");

  std::filesystem::remove(path);
  s.ui.messages.clear();
  EXPECT_TRUE(RunKeywordSearch(s.ctx, request).lines.empty());
  EXPECT_EQ(s.ui.MessageTexts(),
            (std::vector<std::string>{"Error... " + path + " not found. Will not be opened!",
                                      "No recipes found."}));
}

}  // namespace
}  // namespace mj
