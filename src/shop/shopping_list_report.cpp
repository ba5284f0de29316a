#include "shop/shopping_list_report.h"

#include "base/file_error.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/ui.h"
#include "shop/shopping_list.h"
#include "shop/shopping_list_file.h"

namespace mj {
namespace {

// The coupon mark stays blank until the coupon file is read here.
constexpr std::string_view kNoCouponMark = " ";

PrintLine EntryLine(const ShoppingItem& entry) {
  return {{1, PrintedQuantity(entry.quantity)},
          {10, entry.unit.substr(0, kMaxShoppingUnitChars)},
          {29, std::string(kNoCouponMark)},
          {32, "["},
          {34, "]"},
          {36, entry.item.substr(0, kMaxShoppingItemChars)}};
}

bool PrintLines(PrintEngine& engine, const std::vector<PrintLine>& lines) {
  const bool toFile = engine.PrintToFile();
  if (!engine.BeginDocument(std::string(kShoppingListReportTitle))) return false;
  for (const PrintLine& line : lines) {
    engine.WriteLine(line);
    engine.CheckPageBreak();
  }
  if (toFile) return engine.FinishPrintFile();
  const bool sent = engine.EndDocument();
  engine.ApplyCurrentFont();
  return sent;
}

}  // namespace

std::string PrintedQuantity(std::string_view quantity) {
  std::string text = Trim(quantity);
  if (!Contains(text, ".")) return text;
  if (const std::optional<double> value = ReadNumber(text)) text = FormatNumber(*value, "0.##");
  if (EndsWith(text, ".")) text.pop_back();
  return text;
}

std::vector<PrintLine> ShoppingListReportLines(const std::string& path,
                                               const std::vector<ShoppingItem>& entries) {
  std::vector<PrintLine> lines = {{{1, path}},
                                  {},
                                  {{5, "'C' indicates coupon available for this item"}},
                                  {},
                                  {{1, "Qty:"}, {10, "Unit:"}, {32, "[x]"}, {36, "Item:"}},
                                  {}};
  for (const ShoppingItem& entry : entries) lines.push_back(EntryLine(entry));
  return lines;
}

bool PrintShoppingList(PrintEngine& engine, const std::string& path, Ui& ui) {
  std::vector<ShoppingItem> entries;
  try {
    entries = ReadShoppingListFile(path);
  } catch (const FileError& e) {
    ui.Message(FileCommandFailure("PrintShoppingList", e.number()) + std::string(kBreak) + path);
    return false;
  }
  return PrintLines(engine, ShoppingListReportLines(path, entries));
}

}  // namespace mj
