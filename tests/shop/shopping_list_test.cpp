// The editor's list rules: adding a misc item with its checks in order,
// deleting, loading, merging and what a save writes.
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "recipe/droplists.h"
#include "shop/shopping_list.h"
#include "shop/shopping_list_file.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

using Rows = std::vector<ShoppingItem>;

// Rows built here always have the priced flag off.
ShoppingItem Row(const std::string& item, const std::string& unit, const std::string& qty) {
  return {item, unit, qty, false};
}

class ShoppingListTest : public testing::Test {
 protected:
  AddOutcome Add(const std::string& item, const std::string& unit, const std::string& qty) {
    return AddMiscItem(list, {item, unit, qty}, {miscItems, units}, ui);
  }
  std::string WriteList(const std::string& name, const std::string& bytes) {
    const std::string path = dir.File(name);
    WriteFileAtomic(path, bytes);
    return path;
  }

  test::TempDir dir;
  test::ScriptedUi ui;
  ShoppingList list;
  Droplist miscItems;
  Droplist units;
};

// Item matching for duplicates is case-sensitive, so "Milk" raises no question. The same item with
// another unit asks first, and only Yes adds it. The same item and unit also asks first, then
// after Yes reports the combination and adds nothing. The quote check comes before the duplicate
// question. Empty fields set focusItemBox, but bad quantities do not.
TEST_F(ShoppingListTest, AddChecksInTheirOrder) {
  const std::string exists = "Item exists in list.\r\rAdd anyway (i.e., due to different unit)?";
  const std::string combination = "Item and unit combination exists in list.\r\rNo action taken.";
  struct Case {
    const char* what;
    ShoppingItem typed;
    std::vector<Answer> answers;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
    bool added;
    bool focusItemBox;
  };
  const Case cases[] = {
      {"case differs: no duplicate", Row("Milk", "qt", "1 1/2"), {}, {}, {}, true, false},
      {"other unit, Yes", Row("milk", "gal", "1"), {Answer::kYes}, {exists}, {}, true, false},
      {"other unit, No", Row("milk", "gal", "1"), {Answer::kNo}, {exists}, {}, false, false},
      {"same item and unit",
       Row("milk", "qt", "2"),
       {Answer::kYes},
       {exists},
       {combination},
       false,
       true},
      {"same unit on the second row of the item",
       Row("eggs", "dozen", "2"),
       {Answer::kYes},
       {exists},
       {combination},
       false,
       true},
      {"quote in the item",
       Row("6\" pan", "each", "1"),
       {},
       {},
       {"Quotes not allowed in item or unit entries."},
       false,
       false},
      // The quote check comes before the duplicate question.
      {"quote in the unit",
       Row("milk", "\"qt\"", "1"),
       {},
       {},
       {"Quotes not allowed in item or unit entries."},
       false,
       false},
      {"no item",
       Row("  ", "cup", "1"),
       {},
       {},
       {"No misc item entered or selected."},
       false,
       true},
      {"no unit", Row("sugar", "", "1"), {}, {}, {"No unit entered or selected."}, false, true},
      {"no quantity",
       Row("sugar", "lb", " "),
       {},
       {},
       {"No misc item quantity entered."},
       false,
       true},
      {"quantity with letters",
       Row("sugar", "lb", "2x"),
       {},
       {},
       {"Error... quantity:\r\r2xincludes a non-numeric character."},
       false,
       false},
      {"quantity too long",
       Row("sugar", "lb", "123456789"),
       {},
       {},
       {"123456789 exceeds max # characters (8)"},
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows, changed and the UI are reset for each case so one case's outcome does not leak into
    // the next.
    list.rows = {Row("eggs", "each", "12"), Row("eggs", "dozen", "1"), Row("milk", "qt", "1")};
    list.changed = false;
    ui = {};
    ui.answers.assign(c.answers.begin(), c.answers.end());
    const AddOutcome outcome = Add(c.typed.item, c.typed.unit, c.typed.quantity);
    EXPECT_EQ(outcome.row.has_value(), c.added);
    EXPECT_EQ(outcome.focusItemBox, c.focusItemBox);
    EXPECT_EQ(ui.questions, c.questions);
    // The list grows by exactly one row, and changed is set, only when the row is added.
    EXPECT_EQ(list.rows.size(), c.added ? 4u : 3u);
    EXPECT_EQ(list.changed, c.added);
    EXPECT_EQ(ui.MessageTexts(), c.messages);
  }
}

// "1/0" cannot become a decimal, so nothing is added; only the last message is compared.
TEST_F(ShoppingListTest, ZeroDenominatorIsReportedAndNothingAdded) {
  EXPECT_FALSE(Add("sugar", "lb", "1/0").row);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text,
            "Error making shopping list... \r\rCan't convert 1/0 to decimal");
}

