// marjolet-cli verbs over coupons (coupons list, add, delete-expired).
#include <string>

#include "app/app_state.h"
#include "app/context.h"
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/text.h"
#include "cli/verbs.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "shop/coupons.h"
#include "shop/coupons_editor.h"
#include "shop/coupons_match.h"
#include "shop/shopping_list_file.h"

namespace mj::cli {
namespace {

// Prints one line per coupon with the fields in the order item, brand, unit, discount, expiration.
// An empty list prints nothing.
void PrintCoupons(const std::vector<Coupon>& coupons) {
  for (const Coupon& c : coupons)
    PrintLine(c.item + "\t" + c.brand + "\t" + c.unit + "\t" + c.discount + "\t" + c.expiration);
}

// The matching coupons of the shopping list FILE; none found is a result.
int ListMatching(Context& ctx, const std::string& listPath) {
  // A file error while reading the shopping list becomes a message with the error's number and the
  // list's path. The error is not passed on to the caller.
  std::vector<ShoppingItem> entries;
  try {
    entries = ReadShoppingListFile(listPath);
  } catch (const FileError& e) {
    ctx.ui.Message("coupons list: Error " + std::to_string(e.number()) + " reading shopping list" +
                   std::string(kBreak) + listPath);
    return kExitFailed;
  }
  // Finding nothing is an empty list and still exits 0. Only nullopt, a failure to look up, gives
  // exit 1.
  const auto rows = FindCoupons(CouponFilePath(ctx.state.folders), entries, ctx.ui);
  if (!rows) return kExitFailed;
  PrintCoupons(*rows);
  return kExitOk;
}

// Every coupon in file order, tab-separated.
int List(Context& ctx, const Arguments& args) {
  // operands[0] is the subcommand word "list", so exactly one operand means no extra words were
  // given.
  if (args.operands.size() != 1) return kExitUsage;
  if (args.Has("--matching")) return ListMatching(ctx, args.Value("--matching"));
  const auto coupons = LoadCoupons(CouponFilePath(ctx.state.folders), ctx.ui);
  if (!coupons) return kExitFailed;
  PrintCoupons(*coupons);
  return kExitOk;
}

// Needs the subcommand plus ITEM BRAND UNIT AMOUNT EXPIRES, six operands in all, at indexes 0 to
// 5.
int Add(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 6) return kExitUsage;
  CouponEditor editor(CouponFilePath(ctx.state.folders));
  if (!editor.Open(ctx.ui)) return kExitFailed;
  // Every stored field is converted from the command line's text into CP-1252 before it reaches
  // the editor.
  const auto operand = [&](std::size_t i) { return ExternalToCp1252(args.operands[i]); };
  // The entry's fields are filled in a different order from the usage: AMOUNT (operand 4) first,
  // then item, brand and unit (operands 1 to 3), then EXPIRES (operand 5).
  const CouponEntry entry{operand(4), operand(1), operand(2), operand(3), operand(5)};
  // When Add reports no row, the verb stops before Save, so the coupon file is left as it was.
  if (!editor.Add(entry, ctx.ui).row) return kExitFailed;
  return editor.Save(ctx.ui) ? kExitOk : kExitFailed;
}

// Removes the coupons expiring today or earlier and says how many went.
int DeleteExpired(Context& ctx, const Arguments& args) {
  // Only the word "delete-expired" may be given. The cut-off date is today's date, taken from the
  // context's clock.
  if (args.operands.size() != 1) return kExitUsage;
  CouponEditor editor(CouponFilePath(ctx.state.folders));
  if (!editor.Open(ctx.ui)) return kExitFailed;
  const auto removed = editor.DeleteExpired(DateOf(ctx.clock.Now()), ctx.ui);
  // Save is attempted only when DeleteExpired gave a count, so a failed deletion is never written
  // back.
  if (!removed || !editor.Save(ctx.ui)) return kExitFailed;
  PrintLine(std::to_string(*removed) + " expired coupon(s) deleted");
  return kExitOk;
}

// Dispatches on the first operand. The whole argument list is passed on, so each subcommand counts
// its own word among its operands.
int Coupons(Context& ctx, const Arguments& args) {
  if (args.operands.empty()) return kExitUsage;
  const std::string& command = args.operands[0];
  if (command == "list") return List(ctx, args);
  if (command == "add") return Add(ctx, args);
  if (command == "delete-expired") return DeleteExpired(ctx, args);
  return kExitUsage;
}

}  // namespace

// All three coupon subcommands run under a shared cookbook lock.
std::vector<Verb> CouponVerbs() {
  return {
      {"coupons",
       "coupons list [--matching FILE] | coupons add ITEM BRAND UNIT AMOUNT EXPIRES | "
       "coupons delete-expired",
       "list the coupons (item, brand, unit, discount, expiration, tab-separated; --matching "
       "lists those for the entries of a shopping list), add a coupon, or delete the coupons "
       "expiring today or earlier",
       {"--matching"},
       Coupons,
       LockMode::kShared},
  };
}

}  // namespace mj::cli
