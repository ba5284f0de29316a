// Result lines: collecting, sorting, and converting a selection for the
// queues and for category assignment.
#include <gtest/gtest.h>

#include "find/keyword_search.h"
#include "find/recipe_line.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

// Only the names are set, in the order given, so entry i is recipe i+1.
RecipeTable Table(const std::vector<std::string>& names) {
  RecipeTable RT;
  for (const std::string& name : names) {
    RecipeIndexEntry entry;
    entry.name = name;
    RT.push_back(entry);
  }
  return RT;
}

// CollectResults adds to lines already present. A '1' at position i adds recipe i+1, so "101"
// gives Soup and Cake, and a non-empty cookbook name puts "[name] " in front.
TEST(CollectResults, FoundRecipesInNumberOrderWithTheCookbookWhenNamed) {
  const RecipeTable RT = Table({"Soup", "Bread", "Cake"});
  std::vector<std::string> lines = {"kept"};
  CollectResults("", RT, "101", lines);
  CollectResults("Desserts", RT, "011", lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"kept", RecipeLine("Soup", 1), RecipeLine("Cake", 3),
                                             "[Desserts] " + RecipeLine("Bread", 2),
                                             "[Desserts] " + RecipeLine("Cake", 3)}));
}

// Sorting compares the whole text without regard to case, and lines equal apart from case keep
// their input order. A name that starts with a byte above 127 sorts after the ASCII names.
TEST(SortResults, ByTextWithoutRegardToCase) {
  std::vector<std::string> across = {"[b] x", "[A] z", "[ab] a", "[a] y", "[B] w"};
  SortResults(across);
  EXPECT_EQ(across, (std::vector<std::string>{"[a] y", "[A] z", "[ab] a", "[B] w", "[b] x"}));
  std::vector<std::string> plain = {
      "\xC9"
      "clair",
      "eclair", "Apple pie", "apple Pie", "apple"};
  SortResults(plain);
  EXPECT_EQ(plain, (std::vector<std::string>{"apple", "Apple pie", "apple Pie", "eclair",
                                             "\xC9"
                                             "clair"}));
}

// Only the last extension is removed, in any case, so "My.Recipes.qkf" gives "My.Recipes".
TEST(SearchCookbookName, FileNameWithoutFolderAndExtension) {
  EXPECT_EQ(SearchCookbookName("/home/cook/My.Recipes.qkf"), "My.Recipes");
  EXPECT_EQ(SearchCookbookName("Desserts.QKF"), "Desserts");
}

// Creates empty main.qkf and Desserts.qkf so that bracketed names resolve to real files; Current
// is the open cookbook's path.
class SearchSelectionTest : public testing::Test {
 protected:
  SearchSelectionTest() {
    for (const char* name : {"main.qkf", "Desserts.qkf"}) {
      std::FILE* f = std::fopen(dir.File(name).c_str(), "w");
      std::fclose(f);
    }
  }
  std::string Current() const { return dir.File("main.qkf"); }
  test::TempDir dir;
};

// A bracketed line becomes its cookbook's path, "@", and the line without its prefix. "[MAIN]"
// still finds main.qkf, and a line with no prefix is kept as it is.
TEST_F(SearchSelectionTest, SrchSel2ListNamesTheCookbookOfEachLine) {
  const std::string pie = RecipeLine("Apple Pie", 3);
  EXPECT_EQ(SrchSel2List({"[Desserts] " + pie, "[MAIN] " + pie, pie}, Current()),
            (std::vector<std::string>{dir.File("Desserts.qkf") + "@" + pie,
                                      dir.File("main.qkf") + "@" + pie, pie}));
}

// Only lines of the open cookbook are kept, without their prefix. "[ Main ]" still counts despite
// the blanks, Desserts lines are dropped, and "[old]" inside a name is not taken for a prefix.
TEST_F(SearchSelectionTest, SrchSel2CatListKeepsTheOpenCookbooksLines) {
  const std::string pie = RecipeLine("Apple Pie [old]", 3);
  const std::string tart = RecipeLine("Tart", 4);
  EXPECT_EQ(
      SrchSel2CatList({"[Desserts] " + pie, "[ Main ] " + tart, "[main] " + pie, tart}, Current()),
      (std::vector<std::string>{tart, pie, tart}));
}

}  // namespace
}  // namespace mj
