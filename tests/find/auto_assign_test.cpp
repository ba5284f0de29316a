// Automatic categorising: which rows pair with which categories, what the
// keywords find in names and ingredients, the exclusions, the interrupt,
// and the keywords shipped for the shipped categories.
#include "find/auto_assign.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

#include "find/categories.h"
#include "support/keyword_cookbook.h"

namespace mj {
namespace {

using test::KeywordCookbook;
using test::KeywordRecipe;
using Names = std::vector<std::string>;

// Each expected pair names a 1-based category and a 0-based row. For example, {2, 0} in "same
// name" pairs "main dish", the second category, with row 0.
struct PairingCase {
  const char* what;
  AutoKeys rows;
  Names categories;
  std::vector<AutoKeyPair> pairs;
};

class Pairing : public ::testing::TestWithParam<PairingCase> {};

TEST_P(Pairing, RowsMeetTheirCategories) {
  EXPECT_EQ(PairRowsWithCategories(GetParam().rows, GetParam().categories), GetParam().pairs);
}

// A category is split at "/" and each part is matched whole, with letter case and surrounding
// blanks ignored and a plural in s or es accepted. In "row order, then category order", pie pairs
// with pies (2) and cake/pie (3), and then cake pairs with cakes (1) and cake/pie (3). Empty parts
// such as the ones in "a/" pair with nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pairing,
    ::testing::Values(
        PairingCase{"plural name", {{"soup"}}, {"soups"}, {{1, 0}}},
        PairingCase{"same name", {{"main dish"}}, {"desserts", "main dish"}, {{2, 0}}},
        PairingCase{"letter case and blanks around the name", {{"Soup"}}, {" Soups "}, {{1, 0}}},
        PairingCase{"both parts of a compound name",
                    {{"cheese"}, {"eggs"}, {"egg"}},
                    {"cheese/eggs"},
                    {{1, 0}, {1, 1}, {1, 2}}},
        PairingCase{"plural in es",
                    {{"sandwich"}, {"relish"}},
                    {"sandwiches", "relishes/preserves"},
                    {{1, 0}, {2, 1}}},
        PairingCase{
            "one row, several categories", {{"bread"}}, {"breads", "bread"}, {{1, 0}, {2, 0}}},
        PairingCase{"row order, then category order",
                    {{"pie"}, {"cake"}},
                    {"cakes", "pies", "cake/pie"},
                    {{2, 0}, {3, 0}, {1, 1}, {3, 1}}},
        PairingCase{"a part of a word is no part", {{"soup"}}, {"soup kitchen", "soupy"}, {}},
        PairingCase{"a blank category string pairs with nothing", {{""}, {" "}}, {"a/", "/b"}, {}}),
    [](const auto& info) { return test::CaseName(info); });

// Each case gives one recipe, one keyword row and the kinds of text to search. The row's first
// entry is its category string, which also works as a keyword.
struct MatchCase {
  const char* what;
  KeywordRecipe recipe;
  AutoKeyRow row;
  AutoAssignRequest request;
  Names expected;  // the categories the recipe is in afterwards
};

class Matching : public ::testing::TestWithParam<MatchCase> {};

// One recipe, the categories soups, eggs and fruits, one keyword row.
TEST_P(Matching, KeywordsFindTheirRecipes) {
  const MatchCase& c = GetParam();
  KeywordCookbook book({"soups", "eggs", "fruits"}, {c.recipe});
  book.WriteKeys({c.row});
  AutoAssign(book.state, c.request, book.ui);
  EXPECT_EQ(book.CategoriesOf(1), c.expected);
  // A successful run shows no messages at all, so any output would fail every case.
  EXPECT_EQ(book.ui.MessageTexts(), Names{});
}

constexpr AutoAssignRequest kNames{true, false};
constexpr AutoAssignRequest kIngredients{false, true};
constexpr AutoAssignRequest kBoth{true, true};

// A blank at the start or end of a keyword has to meet a blank or an end of the searched text. So
// " stew" finds "Irish Stew" but not "Stewart's", and "egg " finds "Deviled Egg" but not
// "Eggplant". A keyword without blanks matches as a stem. Uppercase accented letters in the name
// still meet the lowercase keyword. A row whose only keywords are blank finds nothing, and "-ou"
// is taken as an exclusion, so it does not match "Fish-ou".
INSTANTIATE_TEST_SUITE_P(
    Cases, Matching,
    ::testing::Values(
        MatchCase{"category string as keyword", {"Tomato Soup"}, {"soup"}, kNames, {"soups"}},
        MatchCase{
            "leading blank keeps stewart out", {"Stewart's Chili"}, {"soup", " stew"}, kNames, {}},
        MatchCase{
            "leading blank inside a name", {"Irish Stew"}, {"soup", " stew"}, kNames, {"soups"}},
        MatchCase{"trailing blank keeps eggplant out",
                  {"Eggplant Parmesan"},
                  {"eggs", "egg "},
                  kNames,
                  {}},
        MatchCase{"trailing blank matches at the end of the name",
                  {"Deviled Egg"},
                  {"eggs", "egg "},
                  kNames,
                  {"eggs"}},
        MatchCase{"stem", {"Cranberry Relish"}, {"fruit", "cranberr"}, kNames, {"fruits"}},
        MatchCase{"accented letters ignore case",
                  {"CR\xC8ME BR\xDBL\xC9E"},
                  {"fruit", "cr\xe8me"},
                  kNames,
                  {"fruits"}},
        MatchCase{"ingredient when asked",
                  {"Supper", {"2 eggs", "1 apple"}},
                  {"fruit", "apple"},
                  kIngredients,
                  {"fruits"}},
        MatchCase{"trailing blank at the end of an ingredient",
                  {"Supper", {"egg"}},
                  {"eggs", "egg "},
                  kIngredients,
                  {"eggs"}},
        MatchCase{"ingredients not asked", {"Supper", {"apple"}}, {"fruit", "apple"}, kNames, {}},
        MatchCase{"name not asked", {"Apple Pie"}, {"fruit", "apple"}, kIngredients, {}},
        MatchCase{"either text", {"Apple Pie", {"egg"}}, {"eggs", "egg ", "pie"}, kBoth, {"eggs"}},
        MatchCase{
            "a blank keyword finds nothing", {"Supper", {"rice"}}, {"soup", " ", ""}, kBoth, {}},
        MatchCase{"an exclusion is no keyword", {"Fish-ou"}, {"soup", "-ou"}, kNames, {}}),
    [](const auto& info) { return test::CaseName(info); });

// One recipe may land in several categories, through several rows.
TEST(AutoAssign, PutsARecipeInEveryCategoryItsRowsFind) {
  // The row {"cheese"} has no keywords, so its category string alone finds Cheese Souffle. Nothing
  // pairs with breads, so Rye Bread stays out.
  KeywordCookbook book({"cheese/eggs", "soups", "breads"},
                       {{"Cheese Souffle"}, {"Egg Drop Soup"}, {"Rye Bread"}});
  book.WriteKeys({{"cheese"}, {"eggs", "egg "}, {"soup", "broth"}});
  // Worked counts: all three recipes start unassigned and two of them end up placed. cheese/eggs
  // gets Cheese Souffle and Egg Drop Soup, and soups gets Egg Drop Soup, which gives {2, 1, 0}.
  const AutoAssignResult result = AutoAssign(book.state, kNames, book.ui);
  EXPECT_EQ(book.CategoriesOf(1), Names{"cheese/eggs"});
  EXPECT_EQ(book.CategoriesOf(2), (Names{"cheese/eggs", "soups"}));
  EXPECT_EQ(book.CategoriesOf(3), Names{});
  EXPECT_TRUE(result.complete);
  EXPECT_EQ(result.unassigned, 3);
  EXPECT_EQ(result.assigned, 2);
  EXPECT_EQ(result.perCategory, (std::vector<int>{2, 1, 0}));
}

// excluded is the number of assignments that the row's exclusions removed.
struct ExclusionCase {
  const char* what;
  AutoKeyRow row;
  Names hotDog, hotDogBuns, pork;  // categories after the run
  int excluded;
};

class Exclusions : public ::testing::TestWithParam<ExclusionCase> {};

// "Hot Dogs" was put in meats by hand, "Hot Dog Buns" is unassigned.
TEST_P(Exclusions, TakeRecipesOutOfTheirCategory) {
  const ExclusionCase& c = GetParam();
  // "10" puts Hot Dogs in meats, the first of the two categories, before the run.
  KeywordCookbook book({"meats", "breads"},
                       {{"Hot Dogs", {}, "10"}, {"Hot Dog Buns"}, {"Pork Roast"}});
  book.WriteKeys({c.row, {"bread", "buns"}});
  const AutoAssignResult result = AutoAssign(book.state, kNames, book.ui);
  EXPECT_EQ(book.CategoriesOf(1), c.hotDog);
  EXPECT_EQ(book.CategoriesOf(2), c.hotDogBuns);
  EXPECT_EQ(book.CategoriesOf(3), c.pork);
  EXPECT_EQ(result.excluded, c.excluded);
}

// "-dog" takes Hot Dogs out of meats even though it was put there by hand, and it keeps Hot Dog
// Buns out of meats, so excluded is 2. Exclusions ignore letter case. When an exclusion such as
// "-eat" is contained in the category string "meats", none of that row's exclusions apply, and the
// result equals the "none" case. A bare dash excludes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Exclusions,
    ::testing::Values(
        ExclusionCase{
            "none", {"meats", "pork", "hot dog"}, {"meats"}, {"meats", "breads"}, {"meats"}, 0},
        ExclusionCase{"hand made assignments too",
                      {"meats", "pork", "hot dog", "-dog"},
                      {},
                      {"breads"},
                      {"meats"},
                      2},
        ExclusionCase{
            "letter case", {"meats", "hot dog", "pork", "-DOG"}, {}, {"breads"}, {"meats"}, 2},
        ExclusionCase{"held by the category string: the pair's exclusions stop",
                      {"meats", "pork", "hot dog", "-eat", "-dog"},
                      {"meats"},
                      {"meats", "breads"},
                      {"meats"},
                      0},
        ExclusionCase{"a bare dash",
                      {"meats", "pork", "hot dog", "-"},
                      {"meats"},
                      {"meats", "breads"},
                      {"meats"},
                      0}),
    [](const auto& info) { return test::CaseName(info); });

