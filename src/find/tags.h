#pragma once
// Tags: one yes/no mark per recipe ("1" tagged, "0" not), kept in the ".tag"
// file beside the cookbook, one line per recipe. RTag belongs to the open
// cookbook, RTag2 to the second one.
#include <string>
#include <string_view>
#include <vector>

#include "find/selection.h"
#include "store/recipe_reader.h"  // Rtx

namespace mj {

struct AppState;
class CookbookChange;
struct CookbookPaths;
struct CookbookState;
class Ui;

// Reads a tag file into `tags`, sized to `count`, and writes nothing: a
// missing file reads as every recipe untagged. A file with fewer lines than
// recipes is reported ("Input past end of file."); the tags it has are kept,
// the rest untagged. Any value but "1" reads as untagged. False after the
// message when the file cannot be read (every recipe untagged).
bool GetTag(Rtx which, std::string& tags, int count, const std::string& path, Ui& ui);
// The open cookbook's tags (RTag). A missing, short or unreadable file is
// written again with a line for each recipe, where MayRepairCompanions
// allows.
bool GetTag(CookbookState& book, Ui& ui);
// Writes RTag (one line per recipe) to the open cookbook's tag file, in
// `change` or in a change of its own. Does nothing without recipes. A
// missing file is written with every recipe untagged (and RTag cleared to
// match). A table shorter than the cookbook is reported and not written.
bool PutTag(CookbookState& book, Ui& ui, CookbookChange* change = nullptr);
// The same for the tags of another cookbook than the open one, in a change
// of its own; refused when the user may not write that cookbook.
bool PutTag(const CookbookPaths& paths, Rtx which, std::string& tags, int count, Ui& ui);

// The tagged recipes' numbers, ascending.
std::vector<int> TaggedRecipes(const std::string& tags);

enum class TagAction { kTag, kUntag };
// The tag command's caption: "&Untag" while the tagged recipes are shown,
// "&Tag" otherwise; and the action a caption stands for.
std::string TagCaption(bool taggedRangeShown);
TagAction TagActionOf(std::string_view caption);

// `TagSelected`: tags or untags the recipes of the selected lines (at most
// 1000, see SelectedToTemp) of the chosen cookbook and writes its tag file
// at once, as one change; a refused or failed write leaves the tags as they
// were. `status` shows "Tagging..."/"Untagging..." and then "". True when
// tags were changed; the window then refreshes its list (after untagging the
// tagged list loses the untagged recipes).
bool TagSelected(AppState& state, Rtx which, TagAction action,
                 const std::vector<std::string>& selectedLines, Ui& ui,
                 const StatusFn& status = {});

}  // namespace mj
