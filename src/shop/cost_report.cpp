/*
 * Builds the print lines of the two shopping-list cost reports from CostResults, placing each
 * piece at a column, and sends them through PrintReportLines. The cost report lists each store's
 * total and priced share, then the total using the low-price stores. The low-price report gives
 * each entry's quantity, unit and item, plus the cheapest store, price and unit when one was
 * found.
 */
#include "shop/cost_report.h"

#include "base/number_format.h"
#include "base/numbers.h"
#include "shop/cost_report_print.h"

namespace mj {
namespace {

// Width of the print zones that the share column snaps to.
constexpr int kPrintZone = 14;
constexpr int kTotalColumn = 29;
constexpr std::size_t kStoreNameWidth = 25;

std::string StoreNameCell(const std::string& name) {
  // Store names are cut or padded to 25 characters so the total column lines up.
  std::string cell = name.substr(0, kStoreNameWidth);
  cell.resize(kStoreNameWidth, ' ');
  return cell;
}

// The quantity with at most three decimals and no trailing point; words
// and fractions as they stand.
std::string ReportQuantity(const std::string& quantity) {
  const std::optional<double> value = ReadNumber(quantity);
  // Text that is not a number, such as a word, is printed as it stands.
  if (!value) return quantity;
  std::string text = FormatNumber(*value, "0.###");
  // A formatted value ending in a point, e.g. "3.", loses the point and prints as "3".
  if (text.ends_with('.')) text.pop_back();
  return text;
}

PrintLine LowPriceLine(const EntryCost& entry) {
  PrintLine line = {{1, ReportQuantity(entry.entry.quantity)},
                    {10, entry.entry.unit},
                    {28, entry.entry.item.substr(0, 30)}};
  // Entries without a low price print only quantity, unit and item.
  if (entry.lowPrice) {
    line.push_back({63, entry.lowStore});
    line.push_back({83, LowPriceText(entry)});
    line.push_back({92, entry.lowUnit});
  }
  return line;
}

}  // namespace

std::vector<PrintLine> CostReportLines(const CostResults& results, bool toFile) {
  std::vector<PrintLine> lines = {
      {{1, results.listPath}},
      {},
      {{1, "Store Name:"}, {kTotalColumn, "Cost:"}, {0, "   % Shopping List Used:"}}};
  const std::string beforeTotal = toFile ? " " : "";
  for (const StoreCost& store : results.stores) {
    const std::string total = beforeTotal + MoneyText(store.total);
    // The share stands in the print zone after the one the total ends in.
    const int shareColumn =
        kTotalColumn + (static_cast<int>(total.size()) / kPrintZone + 1) * kPrintZone;
    lines.push_back({{1, StoreNameCell(store.name)},
                     {kTotalColumn, total},
                     {shareColumn, store.percentPriced}});
  }
  lines.push_back(
      {{1, "using low price stores"}, {kTotalColumn, MoneyText(results.lowPriceTotal)}});
  return lines;
}

std::vector<PrintLine> LowPriceReportLines(const CostResults& results) {
  std::vector<PrintLine> lines = {
      {{1, results.listPath}},
      {},
      {{63, "Low"}},
      {{63, "Price"}, {83, "Low"}},
      {{1, "Qty:"}, {10, "Unit:"}, {28, "Item:"}, {63, "Store:"}, {83, "Price:"}, {92, "Unit:"}}};
  for (const EntryCost& entry : results.entries) lines.push_back(LowPriceLine(entry));
  return lines;
}

bool PrintCostReport(PrintEngine& engine, const CostResults& results) {
  // Whether a blank precedes each total depends on the engine printing to a file.
  return PrintReportLines(engine, std::string(kCostReportTitle),
                          CostReportLines(results, engine.PrintToFile()));
}

bool PrintLowPriceReport(PrintEngine& engine, const CostResults& results) {
  return PrintReportLines(engine, std::string(kLowPriceReportTitle), LowPriceReportLines(results));
}

}  // namespace mj
