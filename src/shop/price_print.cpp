/*
 * Lays out and prints the price or aisle list as lines of (column, text) pieces. Each store
 * occupies an 8-column slot placed by StoreColumn. PriceHeadingLines and PriceItemLines build the
 * pieces, and PrintPriceList passes them with a title to PrintReportLines. Before that,
 * KeepPrinterSetupFor may ask about printer setup when there are many stores. A FileError while
 * printing becomes a message and false.
 */
#include "shop/price_print.h"

#include "base/file_error.h"
#include "platform/ui.h"
#include "shop/cost_report_print.h"

namespace mj {
namespace {

// Keeps the left part of longer text, then pads on the left: ("Grocer", 5) gives "Groce", ("Ab",
// 5) gives "   Ab".
std::string RightAligned(std::string text, std::size_t width) {
  if (text.size() > width) text.resize(width);
  return std::string(width - text.size(), ' ') + text;
}

// Returns "" when `from` is past the end, where substr would throw; a three-letter name gives ""
// for Part(name, 5, 5).
std::string Part(const std::string& text, std::size_t from, std::size_t count) {
  return from < text.size() ? text.substr(from, count) : std::string();
}

// k = 1 gives 50, k = 2 gives 58: one 8-column slot per store.
int StoreColumn(std::size_t k) {  // k from 1
  return 42 + 8 * static_cast<int>(k);
}

// The question a printer print asks first, or "" for none.
std::string SetupQuestion(int stores) {
  // The larger threshold is tested first, so 13 or more stores get the stricter question.
  if (stores > 12)
    return "You have > 12 stores on file. You must use landscape orientation and (Arial, 8) or "
           "(Arial narrow, 8).  Change Printer Setup now?";
  if (stores > 8)
    return "You have > 8 stores on file.  You may want to use landscape orientation rather than "
           "portrait, or portrait with a fontsize < 10. Change Printer Setup now?";
  return "";
}

}  // namespace

std::vector<PrintLine> PriceHeadingLines(const PriceList& list) {
  PrintLine first, second;
  for (std::size_t k = 1; k <= list.stores.size(); ++k) {
    const std::string& name = list.stores[k - 1];
    // A name is split over two heading lines, so "Corner Market" shows "Corne" above "r Mar". Each
    // piece is one column right of the slot's "|".
    first.push_back({StoreColumn(k) + 1, RightAligned(Part(name, 0, 5), 5)});
    second.push_back({StoreColumn(k) + 1, RightAligned(Part(name, 5, 5), 5)});
  }
  const PrintLine captions{{1, "Item:"}, {30, "Unit:"}};
  // Spans the item and unit columns plus every store slot: 3 stores give 68 dashes.
  const PrintLine rule{{1, std::string(8 * list.stores.size() + 44, '-')}};
  return {first, second, captions, rule};
}

std::vector<PrintLine> PriceItemLines(const PriceList& list, PriceMode mode) {
  std::vector<PrintLine> lines;
  lines.reserve(list.items.size());
  for (const PriceItem& item : list.items) {
    PrintLine line{{1, Part(item.name, 0, 25)}, {30, Part(item.unit, 0, 13)}};
    for (std::size_t k = 1; k <= list.stores.size(); ++k) {
      // A store beyond an item's prices or aisles shows 0 or blank instead of indexing past the
      // vector.
      const std::string value = mode == PriceMode::kPrices
                                    ? PriceText(k <= item.prices.size() ? item.prices[k - 1] : 0)
                                    : Part(k <= item.aisles.size() ? item.aisles[k - 1] : "", 0, 6);
      line.push_back({StoreColumn(k), "|" + RightAligned(value, 6)});
    }
    // 50 + 8 * count equals StoreColumn(count) + 8, just after the last slot.
    line.push_back({50 + 8 * list.StoreCount(), "|"});
    lines.push_back(std::move(line));
  }
  return lines;
}

bool KeepPrinterSetupFor(const PrintEngine& engine, int stores, Ui& ui) {
  const std::string question = SetupQuestion(stores);
  // Short-circuits: a print file, or too few stores for a question, never opens a dialog.
  // Otherwise only a Yes (also the default) stops the print.
  return engine.PrintToFile() || question.empty() ||
         ui.AskYesNo(question, Answer::kYes) != Answer::kYes;
}

bool PrintPriceList(PrintEngine& engine, const PriceList& list, PriceMode mode, Ui& ui) {
  if (!KeepPrinterSetupFor(engine, list.StoreCount(), ui)) return false;
  try {
    return PrintReportLines(
        engine, std::string(mode == PriceMode::kPrices ? kPriceListTitle : kAisleListTitle),
        PriceItemLines(list, mode), PriceHeadingLines(list));
  } catch (const FileError& e) {
    ui.Message(std::to_string(e.number()) +
               " printing price/aisle... entry may have too many characters.");
    return false;
  }
}

}  // namespace mj
