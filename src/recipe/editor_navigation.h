#pragma once
// Leaving the recipe on show in the editor: "Ne&w", previous, next and
// closing first deal with unsaved changes.
#include "recipe/editor_save.h"

namespace mj {

struct Context;

// "Ne&w": saves a changed recipe first (without asking; a refused save keeps
// the recipe on show and gives false), then gives the session of a new
// recipe numbered NumRecipe + 1.
bool NewRecipe(Context& ctx, EditorSession& session, const SaveStatus& status = {});

// Before previous, next or closing: with unsaved changes asks "Save
// changes?". Yes saves (false when the save was refused); No drops the
// changes and re-reads the category index, so that category changes made for
// this recipe are dropped too.
bool LeaveRecipe(Context& ctx, EditorSession& session, const SaveStatus& status = {});

// The list row previous and next open (0-based, `count` rows), wrapping from
// the first row to the last and back.
int PreviousRow(int row, int count);
int NextRow(int row, int count);

}  // namespace mj
