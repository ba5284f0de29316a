// marjolet-cli conversions: list the unit-conversion table of the user
// folder, or add an entry with the conversion editor's checks and its
// "Expand New".
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/context.h"
#include "base/cp1252.h"
#include "base/text.h"
#include "cli/verbs.h"
#include "platform/ui.h"
#include "shop/conversion_editor.h"
#include "shop/decimal_text.h"
#include "shop/unit_conversions.h"

namespace mj::cli {
namespace {

// The conversion table is the file of that name in the user folder.
std::string TablePath(const Context& ctx) {
  return ctx.state.folders.InUser(std::string(kConversionsFileName));
}

void PrintEntry(const UnitConversion& entry) {
  PrintLine(entry.item + "\t" + entry.fromUnit + "\t" + DecimalText(entry.factor) + "\t" +
            entry.toUnit);
}

int List(Context& ctx, const Arguments& args) {
  if (args.operands.size() > 2) return kExitUsage;
  // An unreadable table gives nullopt; the fixed message is shown and the verb fails.
  const std::optional<ConversionTable> table = ReadConversions(TablePath(ctx));
  if (!table) {
    ctx.ui.Message(std::string(kConversionsUnreadable));
    return kExitFailed;
  }
  // ITEM is converted and trimmed. Without it, every entry is printed.
  const std::string item = args.operands.size() == 2 ? Trim(Utf8ToCp1252(args.operands[1])) : "";
  for (const UnitConversion& entry : *table)
    if (item.empty() || entry.item == item || entry.item == kAnyItem) PrintEntry(entry);
  return kExitOk;
}

int Add(Context& ctx, const Arguments& args) {
  // The first operand is "add", so ITEM QTY FROM TO makes 5 operands.
  if (args.operands.size() != 5) return kExitUsage;
  ConversionEditor editor(TablePath(ctx), {});
  if (!editor.Load(ctx.ui)) return kExitFailed;
  const std::string item = Utf8ToCp1252(args.operands[1]);
  ConversionEntry entry;
  // "*" leaves the ingredient empty, so the entry applies to any item.
  if (item != kAnyItem) entry.ingredient = item;
  entry.factor = Utf8ToCp1252(args.operands[2]);
  entry.fromUnit = Utf8ToCp1252(args.operands[3]);
  entry.toUnit = Utf8ToCp1252(args.operands[4]);
  // The editor runs its checks; nullopt means the entry was rejected and nothing is saved.
  const std::optional<std::size_t> row = editor.Add(entry, ctx.ui);
  if (!row) return kExitFailed;
  const ConversionRow& added = editor.rows()[*row];
  PrintLine("added " + added.item + ": 1 " + added.fromUnit + " = " + added.factor + " " +
            added.toUnit);
  const ExpandResult& expansion = editor.lastExpansion();
  PrintLine("kept " + std::to_string(expansion.kept) + " derived conversions");
  // The table is saved only if the editor changed it.
  if (editor.changed() && !editor.Save(ctx.ui)) return kExitFailed;
  // An aborted expansion still saves the entry but makes the exit status failed.
  return expansion.aborted ? kExitFailed : kExitOk;
}

int Conversions(Context& ctx, const Arguments& args) {
  // The first operand chooses the subcommand; any other word is a usage error.
  if (args.operands.empty()) return kExitUsage;
  const std::string& what = args.operands[0];
  if (what == "list") return List(ctx, args);
  if (what == "add") return Add(ctx, args);
  return kExitUsage;
}

}  // namespace

std::vector<Verb> ConversionVerbs() {
  return {
      {"conversions",
       "conversions list [ITEM] | conversions add ITEM QTY FROM TO",
       "list the unit conversions (item, from unit, factor, to unit a line; with ITEM only "
       "its own and the generic ones), or add 1 FROM = QTY TO for ITEM (\"*\" for any item) "
       "with the conversion editor's checks, keep the conversions it derives from the table "
       "and save; --yes/--no answer whether a disagreeing factor of the table is replaced",
       {},
       Conversions,
       LockMode::kShared},
  };
}

}  // namespace mj::cli
