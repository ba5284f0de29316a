#pragma once
// Recovering a lost or damaged recipe index (".idx") from the record file:
// every live head record, in file order, becomes an index entry.
#include <string>

namespace mj {

struct Context;

// Asks first, then rebuilds the index of the cookbook at `path` and opens
// it. The per-recipe files are keyed by the old numbers, which the rebuild
// cannot know: categories and tags are cleared, and pictures are found again
// by recipe name. A broken recipe chain aborts before anything is written;
// the files are replaced in one change, so a rebuild cut short leaves the
// old ones.
// False when declined or failed (after the message). The path is taken by
// value: the open cookbook's own path is replaced while it is reopened.
bool RebuildCookIndex(Context& ctx, std::string path);

}  // namespace mj
