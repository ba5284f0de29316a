// marjolet-cli shop: show, add to, fill from recipes, condense, cost and
// order by aisle a shopping list file with the windows' rules.
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/context.h"
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "cli/verbs.h"
#include "platform/ui.h"
#include "recipe/droplists.h"
#include "recipe/fraction_toggle.h"
#include "recipe/ingredient_list_line.h"
#include "shop/aisle_order.h"
#include "shop/shop_cost.h"
#include "shop/shopping_append.h"
#include "shop/shopping_list.h"
#include "shop/shopping_list_file.h"
#include "shop/shopping_list_save.h"
#include "shop/startup_price_list.h"
#include "store/recipe_reader.h"

namespace mj::cli {
namespace {

// Prints each row as quantity, unit and item, tab-separated, in the order the list holds them;
// both the show and condense paths and the add path print through it.
void PrintEntries(const std::vector<ShoppingItem>& rows) {
  for (const ShoppingItem& row : rows) PrintLine(row.quantity + "\t" + row.unit + "\t" + row.item);
}

// Loads an existing list file as the editor shows it; false after the message.
bool LoadExisting(Context& ctx, const std::string& path, ShoppingList& list) {
  // Show and condense need the file to exist and stop here with the editor's message; add calls
  // LoadShoppingList directly, without this check.
  if (!FileExists(path)) {
    ctx.ui.Message("File:  " + path + " not found.");
    return false;
  }
  return LoadShoppingList(list, path, ctx.ui);
}

// Changes only the in-memory list; the fraction mode is worked out from every row's quantity
// before CondenseList runs, which uses the user folder's unitcvrt.lst. False when condensing
// fails.
bool Condense(Context& ctx, ShoppingList& list) {
  std::vector<std::string> quantities;
  for (const ShoppingItem& row : list.rows) quantities.push_back(row.quantity);
  FractionMode mode = SetFracMode(quantities);
  return CondenseList(list, mode, ctx.state.folders.InUser("unitcvrt.lst"), ctx.ui);
}

// Operands are "show" and FILE; with --condense the summed rows are printed but nothing is written
// back to the file.
int Show(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 2) return kExitUsage;
  ShoppingList list;
  if (!LoadExisting(ctx, args.operands[1], list)) return kExitFailed;
  if (args.Has("--condense") && !Condense(ctx, list)) return kExitFailed;
  PrintEntries(list.rows);
  return kExitOk;
}

// Operands are "add" FILE QTY UNIT ITEM, hence exactly five; the three typed words come in as
// UTF-8 and are held as cp1252.
int Add(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 5) return kExitUsage;
  const std::string& path = args.operands[1];
  ShoppingList list;
  // The misc-item and unit droplists are read first, so that AddMiscItem checks against them and
  // the save can write them back whole.
  if (!LoadUserDroplists(ctx, {DroplistKind::kMiscItems, DroplistKind::kUnits}) ||
      !LoadShoppingList(list, path, ctx.ui))
    return kExitFailed;
  const ShoppingItem typed{Utf8ToCp1252(args.operands[4]), Utf8ToCp1252(args.operands[3]),
                           Utf8ToCp1252(args.operands[2])};
  Droplists& droplists = ctx.state.droplists;
  const AddOutcome added = AddMiscItem(list, typed, {droplists.miscItems, droplists.units}, ctx.ui);
  // No row index means the add was refused; nothing is saved then.
  if (!added.row) return kExitFailed;
  // The callback passed to the save ignores the text it is given. The new row is printed even when
  // the save failed; only the exit code tells.
  const bool saved = SaveShoppingList(
      list, {ctx.state.settings, ctx.state.folders, droplists, [](const std::string&) {}}, ctx.ui);
  PrintEntries({list.rows[*added.row]});
  return saved ? kExitOk : kExitFailed;
}

