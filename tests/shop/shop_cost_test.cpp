// Costing a shopping list: directly and through conversions, ties, zero
// prices, quantities that are no number, and the files it cannot do without.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/text_file.h"
#include "shop/shop_cost.h"
#include "shop/shopping_list_file.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj::test {
namespace {

// Store order decides ties: the first store wins an equal cost.
const std::vector<std::string> kStores = {"Acme", "Bell"};

// One costing scenario per entry. Prices are stored as integers that print with four implied
// decimals per unit: 4500 shows as "0.45".
struct CostCase {
  const char* name;
  ShoppingItem entry;
  std::vector<PriceItem> prices;
  ConversionTable conversions;
  // Expected per store: total ("0.00") and entries priced; then the low store.
  std::vector<std::string> totals;
  std::vector<int> priced;
  std::string lowStore;
  std::string lowPrice;
  std::string lowUnit;
};

// Prices the item at both stores and leaves both aisles empty; a price of 0 means the store does
// not sell it.
PriceItem Line(const char* name, const char* unit, std::int64_t acme, std::int64_t bell) {
  return {name, unit, {acme, bell}, {"", ""}};
}

// Worked example for the backward conversion: 3 cups at 2 cups per lb is 1.5 lb, so Acme costs
// 1.00 × 1.5 = 1.50 and Bell costs 0.80 × 1.5 = 1.20. The low price is still quoted per lb at
// Bell's 0.80. A "*" entry matches any item name.
const CostCase kCases[] = {
    {"direct, cheaper second store",
     {"flour", "lb", "2"},
     {Line("flour", "lb", 5000, 4500)},
     {},
     {"1.00", "0.90"},
     {1, 1},
     "Bell",
     "0.45",
     "lb"},
    {"equal costs go to the store listed first",
     {"flour", "lb", "2"},
     {Line("flour", "lb", 4500, 4500)},
     {},
     {"0.90", "0.90"},
     {1, 1},
     "Acme",
     "0.45",
     "lb"},
    {"a zero price is a store that does not sell the item",
     {"flour", "lb", "2"},
     {Line("flour", "lb", 0, 5000)},
     {},
     {"0.00", "1.00"},
     {0, 1},
     "Bell",
     "0.50",
     "lb"},
    {"an item priced in no store stays unpriced",
     {"flour", "lb", "2"},
     {Line("flour", "lb", 0, 0)},
     {},
     {"0.00", "0.00"},
     {0, 0},
     "",
     "",
     ""},
    {"forward conversion: one cup is half a pound",
     {"sugar", "cup", "2"},
     {Line("sugar", "lb", 10000, 0)},
     {{"*", "cup", 0.5, "lb"}},
     {"1.00", "0.00"},
     {1, 0},
     "Acme",
     "1.00",
     "lb"},
    {"backward conversion: one pound is two cups",
     {"sugar", "cup", "3"},
     {Line("sugar", "lb", 10000, 8000)},
     {{"sugar", "lb", 2, "cup"}},
     {"1.50", "1.20"},
     {1, 1},
     "Bell",
     "0.80",
     "lb"},
    {"the first linking entry in file order wins, the generic one",
     {"sugar", "cup", "2"},
     {Line("sugar", "lb", 10000, 0)},
     {{"*", "cup", 0.5, "lb"}, {"sugar", "cup", 0.25, "lb"}},
     {"1.00", "0.00"},
     {1, 0},
     "Acme",
     "1.00",
     "lb"},
    {"a factor of zero links nothing; the next entry does",
     {"sugar", "cup", "2"},
     {Line("sugar", "lb", 10000, 0)},
     {{"*", "cup", 0, "lb"}, {"*", "lb", 0, "cup"}, {"sugar", "cup", 0.25, "lb"}},
     {"0.50", "0.00"},
     {1, 0},
     "Acme",
     "1.00",
     "lb"},
    {"only a factor of zero: unpriced, no infinity",
     {"sugar", "cup", "2"},
     {Line("sugar", "lb", 10000, 0)},
     {{"*", "lb", 0, "cup"}},
     {"0.00", "0.00"},
     {0, 0},
     "",
     "",
     ""},
    {"the same unit prices directly; its zero is not made up by another unit",
     {"sugar", "cup", "2"},
     {Line("sugar", "cup", 0, 3000), Line("sugar", "lb", 10000, 10000)},
     {{"*", "cup", 0.5, "lb"}},
     {"0.00", "0.60"},
     {0, 1},
     "Bell",
     "0.30",
     "cup"},
    {"a line without any price in the unit leaves it to the conversion pass",
     {"sugar", "cup", "2"},
     {Line("sugar", "cup", 0, 0), Line("sugar", "lb", 10000, 0)},
     {{"*", "cup", 0.5, "lb"}},
     {"1.00", "0.00"},
     {1, 0},
     "Acme",
     "1.00",
     "lb"},
    {"a line no conversion reaches passes to the next line of the item",
     {"sugar", "cup", "2"},
     {Line("sugar", "bag", 30000, 0), Line("sugar", "lb", 0, 10000)},
     {{"*", "cup", 0.5, "lb"}},
     {"0.00", "1.00"},
     {0, 1},
     "Bell",
     "1.00",
     "lb"},
    {"a mixed number is priced neither directly",
     {"flour", "lb", "1 1/2"},
     {Line("flour", "lb", 5000, 4500)},
     {},
     {"0.00", "0.00"},
     {0, 0},
     "",
     "",
     ""},
    {"nor through a conversion",
     {"sugar", "cup", "1 1/2"},
     {Line("sugar", "lb", 10000, 0)},
     {{"*", "cup", 0.5, "lb"}},
     {"0.00", "0.00"},
     {0, 0},
     "",
     "",
     ""},
    {"words are no quantity",
     {"flour", "lb", "a few"},
     {Line("flour", "lb", 5000, 4500)},
     {},
     {"0.00", "0.00"},
     {0, 0},
     "",
     "",
     ""},
    {"names and units are compared exactly",
     {"Flour", "LB", "2"},
     {Line("flour", "lb", 5000, 4500)},
     {{"*", "LB", 1, "lb"}},
     {"0.00", "0.00"},
     {0, 0},
     "",
     "",
     ""},
};

// Each case costs a single entry, so per-store totals, the low store and the overall low total can
// be checked against one another.
TEST(CostEntriesTest, PricesEachEntryAtEveryStore) {
  for (const CostCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const CostResults results = CostEntries({c.entry}, {kStores, c.prices}, c.conversions);
    ASSERT_EQ(results.stores.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
      EXPECT_EQ(MoneyText(results.stores[k].total), c.totals[k]) << k;
      EXPECT_EQ(results.stores[k].itemsPriced, c.priced[k]) << k;
    }
    const EntryCost& entry = results.entries.at(0);
    EXPECT_EQ(entry.matched, !c.lowStore.empty());
    EXPECT_EQ(entry.lowStore, c.lowStore);
    EXPECT_EQ(LowPriceText(entry), c.lowPrice);
    EXPECT_EQ(entry.lowUnit, c.lowUnit);
    // One entry: the low total is the low store's total.
    const std::string lowTotal = c.lowStore.empty() ? "0.00" : c.totals[c.lowStore == "Bell"];
    EXPECT_EQ(MoneyText(results.lowPriceTotal), lowTotal);
    EXPECT_EQ(results.SomePriceFound(), !c.lowStore.empty());
  }
}

// Acme: 2 lb flour at 0.50 plus milk at 2.99 is 3.99. Bell: flour only, 0.90. Cheapest per entry:
// Bell's flour 0.90 plus Acme's milk 2.99 is 3.89. The eggs quantity "1 1/2" is never priced.
TEST(CostEntriesTest, LowPriceTotalSumsEachEntrysCheapestStore) {
  const CostResults results =
      CostEntries({{"flour", "lb", "2"}, {"milk", "gal", "1"}, {"eggs", "doz", "1 1/2"}},
                  {kStores,
                   {Line("eggs", "doz", 20000, 0), Line("flour", "lb", 5000, 4500),
                    Line("milk", "gal", 29900, 0)}},
                  {});
  EXPECT_EQ(MoneyText(results.stores[0].total), "3.99");
  EXPECT_EQ(MoneyText(results.stores[1].total), "0.90");
  EXPECT_EQ(MoneyText(results.lowPriceTotal), "3.89");
  // The mixed number counts among the entries every share divides by.
  EXPECT_EQ(results.stores[0].percentPriced, "67");
  EXPECT_EQ(results.stores[1].percentPriced, "33");
}

// 1989 salt entries have no price line, so Bell prices 1 of 1990 entries, about 0.05%.
TEST(CostEntriesTest, ShareOfAStoreThatPricesNothingIsZero) {
  std::vector<ShoppingItem> entries(1990, ShoppingItem{"salt", "box", "1"});
  entries[0] = {"flour", "lb", "1"};
  const CostResults results = CostEntries(entries, {kStores, {Line("flour", "lb", 0, 5000)}}, {});
  EXPECT_EQ(results.stores[0].percentPriced, "0");
  // One in 1990 rounds to nothing, which the share shows as 0 too.
  EXPECT_EQ(results.stores[1].percentPriced, "0");
}

// A list, a price list and a conversion table that cost without a word.
struct CostFiles {
  // Only flour is listed, and the cup-to-tbsp entry never applies to it. The conversion file
  // merely has to exist and read correctly.
  CostFiles() {
    WriteShoppingListFile(sources.listPath, {{"flour", "lb", "2"}});
    WritePriceList(sources.priceListPath, {kStores, {Line("flour", "lb", 5000, 4500)}});
    WriteFileAtomic(sources.conversionsPath, ConversionFileBytes({{"*", "cup", 16, "tbsp"}}));
  }
  // Builds the error text that names the list's path and the given error number.
  std::string Failure(const std::string& number) const {
    return "CostShopList:  Error " + number + "\r\rProbable error in " + sources.listPath +
           ",\runitcvrt.lst, price.lst, default .pls or one or more of these files is missing.";
  }