// Stored entries are trimmed and fractions become decimals: "3/4" gives ".75" with no leading
// zero, and "1 1/2" gives "1.5". The item is cut to 35 characters and the unit to 18. Each new row
// sorts between apples and zucchini, so its index is 1.
TEST_F(ShoppingListTest, AddedEntriesAreCutStoredAsDecimalsAndSorted) {
  struct Case {
    ShoppingItem typed;
    ShoppingItem stored;
  };
  const std::string longItem = "extra virgin olive oil, cold pressed, unfiltered";
  const Case cases[] = {
      {Row("butter", "lb", "3/4"), Row("butter", "lb", ".75")},
      {Row(" flour ", " cup ", " 1 1/2 "), Row("flour", "cup", "1.5")},
      {Row(longItem, "bottle of one liter or more", "1"),
       Row(longItem.substr(0, 35), "bottle of one lite", "1")},
      // Cut at 35 characters and then trimmed.
      {Row("cardamom pods, green, whole,       x", "each", "2"),
       Row("cardamom pods, green, whole,", "each", "2")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.item);
    // A fresh list per case also resets changed and the gained flags.
    ShoppingList fresh;
    list = fresh;
    list.rows = {Row("apples", "lb", "2"), Row("zucchini", "each", "1")};
    const AddOutcome outcome = Add(c.typed.item, c.typed.unit, c.typed.quantity);
    ASSERT_TRUE(outcome.row);
    EXPECT_EQ(list.rows[*outcome.row], c.stored);
    EXPECT_EQ(*outcome.row, 1u);
    EXPECT_TRUE(ui.messages.empty());
  }
}

// A gained flag is set only when the word is not already in its droplist. New words are appended
// at the end in the order added, and "roll" is never added twice.
TEST_F(ShoppingListTest, NewWordsJoinTheDroplistsOnce) {
  miscItems.Append("paper towels");
  units.Append("roll");
  ASSERT_TRUE(Add("paper towels", "roll", "2").row);
  EXPECT_FALSE(list.miscItemsGained);
  EXPECT_FALSE(list.unitsGained);
  ASSERT_TRUE(Add("foil", "roll", "1").row);
  EXPECT_TRUE(list.miscItemsGained);
  EXPECT_FALSE(list.unitsGained);
  ASSERT_TRUE(Add("napkins", "pack", "1").row);
  EXPECT_TRUE(list.unitsGained);
  EXPECT_EQ(miscItems.entries(), (std::vector<std::string>{"paper towels", "foil", "napkins"}));
  EXPECT_EQ(units.entries(), (std::vector<std::string>{"roll", "pack"}));
}

// Deleting an index past the end is ignored. Clearing marks the list changed even though it was
// unchanged before.
TEST_F(ShoppingListTest, DeleteAndClearMarkTheListChanged) {
  list.rows = {Row("a", "x", "1"), Row("b", "x", "1"), Row("c", "x", "1")};
  DeleteRow(list, 1);
  EXPECT_EQ(list.rows, (Rows{Row("a", "x", "1"), Row("c", "x", "1")}));
  EXPECT_TRUE(list.changed);
  DeleteRow(list, 5);  // no such row
  EXPECT_EQ(list.rows.size(), 2u);
  DeleteRow(list, 1);
  DeleteRow(list, 0);
  EXPECT_TRUE(list.rows.empty());
  list.rows = {Row("a", "x", "1")};
  list.changed = false;
  ClearList(list);
  EXPECT_TRUE(list.rows.empty());
  EXPECT_TRUE(list.changed);
}

