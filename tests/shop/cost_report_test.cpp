// The cost, low-price and by-aisle reports as they land in a print file,
// against golden files.
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "print/print_fixture.h"
#include "shop/aisle_order_report.h"
#include "shop/cost_report.h"
#include "shop/coupons.h"
#include "support/temp_dir.h"

namespace mj::test {
namespace {

// Builds one priced item; prices and aisles hold one slot per store, in the store order of the
// list that holds the item.
PriceItem Line(const char* name, const char* unit, std::vector<std::int64_t> prices,
               std::vector<std::string> aisles) {
  return {name, unit, std::move(prices), std::move(aisles)};
}

// Three stores, one of which prices nothing; an entry through a conversion,
// one unpriced mixed number and one item no store sells.
CostResults SampleCost() {
  // Prices are in ten-thousandths, so 5000 is 0.50 and 29900 is 2.99; a zero stands for no price
  // at that store.
  const PriceList prices{{"Acme Supermarket and Deli of Springfield", "Bell", "Corner"},
                         {Line("flour", "lb", {5000, 4500, 0}, {"", "", ""}),
                          Line("milk", "gal", {29900, 31900, 0}, {"", "", ""}),
                          Line("sugar", "lb", {12000, 0, 0}, {"", "", ""}),
                          Line("saffron", "g", {0, 0, 0}, {"", "", ""})}};
  // The one conversion has item "*", from-unit cup, factor 0.5 and to-unit lb, so the 3 cups of
  // sugar count as 1.5 lb, which cost 1.80 at the first store.
  CostResults results =
      CostEntries({{"flour", "lb", "2.5"},
                   {"milk", "gal", "1"},
                   {"sugar", "cup", "3"},
                   {"eggs, large, free range, from the farm down the road", "doz", "1 1/2"},
                   {"saffron", "g", "0.3333"}},
                  prices, {{"*", "cup", 0.5, "lb"}});
  results.listPath = "/home/cook/week1.shp";
  results.priceListPath = "/home/cook/price.lst";
  return results;
}

class ReportGoldenTest : public PrintTest {
 protected:
  // Leaves the program's header out of the print file, so the file holds only the report and can
  // equal a golden file.
  ReportGoldenTest() { settings.Set("OmitMJTHeader", "yes"); }
  // Opens the print file that the report then writes into; the path comes back so the test can
  // read the result afterwards.
  std::string PrintFile() {
    EXPECT_TRUE(engine.OpenPrintFileAt(dir.File("out.txt")));
    return dir.File("out.txt");
  }
  static std::string Golden(const std::string& name) {
    return ReadWholeFile(std::string(MARJOLET_FIXTURES) + "/shop/" + name);
  }
  TempDir dir;
};

TEST_F(ReportGoldenTest, CostReport) {
  const std::string out = PrintFile();
  ASSERT_TRUE(PrintCostReport(engine, SampleCost()));
  EXPECT_EQ(ReadWholeFile(out), Golden("cost_report.txt"));
}

TEST_F(ReportGoldenTest, LowPriceReport) {
  const std::string out = PrintFile();
  ASSERT_TRUE(PrintLowPriceReport(engine, SampleCost()));
  EXPECT_EQ(ReadWholeFile(out), Golden("low_price_report.txt"));
}

TEST_F(ReportGoldenTest, AisleReportWithPricesAndCoupons) {
  const PriceList prices{
      {"Acme", "Bell"},
      {Line("flour", "lb", {5000, 4500}, {"10", "3"}), Line("milk", "gal", {29900, 0}, {"2", ""}),
       Line("sugar", "lb", {12000, 0}, {"", "7"})}};
  const std::vector<AisleRow> rows = AisleRows(
      {{"flour", "lb", "2"}, {"milk", "gal", "1"}, {"sugar", "cup", "3"}}, prices, 0, true);
  const CouponMarks coupons({{"milk", "Moo", "*", "0.25", "2099-01-01"}});
  const std::string out = PrintFile();
  ASSERT_TRUE(PrintAisleReport(engine, {"Acme"}, rows, coupons));
  EXPECT_EQ(ReadWholeFile(out), Golden("aisle_report.txt"));
}

// With both flags false, four lines come out: the first names the store in capitals, and the item
// row shows an empty box and drops its last field.
TEST(AisleReportLinesTest, OnThePrinterTheBoxIsWiderAndPricesOnlyWhenShown) {
  const std::vector<AisleRow> rows = {{"         2", "milk", "1", "gal", "......"}};
  const std::vector<PrintLine> lines = AisleReportLines({"Bell", false, false}, rows, {});
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(FixedWidthText(lines[0]), "Store:    BELL");
  EXPECT_EQ(FixedWidthText(lines[2]),
            "Aisle:        Qty:      Unit:                    [ x ]Item:");
  EXPECT_EQ(FixedWidthText(lines[3]),
            "         2    1         gal                      [    ] milk");
}

// The first store's total is 2.5 x 0.50 + 2.99 + 1.5 x 1.20 = 6.04, and its name is cut to 25
// characters. The low-price total takes flour at 0.45 from the second store: 1.125 + 2.99 + 1.80 =
// 5.915, shown as 5.92.
TEST(CostReportLinesTest, OnThePrinterTheTotalStartsTheThirdZone) {
  const std::vector<PrintLine> lines = CostReportLines(SampleCost(), false);
  EXPECT_EQ(FixedWidthText(lines[3]), "Acme Supermarket and Deli   6.04          60");
  EXPECT_EQ(FixedWidthText(lines.back()), "using low price stores      5.92");
}

}  // namespace
}  // namespace mj::test
