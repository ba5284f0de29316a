#pragma once
// The recipe editor's smaller commands: tagging the recipe on show, saving
// before the full view, and the directions window's tidying and leaving.
#include <string>

#include "recipe/editor_save.h"

namespace mj {

struct AppState;
struct Context;
class Ui;

// The editor's tag command caption for a recipe tagged or not.
std::string EditorTagCaption(bool tagged);
// "&Tag"/"Un&tag": flips recipe J's tag and writes the tag file at once.
// Gives the new caption; nullopt after the message when the file could not
// be written (the tag in memory then stays as it was).
std::optional<std::string> ToggleEditorTag(AppState& state, int J, Ui& ui);

// "&View": a changed recipe is saved first; false when it could not be
// ("You must provide a recipe name before viewing it." for a blank name).
bool SaveBeforeView(Context& ctx, EditorSession& session, const SaveStatus& status = {});

// "Forma&t" of the directions window: trimmed, each run of blanks made one
// blank, each single line break made one blank; breaks of two or more lines
// (paragraphs) stay.
std::string TidyDirections(const std::string& text);

// Leaving the directions window: with changes not yet stored asks "Keep
// changes to directions?"; Yes stores them (false when they are refused).
bool LeaveDirections(EditorSession& session, Ui& ui);

}  // namespace mj
