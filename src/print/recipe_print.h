#pragma once
// Printing recipes from any list of the program: the standard page layout,
// or index cards laid out several to a letter-size sheet.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print_device.h"

namespace mj {

struct AppState;
class PrintEngine;
class Ui;

// One recipe of a print list: its cookbook, the name it was listed under and
// its number there.
struct RecipePrintEntry {
  std::string cookbookPath;
  std::string name;
  int number = 0;
  // Menu recipes print scaled by their factor.
  double scale = 1;
  bool operator==(const RecipePrintEntry&) const = default;
};

// The entry as the print lists show it: "[" path "]" name, four tabs and the
// number ("@" and the factor for a scaled menu recipe).
std::string PrintEntryText(const RecipePrintEntry& entry);
// Nullopt for a text that is not such an entry.
std::optional<RecipePrintEntry> ParsePrintEntry(std::string_view text);

// A row of the print format table.
struct RecipePrintFormat {
  std::string_view code;   // "std", "3x5", ...
  std::string_view label;  // the format window's label
  int cardsPerSheet = 0;   // 0 for the standard layout
  PageOrientation orientation = PageOrientation::kPortrait;
  int columnWidth = 0;  // characters
  int linesPerColumn = 0;
  // The card's own margins and their unit ("cm" or "in").
  double left = 0, top = 0, bottom = 0;
  std::string_view unit;
};
const std::vector<RecipePrintFormat>& RecipePrintFormats();
const RecipePrintFormat* FindRecipePrintFormat(std::string_view code);

struct RecipePrintOptions {
  std::string format = "std";
  bool onePerPage = false;
  bool images = false;
  // "use MJT defaults": the card's own margins replace the page setup's.
  bool cardMargins = true;
};

// Tells the caller's status label how far the job is ("Formatting...",
// "Printing...").
using PrintStatus = std::function<void(const std::string&)>;

// Prints the entries in their order under `title`: the caller has chosen
// the printer or opened the print file. Ends the document, or finishes the
// print file unless `moreBatches` follow. A recipe no longer in its cookbook
// is named and skipped, the rest printed. False when a recipe was skipped or
// the printing failed (after the message).
bool PrintMultiRecipes(AppState& state, PrintEngine& engine, const RecipePrintOptions& options,
                       const std::string& title, const std::vector<RecipePrintEntry>& entries,
                       Ui& ui, const PrintStatus& status = {}, bool moreBatches = false);

// A category of a cookbook listed in the "Print Cookbook Recipes" window.
struct CookbookCategory {
  std::string cookbookPath;
  std::string category;
  bool operator==(const CookbookCategory&) const = default;
};
// The window's entry: "[" FileStem "] " category, a tab, "@" and the path.
std::string CookbookCategoryText(const CookbookCategory& entry);
std::optional<CookbookCategory> ParseCookbookCategory(std::string_view text);

// Prints the recipes of each listed category, in name order, titled with the
// category in capitals and ":", in batches of at most 1000; the open
// cookbook is the same afterwards. False when something was left out.
bool PrintCookbookCategories(AppState& state, PrintEngine& engine,
                             const RecipePrintOptions& options,
                             const std::vector<CookbookCategory>& entries, Ui& ui,
                             const PrintStatus& status = {});

}  // namespace mj