TEST(AutoAssign, RefusesWithoutAKindOfText) {
  KeywordCookbook book({"soups"}, {{"Tomato Soup"}});
  book.WriteKeys({{"soup"}});
  // With neither names nor ingredients asked, the run stops with the message before it reads any
  // keywords.
  const AutoAssignResult result = AutoAssign(book.state, {false, false}, book.ui);
  EXPECT_EQ(book.ui.MessageTexts(),
            Names{"You must check at least one box (recipe name, ingredients)."});
  EXPECT_FALSE(result.complete);
  EXPECT_EQ(book.CategoriesOf(1), Names{});
}

TEST(AutoAssign, SaysSoWhenNoRecipeIsUnassigned) {
  // "01" puts the only recipe in breads. The run therefore finds nothing to do, shows no progress,
  // and does not add soups despite the matching keyword.
  KeywordCookbook book({"soups", "breads"}, {{"Tomato Soup", {}, "01"}});
  book.WriteKeys({{"soup"}});
  const AutoAssignResult result = AutoAssign(book.state, kNames, book.ui);
  EXPECT_EQ(book.ui.MessageTexts(), Names{"No unassigned recipes."});
  EXPECT_TRUE(book.ui.progressCaptions.empty());
  EXPECT_EQ(book.CategoriesOf(1), Names{"breads"});
  EXPECT_EQ(result.assigned, 0);
}

