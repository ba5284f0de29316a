/*
 * Turns conversion rows into fixed-column print lines, a heading and then one line per row. It
 * prints them through PrintReportLines after a printer is chosen.
 */
#include "shop/conversion_report.h"

#include "base/numbers.h"
#include "shop/cost_report_print.h"
#include "shop/decimal_text.h"

namespace mj {
namespace {

constexpr int kItemColumn = 1;
constexpr int kFromColumn = 38;
constexpr int kFactorColumn = 59;
constexpr int kToColumn = 82;

// A number keeps a place for its sign, so the digits of every factor start
// one column in.
std::string FactorText(const std::string& factor) {
  // Example: "0.5" becomes " 0.5" and "-2" becomes "-2"; a factor that is not a number is printed
  // unchanged.
  const std::optional<double> value = ReadNumber(factor);
  if (!value) return factor;
  return (*value < 0 ? "" : " ") + DecimalText(*value);
}

}  // namespace

std::vector<PrintLine> ConversionTableLines(const std::vector<ConversionRow>& rows) {
  std::vector<PrintLine> lines;
  lines.reserve(rows.size() + 1);
  lines.push_back({{kItemColumn, "For This Item:"},
                   {kFromColumn, "One of These:"},
                   {kFactorColumn, "Equals:"},
                   {kToColumn, "Of These:"}});
  for (const ConversionRow& row : rows) {
    // The item is cut or padded to a fixed width, so a long item never runs into the fromUnit
    // column.
    std::string item = row.item.substr(0, kConversionItemWidth);
    item.resize(kConversionItemWidth, ' ');
    lines.push_back({{kItemColumn, item},
                     {kFromColumn, row.fromUnit},
                     {kFactorColumn, FactorText(row.factor)},
                     {kToColumn, row.toUnit}});
  }
  return lines;
}

bool PrintConversionTable(PrintEngine& engine, const std::vector<ConversionRow>& rows) {
  // A cancelled printer choice returns before any document is begun.
  if (!engine.ChoosePrinter()) return false;
  return PrintReportLines(engine, std::string(kConversionTableTitle), ConversionTableLines(rows));
}

}  // namespace mj
