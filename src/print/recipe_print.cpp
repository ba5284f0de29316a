/*
 * Converts print-list entries to and from their list text, and holds the table of print formats.
 * ParsePrintEntry splits the text at the last number separator, finds the end of the path inside
 * the bracketed head with PathEnd, and reads the number and an optional "@" scale.
 * PrintMultiRecipes runs one RecipePrintJob through Begin, PrintBatch and Finish.
 */
#include "print/recipe_print.h"

#include <cctype>

#include "base/numbers.h"
#include "base/text.h"
#include "print/recipe_print_job.h"
#include "shop/decimal_text.h"
#include "store/limits.h"

namespace mj {
namespace {

// The cookbook path ends at the "]" after its ".qkf" where there is one: a
// recipe name may hold a "]" of its own.
std::size_t PathEnd(std::string_view text) {
  // Each "]" is tried in turn: for "C:/a]b/Main.qkf]Pie" the one at index 4 follows "C:/a" and is
  // passed over, and the one after "Main.qkf" ends the path.
  for (std::size_t at = text.find(']'); at != std::string_view::npos; at = text.find(']', at + 1))
    if (at >= 4 && EndsWithNoCase(text.substr(0, at), ".qkf")) return at;
  // Without a ".qkf" ending, the path ends at the first "]".
  return text.find(']');
}

std::optional<int> WholeNumber(std::string_view text) {
  // At most nine digits keep the number within an int.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int number = 0;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace

std::string PrintEntryText(const RecipePrintEntry& entry) {
  std::string text = "[" + entry.cookbookPath + "]" + entry.name +
                     std::string(kRecipeNumberSeparator) + std::to_string(entry.number);
  // A scale of 1 writes no suffix, and ParsePrintEntry then leaves the scale at 1.
  if (entry.scale != 1) text += "@" + DecimalText(entry.scale);
  return text;
}

std::optional<RecipePrintEntry> ParsePrintEntry(std::string_view text) {
  // The last separator is used so a name holding the separator text stays in the name.
  const std::size_t separator = text.rfind(kRecipeNumberSeparator);
  if (text.empty() || text.front() != '[' || separator == std::string_view::npos)
    return std::nullopt;
  const std::string_view head = text.substr(1, separator - 1);
  const std::size_t pathEnd = PathEnd(head);
  if (pathEnd == std::string_view::npos) return std::nullopt;
  RecipePrintEntry entry;
  entry.cookbookPath = std::string(head.substr(0, pathEnd));
  entry.name = std::string(head.substr(pathEnd + 1));
  std::string_view number = text.substr(separator + kRecipeNumberSeparator.size());
  if (const std::size_t at = number.find('@'); at != std::string_view::npos) {
    const std::optional<double> scale = ReadNumber(number.substr(at + 1));
    // The negated test rejects zero, negative scales and NaN alike.
    if (!scale || !(*scale > 0)) return std::nullopt;
    entry.scale = *scale;
    number = number.substr(0, at);
  }
  const std::optional<int> J = WholeNumber(number);
  if (!J || *J < 1) return std::nullopt;
  entry.number = *J;
  return entry;
}

const std::vector<RecipePrintFormat>& RecipePrintFormats() {
  using enum PageOrientation;
  // Fields are, in order: code, label, cards per sheet, orientation, column width, lines per
  // column, left, top and bottom margin, and unit. "std" has no cards and takes the standard
  // layout.
  static const std::vector<RecipePrintFormat> formats = {
      {"std", "standard", 0, kPortrait, 0, 0, 0, 0, 0, ""},
      {"3x5", "3 x 5            generic", 4, kLandscape, 33, 15, 1, 1, 1, "cm"},
      {"3x5A5388", "3 x 5         Avery (5388)", 3, kPortrait, 33, 15, 1.775, 1.125, 1.125, "in"},
      {"4.25x5.5", "4.25 x 5.5    generic ", 4, kLandscape, 33, 21, 1, 1.5, 1, "cm"},
      {"4x6", "4 x 6            generic", 2, kPortrait, 40, 20, 2.5, 2.5, 2.5, "cm"},
      {"5.5x8.5", "5.5 x 8.5      generic", 2, kPortrait, 50, 26, 2, 2, 2, "cm"},
  };
  return formats;
}

const RecipePrintFormat* FindRecipePrintFormat(std::string_view code) {
  // Linear search over the table; an unknown code gives nullptr, which Begin reports.
  for (const RecipePrintFormat& format : RecipePrintFormats())
    if (format.code == code) return &format;
  return nullptr;
}

bool PrintMultiRecipes(AppState& state, PrintEngine& engine, const RecipePrintOptions& options,
                       const std::string& title, const std::vector<RecipePrintEntry>& entries,
                       Ui& ui, const PrintStatus& status, bool moreBatches) {
  RecipePrintJob job(state, engine, options, ui, status);
  // PrintBatch runs only after a successful Begin, but Finish always runs so the document is
  // ended; either failure makes the result false.
  const bool printed = job.Begin() && job.PrintBatch(title, entries);
  return job.Finish(moreBatches) && printed;
}

}  // namespace mj
