// marjolet-cli shop cost and shop by-aisle: the costs and the aisle order of a
// list file against the current price list, and their failures.
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "cli/cli_fixture.h"
#include "shop/price_list.h"
#include "shop/shopping_list_file.h"
#include "shop/unit_conversions.h"

namespace mj::test {
namespace {

class ShopCostVerbs : public CliTest {
 protected:
  ShopCostVerbs() {
    // Flour costs 0.50 a lb at Acme and 0.45 at Bell, in aisles 10 and 3. Sugar costs 1.00 a lb at
    // Acme only and has an aisle only there.
    WritePriceList(UserFolder() + "/price.lst", {{"Acme", "Bell"},
                                                 {{"flour", "lb", {5000, 4500}, {"10", "3"}},
                                                  {"sugar", "lb", {10000, 0}, {"2", ""}}}});
    // The "*" item makes one cup of any item count as 0.5 lb, which lets the sugar entry in cups
    // be priced per lb.
    WriteFileAtomic(UserFolder() + "/unitcvrt.lst", ConversionFileBytes({{"*", "cup", 0.5, "lb"}}));
    // Eggs and salt have no price anywhere, so they stay unpriced.
    WriteShoppingListFile(List(), {{"flour", "lb", "2"},
                                   {"sugar", "cup", "2"},
                                   {"eggs", "doz", "1 1/2"},
                                   {"salt", "box", "1"}});
  }
  std::string List() const { return dir.File("week.shp"); }
  void Settings(const std::string& lines) const {
    WriteFileAtomic(UserFolder() + "/mjt.ini", "[Settings]\r\n" + lines);
  }
};

TEST_F(ShopCostVerbs, CostPrintsStoreTotalsSharesAndTheLowStoreOfEachEntry) {
  const CliResult run = Cli({"shop", "cost", List()});
  EXPECT_EQ(run.status, 0) << run.err;
  // Flour at 2 lb costs 1.00 at Acme and 0.90 at Bell. Sugar at 2 cups is 1 lb, or 1.00 at Acme.
  // Acme then totals 2.00 and Bell 0.90. The percentages match the entries each store prices out
  // of four: 2 gives 50% and 1 gives 25%. The low stores give 0.90 + 1.00 = 1.90. Entry lines name
  // the low store and its unit price, and unpriced entries get empty fields.
  EXPECT_EQ(run.out,
            "Acme\t2.00\t50%\n"
            "Bell\t0.90\t25%\n"
            "using low price stores\t1.90\n"
            "2\tlb\tflour\tBell\t0.45\tlb\n"
            "2\tcup\tsugar\tAcme\t1.00\tlb\n"
            "1 1/2\tdoz\teggs\t\t\t\n"
            "1\tbox\tsalt\t\t\t\n");
}

TEST_F(ShopCostVerbs, CostFailsWhenNothingIsPricedOrAFileIsMissing) {
  WriteShoppingListFile(dir.File("unpriced.shp"), {{"salt", "box", "1"}});
  const CliResult unpriced = Cli({"shop", "cost", dir.File("unpriced.shp")});
  EXPECT_EQ(unpriced.status, 1);
  EXPECT_TRUE(Holds(unpriced.err, "No prices found for items in selected shopping list."));

  // An empty list fails with nothing on stdout.
  WriteFileAtomic(dir.File("empty.shp"), "");
  const CliResult empty = Cli({"shop", "cost", dir.File("empty.shp")});
  EXPECT_EQ(empty.status, 1);
  EXPECT_TRUE(Holds(empty.err, "Shopping list is empty.  No cost computed."));
  EXPECT_EQ(empty.out, "");

  // Without the conversion table, cost fails and prints nothing.
  std::remove((UserFolder() + "/unitcvrt.lst").c_str());
  const CliResult noTable = Cli({"shop", "cost", List()});
  EXPECT_EQ(noTable.status, 1);
  EXPECT_TRUE(Holds(noTable.err, "CostShopList:  Error 53"));
  EXPECT_EQ(noTable.out, "");
  // Missing the list operand is a usage error.
  EXPECT_EQ(Cli({"shop", "cost"}).status, 2);
}

TEST_F(ShopCostVerbs, ByAisleFollowsTheDefaultStoreOrTheOneNamed) {
  const struct {
    const char* name;
    std::string settings;
    std::vector<std::string> arguments;
    std::string out;
  } cases[] = {
      {"no default: the first store",
       "",
       {},
       "2\tsugar\t2\tcup\n10\tflour\t2\tlb\n..........\teggs\t1 1/2\tdoz\n"
       "..........\tsalt\t1\tbox\n"},
      {"the default store, with prices when costs are on",
       "DefaultStore=bell\r\nEnableCost=yes\r\n",
       {},
       "3\tflour\t2\tlb\t0.45\n..........\teggs\t1 1/2\tdoz\t......\n"
       "..........\tsalt\t1\tbox\t......\n..........\tsugar\t2\tcup\t......\n"},
      {"--store over the default",
       "DefaultStore=Bell\r\n",
       {"--store", "ACME"},
       "2\tsugar\t2\tcup\n10\tflour\t2\tlb\n..........\teggs\t1 1/2\tdoz\n"
       "..........\tsalt\t1\tbox\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Rewrites mjt.ini for each case, so an empty string drops any default left by the previous
    // case.
    Settings(c.settings);
    std::vector<std::string> arguments = {"shop", "by-aisle", List()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const CliResult run = Cli(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
  }
}

TEST_F(ShopCostVerbs, ByAisleFailsForAMissingListOrStore) {
  const CliResult missing = Cli({"shop", "by-aisle", dir.File("gone.shp")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(Holds(missing.err, "File not found. Try opening a menu or shopping list"));
  // An unknown store fails and prints nothing to stdout.
  const CliResult store = Cli({"shop", "by-aisle", List(), "--store", "Nowhere"});
  EXPECT_EQ(store.status, 1);
  EXPECT_EQ(store.out, "");
}

}  // namespace
}  // namespace mj::test
