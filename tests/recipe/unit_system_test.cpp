/*
 * Exercises the recipe side of unit conversion: counterpart unit lookup, detecting a list's unit
 * system from its ingredient lines, tidying a converted amount into at most eight characters,
 * converting one quantity and unit with US2SI, and toggling a whole ingredient list. Conversion
 * cases share Shipped(), the conversion list read once from the data directory, while error cases
 * build small tables inline. Every conversion call takes a ScriptedUi so the test can check which
 * messages appeared. Toggle tests build expected lines with Line, so they compare the exact
 * rebuilt text of each line.
 */
#include "recipe/unit_system.h"

#include <gtest/gtest.h>

#include "recipe/ingredient_list_line.h"
#include "support/scripted_ui.h"

namespace mj {
namespace {

using test::ScriptedUi;

// Forms expected and input lines the same way, with an empty fourth field, so a mismatch points at
// conversion rather than at formatting.
std::string Line(const char* qty, const char* unit, const char* ingredient) {
  return FormIngredientListLine({qty, unit, ingredient, ""});
}

// The table is read on first use and kept for the rest of the run; MARJOLET_DATA_DIR has to name
// the directory holding unitcvrt.lst.
const ConversionTable& Shipped() {
  static const ConversionTable table =
      ReadConversions(std::string(MARJOLET_DATA_DIR) + "/unitcvrt.lst").value();
  return table;
}

// Lookup is exact: "T" maps to cl but "t" maps to ml, plural words such as "cups" and "gals" have
// their own entries, and "Cup" finds nothing. A unit from the target system ("ml" going US to SI,
// "cup" going SI to US) has no counterpart.
TEST(CounterpartUnitTest, WordTablesAreExactAndCaseSensitive) {
  const struct {
    UnitDirection direction;
    const char* unit;
    std::optional<std::string_view> counterpart;
  } cases[] = {
      {UnitDirection::kUS2SI, "T", "cl"},
      {UnitDirection::kUS2SI, "t", "ml"},
      {UnitDirection::kUS2SI, "cups", "liter"},
      {UnitDirection::kUS2SI, "gals", "liter"},
      {UnitDirection::kUS2SI, "bushel", "kiloliter"},
      {UnitDirection::kUS2SI, "ounces", "gm"},
      {UnitDirection::kUS2SI, "fl oz", "ml"},
      {UnitDirection::kUS2SI, "pounds", "kg"},
      {UnitDirection::kUS2SI, "Cup", std::nullopt},
      {UnitDirection::kUS2SI, "ml", std::nullopt},
      {UnitDirection::kSI2US, "dl", "tablespoon"},
      {UnitDirection::kSI2US, "deciliter", "cup"},
      {UnitDirection::kSI2US, "g", "oz"},
      {UnitDirection::kSI2US, "kilograms", "lb"},
      {UnitDirection::kSI2US, "kl", "bushel"},
      {UnitDirection::kSI2US, "cup", std::nullopt},
  };
  // Streaming the unit names the failing case in the output.
  for (const auto& c : cases)
    EXPECT_EQ(CounterpartUnit(c.direction, c.unit), c.counterpart) << c.unit;
}

// An empty list, or a list whose only unit is metric, gives UnitSystem{true} with caption "&US";
// the heading line and the unitless eggs do not count as US words. One US word such as "T" is
// enough to give UnitSystem{false} with caption "S&I".
TEST(SetUnitSystemTest, UsAsSoonAsOneUnitIsAUsWord) {
  EXPECT_EQ(SetUnitSystem({}).Caption(), "&US");
  EXPECT_EQ(SetUnitSystem({Line("250", "ml", "milk"), Line("", "", "---- ICING ----"),
                           Line("2", "", "eggs")}),
            UnitSystem{true});
  const UnitSystem us = SetUnitSystem({Line("250", "ml", "milk"), Line("1", "T", "oil")});
  EXPECT_EQ(us, UnitSystem{false});
  EXPECT_EQ(us.Caption(), "S&I");
}

// Runs of nines round up and runs of zeros are dropped (2.34999 gives "2.35", 2.3000001 gives
// "2.3"). A leading zero is kept when the text fits ("0.0004") and dropped when it would not
// (".2365882" has eight characters). Amounts that come to nothing (0 and 1e-12), or that need more
// than eight digits before the point, give nullopt.
TEST(TidyConvertedQuantityTest, RoundsRunsAndKeepsEightCharacters) {
  const struct {
    double amount;
    std::optional<std::string> text;
  } cases[] = {
      {2.34999, "2.35"},
      {2.9999, "3"},
      {0.99999, "1"},
      {2.3000001, "2.3"},
      {2.0001, "2"},
      {0.2365882365, ".2365882"},
      {3785.411784, "3785.411"},
      {0.0004, "0.0004"},  // small amounts are not written as 0
      {0.0000352739619, ".0000353"},
      {1e-12, std::nullopt},
      {123456789.5, std::nullopt},  // digits before the point would be lost
      {0, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(TidyConvertedQuantity(c.amount), c.text) << c.amount;
}

// Most cases come in pairs, so one conversion and its reverse are both checked, such as 1 cup to
// .2365882 liter and back. Going SI to US, "ml" turns into teaspoons and "dl" into tablespoons. A
// unit with no counterpart, "each", passes through unchanged without a message.
TEST(US2SITest, ConvertsThroughTheShippedTableBothWays) {
  const struct {
    UnitDirection direction;
    QuantityAndUnit given;
    QuantityAndUnit converted;
  } cases[] = {
      {UnitDirection::kUS2SI, {"1", "cup"}, {".2365882", "liter"}},
      {UnitDirection::kSI2US, {".2365882", "liter"}, {"1", "cup"}},
      {UnitDirection::kUS2SI, {"1", "T"}, {"1.478676", "cl"}},
      {UnitDirection::kUS2SI, {"1", "t"}, {"4.928921", "ml"}},
      {UnitDirection::kSI2US, {"250", "ml"}, {"50.72103", "teaspoon"}},
      {UnitDirection::kSI2US, {"1", "dl"}, {"6.762804", "tablespoon"}},
      {UnitDirection::kUS2SI, {"2", "lb"}, {".9071847", "kg"}},
      {UnitDirection::kSI2US, {"1", "kg"}, {"2.204622", "lb"}},
      {UnitDirection::kSI2US, {"100", "g"}, {"3.527396", "oz"}},
      {UnitDirection::kUS2SI, {"1", "bushel"}, {".0352391", "kiloliter"}},
      {UnitDirection::kUS2SI, {"3", "each"}, {"3", "each"}},
  };
  for (const auto& c : cases) {
    // A fresh ui for each case means the empty-messages check covers only that conversion.
    ScriptedUi ui;
    EXPECT_EQ(US2SI(c.direction, c.given, Shipped(), ui), c.converted) << c.given.unit;
    EXPECT_TRUE(ui.messages.empty()) << c.given.unit;
  }
}

// A factor of 0 or infinity is reported with the factor it read, and the given quantity and unit
// are returned unchanged. The only lb entry belongs to flour, and US2SI is not given an item, so
// lb gets the "no conversion on file" message.
TEST(US2SITest, AMissingOrUselessConversionLeavesTheLine) {
  const ConversionTable table = {{"*", "cup", 0, "liter"},
                                 {"flour", "lb", 2, "kg"},
                                 {"*", "tsp", std::numeric_limits<double>::infinity(), "ml"}};
  const struct {
    QuantityAndUnit given;
    const char* message;
  } cases[] = {
      {{"1", "cup"}, "Error in US2SI: QQ=0? QQ=0"},
      {{"1", "tsp"}, "Error in US2SI: QQ=0? QQ=inf"},
      {{"1", "lb"},
       "No conversion on file for\r\rlb   to   kg\r\rYou need to add the conversion to your "
       "conversions list using Shopping... Conversions..."},
  };
  for (const auto& c : cases) {
    ScriptedUi ui;
    EXPECT_EQ(US2SI(UnitDirection::kUS2SI, c.given, table, ui), c.given);
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{c.message});
  }
  // 99999999 gal times 3.785411784 is about 378.5 million, nine digits before the point, which
  // cannot be written in eight characters. US2SI then reports the quantity and unit and returns
  // them unchanged.
  ScriptedUi ui;
  const ConversionTable huge = {{"*", "gal", 3.785411784, "liter"}};
  EXPECT_EQ(US2SI(UnitDirection::kUS2SI, {"99999999", "gal"}, huge, ui),
            (QuantityAndUnit{"99999999", "gal"}));
  EXPECT_EQ(ui.MessageTexts().back(), "VB Error 6 toggling (SI<>US) this qty, unit: 99999999, gal");
}

// Toggling converts only the lines that have a quantity and a unit. The heading line and the
// unitless eggs line pass through untouched, and the system flips each time. "1 1/2" is read as
// 1.5, and 1.5 × .2365882 gives .3548824 liter. The way back writes "1.5" rather than the fraction
// and "tablespoon" rather than "T", so a round trip changes the wording of the lines.
TEST(ToggleUnitSystemTest, ConvertsEveryLineAndFlips) {
  std::vector<std::string> lines = {Line("1 1/2", "cup", "flour"), Line("", "", "---- ICING ----"),
                                    Line("2", "", "eggs"), Line("1", "T", "oil")};
  // The cup and "T" units make this a US list, so the first toggle converts to SI.
  UnitSystem system = SetUnitSystem(lines);
  ScriptedUi ui;
  ASSERT_TRUE(ToggleUnitSystem(lines, system, Shipped(), ui));
  EXPECT_EQ(lines, (std::vector<std::string>{Line(".3548824", "liter", "flour"),
                                             Line("", "", "---- ICING ----"), Line("2", "", "eggs"),
                                             Line("1.478676", "cl", "oil")}));
  EXPECT_EQ(system.Caption(), "&US");
  ASSERT_TRUE(ToggleUnitSystem(lines, system, Shipped(), ui));
  EXPECT_EQ(lines,
            (std::vector<std::string>{Line("1.5", "cup", "flour"), Line("", "", "---- ICING ----"),
                                      Line("2", "", "eggs"), Line("1", "tablespoon", "oil")}));
  EXPECT_EQ(system.Caption(), "S&I");
  EXPECT_TRUE(ui.messages.empty());
}

// The first line on its own would convert, but "1/0" on the second line makes the whole toggle
// fail. The list and the system stay as they were, the call returns false, and the last message
// names the text that could not be read.
TEST(ToggleUnitSystemTest, AnUnreadableFractionStopsWithTheListUnchanged) {
  const std::vector<std::string> before = {Line("1", "cup", "milk"), Line("1/0", "cup", "flour")};
  std::vector<std::string> lines = before;
  UnitSystem system{false};
  ScriptedUi ui;
  EXPECT_FALSE(ToggleUnitSystem(lines, system, Shipped(), ui));
  EXPECT_EQ(lines, before);
  EXPECT_EQ(system, UnitSystem{false});
  EXPECT_EQ(ui.MessageTexts().back(), "Error resizing recipe... \r\rCan't convert 1/0 to decimal");
}

}  // namespace
}  // namespace mj