TEST(AutoAssign, ReportsMissingKeywordsAndAssignsNothing) {
  // No keyword file is written here, so reading the keywords fails. The message starts with the
  // error text, and the run changes nothing.
  KeywordCookbook book({"soups"}, {{"Tomato Soup"}});
  const AutoAssignResult result = AutoAssign(book.state, kNames, book.ui);
  ASSERT_EQ(book.ui.messages.size(), 1u);
  EXPECT_EQ(book.ui.messages[0].text.rfind("VB Error 53 in GetAutoKeys\r\r", 0), 0u);
  EXPECT_FALSE(result.complete);
  EXPECT_EQ(book.CategoriesOf(1), Names{});
}

// 120 soups, searched by ingredient: the status comes every 5 recipes and
// the interrupt is taken at the second check.
TEST(AutoAssign, InterruptKeepsTheAssignmentsMadeAndWritesNothing) {
  std::vector<KeywordRecipe> recipes(120, KeywordRecipe{"Soup", {"water"}});
  KeywordCookbook book({"soups"}, recipes);
  book.WriteKeys({{"soup"}});
  const std::string cdx = book.Cdx();
  // interruptAfter = 1 lets the check after recipe 5 pass and interrupts at the one after recipe
  // 10. So exactly recipes 1 to 10 are looked at and placed, and recipe 11 is left alone.
  book.ui.interruptAfter = 1;
  const AutoAssignResult result = AutoAssign(book.state, kBoth, book.ui);
  EXPECT_EQ(book.ui.MessageTexts(), Names{"Auto-assign interrupted!"});
  EXPECT_EQ(book.ui.progressCaptions, Names{"Auto-Assigning Recipes"});
  EXPECT_TRUE(result.interrupted);
  EXPECT_FALSE(result.complete);
  EXPECT_EQ(result.looked, 10);
  EXPECT_EQ(result.assigned, 10);
  EXPECT_EQ(book.CategoriesOf(10), Names{"soups"});
  EXPECT_EQ(book.CategoriesOf(11), Names{});
  // The category file is compared before and after: the interrupted run has written nothing.
  EXPECT_EQ(book.Cdx(), cdx);
}

