/*
 * Drives every list report from one table of members, each kind with its console name, title, cost
 * flag and failure text. PrintListReport resolves the source path, given or current from the
 * state. ReadBody then dispatches to the droplist, cookbook or shop body builders, and the lines
 * are printed under the member's title. A FileError or PrintError becomes the member's failure
 * message, after which the report is ended. BeginListReport runs first to open the print file or
 * choose the printer. ListReportInputs and CheckNotReportInput keep that print file from being any
 * file the report reads.
 */
#include "print/list_reports.h"

#include "app/app_state.h"
#include "base/file_error.h"
#include "base/text.h"
#include "platform/ui.h"
#include "print/list_report_cookbook.h"
#include "print/list_report_lists.h"
#include "print/list_report_shop.h"
#include "print/print_engine.h"
#include "recipe/droplists.h"
#include "shop/conversion_report.h"
#include "shop/cost_report.h"
#include "shop/cost_report_print.h"
#include "shop/coupon_report.h"
#include "shop/coupons.h"
#include "shop/price_print.h"
#include "shop/shop_cost.h"
#include "shop/shopping_list_report.h"
#include "shop/unit_conversions.h"
#include "store/cookbook_paths.h"
#include "transfer/transfer_queue.h"

namespace mj {
namespace {

using K = ListReportKind;

// Shared by the store-names, prices and aisles members, which all read the price list.
constexpr std::string_view kPriceListFailure =
    " printing price/aisle... entry may have too many characters.";

// Five kinds are droplists; every other kind gives nullopt, which sends ReadBody on to its switch
// and ListReportSource past the user-folder droplist files.
std::optional<DroplistKind> DroplistOf(ListReportKind kind) {
  switch (kind) {
    case K::kIngredients:
      return DroplistKind::kIngredients;
    case K::kUnits:
      return DroplistKind::kUnits;
    case K::kPreparations:
      return DroplistKind::kPreparations;
    case K::kMiscItems:
      return DroplistKind::kMiscItems;
    case K::kBrands:
      return DroplistKind::kBrands;
    default:
      return std::nullopt;
  }
}

bool ReadsShoppingList(ListReportKind kind) {
  // These three default to the state's current shopping list when no source is given.
  return kind == K::kShoppingList || kind == K::kListCost || kind == K::kLowPriceList;
}

std::optional<ReportBody> CategoriesBody(const AppState& state, const std::string& source,
                                         const ListReportOptions& options, Ui& ui) {
  // A category list has no recipes to count or name.
  if (IsCategoryListSource(state, source))
    return ReportBody{CategoryLines(ReadCategoryListing(source), false), {}};
  // The cookbook is read before the question is asked, so an unreadable cookbook never prompts the
  // user.
  const std::optional<CookbookListing> book = ReadCookbookListing(state, source, ui);
  if (!book) return std::nullopt;
  // A value set in the options wins; otherwise the user is asked, and a cancel ends the report
  // with nullopt.
  const std::optional<bool> recipeNames = options.recipeNamesInCategories
                                              ? options.recipeNamesInCategories
                                              : AskRecipeNamesInCategories(ui);
  if (!recipeNames) return std::nullopt;
  return ReportBody{CategoryLines(*book, *recipeNames), {}};
}

std::optional<ReportBody> RecipeNamesBody(const AppState& state, const std::string& source,
                                          Ui& ui) {
  const std::optional<CookbookListing> book = ReadCookbookListing(state, source, ui);
  if (!book) return std::nullopt;
  return ReportBody{RecipeNameLines(*book), {}};
}

ReportBody DroplistBody(const std::string& path, DroplistKind kind) {
  // The ingredients' links stay out: only the names are printed.
  const Droplist list = ReadDroplistFile(path, kind == DroplistKind::kIngredients);
  // The droplist's entries are laid out three to a line.
  return {ThreeAcrossLines(list.entries()), {}};
}

// What the member prints of the file it reads; nullopt after the message.
// Throws FileError.
std::optional<ReportBody> ReadBody(const AppState& state, const PrintEngine& engine,
                                   ListReportKind kind, const std::string& path,
                                   const ListReportOptions& options, Ui& ui) {
  // Droplists are handled first, so the switch only has to cover the other ten kinds.
  if (const std::optional<DroplistKind> droplist = DroplistOf(kind))
    return DroplistBody(path, *droplist);
  switch (kind) {
    case K::kRecipeNames:
      return RecipeNamesBody(state, path, ui);
    case K::kCategories:
      return CategoriesBody(state, path, options, ui);
    case K::kShoppingList:
      return ShoppingListBody(path, CouponFilePath(state.folders), ui);
    case K::kListCost:
      // The cost reports learn from the engine whether the output goes to a file.
      return CostBody(state, path, CostReport::kPerStore, engine.PrintToFile(), ui);
    case K::kLowPriceList:
      return CostBody(state, path, CostReport::kLowPrice, engine.PrintToFile(), ui);
    case K::kStoreNames:
      return StoreNamesBody(path, ui);
    case K::kPrices:
      return PriceListBody(path, PriceMode::kPrices, engine, ui);
    case K::kAisles:
      return PriceListBody(path, PriceMode::kAisles, engine, ui);
    case K::kCoupons:
      return CouponListBody(path, ui);
    case K::kConversions:
      return ConversionTableBody(path, ui);
    default:
      return std::nullopt;
  }
}

std::string Failure(const ListReportMember& member, int number) {
  // For example, number 7 on the coupons member gives "VB Error 7 printing coupons.".
  return "VB Error " + std::to_string(number) + std::string(member.errorText);
}

}  // namespace

const std::vector<ListReportMember>& ListReportMembers() {
  // Built once, on the first call. The order is the console's listing order and the order
  // FindListReport searches. needsCost is true only for list-cost, low-price-list and prices.
  static const std::vector<ListReportMember> members = {
      {K::kRecipeNames, "names", "RECIPE NAMES:", false, " printing recipe names."},
      {K::kCategories, "categories", "RECIPE CATEGORIES:", false, " printing categories."},
      {K::kIngredients, "ingredients", "INGREDIENTS:", false, " printing ingredients."},
      {K::kUnits, "units", "INGREDIENT UNITS:", false, " printing ingredient units."},
      {K::kPreparations, "preparations", "INGREDIENT PREPARATIONS:", false,
       " printing ingredient preparations."},
      {K::kMiscItems, "misc-items", "MISCELLANEOUS ITEMS:", false,
       " printing miscellaneous items."},
      {K::kBrands, "brands", "BRAND NAMES:", false, " printing brand names."},
      {K::kShoppingList, "shopping-list", kShoppingListReportTitle, false,
       " printing shopping list."},
      {K::kListCost, "list-cost", kCostReportTitle, true, " printing cost of shopping list."},
      {K::kLowPriceList, "low-price-list", kLowPriceReportTitle, true,
       " printing shopping list with low prices."},
      {K::kStoreNames, "store-names", "STORE NAMES:", false, kPriceListFailure},
      {K::kPrices, "prices", kPriceListTitle, true, kPriceListFailure},
      {K::kAisles, "aisles", kAisleListTitle, false, kPriceListFailure},
      {K::kCoupons, "coupons", kCouponListTitle, false, " printing coupons."},
      {K::kConversions, "conversions", kConversionTableTitle, false,
       " printing units conversions."},
  };
  return members;
}

const ListReportMember* FindListReport(std::string_view name) {
  for (const ListReportMember& member : ListReportMembers())
    if (member.name == name) return &member;
  return nullptr;
}

const ListReportMember& MemberOf(ListReportKind kind) {
  for (const ListReportMember& member : ListReportMembers())
    if (member.kind == kind) return member;
  // Every declared kind has an entry, so the fallback to the first member, recipe names, is
  // reached only for a value outside the enum.
  return ListReportMembers().front();
}

bool BeginListReport(const AppState& state, PrintEngine& engine, ListReportKind kind, Ui& ui,
                     const std::string& source) {
  // The lambda checks each path the user picks against the report's inputs, using the kind and
  // source captured by reference, before that path is opened for writing.
  if (engine.PrintToFile())
    return engine.OpenPrintFile(state.cookbook.paths.qkf, [&](const std::string& out) {
      return CheckNotReportInput(state, kind, source, out, ui);
    });
  if (!engine.ShowPrinterDialog()) return false;
  // The printing window appears only after a printer is chosen; a cancelled dialog returns false
  // with nothing begun.
  engine.ShowPrintingWindow();
  return true;
}

std::optional<bool> AskRecipeNamesInCategories(Ui& ui) {
  switch (ui.AskYesNoCancel(
      "Preparing to print recipe categories.  Include recipe names in each category?")) {
    case Answer::kYes:
      return true;
    case Answer::kNo:
      return false;
    default:
      return std::nullopt;
  }
}

bool PrintListReport(AppState& state, PrintEngine& engine, ListReportKind kind, Ui& ui,
                     const std::string& source, const ListReportOptions& options) {
  const ListReportMember& member = MemberOf(kind);
  const std::string path = ListReportSource(state, kind, source);
  try {
    // When there is a body, PrintReportLines' result is returned straight away and skips the
    // EndReport below; only a nullopt body or a thrown error reaches it.
    if (const std::optional<ReportBody> body = ReadBody(state, engine, kind, path, options, ui))
      return PrintReportLines(engine, std::string(member.title), body->lines, body->pageHeading);
  } catch (const FileError& e) {
    // A FileError without a path of its own is reported with the report's source path.
    ui.Message(Failure(member, e.number()) + std::string(kBreak) +
               (e.path().empty() ? path : e.path()));
  } catch (const PrintError& e) {
    // A PrintError carries no path, so only the failure text is shown.
    ui.Message(Failure(member, e.number()));
  }
  // A report cut short still closes what it began: the print file is
  // finished, the printer's document ended.
  EndReport(engine);
  return false;
}

bool ReadsCookbook(ListReportKind kind) {
  return kind == K::kRecipeNames || kind == K::kCategories;
}

std::string ListReportSource(const AppState& state, ListReportKind kind,
                             const std::string& source) {
  // A non-empty source overrides the current file of every kind.
  if (!source.empty()) return source;
  if (const std::optional<DroplistKind> droplist = DroplistOf(kind))
    return state.folders.InUser(std::string(InfoOf(*droplist).fileName));
  if (ReadsCookbook(kind)) return state.cookbook.paths.qkf;
  if (ReadsShoppingList(kind)) return state.shoppingListPath;
  switch (kind) {
    case K::kStoreNames:
    case K::kPrices:
    case K::kAisles:
      return state.priceListPath;
    case K::kCoupons:
      return CouponFilePath(state.folders);
    case K::kConversions:
      return state.folders.InUser(std::string(kConversionsFileName));
    default:
      return {};
  }
}

std::vector<std::string> ListReportInputs(const AppState& state, ListReportKind kind,
                                          const std::string& source) {
  const std::string path = ListReportSource(state, kind, source);
  // The shopping list also reads the coupon file, so both count as inputs.
  if (kind == K::kShoppingList) return {path, CouponFilePath(state.folders)};
  if (kind == K::kListCost || kind == K::kLowPriceList) {
    const CostSources costed = CostSourcesFor(state, path);
    // Both cost reports read the list plus the price list and conversion table picked for it, in
    // that order.
    return {path, costed.priceListPath, costed.conversionsPath};
  }
  return {path};
}

bool CheckNotReportInput(const AppState& state, ListReportKind kind, const std::string& source,
                         const std::string& out, Ui& ui) {
  for (const std::string& input : ListReportInputs(state, kind, source)) {
    // An input ending in ".qkf" in any case is a cookbook. It is checked through the paths
    // SetCookbookPaths derives from it rather than as a single file.
    if (EndsWithNoCase(input, ".qkf")) {
      if (!CheckNotCookbookFile(out, SetCookbookPaths(input), ui)) return false;
    } else if (SameFile(out, input)) {
      ui.Message("The file" + std::string(kBreak) + out + std::string(kBreak) +
                 "is, or leads to, a file the report reads.  Choose another file.");
      return false;
    }
  }
  // Reached only when no input matched; the list always holds at least the source path.
  return true;
}

}  // namespace mj
