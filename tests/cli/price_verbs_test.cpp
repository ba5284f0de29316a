/*
 * Runs the CLI's prices verbs against a price list that the fixture writes into the user folder.
 * list prints one row per item, and --store narrows the row to one store. export then import must
 * reproduce that list, and import refuses an existing target or a malformed text file. update-from
 * adds a cookbook's items and reports how many.
 */
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "cli/cli_fixture.h"
#include "shop/price_list.h"

namespace mj::test {
namespace {

class PriceVerbs : public CliTest {
 protected:
  PriceVerbs() {
    // The list has two stores. Each item holds a name, a unit, one price per store and one aisle
    // per store. Prices are kept in ten-thousandths: 4500 prints as 0.45. The second item has no
    // prices and no aisles.
    WritePriceList(PriceFile(), {{"Acme", "Caf\xE9"},
                                 {{"flour", "cup", {4500, 5000}, {"3", "4"}},
                                  {"ingredient 1 of 1", "lb", {0, 0}, {"", ""}}}});
  }
  std::string PriceFile() const { return UserFolder() + "/price.lst"; }
};

TEST_F(PriceVerbs, ListShowsEveryStoreOrTheChosenOneInUtf8) {
  const CliResult all = Cli({"prices", "list"});
  EXPECT_EQ(all.status, 0);
  // Per store, a price then an aisle follow the name and unit. A zero price prints 0.00 and an
  // empty aisle stays an empty field.
  EXPECT_EQ(all.out, "flour\tcup\t0.45\t3\t0.50\t4\ningredient 1 of 1\tlb\t0.00\t\t0.00\t\n");
  // The name given is not byte for byte the stored store name, yet it selects that store's
  // columns. An unknown store fails.
  const CliResult one = Cli({"prices", "list", "--store", "CAF\xC3\x89"});
  EXPECT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(one.out, "flour\tcup\t0.50\t4\ningredient 1 of 1\tlb\t0.00\t\n");
  EXPECT_EQ(Cli({"prices", "list", "--store", "Nowhere"}).status, 1);
}

TEST_F(PriceVerbs, ExportAndImportRoundTripAndRefusalsFail) {
  const std::string text = dir.File("prices.txt");
  // The import writes prices.pls beside the text file, and it must equal the original list item
  // for item.
  ASSERT_EQ(Cli({"prices", "export", text}).status, 0);
  const CliResult imported = Cli({"prices", "import", text});
  EXPECT_EQ(imported.status, 0) << imported.err;
  EXPECT_TRUE(Holds(imported.out, "imported 2 items"));
  EXPECT_EQ(ReadPriceList(dir.File("prices.pls")), ReadPriceList(PriceFile()));
  // An existing target is kept unless --yes.
  EXPECT_EQ(Cli({"prices", "import", text}).status, 1);
  // A price field of "abc" makes the import fail without creating bad.pls.
  WriteFileAtomic(dir.File("bad.txt"), "1,1,\"A\"\r\n\"ham\",\"lb\",\"abc\",\"\"\r\n");
  const CliResult bad = Cli({"prices", "import", dir.File("bad.txt")});
  EXPECT_EQ(bad.status, 1);
  EXPECT_TRUE(Holds(bad.err, "Your text file is not formatted correctly."));
  EXPECT_FALSE(TempDir::Exists(dir.File("bad.pls")));
}

TEST_F(PriceVerbs, UpdateFromACookbookCountsTheItemsItAdded) {
  const std::string book = Book("book", 2);
  const CliResult run = Cli({"prices", "update-from", book});
  EXPECT_EQ(run.status, 0) << run.err;
  const PriceList after = ReadPriceList(PriceFile());
  // The count reported must equal the items beyond the fixture's two, so every added item is
  // counted.
  EXPECT_TRUE(Holds(run.out, "added " + std::to_string(after.items.size() - 2) + " items"));
  EXPECT_GT(after.items.size(), 2u);
  EXPECT_EQ(Cli({"prices", "update-from", dir.File("none.qkf")}).status, 1);
}

}  // namespace
}  // namespace mj::test
