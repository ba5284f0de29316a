#pragma once
// The recipe transfer engine: one loop over the transfer queue that imports
// recipes from another cookbook into the open one, exports or moves them
// into another cookbook, or writes them to a Meal-Master or generic text
// file. Recipes go into a cookbook through one batch appender, so a transfer
// of N recipes costs O(N); a failure midway leaves the target whole with
// the recipes written before.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mj {

struct AppState;
struct Context;

enum class TransferMode {
  kImport,   // "no": from another cookbook into the open one
  kExport,   // "yes": into another cookbook
  kConvert,  // into a text file
  kMove,     // an export from the recipe list, which then deletes the moved recipes
};

enum class TextFormat { kMealMaster, kGeneric };

struct TransferJob {
  TransferMode mode = TransferMode::kImport;
  // The cookbook the selection lists (the open one for export, move and
  // conversion; another one for an import).
  std::string source;
  // The cookbook that receives the recipes (the open one for an import), or
  // the text file of a conversion.
  std::string target;
  bool fast = false;  // FAST: no duplicate check
  TextFormat format = TextFormat::kMealMaster;
  bool noLineBreaks = false;  // generic format only
  bool append = false;        // conversion: append to an existing file
  // Conversion: ask "Edit the export file?" at the end.
  bool askToEdit = true;
};

struct TransferResult {
  int taken = 0;  // entries looked at
  int added = 0;  // recipes now in the target (or written to the file)
  // Entries left out because the target has their title already (or they
  // come from the target itself).
  int duplicates = 0;
  // Entries left out because their recipe could not be read whole (or the
  // entry could not be parsed); the reader has said why.
  int unread = 0;
  bool stopped = false;  // interrupted, at the maximum, or failed
  bool categoryLimitReached = false;
  // The source recipes that arrived in the target, by cookbook path and
  // number: a move deletes these and no others.
  std::vector<std::pair<std::string, int>> moved;
};

// "Import", "Export", "Convert" or "Move".
std::string OperationWord(TransferMode mode);

// Runs the entries (queue entry texts, in the order to take them) as the job
// says. An empty list gives "No recipe(s) in transfer list." For an import
// the open cookbook receives the recipes and the main window's count
// follows; for an export or move the target cookbook is worked on beside
// the open one, which stays as it is.
TransferResult RunTransfer(Context& ctx, const TransferJob& job,
                           const std::vector<std::string>& entries);

}  // namespace mj
