/*
 * Tests Cvrt2Gram by giving it a quantity, a unit, the ingredient name "flour", a NutritionItem
 * built from a case's two measures, and a conversion table. Each run checks the grams returned,
 * the method string or omission text, and the messages sent to a scripted UI. Every GramsCase is
 * one row run through the single parameterised test, which builds the item, converts and compares.
 * The suites group rows by the route they exercise: mass units, the item's measures, the
 * conversion table, simplified measure descriptions, and lines that cannot be weighed.
 */
#include "nutrition/grams.h"

#include <gtest/gtest.h>

#include "support/case_name.h"
#include "support/scripted_ui.h"

namespace mj {
namespace {

// Two description and gram pairs copied into the item's measure fields. The defaults, a cup at 240
// g and a tbsp at 15 g, form kCupAndTbsp.
struct Measures {
  std::string measure1 = "1 cup";
  double grams1 = 240;
  std::string measure2 = "1 tbsp";
  double grams2 = 15;
};

// One row of expectations. The case's own name is given first and is used only to name the case.
struct GramsCase {
  std::string what;
  std::string quantity;
  std::string unit;
  Measures measures;
  // Each entry reads as {item, unit, factor, unit}, with "*" standing for any item. With the 240 g
  // cup, {"*", "pint", 2, "cup"} weighs 1 pint as 2 cups, or 480 g; the reversed {"*", "cup", 0.5,
  // "pint"} gives the same 480.
  ConversionTable table;
  // nullopt means no weight is expected, and the omission text is then checked instead.
  std::optional<double> grams;
  // With a weight this names the route taken, for example "known mass conversion" or "exact match
  // with desc1".
  std::string method;  // or the omission when no grams
  // The one UI message expected. Empty means the UI must receive no message at all.
  std::string message = "";
};

const Measures kCupAndTbsp;
// Empty descriptions weighing 0 g, so only a mass unit or a table entry leading to grams, ounces
// or pounds can weigh the line.
const Measures kNoMeasures{"", 0, "", 0};
// The omission line names the ingredient passed to Cvrt2Gram. Ambiguous quantities append "(qty
// '...' is ambiguous)" to it.
const std::string kOmitted = "     Conversion to grams not possible for:  flour";

class Cvrt2GramCases : public testing::TestWithParam<GramsCase> {};

TEST_P(Cvrt2GramCases, WeighsOrOmits) {
  const GramsCase& c = GetParam();
  NutritionItem item;
  // The four item fields are the only ones the case sets; the rest of the item is left as
  // NutritionItem constructs it.
  item.measure1 = c.measures.measure1;
  item.measure1Grams = c.measures.grams1;
  item.measure2 = c.measures.measure2;
  item.measure2Grams = c.measures.grams2;
  // The scripted UI collects messages instead of showing them, so the final check can compare
  // them.
  test::ScriptedUi ui;
  const GramWeight weight = Cvrt2Gram(c.quantity, c.unit, "flour", item, c.table, ui);
  if (c.grams) {
    // ASSERT stops the test before dereferencing an empty weight, and the streamed omission shows
    // why none was found.
    ASSERT_TRUE(weight.grams.has_value()) << weight.omission.value_or("no omission");
    // The tolerance is tight enough that the ounce factor must be 28.3495231 exactly. For example,
    // 8 oz gives 8 × 28.3495231 = 226.7961848, and a finer factor would miss by about 2e-7.
    EXPECT_NEAR(*weight.grams, *c.grams, 1e-9);
    EXPECT_EQ(weight.method, c.method);
    // A weighed line must not also carry an omission.
    EXPECT_FALSE(weight.omission.has_value());
  } else {
    EXPECT_FALSE(weight.grams.has_value());
    // value_or("") lets a case expect an empty omission, as unit_amount_without_blank does when
    // only a message reports the failure.
    EXPECT_EQ(weight.omission.value_or(""), c.method);
  }
  // A non-empty expected message becomes a one-element list; an empty one becomes an empty list.
  const std::vector<std::string> messages =
      c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message};
  // The whole list is compared, so any extra or reordered message fails the case.
  EXPECT_EQ(ui.MessageTexts(), messages);
}

// Shared by every suite below to name its instantiated cases.
const auto kCaseName = test::CaseName<testing::TestParamInfo<GramsCase>>;

// Mass units multiply the quantity by a fixed factor and never consult the measures. The unit is
// trimmed and lower-cased first, and spellings such as "kilogrammes", "gm" and "lbs" are accepted.
// Fluid ounces weigh as ounces: 2 fl oz is 2 × 28.3495231 = 56.6990462 g. Pounds use 453.59237, so
// 2 lbs is 907.18474 g.
INSTANTIATE_TEST_SUITE_P(
    MassUnits, Cvrt2GramCases,
    testing::Values(
        GramsCase{"grams", "200", "g", kCupAndTbsp, {}, 200, "known mass conversion"},
        GramsCase{"ounces", "8", "oz", kCupAndTbsp, {}, 226.7961848, "known mass conversion"},
        GramsCase{
            "fluid_ounces", "2", "fl oz", kCupAndTbsp, {}, 56.6990462, "known mass conversion"},
        GramsCase{"unit_lower_cased_and_trimmed",
                  "1",
                  " Ounces ",
                  kCupAndTbsp,
                  {},
                  28.3495231,
                  "known mass conversion"},
        GramsCase{"pounds", "2", "lbs", kCupAndTbsp, {}, 907.18474, "known mass conversion"},
        GramsCase{
            "kilograms", "1.5", "kilogrammes", kCupAndTbsp, {}, 1500, "known mass conversion"},
        GramsCase{"hectograms", "3", "hg", kCupAndTbsp, {}, 300, "known mass conversion"},
        GramsCase{"decagrams", "5", "decagram", kCupAndTbsp, {}, 50, "known mass conversion"},
        GramsCase{"decigrams", "10", "dg", kCupAndTbsp, {}, 1, "known mass conversion"},
        GramsCase{"milligrams", "500", "mg", kCupAndTbsp, {}, 0.5, "known mass conversion"},
        GramsCase{
            "micrograms", "1000000", "micrograms", kCupAndTbsp, {}, 1, "known mass conversion"},
        // A mass unit needs no measure: a food without measures still weighs.
        GramsCase{"without_measures", "3", "gm", kNoMeasures, {}, 3, "known mass conversion"}),
    kCaseName);

// The unit is matched against a measure's description, and the grams scale by quantity divided by
// the measure's amount. For example, "0.5 cup" at 120 g gives 2 cups as 2 / 0.5 × 120 = 480. The
// mixed fraction "1 1/2" reads as 1.5, giving 1.5 × 240 = 360.
INSTANTIATE_TEST_SUITE_P(
    Measures, Cvrt2GramCases,
    testing::Values(
        GramsCase{"first_measure", "2", "cup", kCupAndTbsp, {}, 480, "exact match with desc1"},
        GramsCase{
            "fraction_quantity", "1 1/2", "cup", kCupAndTbsp, {}, 360, "exact match with desc1"},
        GramsCase{"measure_of_half_a_cup",
                  "2",
                  "cup",
                  {"0.5 cup", 120, "", 0},
                  {},
                  480,
                  "exact match with desc1"},
        GramsCase{"second_measure", "3", "tbsp", kCupAndTbsp, {}, 45, "exact match with desc2"},
        // The first measure wins when both have the unit.
        GramsCase{"first_before_second",
                  "1",
                  "cup",
                  {"1 cup", 240, "2 cup", 100},
                  {},
                  240,
                  "exact match with desc1"}),
    kCaseName);

INSTANTIATE_TEST_SUITE_P(
    ConversionTable, Cvrt2GramCases,
    testing::Values(GramsCase{"into_first_measure",
                              "1",
                              "pint",
                              kCupAndTbsp,
                              {{"*", "pint", 2, "cup"}},
                              480,
                              "exact cvrt list match with desc1"},
                    GramsCase{"entry_read_backwards",
                              "1",
                              "pint",
                              kCupAndTbsp,
                              {{"*", "cup", 0.5, "pint"}},
                              480,
                              "exact cvrt list match with desc1"},
                    GramsCase{"into_second_measure",
                              "6",
                              "tsp",
                              kCupAndTbsp,
                              {{"*", "tbsp", 3, "tsp"}},
                              30,
                              "exact cvrt list match with desc2"},
                    // Searched from the last entry: the later one of two wins, whether
                    // it is the ingredient's own or any item's.
                    GramsCase{"last_entry_wins_any_item",
                              "1",
                              "pint",
                              kCupAndTbsp,
                              {{"flour", "pint", 3, "cup"}, {"*", "pint", 2, "cup"}},
                              480,
                              "exact cvrt list match with desc1"},
                    GramsCase{"last_entry_wins_own_item",
                              "1",
                              "pint",
                              kCupAndTbsp,
                              {{"*", "pint", 2, "cup"}, {"flour", "pint", 3, "cup"}},
                              720,
                              "exact cvrt list match with desc1"},
                    GramsCase{"other_items_entries_pass",
                              "1",
                              "pint",
                              kCupAndTbsp,
                              {{"sugar", "pint", 3, "cup"}},
                              std::nullopt,
                              kOmitted},
                    GramsCase{"to_ounces",
                              "1",
                              "stick",
                              kNoMeasures,
                              {{"*", "stick", 4, "oz"}},
                              113.3980924,
                              "exact cvrt list match; UU to oz"},
                    GramsCase{"to_a_synonym",
                              "1",
                              "stick",
                              kNoMeasures,
                              {{"*", "stick", 0.25, "pounds"}},
                              113.3980925,
                              "exact cvrt list match; UU to lb"},
                    // Grams are tried before ounces, whatever the table's order.
                    GramsCase{"grams_before_ounces",
                              "1",
                              "knob",
                              kNoMeasures,
                              {{"*", "knob", 10, "g"}, {"*", "knob", 1, "oz"}},
                              10,
                              "exact cvrt list match; UU to g"},
                    GramsCase{"measures_before_mass",
                              "1",
                              "pint",
                              kCupAndTbsp,
                              {{"*", "pint", 2, "cup"}, {"*", "pint", 500, "g"}},
                              480,
                              "exact cvrt list match with desc1"},
                    // A factor of 0 would weigh the line as nothing, or as infinity.
                    GramsCase{"zero_factor_unused",
                              "1",
                              "pint",
                              kCupAndTbsp,
                              {{"*", "cup", 0, "pint"}},
                              std::nullopt,
                              kOmitted}),
    kCaseName);

// The unit is compared with a shortened description: the text is cut at a comma or a blank after
// the amount. An amount in parentheses redefines the measure, so "1 can (2 cups)" at 480 g weighs
// 3 cups as 720 g, and "1 cup, (4 large eggs)" at 200 g gives 2 eggs as 100 g. A unit carrying its
// own amount multiplies the quantity. For example, "jar (2 pint)" is 1 × 2 pints, then 2 cups per
// pint at 240 g, giving 960 g.
INSTANTIATE_TEST_SUITE_P(
    Simplified, Cvrt2GramCases,
    testing::Values(GramsCase{"cut_at_comma",
                              "2",
                              "cup",
                              {"1 cup, chopped", 150, "", 0},
                              {},
                              300,
                              "exact match with desc1"},
                    GramsCase{"cut_kept_for_the_table",
                              "1",
                              "pint",
                              {"1 cup, chopped", 150, "", 0},
                              {{"*", "pint", 2, "cup"}},
                              300,
                              "exact cvrt list match with desc1"},
                    GramsCase{"cut_at_blank",
                              "2",
                              "large",
                              {"1 large egg", 50, "", 0},
                              {},
                              100,
                              "exact match with desc1"},
                    GramsCase{"comma_then_blank",
                              "2",
                              "slice",
                              {"1 slice thin, toasted", 25, "", 0},
                              {},
                              50,
                              "exact match with desc1"},
                    GramsCase{"second_measure_cut",
                              "2",
                              "stalk",
                              {"1 cup", 240, "1 stalk, large", 40},
                              {},
                              80,
                              "exact match with desc2"},
                    GramsCase{"amount_in_parentheses",
                              "3",
                              "cups",
                              {"1 can (2 cups)", 480, "", 0},
                              {},
                              720,
                              "exact match with desc1"},
                    GramsCase{"amount_after_comma",
                              "2",
                              "large eggs",
                              {"1 cup, (4 large eggs)", 200, "", 0},
                              {},
                              100,
                              "exact match with desc1"},
                    // Without a blank the amount is not read, and no message is shown.
                    GramsCase{"parenthesised_amount_needs_a_blank",
                              "2",
                              "cup",
                              {"1 package (2cup)", 300, "", 0},
                              {},
                              std::nullopt,
                              kOmitted},
                    GramsCase{"unit_amount_is_a_mass",
                              "1",
                              "can (16 oz)",
                              kCupAndTbsp,
                              {},
                              453.5923696,
                              "known mass conversion"},
                    GramsCase{"unit_amount_in_a_measure",
                              "2",
                              "box (3 cup)",
                              kCupAndTbsp,
                              {},
                              1440,
                              "exact match with desc1"},
                    GramsCase{"unit_amount_by_the_table",
                              "1",
                              "jar (2 pint)",
                              kCupAndTbsp,
                              {{"*", "pint", 2, "cup"}},
                              960,
                              "exact cvrt list match with desc1"}),
    kCaseName);

// Ranges, words and negative quantities are reported as ambiguous, while "1/0" gets its own text
// naming the quantity twice. A 0 g measure cannot weigh a line. So too with 99999999 × 1e308,
// which passes the largest double. A measure lacking a blank between amount and unit also raises a
// ParseQtyUnit message, and a unit amount lacking one raises only an error message, with an empty
// omission.
INSTANTIATE_TEST_SUITE_P(
    Omitted, Cvrt2GramCases,
    testing::Values(
        GramsCase{"no_way_to_grams", "2", "handful", kCupAndTbsp, {}, std::nullopt, kOmitted},
        GramsCase{"range",
                  "2-3",
                  "cup",
                  kCupAndTbsp,
                  {},
                  std::nullopt,
                  kOmitted + "(qty '2-3' is ambiguous)"},
        GramsCase{"words",
                  "a pinch",
                  "g",
                  kCupAndTbsp,
                  {},
                  std::nullopt,
                  kOmitted + "(qty 'a pinch' is ambiguous)"},
        GramsCase{"negative",
                  "-2",
                  "g",
                  kCupAndTbsp,
                  {},
                  std::nullopt,
                  kOmitted + "(qty '-2' is ambiguous)"},
        GramsCase{"bad_fraction",
                  "1/0",
                  "cup",
                  kCupAndTbsp,
                  {},
                  std::nullopt,
                  "     Can't convert 1/0 to decimal for:  flour, cup, 1/0"},
        GramsCase{"without_measures", "1", "cup", kNoMeasures, {}, std::nullopt, kOmitted},
        GramsCase{"measure_weighing_nothing",
                  "1",
                  "cup",
                  {"1 cup", 0, "", 0},
                  {},
                  std::nullopt,
                  kOmitted},
        GramsCase{"weight_past_any_number",
                  "99999999",
                  "cup",
                  {"1 cup", 1e308, "", 0},
                  {},
                  std::nullopt,
                  kOmitted},
        GramsCase{"measure_without_unit",
                  "1",
                  "cup",
                  {"100g", 100, "", 0},
                  {},
                  std::nullopt,
                  kOmitted,
                  "ParseQtyUnit:  Error parsing qty/unit:/100g/"},
        // Reported by its message alone, and left out of the totals.
        GramsCase{"unit_amount_without_blank",
                  "1",
                  "can (16oz)",
                  kCupAndTbsp,
                  {},
                  std::nullopt,
                  "",
                  "Error... Cannot calculate nutrition analysis.\rYou may need a space between "
                  "your qty and unit\rinside the ( ) in:\r\rcan (16oz)"}),
    kCaseName);

}  // namespace
}  // namespace mj
