#pragma once
// The printed nutrition analysis: what was analysed, what for, and one row
// per nutrient value with its mass and calorie shares; the same layout for a
// nutrition database item per serving; and the printed list of omissions.
#include <string>
#include <string_view>
#include <vector>

#include "nutrition/nutrition_analysis.h"
#include "nutrition/nutrition_analysis_shares.h"
#include "nutrition/nutrition_print_captions.h"
#include "print/print_engine.h"

namespace mj {

inline constexpr std::string_view kNutritionReportTitle = "NUTRITIONAL ANALYSIS:";
inline constexpr std::string_view kOmissionReportTitle = "NUTRITIONAL ANALYSIS - OMISSION SUMMARY:";
// What the analysis is for, after "Analysis is for ".
inline constexpr std::string_view kForTotalRecipe = "total recipe";
inline constexpr std::string_view kForYieldIncrement =
    "yield increment (i.e., per serving, per loaf, etc)";
inline constexpr std::string_view kForDatabaseItem = "nutrition database item";

struct NutritionReport {
  std::vector<std::string> subjects;  // the lines under "Analysis of:"
  std::string analysisFor;
  NutrientValues values{};
  NoEnergyShares noEnergyShares = NoEnergyShares::kFatFractions;
};

// The report of an analysis: the recipe names, total or per yield unit.
NutritionReport AnalysisReport(const NutritionTotals& totals, AnalysisMode mode);

// The serving a database item is shown for: its weight and, when the first
// measure has a quantity, that quantity and unit as shown.
struct ItemServing {
  double grams = 100;
  std::string quantity;
  std::string unit;
};
// The report of a database item: its values for the serving, named with
// the serving ("butter (14.2 g or 1 tbsp)").
NutritionReport DatabaseItemReport(const NutritionItem& item, const ItemServing& serving);

// The value positions in the order of the rows: 1 to 4, 27 to 30, 5 to 26.
const std::vector<int>& NutrientRowOrder();

// The lines under the title.
std::vector<PrintLine> NutritionReportLines(const NutritionReport& report,
                                            const NutrientCaptions& captions);
std::vector<PrintLine> OmissionReportLines(const std::vector<std::string>& omissions);

// Print on the chosen printer or print file; false after the message when
// the document failed.
bool PrintNutritionReport(PrintEngine& engine, const NutritionReport& report,
                          const NutrientCaptions& captions);
bool PrintOmissions(PrintEngine& engine, const std::vector<std::string>& omissions);

}  // namespace mj