// The recipe editor's list lines of the recipes' ingredients, in order.
std::optional<std::vector<std::string>> IngredientListLines(Context& ctx,
                                                            const std::vector<int>& numbers) {
  // Each number is read from the open cookbook; the first unreadable recipe gives nullopt, so no
  // lines at all are appended for a partly readable selection.
  std::vector<std::string> lines;
  for (const int J : numbers) {
    Recipe recipe;
    if (!ReadaRecipe(ctx.state, ctx.state.cookbook.paths.qkf, J, Rtx::kRT, recipe, ctx.ui))
      return std::nullopt;
    for (const IngredientLine& line : recipe.ingredients)
      lines.push_back(
          FormIngredientListLine({line.quantity, line.unit, line.ingredient, line.preparation}));
  }
  return lines;
}

// Operands are "add-recipe" FILE COOKBOOK and at least one N. A second Arguments holding COOKBOOK
// onward is built because RecipeNumbers takes the numbers from the operands after the path.
int AddRecipe(Context& ctx, const Arguments& args) {
  if (args.operands.size() < 4) return kExitUsage;
  const std::string& path = args.operands[1];
  Arguments recipes;
  recipes.operands.assign(args.operands.begin() + 2, args.operands.end());
  if (!Load(ctx, recipes.operands[0])) return kExitFailed;
  const auto numbers = RecipeNumbers(ctx, recipes);
  if (!numbers) return kExitFailed;
  const auto lines = IngredientListLines(ctx, *numbers);
  if (!lines || !AppendRecipeIngredients(path, *lines, ctx.ui)) return kExitFailed;
  // Reports at most kMaxShoppingSelection lines as added; with more lines than that, the count
  // shows the cap and the exit is a failure. For example, with a cap of 100 and 130 lines, it
  // prints "added 100" and returns 1.
  const std::size_t appended = std::min(lines->size(), kMaxShoppingSelection);
  PrintLine("added " + std::to_string(appended) + " to " + path);
  return lines->size() > kMaxShoppingSelection ? kExitFailed : kExitOk;
}

// Unlike show --condense, this writes the condensed rows back over the file the list was loaded
// from, then prints them. A write error gives the verb name, the error number and the path.
int CondenseFile(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 2) return kExitUsage;
  ShoppingList list;
  if (!LoadExisting(ctx, args.operands[1], list) || !Condense(ctx, list)) return kExitFailed;
  try {
    WriteShoppingListFile(list.path, RowsToWrite(list.rows));
  } catch (const FileError& e) {
    ctx.ui.Message(FileCommandFailure("shop condense", e.number()) + std::string(kBreak) +
                   list.path);
    return kExitFailed;
  }
  PrintEntries(list.rows);
  return kExitOk;
}

// Per store its total and share, the low-price total, then per entry its
// cheapest store, that store's unit price and the price-list unit.
void PrintCost(const CostResults& results) {
  // percentPriced is joined as text, with "%" after it.
  for (const StoreCost& store : results.stores)
    PrintLine(store.name + "\t" + MoneyText(store.total) + "\t" + store.percentPriced + "%");
  PrintLine("using low price stores\t" + MoneyText(results.lowPriceTotal));
  for (const EntryCost& cost : results.entries)
    PrintLine(cost.entry.quantity + "\t" + cost.entry.unit + "\t" + cost.entry.item + "\t" +
              cost.lowStore + "\t" + LowPriceText(cost) + "\t" + cost.lowUnit);
}

// The costs are printed even when no item had a price, and that case then still exits with a
// failure after the message.
int Cost(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 2) return kExitUsage;
  const std::optional<CostResults> results =
      CostShopList(CostSourcesFor(ctx.state, args.operands[1]), ctx.ui);
  if (!results) return kExitFailed;
  PrintCost(*results);
  if (results->SomePriceFound()) return kExitOk;
  ctx.ui.Message("No prices found for items in selected shopping list.");
  return kExitFailed;
}

