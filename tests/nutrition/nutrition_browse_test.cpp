// Browsing the nutrition item list: pages of 1000 entries that may start
// at any entry, and "&Find..." through the entries.
#include <gtest/gtest.h>

#include "nutrition/nutrition_browse.h"
#include "nutrition/nutrition_list.h"
#include "support/scripted_ui.h"

namespace mj {
namespace {

TEST(NutritionListPageTest, MovesByAThousandEntries) {
  NutritionListPage page;
  // 2500 entries need three pages, so the paging controls show. The label is the 1-based range
  // with a trailing space.
  page.SetCount(2500);
  EXPECT_TRUE(page.PagingVisible());
  EXPECT_EQ(page.Label(), "(1-1000) ");
  EXPECT_TRUE(page.PageForward());
  EXPECT_EQ(page.Label(), "(1001-2000) ");
  EXPECT_TRUE(page.PageForward());
  EXPECT_EQ(page.Label(), "(2001-2500) ");
  // On the last page the end is the entry count, 2500, not a full thousand.
  EXPECT_EQ(page.End(), 2500u);
  // At the last page, moving forward is refused and the page stays where it is.
  EXPECT_FALSE(page.PageForward());
  EXPECT_EQ(page.Label(), "(2001-2500) ");
  EXPECT_TRUE(page.PageBack());
  EXPECT_TRUE(page.PageBack());
  EXPECT_EQ(page.Label(), "(1-1000) ");
  // Moving back from the first page is refused.
  EXPECT_FALSE(page.PageBack());
}

TEST(NutritionListPageTest, StartsAtAnyEntry) {
  NutritionListPage page;
  page.SetCount(2500);
  // StartAt takes a 0-based entry: 1499 shows as 1500, and the page runs a full thousand to 2499.
  page.StartAt(1499);
  EXPECT_EQ(page.Label(), "(1500-2499) ");
  EXPECT_TRUE(page.Holds(1499));
  EXPECT_TRUE(page.Holds(2498));
  // Holds takes 0-based entries: 1499 up to 2498 are on the page, and 2499 is the first one past
  // it.
  EXPECT_FALSE(page.Holds(2499));
  EXPECT_TRUE(page.PageBack());
  EXPECT_EQ(page.Label(), "(500-1499) ");
  // Moving back from 500 (1-based) would start before the first entry, so the page starts at entry
  // 1 instead.
  EXPECT_TRUE(page.PageBack());
  EXPECT_EQ(page.Label(), "(1-1000) ");
  page.StartAt(1800);
  EXPECT_FALSE(page.PageForward());  // 2801 is past the last entry
  // The list shrinks: the page stays while its first entry is there.
  page.SetCount(1900);
  EXPECT_EQ(page.Label(), "(1801-1900) ");
  // 1700 no longer holds entry 1801, so the page goes back to the first one.
  page.SetCount(1700);
  EXPECT_EQ(page.Label(), "(1-1000) ");
}

TEST(NutritionListPageTest, SevenThousandItemsMakeSevenPages) {
  NutritionListPage page;
  page.SetCount(7000);
  int pages = 1;
  while (page.PageForward()) ++pages;
  EXPECT_EQ(pages, 7);
  EXPECT_EQ(page.Label(), "(6001-7000) ");
  // The page stood at 6001, which is past 1000 entries, so it drops back. One page needs no paging
  // controls.
  page.SetCount(1000);
  EXPECT_FALSE(page.PagingVisible());
  EXPECT_EQ(page.End(), 1000u);
}

// Five entries in this order: apples (0), two butters (1, 2), peanut butter (3), yogurt (4). They
// hold records 2 to 6, letter 'M' and the same code. The descriptions go through IndexDescription,
// as the index stores them.
NutritionItemList List() {
  NutritionItemList list;
  std::int64_t record = 2;
  for (const char* description :
       {"apples,raw", "butter,whipped", "butter,with salt", "peanut butter", "yogurt"})
    list.entries.push_back({IndexDescription(description), 'M', record++, "01001"});
  return list;
}

TEST(NutritionFinderTest, FindsTheNextEntryAndOffersTheTextAgain) {
  test::ScriptedUi ui;
  NutritionFinder finder;
  ui.inputs = {"butter"};
  // Each search starts after the last entry found. "butter" matches entries 1, 2 and 3, since
  // "peanut butter" contains it.
  EXPECT_EQ(finder.FindNext(List(), ui), 1u);
  // No text queued: the box answers with the text it offered, the last one.
  EXPECT_EQ(finder.FindNext(List(), ui), 2u);
  EXPECT_EQ(finder.FindNext(List(), ui), 3u);
  // From entry 3 onward nothing else matches. The search reaches the bottom, asks, and on Yes
  // starts again at the top and finds entry 1.
  ui.answers = {Answer::kYes};
  EXPECT_EQ(finder.FindNext(List(), ui), 1u);
  EXPECT_EQ(ui.questions,
            (std::vector<std::string>{"Find what:", "Find what:", "Find what:", "Find what:",
                                      "At bottom of list. Start again at top?"}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST(NutritionFinderTest, StopsWhereThereIsNothingToFind) {
  test::ScriptedUi ui;
  NutritionFinder finder;
  ui.inputs = {"Butter", "yogurt", "yogurt", std::string(), std::nullopt};
  // Exact text: the list holds lower-case descriptions.
  ui.answers = {Answer::kYes};
  // "Butter" matches nothing, as the match is case-sensitive. Even after the Yes to start again at
  // the top, nothing is found.
  EXPECT_EQ(finder.FindNext(List(), ui), std::nullopt);
  EXPECT_EQ(finder.FindNext(List(), ui), 4u);
  ui.answers = {Answer::kNo};
  // Nothing follows yogurt at entry 4, and No at the bottom ends the search.
  EXPECT_EQ(finder.FindNext(List(), ui), std::nullopt);
  // An empty text gives the message. A cancelled box (nullopt) ends the search without one.
  EXPECT_EQ(finder.FindNext(List(), ui), std::nullopt);
  EXPECT_EQ(finder.FindNext(List(), ui), std::nullopt);
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"No search string entered."});
  // Only the first and third searches reached the bottom, so the question was asked twice.
  EXPECT_EQ(std::count(ui.questions.begin(), ui.questions.end(),
                       "At bottom of list. Start again at top?"),
            2);
}

}  // namespace
}  // namespace mj
