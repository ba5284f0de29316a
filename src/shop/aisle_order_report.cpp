/*
 * Lays out the by-aisle report as lines of column and text pairs: a store line, the coupon note, a
 * heading and one line per row. PrintAisleReport hands them to PrintReportLines under the report
 * title. The item column and the width of the tick box depend on whether the engine prints to a
 * file, and the price column appears only when prices are shown.
 */
#include "shop/aisle_order_report.h"

#include "base/cp1252.h"
#include "shop/cost_report_print.h"
#include "shop/coupons.h"

namespace mj {
namespace {

constexpr int kPriceColumn = 93;

int ItemColumn(const AisleReport& report) {
  // The item starts at column 56 when printing to a file and at 55 for the printer. The row's box
  // at column 50 is five characters wide for a file and six for the printer.
  return report.toFile ? 56 : 55;
}

PrintLine Heading(const AisleReport& report) {
  PrintLine line = {
      {1, "Aisle:"}, {15, "Qty:"}, {25, "Unit:"}, {50, "[ x ]"}, {ItemColumn(report), "Item:"}};
  if (report.showPrices) line.push_back({kPriceColumn, "Price:"});
  return line;
}

PrintLine RowLine(const AisleReport& report, const AisleRow& row, const CouponMarks& coupons) {
  PrintLine line = {{1, row.aisle},
                    {15, row.quantity},
                    {25, row.unit},
                    {46, coupons.HasCoupon(row.item)},
                    {50, report.toFile ? "[   ]" : "[    ]"},
                    {ItemColumn(report), row.item}};
  if (report.showPrices) line.push_back({kPriceColumn, row.price});
  return line;
}

}  // namespace

std::vector<PrintLine> AisleReportLines(const AisleReport& report,
                                        const std::vector<AisleRow>& rows,
                                        const CouponMarks& coupons) {
  std::vector<PrintLine> lines = {{{1, "Store:    " + UpperCase(report.store)}},
                                  {{5, "'C' indicates coupon available for this item"}},
                                  Heading(report)};
  for (const AisleRow& row : rows) lines.push_back(RowLine(report, row, coupons));
  return lines;
}

bool PrintAisleReport(PrintEngine& engine, AisleReport report, const std::vector<AisleRow>& rows,
                      const CouponMarks& coupons) {
  // The report is taken by value so that toFile can be set from the engine here, whatever the
  // caller passed in.
  report.toFile = engine.PrintToFile();
  return PrintReportLines(engine, std::string(kAisleReportTitle),
                          AisleReportLines(report, rows, coupons));
}

}  // namespace mj
