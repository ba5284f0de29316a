/*
 * Builds a nutrition report from either a recipe analysis or one database item scaled to a
 * serving, lays it out as print lines, and hands those lines to the print engine. AnalysisReport
 * and DatabaseItemReport fill a NutritionReport. NutritionReportLines turns it into a heading
 * block and then one row per nutrient in NutrientRowOrder, each row adding its mass and calorie
 * shares only when they are given. Both print entry points go through PrintLines, so a report and
 * an omission list are started the same way.
 */
#include "nutrition/nutrition_print.h"

#include "base/text.h"
#include "shop/cost_report_print.h"

namespace mj {
namespace {

// Columns of each line's pieces; each share heading starts two columns left of the values under
// it.
constexpr int kNameColumn = 1;
constexpr int kValueColumn = 30;
constexpr int kMassShareColumn = 45;
constexpr int kCalorieShareColumn = 55;
constexpr int kMassHeadingColumn = 43;
constexpr int kCalorieHeadingColumn = 53;

// Position counts from 1, as in NutrientRowOrder, so it picks caption and value at position - 1; a
// share column is added only when MassShare or CalorieShare yields a text.
PrintLine RowOf(const NutritionReport& report, const NutrientCaptions& captions, int position) {
  PrintLine row = {
      {kNameColumn, captions[static_cast<std::size_t>(position - 1)].Name()},
      {kValueColumn, NutrientText(report.values[static_cast<std::size_t>(position - 1)])}};
  if (const std::optional<std::string> share = MassShare(report.values, position))
    row.push_back({kMassShareColumn, *share});
  if (const std::optional<std::string> share =
          CalorieShare(report.values, position, report.noEnergyShares))
    row.push_back({kCalorieShareColumn, *share});
  return row;
}

// The printing window is shown only when the output goes to a printer, not to a print file.
bool PrintLines(PrintEngine& engine, std::string_view title, const std::vector<PrintLine>& lines) {
  if (!engine.PrintToFile()) engine.ShowPrintingWindow();
  return PrintReportLines(engine, std::string(title), lines);
}

}  // namespace

NutritionReport AnalysisReport(const NutritionTotals& totals, AnalysisMode mode) {
  NutritionReport report;
  for (const AnalysedRecipe& recipe : totals.recipes) report.subjects.push_back(recipe.name);
  // kTotal gives "total recipe"; every other mode gives the yield increment wording.
  report.analysisFor = mode == AnalysisMode::kTotal ? kForTotalRecipe : kForYieldIncrement;
  report.values = totals.values;
  return report;
}

NutritionReport DatabaseItemReport(const NutritionItem& item, const ItemServing& serving) {
  NutritionReport report;
  std::string subject = Trim(item.description) + " (" + NutrientText(serving.grams) + " g";
  if (!Trim(serving.quantity).empty())
    subject += " or " + Trim(serving.quantity) + " " + Trim(serving.unit);
  report.subjects.push_back(subject + ")");
  report.analysisFor = kForDatabaseItem;
  // Item values are per 100 g, so each is scaled by grams / 100: a value of 81 for a 14.2 g
  // serving becomes 11.502.
  for (std::size_t i = 0; i < report.values.size(); ++i)
    report.values[i] = item.values[i] * serving.grams / 100;
  // Unlike an analysis report, which keeps the default kFatFractions, an item report passes kAll
  // to CalorieShare.
  report.noEnergyShares = NoEnergyShares::kAll;
  return report;
}

const std::vector<int>& NutrientRowOrder() {
  // Built once on the first call: the eight positions listed, then 5 to 26, 30 positions in all.
  static const std::vector<int> kOrder = [] {
    std::vector<int> order = {1, 2, 3, 4, 27, 28, 29, 30};
    for (int position = 5; position <= 26; ++position) order.push_back(position);
    return order;
  }();
  return kOrder;
}

std::vector<PrintLine> NutritionReportLines(const NutritionReport& report,
                                            const NutrientCaptions& captions) {
  // The heading block: "Analysis of:", each subject, a blank line, what the analysis is for, a
  // blank line, the column headings and a blank line.
  std::vector<PrintLine> lines = {{{kNameColumn, "Analysis of:"}}};
  for (const std::string& subject : report.subjects) lines.push_back({{kNameColumn, subject}});
  lines.push_back({});
  lines.push_back({{kNameColumn, "Analysis is for " + report.analysisFor}});
  lines.push_back({});
  lines.push_back({{kNameColumn, "description"},
                   {kValueColumn, "mass"},
                   {kMassHeadingColumn, "%mass"},
                   {kCalorieHeadingColumn, "%cal as"}});
  lines.push_back({});
  for (const int position : NutrientRowOrder()) lines.push_back(RowOf(report, captions, position));
  return lines;
}

// One line per omission in the given order; an empty list gives no lines.
std::vector<PrintLine> OmissionReportLines(const std::vector<std::string>& omissions) {
  std::vector<PrintLine> lines;
  for (const std::string& omission : omissions) lines.push_back({{kNameColumn, omission}});
  return lines;
}

bool PrintNutritionReport(PrintEngine& engine, const NutritionReport& report,
                          const NutrientCaptions& captions) {
  return PrintLines(engine, kNutritionReportTitle, NutritionReportLines(report, captions));
}

bool PrintOmissions(PrintEngine& engine, const std::vector<std::string>& omissions) {
  return PrintLines(engine, kOmissionReportTitle, OmissionReportLines(omissions));
}

}  // namespace mj
