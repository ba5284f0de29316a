#pragma once
// The housekeeping tools that work through every listed cookbook of a
// folder: killing duplicates across them, untagging and defragging. Each
// cookbook is changed in changes of its own; a cookbook that cannot be read
// or is damaged is reported, skipped and named in the outcome, and the
// others go on. The cookbook open before the run is open again after it.
#include <string>
#include <vector>

#include "store/defrag.h"
#include "store/duplicates.h"

namespace mj {

struct Context;

// Which cookbook of a pair loses its copy of a duplicate.
enum class DupeLoser {
  kLarger,  // every pair, the larger file loses
  kOpen,    // the open cookbook against each other one, the open one loses
  kOthers,  // the open cookbook against each other one, the other loses
};

struct CookbookOutcome {
  std::string path;
  bool done = false;  // false: skipped (damaged, unreadable) or not reached
  int count = 0;      // recipes deleted or untagged
  DefragSizes sizes;
};

struct FolderRun {
  std::vector<CookbookOutcome> cookbooks;
  int total = 0;
  bool interrupted = false;

  bool AllDone() const;
};

// `open`: the cookbook the kOpen and kOthers options compare against (it
// joins the run when the list lacks it). The comparison files are removed
// afterwards. Ends with the report message, or "Dupe check interrupted!".
FolderRun KillDuplicatesAcross(Context& ctx, const std::vector<std::string>& paths, DupeCheck check,
                               DupeLoser loser, const std::string& open);

// Ends with the report message, or "Untagging interrupted!".
FolderRun UntagAcross(Context& ctx, const std::vector<std::string>& paths);

// Defrags each cookbook without asking.
FolderRun DefragAcross(Context& ctx, const std::vector<std::string>& paths);

// A cookbook's line of the window's list and of the console's report:
// "3", "skipped", or for a defrag "0.52 MB before, 0.31 MB after".
std::string OutcomeText(const CookbookOutcome& outcome, bool sizes);

}  // namespace mj
