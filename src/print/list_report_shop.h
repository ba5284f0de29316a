#pragma once
// What the shopping members of the list reports print: the shop reports'
// own lines, read from the file each report is given.
#include <optional>
#include <string>

#include "print/list_report_body.h"
#include "shop/price_grid.h"

namespace mj {

struct AppState;
class Ui;

// Each gives nullopt after its message when there is nothing to print, and
// throws FileError for a file that cannot be read.

// The list file, each entry marked from the coupon file.
std::optional<ReportBody> ShoppingListBody(const std::string& listPath,
                                           const std::string& couponPath, Ui& ui);
// The list file priced against the current price list: per store, or per
// entry with its low-price store.
enum class CostReport { kPerStore, kLowPrice };
std::optional<ReportBody> CostBody(const AppState& state, const std::string& listPath,
                                   CostReport report, bool toFile, Ui& ui);
std::optional<ReportBody> StoreNamesBody(const std::string& priceListPath, Ui& ui);
// The price list's heading (again on every page) and items; nullopt also
// when the user goes to change the printer setup for its many stores.
std::optional<ReportBody> PriceListBody(const std::string& priceListPath, PriceMode mode,
                                        const PrintEngine& engine, Ui& ui);
std::optional<ReportBody> CouponListBody(const std::string& couponPath, Ui& ui);
// The conversion table in file order.
std::optional<ReportBody> ConversionTableBody(const std::string& path, Ui& ui);

}  // namespace mj