// The shipped keywords read cleanly and reach every shipped category, and
// they keep every row of the built-in table.
TEST(ShippedKeywords, ReachEveryShippedCategory) {
  test::ScriptedUi ui;
  AutoKeys shipped;
  ASSERT_TRUE(GetAutoKeys(std::string(MARJOLET_DATA_DIR) + "/autokeys.def", shipped, ui));
  EXPECT_EQ(ui.MessageTexts(), Names{});
  const Names categories = ReadCategoryList(std::string(MARJOLET_DATA_DIR) + "/catlist.def").names;
  const std::vector<AutoKeyPair> pairs = PairRowsWithCategories(shipped, categories);
  // Every 1-based category index must appear in at least one pair, so no shipped category is
  // unreachable.
  for (std::size_t k = 1; k <= categories.size(); ++k)
    EXPECT_TRUE(std::any_of(pairs.begin(), pairs.end(), [&](const AutoKeyPair& p) {
      return p.category == int(k);
    })) << categories[k - 1];
  // Built-in rows are found by their category string. Each of their entries must be in the shipped
  // row, which may hold more.
  for (const AutoKeyRow& builtIn : LoadBuiltinAutoKeys()) {
    const auto row = std::find_if(shipped.begin(), shipped.end(), [&](const AutoKeyRow& r) {
      return r.front() == builtIn.front();
    });
    ASSERT_NE(row, shipped.end()) << builtIn.front();
    for (const std::string& keyword : builtIn)
      EXPECT_NE(std::find(row->begin(), row->end(), keyword), row->end())
          << builtIn.front() << ": " << keyword;
  }
}

}  // namespace
}  // namespace mj
