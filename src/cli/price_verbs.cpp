// marjolet-cli verbs over price lists (prices list, export, import, update-from).
#include <string>

#include "app/app_state.h"
#include "app/context.h"
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "cli/verbs.h"
#include "platform/ui.h"
#include "shop/price_editor.h"
#include "shop/price_list.h"
#include "shop/price_list_text.h"
#include "shop/startup_price_list.h"

namespace mj::cli {
namespace {

// The current price list read whole; nullopt after the message.
std::optional<PriceList> CurrentList(Context& ctx) {
  // The path comes from ctx.state.priceListPath, which Prices sets from StartupPriceListPath
  // before it dispatches, so this reads the start-up price list only when called through Prices. A
  // FileError is turned into a message, and the caller gets nullopt instead of an exception.
  const std::string& path = ctx.state.priceListPath;
  try {
    return ReadPriceList(path);
  } catch (const FileError& e) {
    ctx.ui.Message("prices: Error " + std::to_string(e.number()) + " reading price list" +
                   std::string(kBreak) + path);
    return std::nullopt;
  }
}

// List calls this for every k below the store count, so each item needs a price and an aisle for
// every store. For example, price 1.25 and aisle "Dairy" give "\t" + PriceText(1.25) + "\tDairy".
std::string Cells(const PriceItem& item, std::size_t k) {
  return "\t" + PriceText(item.prices[k]) + "\t" + item.aisles[k];
}

// One item a line: name, unit, then price and aisle of each store (or of
// the --store one), separated by tabs.
int List(Context& ctx, const Arguments& args) {
  // operands[0] is the word "list" itself, so any extra operand is a usage error.
  if (args.operands.size() != 1) return kExitUsage;
  const std::optional<PriceList> list = CurrentList(ctx);
  if (!list) return kExitFailed;
  std::optional<std::size_t> only;
  if (args.Has("--store")) {
    // Both sides are trimmed and lower-cased before they are compared, so "--store ' market '"
    // matches a store named "Market". The loop does not stop at the first match, so when two
    // stores share a name the last one is used.
    const std::string wanted = Trim(ExternalToCp1252(args.Value("--store")));
    for (std::size_t k = 0; k < list->stores.size(); ++k)
      if (LowerCase(Trim(list->stores[k])) == LowerCase(wanted)) only = k;
    // An unknown store name fails before any line is printed.
    if (!only) {
      ctx.ui.Message("prices list: no store named " + wanted);
      return kExitFailed;
    }
  }
  // With stores A and B and "--store B", each line is name, unit, then only B's price and aisle.
  // Without --store, both stores' cell pairs follow in store order.
  for (const PriceItem& item : list->items) {
    std::string line = item.name + "\t" + item.unit;
    for (std::size_t k = 0; k < list->stores.size(); ++k)
      if (!only || *only == k) line += Cells(item, k);
    PrintLine(line);
  }
  return kExitOk;
}

// Reading the list first reports a bad price list early. It also gives the item count printed
// below, while ExportPriceListText reads the file again from the same path.
int Export(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 2) return kExitUsage;
  const std::optional<PriceList> list = CurrentList(ctx);
  if (!list || !ExportPriceListText(ctx.state.priceListPath, args.operands[1], ctx.ui))
    return kExitFailed;
  PrintLine("exported " + std::to_string(list->items.size()) + " items to " + args.operands[1]);
  return kExitOk;
}

// operands[1] is the text file, and the .pls it becomes is placed where ImportTargetFor puts it.
int Import(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 2) return kExitUsage;
  const std::string& text = args.operands[1];
  const std::string target = ImportTargetFor(text);
  // An existing target is overwritten only on an explicit yes, since the question defaults to No.
  // Declining counts as failure.
  if (FileExists(target) &&
      ctx.ui.AskYesNo(ImportOverwriteQuestion(target), Answer::kNo) != Answer::kYes)
    return kExitFailed;
  if (!ImportPriceListText(text, target, ctx.ui)) return kExitFailed;
  // The new file is read back only to count its items. If it cannot be read, the verb fails
  // without a message of its own, even though the import itself succeeded.
  try {
    PrintLine("imported " + std::to_string(ReadPriceList(target).items.size()) + " items into " +
              target);
  } catch (const FileError&) {
    return kExitFailed;
  }
  return kExitOk;
}

// operands[1] is the cookbook whose recipes supply the ingredients. The price editor is loaded
// only after the cookbook, so it can add what the cookbook's recipes lack.
int UpdateFrom(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 2) return kExitUsage;
  if (!Load(ctx, args.operands[1])) return kExitFailed;
  PriceEditor editor(ctx.state, PriceMode::kPrices);
  if (!editor.Load(ctx.ui)) return kExitFailed;
  // The progress callback does nothing, because the command line shows no progress.
  const auto update = editor.UpdateFromRecipes(ctx.ui, [](std::size_t) {});
  // The list is saved even when the update is incomplete. The count is printed, and the exit code
  // then reports the incompleteness.
  if (!update || !editor.Save(ctx.ui)) return kExitFailed;
  PrintLine("added " + std::to_string(update->added) + " items to " + ctx.state.priceListPath);
  return update->complete ? kExitOk : kExitFailed;
}

// operands[0] selects the sub-command, and an unknown one is a usage error.
int Prices(Context& ctx, const Arguments& args) {
  if (args.operands.empty()) return kExitUsage;
  // Every sub-command works on the start-up price list, so its path is fixed here before any of
  // them runs.
  ctx.state.priceListPath = StartupPriceListPath(ctx.state);
  const std::string& command = args.operands[0];
  if (command == "list") return List(ctx, args);
  if (command == "export") return Export(ctx, args);
  if (command == "import") return Import(ctx, args);
  if (command == "update-from") return UpdateFrom(ctx, args);
  return kExitUsage;
}

}  // namespace

std::vector<Verb> PriceVerbs() {
  return {
      {"prices",
       "prices list [--store NAME] | prices export FILE.csv | prices import FILE.csv | "
       "prices update-from COOKBOOK",
       "list the current price list (item, unit, then price and aisle per store, tab-separated; "
       "--store shows one store), export it as comma-separated text, import such a text into a "
       "\".pls\" beside it, or add the ingredients of a cookbook's recipes that it lacks",
       {"--store"},
       Prices,
       LockMode::kShared},
  };
}

}  // namespace mj::cli
