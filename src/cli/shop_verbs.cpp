// marjolet-cli shop: show, add to, fill from recipes and condense a
// shopping list file with the shopping-list editor's rules.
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
#include "shop/shopping_append.h"
#include "shop/shopping_list.h"
#include "shop/shopping_list_file.h"
#include "shop/shopping_list_save.h"
#include "store/recipe_reader.h"

namespace mj::cli {
namespace {

void PrintEntries(const std::vector<ShoppingItem>& rows) {
  for (const ShoppingItem& row : rows) PrintLine(row.quantity + "\t" + row.unit + "\t" + row.item);
}

// Loads an existing list file as the editor shows it; false after the message.
bool LoadExisting(Context& ctx, const std::string& path, ShoppingList& list) {
  if (!FileExists(path)) {
    ctx.ui.Message("File:  " + path + " not found.");
    return false;
  }
  return LoadShoppingList(list, path, ctx.ui);
}

bool Condense(Context& ctx, ShoppingList& list) {
  std::vector<std::string> quantities;
  for (const ShoppingItem& row : list.rows) quantities.push_back(row.quantity);
  FractionMode mode = SetFracMode(quantities);
  return CondenseList(list, mode, ctx.state.folders.InUser("unitcvrt.lst"), ctx.ui);
}

int Show(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 2) return kExitUsage;
  ShoppingList list;
  if (!LoadExisting(ctx, args.operands[1], list)) return kExitFailed;
  if (args.Has("--condense") && !Condense(ctx, list)) return kExitFailed;
  PrintEntries(list.rows);
  return kExitOk;
}

// The droplists that an added entry's words join, read from the user folder
// so that a save writes them whole. A missing file starts an empty list.
bool LoadEntryDroplists(Context& ctx) {
  for (const DroplistKind kind : {DroplistKind::kMiscItems, DroplistKind::kUnits}) {
    const std::string file = ctx.state.folders.InUser(std::string(InfoOf(kind).fileName));
    if (FileExists(file) &&
        !LoadDroplist(ctx.state.folders, kind, ctx.state.droplists.Of(kind), ctx.ui))
      return false;
  }
  return true;
}

int Add(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 5) return kExitUsage;
  const std::string& path = args.operands[1];
  ShoppingList list;
  if (!LoadEntryDroplists(ctx) || !LoadShoppingList(list, path, ctx.ui)) return kExitFailed;
  const ShoppingItem typed{Utf8ToCp1252(args.operands[4]), Utf8ToCp1252(args.operands[3]),
                           Utf8ToCp1252(args.operands[2])};
  Droplists& droplists = ctx.state.droplists;
  const AddOutcome added = AddMiscItem(list, typed, {droplists.miscItems, droplists.units}, ctx.ui);
  if (!added.row) return kExitFailed;
  const bool saved = SaveShoppingList(
      list, {ctx.state.settings, ctx.state.folders, droplists, [](const std::string&) {}}, ctx.ui);
  PrintEntries({list.rows[*added.row]});
  return saved ? kExitOk : kExitFailed;
}

// The recipe editor's list lines of the recipes' ingredients, in order.
std::optional<std::vector<std::string>> IngredientListLines(Context& ctx,
                                                            const std::vector<int>& numbers) {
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
  const std::size_t appended = std::min(lines->size(), kMaxShoppingSelection);
  PrintLine("added " + std::to_string(appended) + " to " + path);
  return lines->size() > kMaxShoppingSelection ? kExitFailed : kExitOk;
}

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

int Shop(Context& ctx, const Arguments& args) {
  if (args.operands.empty()) return kExitUsage;
  const std::string& command = args.operands[0];
  if (command == "show") return Show(ctx, args);
  if (command == "add") return Add(ctx, args);
  if (command == "add-recipe") return AddRecipe(ctx, args);
  if (command == "condense") return CondenseFile(ctx, args);
  return kExitUsage;
}

}  // namespace

std::vector<Verb> ShopVerbs() {
  return {
      {"shop",
       "shop show FILE [--condense] | shop add FILE QTY UNIT ITEM | "
       "shop add-recipe FILE COOKBOOK N... | shop condense FILE",
       "show a shopping list (quantity, unit and item a line, sorted; --condense sums like "
       "items), add an item with the list editor's checks, append the ingredients of recipes N... "
       "of a cookbook, or condense the list file in place",
       {},
       Shop,
       LockMode::kShared},
  };
}

}  // namespace mj::cli