  TempDir dir;
  ScriptedUi ui;
  // Declared after dir, so dir is already constructed when its File paths are taken.
  CostSources sources{dir.File("week.shp"), dir.File("price.lst"), dir.File("unitcvrt.lst")};
};

class CostShopListTest : public ::testing::Test, protected CostFiles {};

// The result carries both source paths, and flour's cheapest cost (Bell, 2 × 0.45) is the low
// total.
TEST_F(CostShopListTest, ReadsTheThreeFilesAndKeepsTheirPaths) {
  const std::optional<CostResults> results = CostShopList(sources, ui);
  ASSERT_TRUE(results);
  EXPECT_EQ(results->listPath, sources.listPath);
  EXPECT_EQ(results->priceListPath, sources.priceListPath);
  EXPECT_EQ(MoneyText(results->lowPriceTotal), "0.90");
  EXPECT_TRUE(ui.messages.empty());
}

// A lone message is expected each time: the empty-list text for an empty or blank list, and error
// 53 for any of the three missing files.
TEST(CostShopListFailureTest, WhatItCannotReadStopsItWithTheMessage) {
  const struct {
    const char* name;
    const char* remove;  // else the list is given `content`
    std::string content;
    const char* error;  // nullptr: the empty-list message
  } cases[] = {
      {"empty list", nullptr, "", nullptr},
      {"blank lines only", nullptr, "\r\n  \r\n", nullptr},
      {"no list", "week.shp", "", "53"},
      {"no price list", "price.lst", "", "53"},
      {"no conversion table", "unitcvrt.lst", "", "53"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds fresh files, so a removal or rewrite does not carry over to the next case.
    CostFiles files;
    if (c.remove != nullptr)
      std::filesystem::remove(files.dir.File(c.remove));
    else
      WriteFileAtomic(files.sources.listPath, c.content);
    EXPECT_FALSE(CostShopList(files.sources, files.ui));
    const std::string expected =
        c.error == nullptr ? "Shopping list is empty.  No cost computed." : files.Failure(c.error);
    EXPECT_EQ(files.ui.MessageTexts(), std::vector<std::string>{expected});
  }
}

// A six-byte conversion table fails with error 62 rather than the missing-file error 53.
TEST_F(CostShopListTest, AShortConversionTableIsReadError) {
  WriteFileAtomic(sources.conversionsPath, std::string("\x03\x00\x05\x00\x00\x00", 6));
  EXPECT_FALSE(CostShopList(sources, ui));
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{Failure("62")});
}

// The valid flour line does not save the run: one bad unit anywhere in the price list stops
// costing. The illegal-character notice comes first, then the cost refusal naming the same unit.
TEST_F(CostShopListTest, AnIllegalCharacterInAPriceListUnitStopsIt) {
  WritePriceList(sources.priceListPath,
                 {kStores, {Line("flour", "lb", 5000, 4500), Line("ham", "#2 can", 100, 0)}});
  EXPECT_FALSE(CostShopList(sources, ui));
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{
                "# is an illegal character in:  \r\r#2 can",
                "Cannot compute cost due to illegal character in price list unit:  \r\r#2 can"}));
}

}  // namespace
}  // namespace mj::test
