// Saving the editor's list: the file, the droplists that gained words and
// the price list's new items, each only when it is called for.
#include <gtest/gtest.h>

#include "app/folders.h"
#include "app/settings.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "recipe/droplists.h"
#include "shop/price_list.h"
#include "shop/shopping_list.h"
#include "shop/shopping_list_save.h"
#include "shop/startup_price_list.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

// The user folder is the temporary folder, and AddItems is on. The price list holds only
// eggs/each. The list has one row with a blank item and one priced row, and is marked changed.
class ShoppingListSaveTest : public testing::Test {
 protected:
  ShoppingListSaveTest() {
    folders.user = dir.path();
    settings.Set("AddItems", "yes");
    PriceList prices;
    prices.stores = {"Corner Shop"};
    prices.items = {prices.NewItem("eggs", "each")};
    WritePriceList(dir.File("price.lst"), prices);
    list.path = dir.File("week.shp");
    list.rows = {
        {"eggs", "each", "6", false}, {"", "cup", "1", false}, {"foil", "roll", "1", true}};
    list.changed = true;
  }
  // Every status text passed to the callback is recorded in statuses, so tests can check which
  // save steps ran.
  bool Save() {
    return SaveShoppingList(
        list,
        {settings, folders, droplists, [this](const std::string& s) { statuses.push_back(s); }},
        ui);
  }
  std::vector<std::string> PriceItems() {
    std::vector<std::string> names;
    for (const PriceItem& item : ReadPriceList(dir.File("price.lst")).items)
      names.push_back(item.name + "/" + item.unit);
    return names;
  }

  test::TempDir dir;
  test::ScriptedUi ui;
  Settings settings;
  Folders folders;
  Droplists droplists;
  ShoppingList list;
  Lines statuses;
};

// The blank-item row is dropped and foil's quantity is now quoted. miscitem.lst is written because
// miscItemsGained is set, but units.lst is not. foil/roll joins the price list without duplicating
// eggs, and price.old is left beside it.
TEST_F(ShoppingListSaveTest, WritesTheListQuotedAndAddsNewItemsToThePriceList) {
  droplists.miscItems.Append("foil");
  list.miscItemsGained = true;
  ASSERT_TRUE(Save());
  EXPECT_EQ(ReadWholeFile(list.path), "\"eggs\",\"each\",\"6\"\r\n\"foil\",\"roll\",\"1\"\r\n");
  EXPECT_FALSE(list.changed);
  EXPECT_EQ(statuses,
            (Lines{"Saving changes...", "Adding to droplists...", "Adding to aisle list..."}));
  EXPECT_EQ(ReadTextLines(dir.File("miscitem.lst")), Lines{"\"foil\""});
  EXPECT_FALSE(FileExists(dir.File("units.lst")));
  EXPECT_EQ(PriceItems(), (Lines{"eggs/each", "foil/roll"}));
  EXPECT_TRUE(FileExists(dir.File("price.old")));
  EXPECT_TRUE(ui.messages.empty());
}

// With AddItems off, a gained unit still does not write units.lst, and the price list keeps only
// its original item.
TEST_F(ShoppingListSaveTest, WithoutAddItemsOnlyTheListIsWritten) {
  settings.Set("AddItems", "no");
  list.unitsGained = true;
  ASSERT_TRUE(Save());
  EXPECT_TRUE(FileExists(list.path));
  EXPECT_EQ(statuses, Lines{"Saving changes..."});
  EXPECT_FALSE(FileExists(dir.File("units.lst")));
  EXPECT_EQ(PriceItems(), Lines{"eggs/each"});
}

// An unchanged list writes no file and reports no status.
TEST_F(ShoppingListSaveTest, AnUnchangedListIsNotWritten) {
  list.changed = false;
  ASSERT_TRUE(Save());
  EXPECT_FALSE(FileExists(list.path));
  EXPECT_TRUE(statuses.empty());
}

// EnableCost changes the last status text. DefPriceList names a file that does not exist, so Save
// returns false. The list file has already been written by then and changed is cleared.
TEST_F(ShoppingListSaveTest, CostStatusAndAMissingPriceListFailTheSaveAfterTheList) {
  settings.Set("EnableCost", "yes");
  settings.Set("DefPriceList", "other.pls");
  EXPECT_FALSE(Save());
  EXPECT_EQ(statuses.back(), "Adding to price/aisle list...");
  EXPECT_TRUE(FileExists(list.path));
  EXPECT_FALSE(list.changed);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find(dir.File("other.pls")), std::string::npos);
}

// An empty value gives price.lst in the user folder. A bare name is trimmed and joined to the user
// folder. An absolute path is used as given.
TEST_F(ShoppingListSaveTest, DefaultPriceListPath) {
  const struct {
    const char* value;
    std::string expected;
  } cases[] = {{"", dir.File("price.lst")},
               {" food.pls ", dir.File("food.pls")},
               {"/srv/lists/food.pls", "/srv/lists/food.pls"}};
  for (const auto& c : cases) {
    settings.Set("DefPriceList", c.value);
    EXPECT_EQ(DefaultPriceListPath(settings, folders), c.expected) << c.value;
  }
}

// Both droplists are written here even though no gained flag is set; each entry is quoted on its
// own line.
TEST_F(ShoppingListSaveTest, LeavingRewritesBothEntryDroplists) {
  droplists.miscItems.Append("foil");
  droplists.units.Append("roll");
  ASSERT_TRUE(WriteEntryDroplists(folders, droplists, ui));
  EXPECT_EQ(ReadTextLines(dir.File("miscitem.lst")), Lines{"\"foil\""});
  EXPECT_EQ(ReadTextLines(dir.File("units.lst")), Lines{"\"roll\""});
}

}  // namespace
}  // namespace mj