// Sorting ignores case, and a blank item sorts first. The file has milk 2 before Milk 1, but the
// result has them the other way, so file order is not kept among rows whose items differ only in
// case. The priced flag of "Apples" is kept on load.
TEST_F(ShoppingListTest, LoadSortsWithoutRegardToCaseAndStartsUnchanged) {
  const std::string path =
      WriteList("week.shp",
                "\"milk\",\"qt\",\"2\"\r\n\"Apples\",\"lb\",3\r\n\"apples\",\"each\",\"10\"\r\n"
                "\"\",\"cup\",\"1\"\r\n\"Milk\",\"qt\",\"1\"\r\n");
  list.changed = true;
  ASSERT_TRUE(LoadShoppingList(list, path, ui));
  EXPECT_EQ(list.rows, (Rows{Row("", "cup", "1"),
                             Row("apples", "each", "10"),
                             {"Apples", "lb", "3", true},
                             Row("Milk", "qt", "1"),
                             Row("milk", "qt", "2")}));
  EXPECT_EQ(list.path, path);
  EXPECT_FALSE(list.changed);
}

// A missing file counts as a new list: rows are emptied, the path is kept, and no message is
// shown.
TEST_F(ShoppingListTest, LoadOfNoFileGivesAnEmptyListAndAFailureANewOne) {
  list.rows = {Row("a", "x", "1")};
  ASSERT_TRUE(LoadShoppingList(list, dir.File("gone.shp"), ui));
  EXPECT_TRUE(list.rows.empty());
  EXPECT_EQ(list.path, dir.File("gone.shp"));
  EXPECT_TRUE(ui.messages.empty());

  // A folder by the list's name cannot be read as a file.
  const std::string folder = dir.File("odd.shp");
  std::filesystem::create_directory(folder);
  // A path that cannot be read fails the load, shows one message, and leaves both path and rows
  // empty.
  EXPECT_FALSE(LoadShoppingList(list, folder, ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find(" trying to load shopping list: \r\r" + folder +
                                     "\r\rPlease check the file path."),
            std::string::npos);
  EXPECT_TRUE(list.path.empty());
  EXPECT_TRUE(list.rows.empty());
}

// Merging keeps the duplicate eggs rows, sorts all rows together, marks the list changed and keeps
// the open list's path.
TEST_F(ShoppingListTest, MergeKeepsDuplicatesAndSorts) {
  const std::string a = WriteList("a.shp", "\"eggs\",\"each\",\"6\"\r\n\"milk\",\"qt\",\"1\"\r\n");
  const std::string b =
      WriteList("b.shp", "\"bread\",\"loaf\",\"1\"\r\n\"eggs\",\"each\",\"6\"\r\n");
  list.path = dir.File("open.shp");
  list.rows = {Row("zucchini", "each", "2")};
  ASSERT_TRUE(MergeShoppingLists(list, {a, b}, ui));
  EXPECT_EQ(list.rows,
            (Rows{Row("bread", "loaf", "1"), Row("eggs", "each", "6"), Row("eggs", "each", "6"),
                  Row("milk", "qt", "1"), Row("zucchini", "each", "2")}));
  EXPECT_TRUE(list.changed);
  EXPECT_EQ(list.path, dir.File("open.shp"));
}

// One missing file means no rows are taken even from the file that exists, and changed stays
// false.
TEST_F(ShoppingListTest, MergeWithAMissingFileChangesNothing) {
  const std::string a = WriteList("a.shp", "\"eggs\",\"each\",\"6\"\r\n");
  list.rows = {Row("zucchini", "each", "2")};
  EXPECT_FALSE(MergeShoppingLists(list, {a, dir.File("gone.shp")}, ui));
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"EditShopFileMerge: File not found."});
  EXPECT_EQ(list.rows, Rows{Row("zucchini", "each", "2")});
  EXPECT_FALSE(list.changed);
}

TEST_F(ShoppingListTest, RowsWithABlankItemAreNotWritten) {
  const Rows rows = {Row("", "cup", "1"),
                     Row("   ", "x", "2"),
                     Row("eggs  ", "each", "6"),
                     {"cat food", "can", "1", true}};
  // Rows whose item is empty or only spaces are dropped. "eggs  " keeps its trailing spaces, and
  // the priced flag is cleared in the output.
  EXPECT_EQ(RowsToWrite(rows), (Rows{Row("eggs  ", "each", "6"), Row("cat food", "can", "1")}));
}

}  // namespace
}  // namespace mj
