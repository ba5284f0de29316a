/*
 * Checks the price-list file and the code around it: the binary encoding with its count widths and
 * its refusal of damaged bytes, price text, sort order, and the price grid. It also covers store
 * renaming and deletion, text export and import, merging, updating from a shopping list, and the
 * start-up choice of list. Sample builds lists whose prices and aisles follow from their
 * positions, so expected values can be worked out by hand. The PriceFiles fixture points the user
 * folder at a temporary folder holding a settings file. The scripted UI collects every message and
 * answers questions in queue order.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_state.h"
#include "base/file_error.h"
#include "base/tagged_value.h"
#include "base/text_file.h"
#include "shop/price_grid.h"
#include "shop/price_list.h"
#include "shop/price_list_text.h"
#include "shop/price_merge.h"
#include "shop/startup_price_list.h"
#include "shop/store_names.h"
#include "shop/update_price_list.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

using Bytes = std::vector<unsigned char>;

// Copies a byte table into a string, the form both EncodePriceList and DecodePriceList work on.
std::string Raw(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// One store named Acme, one item flour, unit lb, 0.45, aisle 3.
const Bytes kAcmeFlour = {0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00,
                          0x08, 0x00, 0x04, 0x00, 'A',  'c',  'm',  'e',  0x08, 0x00, 0x05, 0x00,
                          'f',  'l',  'o',  'u',  'r',  0x08, 0x00, 0x02, 0x00, 'l',  'b',  0x94,
                          0x11, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x01, 0x00, '3'};

PriceList AcmeFlour() {
  return {{"Acme"}, {{"flour", "lb", {4500}, {"3"}}}};
}

// A list of `stores` stores "S1".. and items "item 1".. in unit "ea" whose
// price at store k is item + k cents and aisle "A<k>".
PriceList Sample(int stores, int items) {
  PriceList list;
  for (int k = 1; k <= stores; ++k) list.stores.push_back("S" + std::to_string(k));
  for (int i = 1; i <= items; ++i) {
    // Names start at "item 101". NewItem gives one price and aisle slot per store, which the loop
    // fills.
    PriceItem item = list.NewItem("item " + std::to_string(100 + i), "ea");
    for (int k = 0; k < stores; ++k) {
      // 10000 is 1.00, so item i costs i + k + 1 whole units at store k + 1: item 1 is 2.00 at S1
      // and 3.00 at S2, as the exported text shows.
      item.prices[k] = (i + k + 1) * 10000;
      item.aisles[k] = "A" + std::to_string(k + 1);
    }
    list.items.push_back(item);
  }
  return list;
}

class PriceFiles : public testing::Test {
 protected:
  void SetUp() override {
    state.folders.user = dir.path();
    // Both settings start empty, so the start-up and store-name tests begin with no list and no
    // default store chosen.
    WriteFileAtomic(dir.File("mjt.ini"),
                    "[Paths]\r\nDefPriceList=\r\n[Settings]\r\nDefaultStore=\r\n");
  }
  // The types choose the width of each count written; no caller in this file passes them.
  std::string Write(const std::string& name, const PriceList& list, CountTypes types = {}) {
    WritePriceList(dir.File(name), list, types);
    return dir.File(name);
  }
  test::TempDir dir;
  test::ScriptedUi ui;
  AppState state;
};

TEST(PriceListFile, TheAcmeExampleIsFortyEightBytesBothWays) {
  // Encoding must give these exact bytes, and decoding them must give the same list.
  EXPECT_EQ(EncodePriceList(AcmeFlour()), Raw(kAcmeFlour));
  EXPECT_EQ(DecodePriceList(Raw(kAcmeFlour), "x"), AcmeFlour());
}

TEST(PriceListFile, CountsOfEveryNumericTypeReadAlike) {
  // Either count may be 16- or 32-bit, and all three mixes must decode to the same list.
  for (const CountTypes types : {CountTypes{CountType::kInt16, CountType::kInt16},
                                 CountTypes{CountType::kInt32, CountType::kInt16},
                                 CountTypes{CountType::kInt16, CountType::kInt32}}) {
    EXPECT_EQ(DecodePriceList(EncodePriceList(Sample(3, 4), types), "x"), Sample(3, 4));
  }
  // A count stored as a 64-bit float, and a name stored as a number.
  std::string bytes;
  bytes += Raw({0x05, 0x00});
  PutDouble(bytes, 1.0);
  PutInt16Tagged(bytes, 1);
  PutTextTagged(bytes, "Acme");
  PutInt32Tagged(bytes, 42);
  PutTextTagged(bytes, "ea");
  // A price is a 64-bit count of ten-thousandths, so 19900 reads back as 1.99.
  PutInt64(bytes, 19900);
  PutTextTagged(bytes, "");
  const PriceList read = DecodePriceList(bytes, "x");
  ASSERT_EQ(read.items.size(), 1u);
  EXPECT_EQ(read.items[0].name, "42");
  EXPECT_EQ(PriceText(read.items[0].prices[0]), "1.99");
}

TEST(PriceListFile, DamagedFilesAreRefusedWithoutReadingPastTheirEnd) {
  // Every shorter prefix, the empty one included, must throw the past-end error rather than read
  // beyond its bytes.
  for (std::size_t cut = 0; cut < kAcmeFlour.size(); ++cut) {
    const std::string part = Raw(kAcmeFlour).substr(0, cut);
    try {
      DecodePriceList(part, "x");
      ADD_FAILURE() << "cut at " << cut;
    } catch (const FileError& e) {
      EXPECT_EQ(e.number(), kErrInputPastEnd) << cut;
    }
  }
  struct Case {
    const char* what;
    std::string bytes;
    int error;
  };
  // Four headers built from tagged values: a huge first count with nothing after it, 21 stores, a
  // count of -1, and a count given as text. The huge count with 20 stores fails only when the
  // bytes run out, while 21 stores, a negative count and text fail as a bad format.
  std::string huge, manyStores, negative, textCount;
  PutInt32Tagged(huge, 2000000000);
  PutInt16Tagged(huge, 20);
  PutInt32Tagged(manyStores, 1);
  PutInt16Tagged(manyStores, 21);
  PutInt32Tagged(negative, -1);
  PutInt16Tagged(negative, 1);
  PutTextTagged(textCount, "1");
  for (const Case& c : {Case{"count beyond the bytes", huge, kErrInputPastEnd},
                        Case{"21 stores", manyStores, kErrInvalidFileFormat},
                        Case{"negative count", negative, kErrInvalidFileFormat},
                        Case{"text for a count", textCount, kErrInvalidFileFormat}}) {
    try {
      DecodePriceList(c.bytes, "x");
      ADD_FAILURE() << c.what;
    } catch (const FileError& e) {
      EXPECT_EQ(e.number(), c.error) << c.what;
    }
  }
}

TEST(PriceListFile, PricesAreFourDecimalAmountsShownWithTwo) {
  // Amounts are ten-thousandths. "1.995" keeps all four places as 19950 but shows rounded to 2.00;
  // empty is 0, spaces are trimmed and a minus sign is kept. Text or an out-of-range number gives
  // no value.
  const struct {
    const char* typed;
    std::optional<std::int64_t> amount;
    const char* shown;
  } cases[] = {{"1.99", 19900, "1.99"}, {"1.995", 19950, "2.00"},  {"", 0, "0.00"},
               {" 3 ", 30000, "3.00"},  {"abc", std::nullopt, ""}, {"1e400", std::nullopt, ""},
               {"-0.5", -5000, "-0.50"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ParsePrice(c.typed), c.amount) << c.typed;
    if (c.amount) EXPECT_EQ(PriceText(*c.amount), c.shown) << c.typed;
  }
}

TEST(PriceListFile, ListsAreSortedByNameUnitAndValuesByCharacterCode) {
  PriceList list{
      {"A"},
      {{"flour", "lb", {0}, {""}}, {"Flour", "cup", {0}, {""}}, {"flour", "cup", {0}, {""}}}};
  EXPECT_FALSE(IsSorted(list));
  // Comparison is by character code, name before unit: capital "Flour" sorts first, then for
  // "flour" cup comes before lb.
  SortPriceList(list);
  EXPECT_EQ(list.items[0].name, "Flour");
  EXPECT_EQ(list.items[1].unit, "cup");
  EXPECT_EQ(list.items[2].unit, "lb");
}

// The order is that of the whole keys, also where one name or unit begins
// another and where only the prices or aisles differ.
TEST(PriceListFile, ItemsCompareAsTheirWholeKeys) {
  const auto item = [](std::string name, std::string unit, std::int64_t price, std::string aisle) {
    return PriceItem{std::move(name), std::move(unit), {price}, {std::move(aisle)}};
  };
  // Prices compare as numbers (5000 before 10000) and aisles as text. Unit decides before price,
  // so "lb" comes before "lbs" despite 90000. The fourth pair would tie if name and unit were
  // joined into one string, and an empty unit sorts before any other.
  const std::vector<std::pair<PriceItem, PriceItem>> pairs = {
      {item("flour", "lb", 5000, ""), item("flour", "lb", 10000, "")},
      {item("flour", "lb", 5000, "2"), item("flour", "lb", 5000, "3")},
      {item("flour", "lb", 90000, ""), item("flour", "lbs", 0, "")},
      {item("a", "bx", 0, ""), item("ab", "x", 0, "")},
      {item("salt", "", 0, ""), item("salt", " box", 0, "")},
  };
  for (const auto& [first, second] : pairs) {
    EXPECT_TRUE(KeyLess(first, second)) << first.name << " " << first.unit;
    EXPECT_FALSE(KeyLess(second, first)) << second.name << " " << second.unit;
    // KeyLess must agree with comparing SortKey values on every pair.
    EXPECT_EQ(KeyLess(first, second), SortKey(first) < SortKey(second));
  }
}

TEST(PriceGridRules, ANonNumericPriceIsReportedOnceAndStoredAsZero) {
  test::ScriptedUi ui;
  PriceGrid grid = GridFromList(Sample(2, 2), PriceMode::kPrices);
  grid.rows[0].cells = {"abc", " 2.5 "};
  grid.rows[1].cells = {"x", ""};
  grid.rows[1].item = "  padded  ";
  // Both bad cells, in two rows, give a single message, and each becomes 0. " 2.5 " is trimmed to
  // 25000, item names are trimmed, and aisles pass through untouched in price mode.
  const PriceList list = ListFromGrid(grid, ui);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.substr(0, 63),
            "Error trying to save price list due to non-numeric price entry.");
  EXPECT_EQ(list.items[0].prices, (std::vector<std::int64_t>{0, 25000}));
  EXPECT_EQ(list.items[1].prices, (std::vector<std::int64_t>{0, 0}));
  EXPECT_EQ(list.items[1].name, "padded");
  EXPECT_EQ(list.items[0].aisles, Sample(2, 2).items[0].aisles);
}

TEST(PriceGridRules, TheAisleModeEditsAislesAndKeepsPrices) {
  test::ScriptedUi ui;
  PriceGrid grid = GridFromList(Sample(2, 1), PriceMode::kAisles);
  // In aisle mode the cells show aisles. An edited aisle is trimmed, and the prices come from the
  // list unchanged.
  EXPECT_EQ(grid.rows[0].cells, (std::vector<std::string>{"A1", "A2"}));
  grid.rows[0].cells[1] = " 7 ";
  const PriceList list = ListFromGrid(grid, ui);
  EXPECT_EQ(list.items[0].aisles, (std::vector<std::string>{"A1", "7"}));
  EXPECT_EQ(list.items[0].prices, Sample(2, 1).items[0].prices);
  EXPECT_EQ(ItemCountText(57), "57 item(s):");
}

TEST_F(PriceFiles, GetStoresReportsAMissingFileWithTheAdvice) {
  // The returned value holds the file's stores; a missing file gives no value and one message.
  EXPECT_EQ(GetStores(Write("a.pls", Sample(3, 5)), ui)->stores,
            (std::vector<std::string>{"S1", "S2", "S3"}));
  EXPECT_FALSE(GetStores(dir.File("none.pls"), ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.substr(0, 37), "GetStores: 53 reading price list.\r\rCh");
}

TEST_F(PriceFiles, TextExportAndImportGiveTheSameList) {
  const PriceList list = Sample(2, 57);
  const std::string text = dir.File("prices.txt");
  ASSERT_TRUE(ExportPriceListText(Write("a.pls", list), text, ui));
  const std::vector<std::string> lines = ReadTextLines(text);
  // 57 items give 58 lines. The header holds the item count, the store count and the quoted store
  // names; each item line holds its name, unit, each store's price to two decimals and each
  // store's aisle.
  ASSERT_EQ(lines.size(), 58u);
  EXPECT_EQ(lines[0], "57,2,\"S1\",\"S2\"");
  EXPECT_EQ(lines[1], "\"item 101\",\"ea\",\"2.00\",\"3.00\",\"A1\",\"A2\"");
  // The import target is the text's path with a .pls extension.
  EXPECT_EQ(ImportTargetFor(text), dir.File("prices.pls"));
  ASSERT_TRUE(ImportPriceListText(text, dir.File("prices.pls"), ui));
  EXPECT_EQ(ReadPriceList(dir.File("prices.pls")), list);
  // The counts an import read are written as 16-bit numbers.
  EXPECT_EQ(ReadWholeFile(dir.File("prices.pls")).substr(0, 2), Raw({0x02, 0x00}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PriceFiles, BadTextsAreRefusedWithTheirMessageAndWriteNothing) {
  const std::string notFormatted = "Your text file is not formatted correctly.  Possibly at item:";
  // The text import allows at most 19 stores, though a list may hold 20. A bad price or an extra
  // column names the item and unit in its message, while a short line gives the reading error
  // instead. With no count, the item and unit are left empty.
  const struct {
    const char* what;
    std::string text;
    std::string message;
  } cases[] = {
      {"20 stores",
       "0,20,\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\"i\",\"j\",\"k\",\"l\",\"m\",\"n\","
       "\"o\",\"p\",\"q\",\"r\",\"s\",\"t\"",
       "You are trying to import too many stores.  Maximum is 19."},
      {"a letter for a price", "1,1,\"A\"\r\n\"ham\",\"lb\",\"abc\",\"\"",
       notFormatted + "\r\rham\r\rlb"},
      {"a column missing", "2,1,\"A\"\r\n\"ham\",\"lb\",\"1.00\",\"\"\r\n\"egg\",\"ea\",\"1.00\"",
       "62 reading price list from text file.\r\rYour text file may not be formatted correctly."},
      {"a column too many", "1,1,\"A\"\r\n\"ham\",\"lb\",\"1.00\",\"3\",\"extra\"",
       notFormatted + "\r\rham\r\rlb"},
      {"no count", "\"A\",\"B\"", notFormatted + "\r\r\r\r"},
  };
  for (const auto& c : cases) {
    ui.messages.clear();
    WriteFileAtomic(dir.File("bad.txt"), c.text);
    EXPECT_FALSE(ImportPriceListText(dir.File("bad.txt"), dir.File("bad.pls"), ui)) << c.what;
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{c.message}) << c.what;
    // A refused import writes no list at all.
    EXPECT_FALSE(test::TempDir::Exists(dir.File("bad.pls"))) << c.what;
  }
}

TEST_F(PriceFiles, ImportTakesUtf8AndWindows1252Alike) {
  // The two-byte UTF-8 form and the one-byte Windows-1252 form of the same letter both end up as
  // the one byte. A lone "1" reads as 10000, and bare LF line ends are accepted.
  for (const std::string& e : {std::string("\xC3\xA9"), std::string("\xE9")}) {
    WriteFileAtomic(dir.File("in.txt"),
                    "1,1,\"Caf" + e + "\"\n\"cr" + e + "me\",\"l\",\"1\",\"2\"\n");
    ASSERT_TRUE(ImportPriceListText(dir.File("in.txt"), dir.File("in.pls"), ui));
    const PriceList read = ReadPriceList(dir.File("in.pls"));
    EXPECT_EQ(read.stores[0], "Caf\xE9");
    EXPECT_EQ(read.items[0].name, "cr\xE9me");
    EXPECT_EQ(read.items[0].prices[0], 10000);
  }
}

TEST_F(PriceFiles, ExportAsksForAFileAndOverwritesOnlyAfterYes) {
  const std::string list = Write("price.lst", Sample(1, 2));
  const std::string text = dir.File("out.txt");
  WriteFileAtomic(text, "keep");
  ui.ChooseNext(text);
  ui.answers.push_back(Answer::kNo);
  // out.txt already exists, so the first try asks before overwriting it.
  EXPECT_FALSE(WritePLToText(list, dir.path(), ui));  // No asks again; the dialog is cancelled
  EXPECT_EQ(ReadWholeFile(text), "keep");
  ui.ChooseNext(text);
  ui.answers.push_back(Answer::kYes);
  ASSERT_TRUE(WritePLToText(list, dir.path(), ui));
  EXPECT_EQ(ReadTextLines(text).size(), 3u);
  EXPECT_EQ(ui.messages.back().text, "File complete!\r\rYour new price list is named:\r\r" + text);
  ui.messages.clear();
  EXPECT_FALSE(WritePLToText("", dir.path(), ui));
  EXPECT_EQ(ui.messages[0].text.substr(0, 44), "You need to establish a current price list.\r");
}

TEST(StoreNames, RenamedAndDeletedStoresKeepTheirData) {
  const PriceList list = Sample(3, 2);
  // Each StoreEntry carries a name and a number tying it to its old column, so renaming keeps
  // every price and aisle.
  std::vector<StoreEntry> renamed = StoreEntriesOf(list.stores);
  renamed[1].name = "Market";
  const PriceList afterRename = RemapStores(list, renamed);
  EXPECT_EQ(afterRename.stores[1], "Market");
  EXPECT_EQ(afterRename.items, list.items);

  std::vector<StoreEntry> withoutFirst = StoreEntriesOf(list.stores);
  withoutFirst.erase(withoutFirst.begin());
  // Dropping S1 moves the S2 and S3 data to the front. The added entry's number 0, which
  // AddStoreName also gives, ties it to no old column, so its price is 0 and its aisle " ".
  withoutFirst.push_back({"New", 0});
  const PriceList afterDelete = RemapStores(list, withoutFirst);
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    EXPECT_EQ(afterDelete.items[i].prices,
              (std::vector<std::int64_t>{list.items[i].prices[1], list.items[i].prices[2], 0}));
    EXPECT_EQ(afterDelete.items[i].aisles, (std::vector<std::string>{"A2", "A3", " "}));
  }
}

TEST(StoreNames, EditingRulesGiveTheirMessages) {
  test::ScriptedUi ui;
  std::vector<StoreEntry> entries = StoreEntriesOf({"Acme"});
  const struct {
    const char* typed;
    const char* message;
  } refused[] = {{"  ", "No store name entered to add."},
                 {" ACME ", "Store name exists."},
                 {"Joe's \"Best\"", "Quotes not allowed in store name."}};
  // Blank names, names equal to an existing one after trimming and ignoring case, and names with
  // quotes are refused, each with its own message.
  for (const auto& c : refused) {
    ui.messages.clear();
    EXPECT_FALSE(AddStoreName(entries, c.typed, ui));
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{c.message}) << c.typed;
  }
  // Names S2 to S20 fill the list to 20 stores; the 21st is refused with one message and not
  // added.
  for (int k = 2; k <= 20; ++k) ASSERT_TRUE(AddStoreName(entries, "S" + std::to_string(k), ui));
  ui.messages.clear();
  EXPECT_FALSE(AddStoreName(entries, "S21", ui));
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(entries.back(), (StoreEntry{"S20", 0}));

  // With no store selected, nothing is deleted.
  EXPECT_FALSE(DeleteStoreName(entries, std::nullopt, "", ui));
  ui.answers = {Answer::kYes, Answer::kNo};  // the default store, then its data
  // Passing "acme" marks the default store, matched ignoring case; with No to the second question
  // the store stays.
  EXPECT_FALSE(DeleteStoreName(entries, 0, "acme", ui));
  EXPECT_EQ(entries.size(), 20u);
  ui.answers = {Answer::kYes};
  // One Yes is enough for a store that is not the default: entry 1, S2, goes and S3 moves up.
  EXPECT_TRUE(DeleteStoreName(entries, 1, "acme", ui));
  EXPECT_EQ(entries[1].name, "S3");
  std::vector<StoreEntry> last = StoreEntriesOf({"Only"});
  // The only store cannot be deleted.
  EXPECT_FALSE(DeleteStoreName(last, 0, "", ui));
  EXPECT_EQ(last.size(), 1u);
}

TEST_F(PriceFiles, SavingStoreNamesWritesA16BitStoreCountAndMovesTheDefault) {
  const std::string path = Write("price.lst", Sample(3, 4));
  // The default is stored in lower case, yet deleting S1 still finds it, and the default moves to
  // S2, the new first store.
  state.settings.Set("DefaultStore", "s1");
  std::vector<StoreEntry> entries = StoreEntriesOf(Sample(3, 4).stores);
  entries.erase(entries.begin());
  ASSERT_TRUE(SaveStoreNames(state, path, entries, ui));
  const std::string bytes = ReadWholeFile(path);
  EXPECT_EQ(bytes.substr(0, 2), Raw({0x03, 0x00}));
  EXPECT_EQ(bytes.substr(6, 4), Raw({0x02, 0x00, 0x02, 0x00}));
  EXPECT_EQ(ReadWholeFile(dir.File("price.tmp")), bytes);
  EXPECT_EQ(state.settings.Get("DefaultStore"), "S2");
  EXPECT_EQ(ReadPriceList(path).items[0].aisles, (std::vector<std::string>{"A2", "A3"}));
  // The editors read it as before and write it back with a 32-bit count.
  auto grid = PRFile2Grid(path, PriceMode::kPrices, ui);
  ASSERT_TRUE(grid && PRGrid2File(path, *grid, ui));
  EXPECT_EQ(ReadWholeFile(path).substr(6, 2), Raw({0x03, 0x00}));
}

TEST_F(PriceFiles, MergeUnitesStoresAndLetsLaterFilesWin) {
  // Stores are united in first-seen order. For an item in both files, each store's price and aisle
  // come from the last file that has that store. A store the item lacks gets 0 and "", and items
  // come out sorted by name then unit.
  const std::string a = Write(
      "a.pls", {{"Acme", "Bell"},
                {{"flour", "lb", {100, 200}, {"1", "2"}}, {"salt", "box", {50, 60}, {"", ""}}}});
  const std::string b = Write(
      "b.pls", {{"Bell", "Corner"},
                {{"flour", "lb", {999, 300}, {"9", "3"}}, {"flour", "kg", {5, 6}, {"", "x"}}}});
  const auto merged = MergePriceLists({a, b}, ui);
  ASSERT_TRUE(merged);
  EXPECT_EQ(merged->stores, (std::vector<std::string>{"Acme", "Bell", "Corner"}));
  ASSERT_EQ(merged->items.size(), 3u);
  EXPECT_EQ(merged->items[0], (PriceItem{"flour", "kg", {0, 5, 6}, {"", "", "x"}}));
  EXPECT_EQ(merged->items[1], (PriceItem{"flour", "lb", {100, 999, 300}, {"1", "9", "3"}}));
  EXPECT_EQ(merged->items[2], (PriceItem{"salt", "box", {50, 60, 0}, {"", "", ""}}));
}

TEST_F(PriceFiles, MergeBeyondTwentyStoresStopsWithItsMessage) {
  // 15 stores plus 6 distinct ones make 21, one over the limit, so the merge fails with one
  // message.
  const std::string a = Write("a.pls", Sample(15, 1));
  PriceList other = Sample(6, 1);
  for (auto& store : other.stores) store = "X" + store;
  const std::string b = Write("b.pls", other);
  EXPECT_FALSE(MergePriceLists({a, b}, ui));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"#stores exceeds 20 in merged price list!"});
}

TEST_F(PriceFiles, UpdateAddsOnlyNewItemsAndKeepsThePreviousFile) {
  const std::string path = Write("price.lst", AcmeFlour());
  const std::string before = ReadWholeFile(path);
  // Names and units are trimmed and text from a tab on is dropped, so the second entry is sugar in
  // lb; blank names are skipped.
  const std::vector<ShoppingItem> rows = {{" flour ", "cup", "1", false},
                                          {"sugar\t\t\t\t12", " lb ", "2", false},
                                          {"  ", "cup", "1", false},
                                          {"sugar", "kg", "1", false}};
  ASSERT_TRUE(UpdatePriceList(path, dir.path(), rows, ui));
  EXPECT_EQ(ReadWholeFile(dir.File("price.old")), before);
  const PriceList after = DecodePriceList(ReadWholeFile(path), path);
  // Flour adds nothing, as flour is already listed. Both sugar units are appended in entry order,
  // not sorted, each with price 0 and an empty aisle, and the temporary file is removed.
  ASSERT_EQ(after.items.size(), 3u);
  EXPECT_EQ(after.items[0], AcmeFlour().items[0]);
  EXPECT_EQ(after.items[1], (PriceItem{"sugar", "lb", {0}, {""}}));
  EXPECT_EQ(after.items[2], (PriceItem{"sugar", "kg", {0}, {""}}));
  EXPECT_FALSE(test::TempDir::Exists(dir.File("price.tmp")));
  // Nothing new still refreshes "price.old".
  ASSERT_TRUE(UpdatePriceList(path, dir.path(), {}, ui));
  EXPECT_EQ(ReadWholeFile(dir.File("price.old")), ReadWholeFile(path));
}

TEST_F(PriceFiles, UpdateOfAnUnreadableListChangesNothing) {
  // Only the first 30 bytes, so decoding runs out of input.
  WriteFileAtomic(dir.File("price.lst"), Raw(kAcmeFlour).substr(0, 30));
  EXPECT_FALSE(UpdatePriceList(dir.File("price.lst"), dir.path(), {{"egg", "ea", "1", false}}, ui));
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ReadWholeFile(dir.File("price.lst")), Raw(kAcmeFlour).substr(0, 30));
  // The failure comes before any backup is made, so no price.old exists.
  EXPECT_FALSE(test::TempDir::Exists(dir.File("price.old")));
}

TEST_F(PriceFiles, StartupChoosesTheListAndFallsBackToPriceLst) {
  Write("price.lst", AcmeFlour());
  Write("other.pls", AcmeFlour());
  // An empty setting picks price.lst in the user folder, a bare name is looked for there, and a
  // full path is kept. A path to a missing file falls back to price.lst, and each time the setting
  // is rewritten as the full chosen path.
  const struct {
    std::string setting;
    std::string chosen;
  } cases[] = {{"", dir.File("price.lst")},
               {"other.pls", dir.File("other.pls")},
               {dir.File("other.pls"), dir.File("other.pls")},
               {dir.File("gone.pls"), dir.File("price.lst")}};
  for (const auto& c : cases) {
    state.settings.Set("DefPriceList", c.setting);
    ChooseStartupPriceList(state, ui);
    EXPECT_EQ(state.priceListPath, c.chosen) << c.setting;
    EXPECT_EQ(state.settings.Get("DefPriceList"), c.chosen) << c.setting;
  }
  EXPECT_TRUE(ui.messages.empty());
  std::filesystem::remove(dir.File("price.lst"));
  state.settings.Set("DefPriceList", "");
  // Without price.lst and with no setting, one message says the list could not be found.
  ChooseStartupPriceList(state, ui);
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.substr(0, 43), "Price list could not be found. This could \r");
}

TEST(ShippedPriceList, IsWhatItsTextSourceMakes) {
  test::ScriptedUi ui;
  const std::string data = MARJOLET_DATA_DIR;
  const auto made = ParsePriceListText(ReadWholeFile(data + "/price.txt"), ui);
  ASSERT_TRUE(made);
  // Parsing the text source and encoding with the count types it read must reproduce the shipped
  // price.lst byte for byte.
  EXPECT_EQ(ReadWholeFile(data + "/price.lst"), EncodePriceList(made->list, made->types));
  EXPECT_EQ(made->list.stores, (std::vector<std::string>{"Store 1", "Store 2"}));
  EXPECT_TRUE(IsSorted(made->list));
}

}  // namespace
}  // namespace mj
