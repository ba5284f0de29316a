// The printed shopping list, as it lands in a print file.
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "print/print_fixture.h"
#include "shop/shopping_list_report.h"
#include "support/temp_dir.h"

namespace mj::test {
namespace {

// PrintTest supplies the engine, settings and UI; this fixture adds a temporary folder for the
// list and the print file.
class ShoppingListReportTest : public PrintTest {
 protected:
  TempDir dir;
};

TEST_F(ShoppingListReportTest, PrintFileHoldsTheTickBoxesInFileOrder) {
  const std::string list = dir.File("week.shp");
  WriteFileAtomic(
      list,
      "\"zucchini\",\"each\",\"2.50\"\r\n"
      "\"extra virgin olive oil, cold pressed, unfiltered\",\"bottle of one liter\",1\r\n"
      "\"apples\",\"lb\",\"1 1/2\"\r\n");
  // Omitting the header makes the print file start at the title, so the whole file can be
  // compared.
  settings.Set("OmitMJTHeader", "yes");
  ASSERT_TRUE(engine.OpenPrintFileAt(dir.File("out.txt")));
  // No coupon.lst is written, and the print still succeeds.
  ASSERT_TRUE(PrintShoppingList(engine, list, dir.File("coupon.lst"), ui));
  const std::vector<std::string> lines = ReadTextLines(dir.File("out.txt"));
  // The quantity "2.50" prints as 2.5. The unit is cut to 18 characters ("bottle of one lite") and
  // the item to 35 ("...cold presse").
  const std::vector<std::string> expected = {
      "SHOPPING LIST:",
      "",
      list,
      "",
      "    'C' indicates coupon available for this item",
      "",
      "Qty:     Unit:                 [x] Item:",
      "",
      "2.5      each                  [ ] zucchini",
      "1        bottle of one lite    [ ] extra virgin olive oil, cold presse",
      "1 1/2    lb                    [ ] apples",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(ShoppingListReportTest, AMissingListIsReported) {
  ASSERT_TRUE(engine.OpenPrintFileAt(dir.File("out.txt")));
  EXPECT_FALSE(PrintShoppingList(engine, dir.File("gone.shp"), dir.File("coupon.lst"), ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  // The message names the printing function and the exact path, separated by \r\r.
  EXPECT_EQ(ui.messages[0].text, "PrintShoppingList: File not found.\r\r" + dir.File("gone.shp"));
}

}  // namespace
}  // namespace mj::test
