// marjolet-cli conversions: listing the table and adding to it.
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "cli/cli_fixture.h"
#include "shop/unit_conversions.h"

namespace mj::test {
namespace {

// Before each test the table is rewritten with four entries: two under "*", one whose item name is
// written as byte escapes, and one for flour. The escaped name is split into two literals because
// a hex escape keeps reading hex digits, so "\xEEche" would swallow the "c".
class ConversionVerbsTest : public CliTest {
 protected:
  void SetUp() override {
    WriteFileAtomic(Table(), ConversionFileBytes({{"*", "cup", 16, "tbsp"},
                                                  {"*", "tbsp", 3, "tsp"},
                                                  {"cr\xE8me fra\xEE"
                                                   "che",
                                                   "cup", 240, "g"},
                                                  {"flour", "cup", 120, "g"}}));
  }
  // The table the CLI reads and writes lives in the test's user folder, so each test gets a fresh
  // copy from SetUp.
  std::string Table() const { return UserFolder() + "/unitcvrt.lst"; }
};

// An item's listing keeps the "*" entries, which apply to any item, followed by that item's own
// entries. An item with none of its own, such as salt, gets just the two "*" lines. Lines come out
// in the table's file order.
TEST_F(ConversionVerbsTest, ListsTheTableOrAnItemsEntries) {
  const struct {
    std::vector<std::string> arguments;
    std::string out;
  } cases[] = {
      {{"conversions", "list"},
       "*\tcup\t16\ttbsp\n*\ttbsp\t3\ttsp\ncrème fraîche\tcup\t240\tg\nflour\tcup\t120\tg\n"},
      {{"conversions", "list", "crème fraîche"},
       "*\tcup\t16\ttbsp\n*\ttbsp\t3\ttsp\ncrème fraîche\tcup\t240\tg\n"},
      {{"conversions", "list", "salt"}, "*\tcup\t16\ttbsp\n*\ttbsp\t3\ttsp\n"},
  };
  for (const auto& c : cases) {
    const CliResult run = Cli(c.arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
  }
}

TEST_F(ConversionVerbsTest, AnUnreadableTableFails) {
  // Cutting the table to its first 100 bytes leaves it unreadable. Both list and add must then
  // exit 1, and add must not rewrite a table it could not read.
  const std::string truncated = ReadWholeFile(Table()).substr(0, 100);
  WriteFileAtomic(Table(), truncated);
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"conversions", "list"},
        std::vector<std::string>{"conversions", "add", "salt", "18", "tbsp", "g"}}) {
    const CliResult run = Cli(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Holds(run.err, "Probable error in unitcvrt.lst or file not found.")) << run.err;
    EXPECT_EQ(ReadWholeFile(Table()), truncated);
  }
}

TEST_F(ConversionVerbsTest, AddSavesTheEntryAndWhatItDerives) {
  // Flour already has 1 cup = 120 g, so adding 1 cup = 4.25 oz also derives 1 oz = 120 / 4.25 ≈
  // 28.235 g. The table goes from 4 to 6 entries.
  const CliResult run = Cli({"conversions", "add", "flour", "4.25", "cup", "oz"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "added flour: 1 cup = 4.25 oz\nkept 1 derived conversions\n");
  const auto table = ReadConversions(Table());
  ASSERT_TRUE(table);
  EXPECT_EQ(table->size(), 6u);
  // The derived flour oz = 120 / 4.25 g, as the table's text shows it (15 digits).
  const auto ozG = std::find_if(table->begin(), table->end(), [](const UnitConversion& e) {
    return e.item == "flour" && e.fromUnit == "oz" && e.toUnit == "g";
  });
  ASSERT_NE(ozG, table->end());
  // The factor comes back from the table's text, which keeps 15 digits, so it is compared within
  // 1e-12 rather than for equality.
  EXPECT_NEAR(ozG->factor, 120 / 4.25, 1e-12);
}

// The first refusal asks for tbsp to cup, which "*" already covers through cup = 16 tbsp. Every
// refusal must exit 1 and leave the table's bytes as they were.
TEST_F(ConversionVerbsTest, ARefusedAddFailsAndLeavesTheTable) {
  const std::string before = ReadWholeFile(Table());
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"conversions", "add", "*", "0.0625", "tbsp", "cup"}, "Item and unit combination exists"},
      {{"conversions", "add", "*", "some", "pint", "cup"}, "Trying to add non-numeric quantity"},
      {{"conversions", "add", "*", "0", "pint", "cup"}, "greater than zero"},
  };
  for (const auto& c : cases) {
    const CliResult run = Cli(c.arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Holds(run.err, c.message)) << run.err;
    EXPECT_EQ(ReadWholeFile(Table()), before);
  }
  // Too few operands for add, or remove with none, is a usage error with status 2, not a refusal
  // with 1.
  EXPECT_EQ(Cli({"conversions", "add", "*", "2"}).status, 2);
  EXPECT_EQ(Cli({"conversions", "remove"}).status, 2);
}

TEST_F(ConversionVerbsTest, YesReplacesADisagreeingFactor) {
  // 1 fl oz = 2 tbsp with 1 cup = 16 tbsp derives 1 cup = 8 fl oz.
  WriteFileAtomic(Table(),
                  ConversionFileBytes({{"*", "cup", 16, "tbsp"}, {"*", "cup", 7, "fl oz"}}));
  // Either answer lets the add succeed with a warning. Only --yes replaces the stored cup = 7 fl
  // oz with the derived 16 / 2 = 8.
  for (const char* answer : {"--no", "--yes"}) {
    const CliResult run = Cli({answer, "conversions", "add", "*", "2", "fl oz", "tbsp"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Holds(run.err, "Possible bad conversion in your table")) << run.err;
    const auto table = ReadConversions(Table());
    ASSERT_TRUE(table);
    const auto cupFlOz = std::find_if(table->begin(), table->end(), [](const UnitConversion& e) {
      return e.fromUnit == "cup" && e.toUnit == "fl oz";
    });
    ASSERT_NE(cupFlOz, table->end());
    EXPECT_EQ(cupFlOz->factor, std::string(answer) == "--yes" ? 8 : 7) << answer;
    // Restores the disagreeing table so the --yes pass starts from the same 7 as the --no pass.
    WriteFileAtomic(Table(),
                    ConversionFileBytes({{"*", "cup", 16, "tbsp"}, {"*", "cup", 7, "fl oz"}}));
  }
}

}  // namespace
}  // namespace mj::test
