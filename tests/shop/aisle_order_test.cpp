// A shopping list in one store's aisle order: which aisle and price each
// entry takes, the order of the rows, and the store the view starts with.
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "shop/aisle_order.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj::test {
namespace {

// Each price and aisle vector holds one slot per store in the PriceList, in store order. Prices
// are stored scaled, so 4500 shows as "0.45" and 5000 as "0.50".
PriceItem Line(const char* name, const char* unit, std::vector<std::int64_t> prices,
               std::vector<std::string> aisles) {
  return {name, unit, std::move(prices), std::move(aisles)};
}

// Pulls one column out of the rows so that order can be compared as a plain vector.
std::vector<std::string> Aisles(const std::vector<AisleRow>& rows) {
  std::vector<std::string> aisles;
  for (const AisleRow& row : rows) aisles.push_back(row.aisle);
  return aisles;
}

std::vector<std::string> Items(const std::vector<AisleRow>& rows) {
  std::vector<std::string> items;
  for (const AisleRow& row : rows) items.push_back(row.item);
  return items;
}

// Rows are built for store 0 with prices hidden. Aisles are right-aligned in ten characters. An
// aisle of " " counts as no aisle, as does a name missing from the price list, and both show as
// ten dots. Rows without an aisle come last, ordered by item.
TEST(AisleRowsTest, NumericAislesInNumericOrderThenEntriesWithoutAisle) {
  const PriceList prices{{"Acme"},
                         {Line("bread", "loaf", {0}, {"10"}), Line("apples", "lb", {0}, {"2"}),
                          Line("zest", "each", {0}, {" "}), Line("Cheese", "lb", {0}, {"B"})}};
  const std::vector<AisleRow> rows = AisleRows({{"zest", "each", "1"},
                                                {"bread", "loaf", "1"},
                                                {"cheese", "lb", "1"},
                                                {"apples", "lb", "1"},
                                                {"Cheese", "lb", "1"}},
                                               prices, 0, false);
  // The aisles sort as right-aligned text: a one-letter aisle before a
  // two-digit one; the name is compared exactly, so "cheese" has no aisle.
  EXPECT_EQ(Aisles(rows), (std::vector<std::string>{"         2", "         B", "        10",
                                                    "..........", ".........."}));
  EXPECT_EQ(Items(rows), (std::vector<std::string>{"apples", "Cheese", "bread", "cheese", "zest"}));
}

// Each case prices the same shopping entry, 2 lb of flour, against store 0 (Acme). The aisle is
// matched on the name alone, while the price also needs the unit to match, so a cup price leaves
// the six-dot price column. A matching zero price shows as "0.00", not as dots.
TEST(AisleRowsTest, WhatEachEntryTakesFromThePriceList) {
  const struct {
    const char* name;
    std::vector<PriceItem> items;
    bool showPrices;
    std::string aisle;
    std::string price;
  } cases[] = {
      {"aisle by name whatever the unit, price by name and unit",
       {Line("flour", "cup", {4500, 100}, {"3", "9"})},
       true,
       "         3",
       "......"},
      {"the same unit gives the store's price",
       {Line("flour", "lb", {4500, 100}, {"3", "9"})},
       true,
       "         3",
       "0.45"},
      {"a zero price shows as one",
       {Line("flour", "lb", {0, 100}, {"3", "9"})},
       true,
       "         3",
       "0.00"},
      {"prices hidden when costs are off",
       {Line("flour", "lb", {4500, 100}, {"3", "9"})},
       false,
       "         3",
       "......"},
      {"later items overwrite earlier ones",
       {Line("flour", "cup", {0, 0}, {"3", ""}), Line("flour", "lb", {5000, 0}, {"12", ""})},
       true,
       "        12",
       "0.50"},
      {"a later item without aisle keeps the earlier aisle",
       {Line("flour", "cup", {0, 0}, {"3", ""}), Line("flour", "lb", {5000, 0}, {"", ""})},
       true,
       "         3",
       "0.50"},
      {"an aisle longer than its column is cut",
       {Line("flour", "lb", {5000, 0}, {"baking goods", ""})},
       true,
       "baking goo",
       "0.50"},
      {"names are compared exactly",
       {Line("Flour", "lb", {5000, 0}, {"3", ""})},
       true,
       "..........",
       "......"},
  };
  for (const auto& c : cases) {
    // Labels any failure inside the loop with the case name.
    SCOPED_TRACE(c.name);
    const std::vector<AisleRow> rows =
        AisleRows({{"flour", "lb", "2"}}, {{"Acme", "Bell"}, c.items}, 0, c.showPrices);
    ASSERT_EQ(rows.size(), 1u);
    // The shopping entry's quantity "2" and unit "lb" are carried into the row unchanged.
    EXPECT_EQ(rows[0], (AisleRow{c.aisle, "flour", "2", "lb", c.price}));
  }
}

// The by-aisle order puts "         2" before "        10" before "..........", which matches
// comparing the padded text character by character: a space sorts before a digit, and both sort
// before a dot.
TEST(AisleRowsTest, SortByItemAndBackToAisle) {
  std::vector<AisleRow> rows = {{"         2", "milk", "1", "gal", "......"},
                                {"        10", "Apples", "3", "lb", "......"},
                                {"..........", "bread", "1", "loaf", "......"}};
  SortAisleRows(rows, AisleSort::kByItem);
  EXPECT_EQ(Items(rows), (std::vector<std::string>{"Apples", "bread", "milk"}));
  SortAisleRows(rows, AisleSort::kByAisle);
  EXPECT_EQ(Items(rows), (std::vector<std::string>{"milk", "Apples", "bread"}));
}

// The setting is matched against the store names ignoring case and surrounding spaces, so " bell"
// finds " Bell " at 1. An empty or unknown setting falls back to the first store, and an empty
// store list gives nullopt.
TEST(DefaultStoreIndexTest, NamedStoreElseTheFirst) {
  const std::vector<std::string> stores = {"Acme", " Bell ", "Corner"};
  const struct {
    const char* setting;
    std::size_t index;
  } cases[] = {{"Corner", 2}, {" bell", 1}, {"", 0}, {"Gone", 0}};
  for (const auto& c : cases) EXPECT_EQ(DefaultStoreIndex(stores, c.setting), c.index) << c.setting;
  EXPECT_EQ(DefaultStoreIndex({}, "Acme"), std::nullopt);
}

TEST(CheckAisleListPathTest, ANoListAndAMissingFileHaveTheirMessages) {
  TempDir dir;
  // Gives the check an existing shopping list file with one entry.
  WriteFileAtomic(dir.File("week.shp"), "\"milk\",\"gal\",\"1\"\r\n");
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {dir.File("week.shp"), ""},
      {" ",
       "Error attempting to open shopping list.  No current shopping list has been established.  "
       "Try opening a menu or shopping list (and save it) to establish a 'latest' shopping list "
       "before viewing the shopping list by aisle."},
      {dir.File("gone.shp"),
       "File not found. Try opening a menu or shopping list (and save it) to establish a 'latest' "
       "shopping list before viewing the shopping list by aisle."},
  };
  for (const auto& c : cases) {
    ScriptedUi ui;
    // A path passes exactly when no message is expected, and a failing path shows only its own
    // message.
    EXPECT_EQ(CheckAisleListPath(c.path, ui), c.message.empty()) << c.path;
    EXPECT_EQ(ui.MessageTexts(),
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
  }
}

}  // namespace
}  // namespace mj::test
