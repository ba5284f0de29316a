// The user's own nutrition items: adding one with every check, and deleting.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "base/paths.h"
#include "base/text_file.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_db_fixture.h"
#include "nutrition/nutrition_index.h"
#include "nutrition/nutrition_list.h"
#include "nutrition/nutrition_user.h"
#include "support/damaged_files.h"

namespace mj {
namespace {

class NutritionUserTest : public testing::Test, protected test::NutritionFolders {
 protected:
  // Every test starts with a main database, so adds can be compared with main items and the merged
  // list can be reloaded.
  NutritionUserTest() { EXPECT_TRUE(BuildMain()); }

  // A valid input: a 50 g serving, a first measure of "1 slice" and 10 of protein. Values not set
  // are left blank.
  static UserItemInput Input(const std::string& name) {
    UserItemInput input;
    input.name = name;
    input.servingGrams = "50";
    input.measure1Quantity = "1";
    input.measure1Unit = "slice";
    input.values[kProteinValue - 1] = "10";
    return input;
  }
  std::optional<NutritionItemList> Add(const UserItemInput& input) {
    return AddUserItem(paths, input, ui);
  }
  // Looks the key up in the given list, which may be stale, and deletes that entry. A key the list
  // lacks fails the test and returns nullopt.
  std::optional<NutritionItemList> Delete(const NutritionItemList& list, const std::string& key) {
    for (const NutritionIndexEntry& e : list.entries)
      if (e.Key() == key) return DeleteUserItem(paths, e, ui);
    ADD_FAILURE() << "no entry " << key;
    return std::nullopt;
  }
};

// Typed values are per serving and stored per 100 g, so each is multiplied by 100 / 50. Protein 10
// becomes 20 and value 1 goes from 17.5 to 35. The name and units are trimmed, and the description
// keeps its case. Each measure is stored as quantity, a space, then unit. The first user item
// takes record 2, code 00000, letter U and status K.
TEST_F(NutritionUserTest, AnItemTypedPerServingIsStoredPer100Grams) {
  UserItemInput input = Input("  Grandma's Rye Bread ");
  input.values[0] = "17.5";
  input.values[kNutrientCount - 1] = "";  // a blank value is 0
  input.measure2Grams = "400";
  input.measure2Quantity = "1";
  input.measure2Unit = " loaf ";
  input.refusePercent = "0";
  const std::optional<NutritionItemList> list = Add(input);
  ASSERT_TRUE(list);
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"Entry added to user-defined nutrition data."});
  const NutritionDatabase db(paths.userData);
  EXPECT_EQ(db.header().items, 1);
  EXPECT_EQ(db.header().deleted, 0);
  const NutritionItem item = db.Read(2);
  EXPECT_DOUBLE_EQ(item.Value(kProteinValue), 20);
  EXPECT_DOUBLE_EQ(item.Value(1), 35);
  EXPECT_DOUBLE_EQ(item.Value(kNutrientCount), 0);
  EXPECT_EQ(item.code, "00000");
  EXPECT_EQ(item.description, "Grandma's Rye Bread");
  EXPECT_EQ(item.measure1Grams, 50);
  EXPECT_EQ(item.measure1, "1 slice");
  EXPECT_EQ(item.measure2Grams, 400);
  EXPECT_EQ(item.measure2, "1 loaf");
  EXPECT_EQ(item.letter, 'U');
  EXPECT_EQ(item.status, 'K');
  EXPECT_EQ(ReadTextLines(paths.userIndex),
            std::vector<std::string>{"\"" + IndexDescription("grandma's rye bread") +
                                     "\",\"U2\",\"00000\""});
  // The reloaded list shows it among the main items.
  EXPECT_EQ(list->Count(), 6u);
  ASSERT_GE(list->located, 0);
  EXPECT_EQ(list->entries[static_cast<std::size_t>(list->located)].Key(), "U2");
}

