// The merged item list of the main and user databases: its order, its
// limits, and indexes out of step with their data files.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "find/recipe_list.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_db_fixture.h"
#include "nutrition/nutrition_db_record.h"
#include "nutrition/nutrition_list.h"

namespace mj {
namespace {

class NutritionListTest : public testing::Test, protected test::NutritionFolders {
 protected:
  // A failing ASSERT in this void helper ends only the helper, not the calling test.
  void AddUser(const std::string& name) { ASSERT_TRUE(test::AddUserFood(paths, name)) << name; }
  // Each key is the entry's letter and record, such as "U2".
  std::vector<std::string> Keys(const NutritionItemList& list) {
    std::vector<std::string> keys;
    for (const NutritionIndexEntry& e : list.entries) keys.push_back(e.Key());
    return keys;
  }
};

// Every test entry carries the code "00000". The description goes through IndexDescription, as in
// a real index.
NutritionIndexEntry Entry(const std::string& description, char letter, int record) {
  return {IndexDescription(description), letter, record, "00000"};
}

// A user entry goes before any main entry it is not greater than. "a" comes first. The tie at "b"
// puts U3 before M2. "c" falls between "b" and "d". "g" and "h" follow "f". When one side is
// empty, the other side comes back whole.
TEST(NutritionMergeTest, UserEntriesGoBeforeEveryMainEntryTheyAreNotGreaterThan) {
  const std::vector<NutritionIndexEntry> main = {Entry("b", 'M', 2), Entry("d", 'M', 3),
                                                 Entry("f", 'M', 4)};
  const std::vector<NutritionIndexEntry> user = {Entry("a", 'U', 2), Entry("b", 'U', 3),
                                                 Entry("c", 'U', 4), Entry("g", 'U', 5),
                                                 Entry("h", 'U', 6)};
  std::vector<std::string> keys;
  for (const NutritionIndexEntry& e : MergeNutritionIndexes(main, user)) keys.push_back(e.Key());
  EXPECT_EQ(keys, (std::vector<std::string>{"U2", "U3", "M2", "U4", "M3", "M4", "U5", "U6"}));
  EXPECT_EQ(MergeNutritionIndexes(main, {}).size(), 3u);
  EXPECT_EQ(MergeNutritionIndexes({}, user).size(), 5u);
}

// The search text "onions,RAW " differs in case and trailing space, yet it still locates the user
// item. That item sits at index 4, just before the main item with the same description. Each
// entry's text is the description, four tabs and the link text.
TEST_F(NutritionListTest, AUserItemNamedLikeAMainItemIsListedFirstAndLocated) {
  ASSERT_TRUE(BuildMain());
  AddUser("Onions,raw");
  AddUser("zwieback");
  AddUser("apple sauce");
  const std::optional<NutritionItemList> list = LoadNutritionList(paths, "onions,RAW ", ui);
  ASSERT_TRUE(list);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Keys(*list),
            (std::vector<std::string>{"U4", "M3", "M2", "M5", "U2", "M6", "M4", "U3"}));
  EXPECT_EQ(list->located, 4);
  EXPECT_EQ(list->TextAt(4), IndexDescription("onions,raw") + "\t\t\t\tU2^00000");
  EXPECT_EQ(list->TextAt(5), IndexDescription("onions,raw") + "\t\t\t\tM6^11282");
  EXPECT_EQ(list->CountLabel(), "8 item(s):");
  // A search that matches nothing leaves located at -1.
  EXPECT_EQ(LoadNutritionList(paths, "no such food", ui)->located, -1);
}

// Every food gets a five-digit, zero-padded code: k = 0 gives "00001". The expected last window,
// 6001-7000, implies pages of 1000 entries.
TEST_F(NutritionListTest, SevenThousandMainItemsMakeSevenThousandEntriesInSevenPages) {
  std::vector<test::TableFood> foods;
  for (int k = 0; k < 7000; ++k) {
    char code[8];
    std::snprintf(code, sizeof code, "%05d", k + 1);
    foods.push_back({code, "FOOD " + std::to_string(k), 1, 2, 3, 100, "1 cup", 0, "", 0});
  }
  ASSERT_TRUE(BuildMain(foods));
  const std::optional<NutritionItemList> list = LoadNutritionList(paths, "", ui);
  ASSERT_TRUE(list);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(list->Count(), 7000u);
  RecipePager pager;
  pager.SetAll(static_cast<int>(list->Count()));
  int pages = 1;
  while (pager.PageForward()) ++pages;
  EXPECT_EQ(pages, 7);
  EXPECT_EQ(pager.WindowLabel(), "(6001-7000) ");
}

// A missing main database is refused with a message. An empty data file instead gives a list with
// zero items and no message.
TEST_F(NutritionListTest, AMissingOrEmptyMainDatabase) {
  EXPECT_FALSE(LoadNutritionList(paths, "", ui));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"MJT main nutrition database does not exist."});
  ui.messages.clear();
  WriteFileAtomic(paths.mainData, "");
  const std::optional<NutritionItemList> empty = LoadNutritionList(paths, "", ui);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->Count(), 0u);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(NutritionListTest, IndexEntriesThatNameNoItemAreLeftOutAndTheCountsDifferenceShown) {
  ASSERT_TRUE(BuildMain());
  AddUser("my stew");
  std::vector<std::string> lines = ReadTextLines(paths.mainIndex);
  // The onions' entry points past the end; an entry of another database's
  // letter is no main item either.
  lines[3].replace(lines[3].find("\"M6\""), 4, "\"M60\"");
  lines[4].replace(lines[4].find("\"M4\""), 4, "\"U4\"");
  WriteTextLinesAtomic(paths.mainIndex, lines);
  const std::optional<NutritionItemList> list = LoadNutritionList(paths, "", ui);
  ASSERT_TRUE(list);
  EXPECT_EQ(Keys(*list), (std::vector<std::string>{"M3", "M2", "M5", "U2"}));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"Error...  Tot <> NumNDBList, Tot,NumNDBList=6,4"});
}

// With the header set to 31,996 items, the 5 main items bring the total to 32,001, which is over
// the limit. The file is sized to one header record plus one record per item. Its bytes past the
// header are zero-filled.
TEST_F(NutritionListTest, MoreThan32000ItemsAreRefused) {
  ASSERT_TRUE(BuildMain());
  AddUser("my stew");
  // A user database counting 31,996 kept items (its records all blank).
  const std::int32_t items = 31996;
  WriteFileAtomic(paths.userData, PackNutritionHeader({items, 0}));
  std::filesystem::resize_file(paths.userData, (items + 1) * kNutritionRecordLength);
  EXPECT_FALSE(LoadNutritionList(paths, "", ui));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{
                "#total nutrition items = 32001\r\rExceeds maximum of 32000.  Exiting..."});
}

// Cutting the main data file to three records makes loading fail with an error message naming the
// file. No list is returned.
TEST_F(NutritionListTest, ADamagedMainDatabaseIsReportedNotRead) {
  ASSERT_TRUE(BuildMain());
  std::filesystem::resize_file(paths.mainData, 3 * kNutritionRecordLength);
  EXPECT_FALSE(LoadNutritionList(paths, "", ui));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"VB Error 321 in LoadNutritionList.\r\r" + paths.mainData});
}

}  // namespace
}  // namespace mj