// The store --store names (trimmed, without case), else the default store.
std::optional<std::size_t> AisleStore(Context& ctx, const Arguments& args,
                                      const std::vector<std::string>& stores) {
  // Without --store, the store is the one the DefaultStore setting picks out of the price list's
  // stores.
  if (!args.Has("--store"))
    return DefaultStoreIndex(stores, ctx.state.settings.Get("DefaultStore"));
  const std::string wanted = Trim(ExternalToCp1252(args.Value("--store")));
  // Both sides are trimmed and lower-cased. When two stores match, the first one wins.
  for (std::size_t k = 0; k < stores.size(); ++k)
    if (LowerCase(Trim(stores[k])) == LowerCase(wanted)) return k;
  ctx.ui.Message("shop by-aisle: no store named " + wanted);
  return std::nullopt;
}

// One row a line: aisle (dots for none), item, quantity, unit and, when
// costs are on, the store's price.
int ByAisle(Context& ctx, const Arguments& args) {
  // The path is checked before any file is read. A FileError from reading the price list or the
  // shopping list is reported with its own path, or with FILE when it carries none.
  if (args.operands.size() != 2) return kExitUsage;
  const std::string& path = args.operands[1];
  if (!CheckAisleListPath(path, ctx.ui)) return kExitFailed;
  try {
    const PriceList prices = ReadPriceList(ctx.state.priceListPath);
    const std::optional<std::size_t> store = AisleStore(ctx, args, prices.stores);
    if (!store) return kExitFailed;
    // The EnableCost setting both asks AisleRows for prices and adds the price column to each
    // line.
    const bool showPrices = ctx.state.settings.IsYes("EnableCost");
    for (const AisleRow& row : AisleRows(ReadShoppingListFile(path), prices, *store, showPrices))
      PrintLine(Trim(row.aisle) + "\t" + row.item + "\t" + row.quantity + "\t" + row.unit +
                (showPrices ? "\t" + row.price : ""));
    return kExitOk;
  } catch (const FileError& e) {
    ctx.ui.Message(FileCommandFailure("shop by-aisle", e.number()) + std::string(kBreak) +
                   (e.path().empty() ? path : e.path()));
    return kExitFailed;
  }
}

// The price list path is settled before any subcommand runs, so cost and by-aisle read the startup
// price list; an unknown subcommand is a usage error.
int Shop(Context& ctx, const Arguments& args) {
  if (args.operands.empty()) return kExitUsage;
  ctx.state.priceListPath = StartupPriceListPath(ctx.state);
  const std::string& command = args.operands[0];
  if (command == "show") return Show(ctx, args);
  if (command == "add") return Add(ctx, args);
  if (command == "add-recipe") return AddRecipe(ctx, args);
  if (command == "condense") return CondenseFile(ctx, args);
  if (command == "cost") return Cost(ctx, args);
  if (command == "by-aisle") return ByAisle(ctx, args);
  return kExitUsage;
}

}  // namespace

// Only --store takes a value; --condense is a bare flag. The shared lock fits, since the one
// cookbook this verb opens (add-recipe) is only read.
std::vector<Verb> ShopVerbs() {
  return {
      {"shop",
       "shop show FILE [--condense] | shop add FILE QTY UNIT ITEM | "
       "shop add-recipe FILE COOKBOOK N... | shop condense FILE | shop cost FILE | "
       "shop by-aisle FILE [--store NAME]",
       "show a shopping list (quantity, unit and item a line, sorted; --condense sums like "
       "items), add an item with the list editor's checks, append the ingredients of recipes N... "
       "of a cookbook, condense the list file in place, cost it against the current price list "
       "(per store its total and share priced, the low-price total, then per entry quantity, "
       "unit, item, low-price store, its unit price and unit), or list it in the aisle order of "
       "the default store or --store (aisle, item, quantity, unit and, with costs on, price)",
       {"--store"},
       Shop,
       LockMode::kShared},
  };
}

}  // namespace mj::cli