// Each case spoils one field of a valid input. It expects exactly one message, and that neither
// user file was created. Blank, zero and non-numeric servings share one message, while a negative
// serving has its own. Non-numeric values, a fraction such as 1/2 included, are quoted back.
TEST_F(NutritionUserTest, EachCheckRefusesWithItsMessageAndWritesNothing) {
  const struct {
    const char* message;
    std::function<void(UserItemInput&)> spoil;
  } cases[] = {
      {"No item entered.", [](UserItemInput& in) { in.name = "   "; }},
      {"Quotes not allowed in nutrition item.", [](UserItemInput& in) { in.name = "5\" pie"; }},
      {"Quotes not allowed in nutrition item (primary volume unit).",
       [](UserItemInput& in) { in.measure1Unit = "8\" pan"; }},
      {"Quotes not allowed in nutrition item (secondary volume unit).",
       [](UserItemInput& in) { in.measure2Unit = "\"cup\""; }},
      {"Serving size (grams) cannot be blank or zero.",
       [](UserItemInput& in) { in.servingGrams = ""; }},
      {"Serving size (grams) cannot be blank or zero.",
       [](UserItemInput& in) { in.servingGrams = "0"; }},
      {"Serving size (grams) cannot be blank or zero.",
       [](UserItemInput& in) { in.servingGrams = "lots"; }},
      {"Serving size (grams) is unacceptable ( < or = to zero )!!! Item not added!",
       [](UserItemInput& in) { in.servingGrams = "-50"; }},
      {"Value:   1/2\r\ris not numeric!\r\rPlease correct and try the Add again.",
       [](UserItemInput& in) { in.values[4] = "1/2"; }},
      {"Value:   a few\r\ris not numeric!\r\rPlease correct and try the Add again.",
       [](UserItemInput& in) { in.refusePercent = "a few"; }},
      // The first failing check speaks.
      {"Quotes not allowed in nutrition item.",
       [](UserItemInput& in) {
         // Both the name and the serving fail here, but only the quote check's message is
         // expected, since checking stops at the first failure.
         in.name = "\"x\"";
         in.servingGrams = "0";
       }},
  };
  for (const auto& c : cases) {
    UserItemInput input = Input("bread");
    c.spoil(input);
    // Clearing the messages before each add leaves only this case's message to compare.
    ui.messages.clear();
    EXPECT_FALSE(Add(input)) << c.message;
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_FALSE(FileExists(paths.userData)) << c.message;
    EXPECT_FALSE(FileExists(paths.userIndex)) << c.message;
  }
}

// Trailing spaces and case are ignored when descriptions are compared. Both refusals must leave
// every byte in the user folder unchanged.
TEST_F(NutritionUserTest, AnEqualDescriptionIsRefusedAndTheFilesStayAsTheyWere) {
  ASSERT_TRUE(Add(Input("Rye bread")));
  const test::FolderBytes before = test::FolderContents(folders.user);
  for (const char* name : {"Rye bread", "rye BREAD  "}) {
    ui.messages.clear();
    EXPECT_FALSE(Add(Input(name))) << name;
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"Entry already exists!"});
  }
  EXPECT_EQ(test::FolderContents(folders.user), before);
}

// Deleting U2 marks its record D and raises the deleted count, but the item count stays at 2. Only
// the index loses the entry, and the list drops to 5 main items plus 1 user item. Deleting U3, the
// last kept item, removes both files, leaving only M entries.
TEST_F(NutritionUserTest, DeletingTheLastKeptItemRemovesBothFiles) {
  ASSERT_TRUE(Add(Input("rye bread")));
  std::optional<NutritionItemList> list = Add(Input("oat bread"));
  ASSERT_TRUE(list);
  ui.messages.clear();
  list = Delete(*list, "U2");
  ASSERT_TRUE(list);
  EXPECT_EQ(ui.questions, std::vector<std::string>{"Are you sure you want to remove this item "
                                                   "from the user-defined nutrition database?"});
  const NutritionDatabase db(paths.userData);
  EXPECT_EQ(db.header().items, 2);
  EXPECT_EQ(db.header().deleted, 1);
  EXPECT_EQ(db.Read(2).status, 'D');
  EXPECT_EQ(ReadNutritionIndex(paths.userIndex).size(), 1u);
  EXPECT_EQ(list->Count(), 6u);

  list = Delete(*list, "U3");
  ASSERT_TRUE(list);
  EXPECT_FALSE(FileExists(paths.userData));
  EXPECT_FALSE(FileExists(paths.userIndex));
  EXPECT_EQ(list->Count(), 5u);
  for (const NutritionIndexEntry& e : list->entries) EXPECT_EQ(e.letter, 'M');
  // The delete asks a question but is expected to leave no message.
  EXPECT_TRUE(ui.messages.empty());
}

