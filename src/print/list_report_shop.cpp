/*
 * Builds the body of each shopping-side list report: the shopping list, its two cost forms, store
 * names, the price and aisle list, coupons and the conversion table. Each function reads its file
 * through the shop readers and turns the result into print lines. It gives nullopt when a reader
 * or a check stops it, so the caller prints nothing. Only the price list body fills the page
 * heading as well as the lines; every other body leaves it empty.
 */
#include "print/list_report_shop.h"

#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"
#include "print/list_report_lists.h"
#include "shop/conversion_order.h"
#include "shop/conversion_report.h"
#include "shop/cost_report.h"
#include "shop/coupon_report.h"
#include "shop/price_print.h"
#include "shop/shopping_list_file.h"
#include "shop/shopping_list_report.h"

namespace mj {
namespace {

// A report of the list needs the list; the message names it the way the
// cost reports do.
bool ListToReport(const std::string& listPath, Ui& ui) {
  // Trim refuses a path of blanks only; an empty path and a missing file both get the same
  // message.
  if (!Trim(listPath).empty() && FileExists(listPath)) return true;
  ui.Message("No shopping list found.");
  return false;
}

}  // namespace

std::optional<ReportBody> ShoppingListBody(const std::string& listPath,
                                           const std::string& couponPath, Ui& ui) {
  if (!ListToReport(listPath, ui)) return std::nullopt;
  const std::vector<ShoppingItem> entries = ReadShoppingListFile(listPath);
  CouponMarks marks;
  // The list is read before the coupon marks, and a failed load of the marks drops the whole
  // report, not just the marks.
  if (!LoadCouponMarks(couponPath, "PrintShoppingList", marks, ui)) return std::nullopt;
  return ReportBody{ShoppingListReportLines(listPath, entries, marks), {}};
}

std::optional<ReportBody> CostBody(const AppState& state, const std::string& listPath,
                                   CostReport report, bool toFile, Ui& ui) {
  if (!ListToReport(listPath, ui)) return std::nullopt;
  // CostSourcesFor picks the price list and conversion files that go with this list; a nullopt
  // from the costing ends the report without a further message here.
  const std::optional<CostResults> results = CostShopList(CostSourcesFor(state, listPath), ui);
  if (!results) return std::nullopt;
  // A list where not one entry has a price gets a message instead of an empty report; a single
  // price found is enough to print.
  if (!results->SomePriceFound()) {
    ui.Message("No prices found for items in latest shopping list.");
    return std::nullopt;
  }
  // Only the per-store layout takes toFile; the low-price lines are the same for printer and file.
  if (report == CostReport::kLowPrice) return ReportBody{LowPriceReportLines(*results), {}};
  return ReportBody{CostReportLines(*results, toFile), {}};
}

std::optional<ReportBody> StoreNamesBody(const std::string& priceListPath, Ui& ui) {
  const std::optional<StoreNames> names = GetStores(priceListPath, ui);
  if (!names) return std::nullopt;
  return ReportBody{StoreNameLines(priceListPath, names->stores), {}};
}

std::optional<ReportBody> PriceListBody(const std::string& priceListPath, PriceMode mode,
                                        const PrintEngine& engine, Ui& ui) {
  const PriceList list = ReadPriceList(priceListPath);
  // The store count decides whether the current printer setup can hold the list; a false answer
  // ends the report here.
  if (!KeepPrinterSetupFor(engine, list.StoreCount(), ui)) return std::nullopt;
  // PriceHeadingLines go into the page heading rather than the body lines.
  return ReportBody{PriceItemLines(list, mode), PriceHeadingLines(list)};
}

std::optional<ReportBody> CouponListBody(const std::string& couponPath, Ui& ui) {
  const std::optional<std::vector<Coupon>> coupons = LoadCoupons(couponPath, ui);
  if (!coupons) return std::nullopt;
  return ReportBody{CouponListLines(*coupons), {}};
}

std::optional<ReportBody> ConversionTableBody(const std::string& path, Ui& ui) {
  const std::optional<ConversionTable> table = ReadConversions(path);
  if (!table) {
    // The unreadable table gets the shared message with the path after a break, since
    // ReadConversions gives only nullopt.
    ui.Message(std::string(kConversionsUnreadable) + std::string(kBreak) + path);
    return std::nullopt;
  }
  std::vector<ConversionRow> rows;
  rows.reserve(table->size());
  // One row per conversion, in the table's own order; reserve sizes the vector once.
  for (const UnitConversion& entry : *table) rows.push_back(RowOf(entry));
  return ReportBody{ConversionTableLines(rows), {}};
}

}  // namespace mj
