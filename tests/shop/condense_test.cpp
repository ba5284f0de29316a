// Condensing a shopping list through the conversion table.
#include "shop/condense.h"

#include <gtest/gtest.h>

#include "base/text_file.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

using List = std::vector<ShoppingItem>;

// Takes quantity before unit so the cases read like a list ("2 cup"), while ShoppingItem is built
// in item, unit, quantity order.
ShoppingItem Entry(const std::string& item, const std::string& quantity, const std::string& unit) {
  return ShoppingItem{item, unit, quantity};
}

// CondenseShoppingList reads its table from a file, so the fixture writes each case's table to a
// temporary unitcvrt.lst before condensing.
class CondenseTest : public ::testing::Test {
 protected:
  bool Condense(List& list, const ConversionTable& table) {
    // Rewriting the file on every call keeps one case's table from leaking into the next.
    WriteFileAtomic(path_, ConversionFileBytes(table));
    return CondenseShoppingList(list, path_, ui_);
  }

  test::TempDir dir_;
  std::string path_ = dir_.File("unitcvrt.lst");
  test::ScriptedUi ui_;
};

// Entries of one item are merged into the first entry when a conversion links their units. With
// cup = 16 tbsp, 2 cup + 8 tbsp gives 2 + 8/16 = 2.5 cup. With tbsp = 0.0625 cup, 1 tbsp + 2 cup
// gives 2.0625 cup. A quantity that is not a number is never merged, items are compared
// case-sensitively, and an item's own entry wins over a generic one: 1 cup + 8 oz of flour at 4 oz
// per cup gives 3 cup, not 2. In the chained case, 1 cup + 16 tbsp gives 2 cup, and 3 tsp stays
// apart because the table has tbsp to tsp but no cup to tsp.
TEST_F(CondenseTest, SumsEntriesOfAnItemInTheLargerUnit) {
  const ConversionTable cupTbsp = {{"*", "cup", 16, "tbsp"}};
  const ConversionTable tbspCup = {{"*", "tbsp", 0.0625, "cup"}};
  const struct {
    const char* what;
    ConversionTable table;
    List list;
    List condensed;
  } cases[] = {
      {"forward, factor above 1, stays in the head's unit",
       cupTbsp,
       {Entry("flour", "2", "cup"), Entry("flour", "8", "tbsp")},
       {Entry("flour", "2.5", "cup")}},
      {"backward, factor above 1, goes to the follower's unit",
       cupTbsp,
       {Entry("sugar", "2", "cup"), Entry("sugar", "1", "tbsp")},
       {Entry("sugar", "2.0625", "cup")}},
      {"forward, factor below 1, goes to the follower's unit",
       tbspCup,
       {Entry("milk", "1", "tbsp"), Entry("milk", "2", "cup")},
       {Entry("milk", "2.0625", "cup")}},
      {"backward, factor below 1, stays in the head's unit",
       tbspCup,
       {Entry("oil", "1", "cup"), Entry("oil", "8", "tbsp")},
       {Entry("oil", "1.5", "cup")}},
      {"same unit needs no conversion",
       {},
       {Entry("eggs", "2", "whole"), Entry("eggs", "1.5", "whole"), Entry("eggs", "3", "whole")},
       {Entry("eggs", "6.5", "whole")}},
      {"no conversion leaves both",
       cupTbsp,
       {Entry("eggs", "2", "each"), Entry("eggs", "1", "dozen")},
       {Entry("eggs", "1", "dozen"), Entry("eggs", "2", "each")}},
      {"a quantity that is no number is never merged",
       {},
       {Entry("basil", "a few", "sprig"), Entry("basil", "2", "sprig"),
        Entry("basil", "1", "sprig")},
       {Entry("basil", "3", "sprig"), Entry("basil", "a few", "sprig")}},
      {"items differing in case are different items",
       {},
       {Entry("Milk", "1", "qt"), Entry("milk", "1", "qt"), Entry("Milk", "2", "qt")},
       {Entry("milk", "1", "qt"), Entry("Milk", "3", "qt")}},
      {"each merge works on the merged head",
       {{"*", "cup", 16, "tbsp"}, {"*", "tbsp", 3, "tsp"}},
       {Entry("salt", "1", "cup"), Entry("salt", "16", "tbsp"), Entry("salt", "3", "tsp")},
       {Entry("salt", "2", "cup"), Entry("salt", "3", "tsp")}},
      {"an item's own entry beats the generic one",
       {{"*", "cup", 8, "oz"}, {"flour", "cup", 4, "oz"}},
       {Entry("flour", "1", "cup"), Entry("flour", "8", "oz")},
       {Entry("flour", "3", "cup")}},
  };
  for (const auto& c : cases) {
    // Condenses a copy so the case keeps its input list.
    List list = c.list;
    ASSERT_TRUE(Condense(list, c.table)) << c.what;
    EXPECT_EQ(list, c.condensed) << c.what;
  }
  // No case in the table above raises a message.
  EXPECT_TRUE(ui_.messages.empty());
}

// The message lists the head quantity, the follower quantity and the factor. Both entries stay,
// and the call still succeeds.
TEST_F(CondenseTest, AFactorOfZeroIsReportedAndLeavesBothEntries) {
  List list = {Entry("rice", "1", "cup"), Entry("rice", "2", "g")};
  ASSERT_TRUE(Condense(list, {{"rice", "cup", 0, "g"}}));
  EXPECT_EQ(list, (List{Entry("rice", "1", "cup"), Entry("rice", "2", "g")}));
  EXPECT_EQ(ui_.MessageTexts(), std::vector<std::string>{"Error in CondenseMatch: 1 2 0"});
}

TEST_F(CondenseTest, AnUnreadableTableLeavesTheListAsItWas) {
  const List original = {Entry("flour", "2", "cup"), Entry("flour", "8", "tbsp")};
  // An empty file and a short byte string are both unreadable as a table. Each one must leave the
  // list untouched, return false, and show one message.
  for (const std::string& bytes : {std::string(), std::string("\x03\x00\x05\x00\x00\x00", 6)}) {
    WriteFileAtomic(path_, bytes);
    List list = original;
    // Cleared on each pass so each input is checked for its own single message.
    ui_.messages.clear();
    EXPECT_FALSE(CondenseShoppingList(list, path_, ui_));
    EXPECT_EQ(list, original);
    EXPECT_EQ(ui_.MessageTexts(),
              std::vector<std::string>{"Probable error in unitcvrt.lst or file not found."});
  }
}

// All items are different, so nothing merges. The progress caption appears once at 102 items and
// not at 101.
TEST_F(CondenseTest, ShowsProgressOnlyForMoreThan101Items) {
  for (const int items : {101, 102}) {
    List list;
    for (int i = 0; i < items; ++i) list.push_back(Entry("item" + std::to_string(i), "1", "lb"));
    ui_.progressCaptions.clear();
    ASSERT_TRUE(Condense(list, {}));
    EXPECT_EQ(ui_.progressCaptions.size(), items > 101 ? 1u : 0u) << items;
  }
  EXPECT_EQ(ui_.progressCaptions, std::vector<std::string>{"Condensing Shopping List"});
}

}  // namespace
}  // namespace mj
