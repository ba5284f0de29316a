#pragma once
// Edit as text: the selected recipes written in a text layout to a scratch
// file that then opens in the user's text editor.
#include <string>
#include <string_view>
#include <vector>

#include "transfer/transfer_engine.h"

namespace mj {

struct AppState;
struct Context;

// The scratch file in the user folder, replaced each time.
inline constexpr std::string_view kEditAsTextFile = "jnkjnk00.tmp";

// What the choice window says about `count` selected recipes.
std::string EditAsTextPrompt(int count);

// The queue entries of recipe-list lines selected in a window of the open
// cookbook (lines of a search over several cookbooks name theirs), in the
// order the transfer engine takes them. Lines without a recipe number are
// left out.
std::vector<std::string> EntriesOfSelectedLines(const AppState& state,
                                                const std::vector<std::string>& lines);

// Writes the recipes of the queue entries to the scratch file and opens it
// in the text editor. "No recipe(s) selected for conversion." without
// entries. False when nothing was opened.
bool EditAsText(Context& ctx, const std::vector<std::string>& entries, TextFormat format);

// Opens a file in the user's text editor; when the editor cannot be started
// offers to open it with the desktop's own choice for the file instead.
// False when nothing started.
bool ShowInTextEditor(Context& ctx, const std::string& path);

// "&Blank": the user's text editor without a file. False after the message
// (also when no editor is set).
bool OpenBlankEditor(Context& ctx);

// "&Run Text Editor" away from a recipe list: the user's text editor alone,
// started in the user folder. False after the message.
bool RunTextEditor(Context& ctx);

}  // namespace mj
