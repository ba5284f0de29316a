#pragma once
// The list reports: recipe names, categories, the droplists, the shopping
// list in its forms, stores, prices, aisles, coupons and conversions. Each
// follows one pattern and differs in its title, its source and its lines.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

struct AppState;
class PrintEngine;
class Ui;

enum class ListReportKind {
  kRecipeNames,
  kCategories,
  kIngredients,
  kUnits,
  kPreparations,
  kMiscItems,
  kBrands,
  kShoppingList,
  kListCost,
  kLowPriceList,
  kStoreNames,
  kPrices,
  kAisles,
  kCoupons,
  kConversions,
};

struct ListReportMember {
  ListReportKind kind;
  std::string_view name;   // the console's name: "names", "categories", ...
  std::string_view title;  // "RECIPE NAMES:", ...
  // Only while shopping costs are enabled.
  bool needsCost = false;
  // What a failure message says after "VB Error " and the number.
  std::string_view errorText;
};
const std::vector<ListReportMember>& ListReportMembers();
const ListReportMember* FindListReport(std::string_view name);
const ListReportMember& MemberOf(ListReportKind kind);

// The report's beginning: while print-to-file is on the print file is asked
// for (in the folder of the last one, or of the cookbook); otherwise the
// printer dialog, then the "Printing..." window. False when a dialog was
// cancelled or failed (after its message).
// A print file may be none of the files the report reads: writing it would
// empty the report's own source first.
bool BeginListReport(const AppState& state, PrintEngine& engine, ListReportKind kind, Ui& ui,
                     const std::string& source = {});

// The categories report's question whether to list each category's
// recipes; nullopt when the user cancels. Asked before the report begins,
// a cancel leaves no print file behind.
std::optional<bool> AskRecipeNamesInCategories(Ui& ui);

struct ListReportOptions {
  // The categories report lists each category's recipes; asked when unset.
  std::optional<bool> recipeNamesInCategories;
};

// Prints one report of its current source (the open cookbook, the droplist
// files of the user folder, the current shopping list, price list, coupon
// and conversion files), or of `source` when that is not empty: a cookbook
// or a list file (the categories report also takes a category list such as
// "catlist.def"). The caller has chosen the printer or opened the print
// file; the document is ended or the print file finished, also after a
// failure. False after the message when the source could not be read, the
// user cancelled, or the printing failed.
bool PrintListReport(AppState& state, PrintEngine& engine, ListReportKind kind, Ui& ui,
                     const std::string& source = {}, const ListReportOptions& options = {});

// The two reports of a cookbook: recipe names and categories.
bool ReadsCookbook(ListReportKind kind);

// The file a report reads: `source`, else the member's current one (for the
// two cookbook reports the open cookbook).
std::string ListReportSource(const AppState& state, ListReportKind kind,
                             const std::string& source = {});
// Every file the report reads: its source (a cookbook's record file, or a
// list file) and the files it takes along (the coupon file that marks a
// shopping list, the price list and the conversion table that price it).
// An output file must be none of them.
std::vector<std::string> ListReportInputs(const AppState& state, ListReportKind kind,
                                          const std::string& source = {});
// False after the message when `out` is, or leads to, one of those files.
bool CheckNotReportInput(const AppState& state, ListReportKind kind, const std::string& source,
                         const std::string& out, Ui& ui);

}  // namespace mj
