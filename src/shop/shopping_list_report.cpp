/*
 * Builds the printed shopping list as positioned text lines and hands them to the print engine.
 * PrintShoppingList reads the list file itself rather than the editor's rows, keeping file order.
 * It loads coupon marks only when a coupon path is given, then passes the title and lines to
 * PrintReportLines.
 */
#include "shop/shopping_list_report.h"

#include "base/file_error.h"
#include "base/text.h"
#include "platform/ui.h"
#include "shop/cost_report_print.h"
#include "shop/shopping_list.h"
#include "shop/shopping_list_file.h"

namespace mj {
namespace {

PrintLine EntryLine(const ShoppingItem& entry, const CouponMarks& marks) {
  // Columns: quantity at 1; unit at 10, cut to 18 so it ends by 27; the coupon mark at 29;
  // brackets at 32 and 34, leaving 33 free for the tick; the item from 36, cut to 35.
  return {{1, PrintedQuantity(entry.quantity)},
          {10, entry.unit.substr(0, kMaxShoppingUnitChars)},
          {29, marks.HasCoupon(entry.item)},
          {32, "["},
          {34, "]"},
          {36, entry.item.substr(0, kMaxShoppingItemChars)}};
}

}  // namespace

std::vector<PrintLine> ShoppingListReportLines(const std::string& path,
                                               const std::vector<ShoppingItem>& entries,
                                               const CouponMarks& marks) {
  // Six header lines: path, blank, coupon note, blank, column heading, blank.
  std::vector<PrintLine> lines = {{{1, path}},
                                  {},
                                  {{5, "'C' indicates coupon available for this item"}},
                                  {},
                                  {{1, "Qty:"}, {10, "Unit:"}, {32, "[x]"}, {36, "Item:"}},
                                  {}};
  for (const ShoppingItem& entry : entries) lines.push_back(EntryLine(entry, marks));
  return lines;
}

bool PrintShoppingList(PrintEngine& engine, const std::string& path, const std::string& couponPath,
                       Ui& ui) {
  std::vector<ShoppingItem> entries;
  try {
    entries = ReadShoppingListFile(path);
  } catch (const FileError& e) {
    ui.Message(FileCommandFailure("PrintShoppingList", e.number()) + std::string(kBreak) + path);
    return false;
  }
  // With an empty coupon path, `marks` stays empty and no entry is marked.
  CouponMarks marks;
  if (!couponPath.empty() && !LoadCouponMarks(couponPath, "PrintShoppingList", marks, ui))
    return false;
  return PrintReportLines(engine, std::string(kShoppingListReportTitle),
                          ShoppingListReportLines(path, entries, marks));
}

}  // namespace mj
