// The analysis print, the omission print and a database item's print, as
// they land in a print file, with the captions the program ships.
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "nutrition/nutrition_print.h"
#include "print/print_fixture.h"
#include "support/temp_dir.h"

namespace mj::test {
namespace {

// Positions are 1-based. Every position not listed stays 0 from the value-initialised array.
NutrientValues SampleValues() {
  NutrientValues values{};
  const std::pair<int, double> set[] = {{1, 50},   {2, 400}, {3, 10}, {4, 20}, {5, 20},  {6, 1.5},
                                        {8, 5.25}, {27, 8},  {28, 6}, {29, 4}, {30, 1.5}};
  for (const auto& [position, value] : set) values[static_cast<std::size_t>(position - 1)] = value;
  return values;
}

class NutritionPrintTest : public PrintTest {
 protected:
  // If the shipped captions file cannot be read, the test is marked failed. Empty captions are
  // returned so the test can still run to its end.
  NutrientCaptions Captions() {
    const std::optional<NutrientCaptions> captions = ReadNutrientCaptions(
        std::string(MARJOLET_DATA_DIR) + "/" + std::string(kNutrientCaptionsFileName), ui);
    EXPECT_TRUE(captions);
    return captions.value_or(NutrientCaptions{});
  }
  // Reads back what the engine wrote to the print file.
  std::vector<std::string> PrintFile() { return ReadTextLines(dir.File("out.txt")); }

