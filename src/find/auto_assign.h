#pragma once
// Automatic categorising: the unassigned recipes of the open cookbook are put
// into categories by the keywords of "autokeys.lst" found in their names and,
// if asked, in their ingredient lines. The assignments change the category
// flags in memory only; the caller writes them (Putcdx) when they are saved.
#include <string>
#include <vector>

#include "find/auto_keywords.h"

namespace mj {

struct AppState;
class Ui;

// A keyword row paired with a cookbook category (1-based number).
struct AutoKeyPair {
  int category = 0;
  int row = 0;  // index into the rows
  bool operator==(const AutoKeyPair&) const = default;
};

// The pairs of a run, in row order and within a row in category order. A
// row pairs with a category when its category string, lower-cased, equals
// one of the name's parts (the trimmed, lower-cased name split at "/"), or
// such a part without its final "s" or "es". A blank category string pairs
// with nothing.
std::vector<AutoKeyPair> PairRowsWithCategories(const AutoKeys& rows,
                                                const std::vector<std::string>& categoryNames);

struct AutoAssignRequest {
  bool names = false;        // "recipe name"
  bool ingredients = false;  // "ingredients"
};

struct AutoAssignResult {
  // The keywords were read and every unassigned recipe was looked at (when
  // ingredients were searched, read whole).
  bool complete = false;
  bool interrupted = false;
  int unassigned = 0;  // recipes in no category when the run began
  int looked = 0;      // of them, those looked at before the end
  int assigned = 0;    // of them, those in a category after the run
  // Element k - 1: the recipes the run put in category k (exclusions applied).
  std::vector<int> perCategory;
  // Recipes an exclusion took out of a category (hand-made assignments too).
  int excluded = 0;
};

// `AutoAssign`, the "&Go" command. Needs at least one of the two kinds of
// text; reads "autokeys.lst" from the user folder afresh; shows the progress
// window "Auto-Assigning Recipes", which may interrupt (the assignments made
// so far stay). The exclusions of the rows are applied at the end, to every
// recipe of the cookbook.
AutoAssignResult AutoAssign(AppState& state, AutoAssignRequest request, Ui& ui);

// The exclusions step alone: for each pair, each keyword from the second
// on that begins with "-" takes out of the pair's category every recipe
// whose lower-cased name holds the rest of the keyword, unless the row's
// category string holds it (then the pair's remaining exclusions are
// skipped). Gives the number of assignments taken away.
int ApplyExclusions(AppState& state, const AutoKeys& rows, const std::vector<AutoKeyPair>& pairs);

}  // namespace mj