// The new record is U4: the new item goes in after records 2 and 3 rather than into deleted record
// 2. The item count becomes 3.
TEST_F(NutritionUserTest, ADeletedItemsDescriptionCanBeAddedAgain) {
  std::optional<NutritionItemList> list = Add(Input("rye bread"));
  ASSERT_TRUE(Add(Input("oat bread")));
  ASSERT_TRUE(Delete(*list, "U2"));
  ui.messages.clear();
  list = Add(Input("rye bread"));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->entries[static_cast<std::size_t>(list->located)].Key(), "U4");
  EXPECT_EQ(NutritionDatabase(paths.userData).header().items, 3);
}

// A main entry is refused before any question is asked. Answering no changes no byte.
TEST_F(NutritionUserTest, DeleteRefusesMainItemsStaleEntriesAndADeclinedQuestion) {
  std::optional<NutritionItemList> list = Add(Input("rye bread"));
  ASSERT_TRUE(Add(Input("oat bread")));
  const test::FolderBytes before = test::FolderContents(folders.user);
  ui.messages.clear();
  EXPECT_FALSE(Delete(*list, "M2"));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{
                "You cannot delete this item.  You can only delete user-defined items."});
  EXPECT_TRUE(ui.questions.empty());

  ui.answers = {Answer::kNo};
  EXPECT_FALSE(Delete(*list, "U2"));
  EXPECT_EQ(test::FolderContents(folders.user), before);

  // An entry of a list loaded before the item was deleted, and one that
  // points past the end.
  ASSERT_TRUE(Delete(*list, "U2"));
  ui.messages.clear();
  EXPECT_FALSE(Delete(*list, "U2"));
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"Record no longer exists (deleted)."});
  ui.messages.clear();
  EXPECT_FALSE(DeleteUserItem(paths, {IndexDescription("x"), 'U', 9, "00000"}, ui));
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"Record no longer exists (deleted)."});
  EXPECT_EQ(NutritionDatabase(paths.userData).header().deleted, 1);
}

// A file length that is not a whole number of records makes the add fail with a message naming the
// file. Every byte of the user folder is left as it was.
TEST_F(NutritionUserTest, ADamagedUserDatabaseIsNotWrittenOver) {
  ASSERT_TRUE(Add(Input("rye bread")));
  std::filesystem::resize_file(paths.userData, kNutritionRecordLength + 10);
  const test::FolderBytes before = test::FolderContents(folders.user);
  ui.messages.clear();
  EXPECT_FALSE(Add(Input("oat bread")));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"VB Error 321 in AddUserItem.\r\r" + paths.userData});
  EXPECT_EQ(test::FolderContents(folders.user), before);
}

// Without an index, the next add writes it from the database's kept records, sorted by
// description. "oat bread" (U3) therefore comes before "rye bread" (U2).
TEST_F(NutritionUserTest, AMissingIndexIsWrittenWholeFromTheDatabaseOnTheNextAdd) {
  ASSERT_TRUE(Add(Input("rye bread")));
  RemoveFile(paths.userIndex);
  ASSERT_TRUE(Add(Input("oat bread")));
  const std::vector<NutritionIndexEntry> index = ReadNutritionIndex(paths.userIndex);
  ASSERT_EQ(index.size(), 2u);
  EXPECT_EQ(index[0].Key(), "U3");
  EXPECT_EQ(index[1].Key(), "U2");
}

}  // namespace
}  // namespace mj