  TempDir dir;
};

// The calorie shares are of the 300 kcal from protein, carbohydrate and fat (10x4 + 20x4 + 20x9),
// not of the stated 400. Worked through: protein 40/300 = 13%, fat 180/300 = 60%, carbohydrate
// 80/300 = 27%, and the three fat fractions 72, 54 and 36 over 300 give 24%, 18% and 12%. Rows
// with no share column end after the value.
const std::vector<std::string> kSampleRows = {
    "Water (g)                    50             50%",
    "Energy (kcal)                400",
    "Protein (g)                  10             10%       13%",
    "Total fat (g)                20             20%       60%",
    "Saturated fat (g)            8                        24%",
    "Monounsaturated fat (g)      6                        18%",
    "Polyunsaturated fat (g)      4                        12%",
    "Cholesterol (mg)             1.5",
    "Carbohydrate (g)             20             20%       27%",
    "Fibre (g)                    1.5",
    "Ash (g)                      0              0%",
    "Sugars (g)                   5.25",
    "Calcium (mg)                 0",
    "Iron (mg)                    0",
    "Sodium (mg)                  0",
    "Potassium (mg)               0",
    "Magnesium (mg)               0",
    "Phosphorus (mg)              0",
    "Zinc (mg)                    0",
    "Selenium (mcg)               0",
    "Vitamin C (mg)               0",
    "Thiamin (mg)                 0",
    "Riboflavin (mg)              0",
    "Niacin (mg)                  0",
    "Vitamin B6 (mg)              0",
    "Folate (mcg DFE)             0",
    "Vitamin B12 (mcg)            0",
    "Vitamin A (mcg RAE)          0",
    "Vitamin E (mg)               0",
    "Vitamin K (mcg)              0",
};

// The print file is expected to hold the title, the recipe names with their own lines, the mode
// caption and the column heading, followed by the rows.
TEST_F(NutritionPrintTest, AnalysisPrintHoldsEveryValueInItsRow) {
  NutritionTotals totals;
  totals.values = SampleValues();
  totals.recipes = {{"Butter cake", "2 servings"}, {"Omelette", "1 serving"}};
  ASSERT_TRUE(engine.OpenPrintFileAt(dir.File("out.txt")));
  ASSERT_TRUE(
      PrintNutritionReport(engine, AnalysisReport(totals, AnalysisMode::kTotal), Captions()));
  std::vector<std::string> expected = {
      "NUTRITIONAL ANALYSIS:",
      "",
      "Analysis of:",
      "Butter cake",
      "Omelette",
      "",
      "Analysis is for total recipe",
      "",
      "description                  mass         %mass     %cal as",
      "",
  };
  expected.insert(expected.end(), kSampleRows.begin(), kSampleRows.end());
  EXPECT_EQ(PrintFile(), expected);
}

// With no recipes named, the per-yield caption is expected at line index 2.
TEST_F(NutritionPrintTest, PerYieldUnitSaysSo) {
  const std::vector<PrintLine> lines =
      NutritionReportLines(AnalysisReport({}, AnalysisMode::kPerYieldUnit), Captions());
  EXPECT_EQ(FixedWidthText(lines[2]),
            "Analysis is for yield increment (i.e., per serving, per loaf, etc)");
}

// The omission lines are printed under a title and a blank line, with leading and trailing spaces
// unchanged.
TEST_F(NutritionPrintTest, OmissionPrintListsTheLinesUnderItsTitle) {
  ASSERT_TRUE(engine.OpenPrintFileAt(dir.File("out.txt")));
  ASSERT_TRUE(PrintOmissions(engine, {"     No nutrition link for recipe ingredient:  salt; ",
                                      "     Quantity or unit missing for ingredient:  water"}));
  EXPECT_EQ(PrintFile(), (std::vector<std::string>{
                             "NUTRITIONAL ANALYSIS - OMISSION SUMMARY:",
                             "",
                             "     No nutrition link for recipe ingredient:  salt; ",
                             "     Quantity or unit missing for ingredient:  water",
                         }));
}

// When printing to the printer, exactly one document is expected to be sent. The font chosen
// before printing is expected back afterwards.
TEST_F(NutritionPrintTest, OnThePrinterTheDocumentIsSentAndTheFontRestored) {
  Ready();
  const PrintFont chosen = printer.Font();
  ASSERT_TRUE(PrintOmissions(engine, {"     Conversion to grams not possible for:  kale"}));
  EXPECT_EQ(printer.sent.size(), 1u);
  EXPECT_EQ(printer.Font().name, chosen.name);
  EXPECT_EQ(ui.progressCaptions, std::vector<std::string>{"Printing..."});
}

// Values scale by serving grams over 100, so fat 20 becomes 2.84 and protein 10 becomes 1.42. The
// percentage columns stay as they are per 100 g. The subject names the grams with quantity and
// unit, or the grams alone when both are empty.
TEST_F(NutritionPrintTest, DatabaseItemPrintsPerServing) {
  NutritionItem butter;
  butter.description = "butter,with salt";
  butter.values = SampleValues();
  const NutritionReport report = DatabaseItemReport(butter, {14.2, "1", "tbsp"});
  EXPECT_EQ(report.subjects, std::vector<std::string>{"butter,with salt (14.2 g or 1 tbsp)"});
  EXPECT_DOUBLE_EQ(report.values[kFatValue - 1], 20 * 0.142);
  const std::vector<PrintLine> lines = NutritionReportLines(report, Captions());
  EXPECT_EQ(FixedWidthText(lines[3]), "Analysis is for nutrition database item");
  // The shares do not change with the serving.
  EXPECT_EQ(FixedWidthText(lines[9]), "Protein (g)                  1.42           10%       13%");
  EXPECT_EQ(DatabaseItemReport(butter, {100, "", ""}).subjects,
            std::vector<std::string>{"butter,with salt (100 g)"});
}

// Each of the six share positions must read 0% when energy is 0, whether the input is water alone
// or no values at all.
TEST(NutrientShares, WithoutCaloriesEveryCalorieShareIsNought) {
  NutrientValues water{};
  water[0] = 99;
  NutrientValues proteinWithoutEnergy{};
  proteinWithoutEnergy[kProteinValue - 1] = 10;
  // Index 26 is position 27, one of the positions whose share needs energy under kFatFractions.
  proteinWithoutEnergy[26] = 1;
  for (const int position : {3, 4, 5, 27, 28, 29}) {
    SCOPED_TRACE(position);
    EXPECT_EQ(CalorieShare(water, position, NoEnergyShares::kFatFractions), "0%");
    EXPECT_EQ(CalorieShare(NutrientValues{}, position, NoEnergyShares::kAll), "0%");
    // A database item's print needs the energy value for every share.
    EXPECT_EQ(CalorieShare(proteinWithoutEnergy, position, NoEnergyShares::kAll), "0%");
  }
  // The analysis needs it only for the fat fractions.
  EXPECT_EQ(CalorieShare(proteinWithoutEnergy, 3, NoEnergyShares::kFatFractions), "100%");
  EXPECT_EQ(CalorieShare(proteinWithoutEnergy, 27, NoEnergyShares::kFatFractions), "0%");
  // Rows without that share column give nullopt rather than "0%". Position 2 has no mass share,
  // which matches the Energy row.
  EXPECT_EQ(MassShare(NutrientValues{}, 1), "0%");
  EXPECT_EQ(MassShare(water, 2), std::nullopt);
  EXPECT_EQ(CalorieShare(water, 30, NoEnergyShares::kAll), std::nullopt);
}

// Values are rounded to two decimals and trailing zeros dropped. For example, 226.7961848 becomes
// 226.80 and prints as "226.8", and 0.004 prints as "0".
TEST(NutrientShares, TotalsShowAtMostTwoDecimals) {
  const std::pair<double, std::string> cases[] = {
      {12, "12"}, {12.345, "12.35"}, {0.004, "0"}, {226.7961848, "226.8"}, {0.5, "0.5"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(NutrientText(value), text);
}

// A captions file holding only two lines is refused, as is a missing file. Each gives its own
// error message naming the file.
TEST(NutrientCaptionsFile, ShortOrMissingIsReported) {
  TempDir dir;
  ScriptedUi ui;
  WriteTextLinesAtomic(dir.File("nutri.cap"), {"\"Code\",\"\"", "\"Description\",\"\""});
  EXPECT_FALSE(ReadNutrientCaptions(dir.File("nutri.cap"), ui));
  EXPECT_FALSE(ReadNutrientCaptions(dir.File("gone.cap"), ui));
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{"VB Error 62 in ReadNutriCap.\r\r" + dir.File("nutri.cap"),
                                      "VB Error 53 in ReadNutriCap.\r\r" + dir.File("gone.cap")}));
}

}  // namespace
}  // namespace mj::test
