#pragma once
// The recipe editor's own print: the recipe as its fields show it, saved or
// not.
#include <string>

#include "print/recipe_print.h"

namespace mj {

struct AppState;
struct EditorSession;
class PrintEngine;
class Ui;

// Chooses the printer (a cancel ends it) and prints the editor's recipe of
// the cookbook at `cookbookPath`: its name and cookbook, contributor,
// picture, ingredient list, directions (the stored ones while the editor has
// not changed them), scale factor, yield and preparation time. False after
// a cancel or the message.
bool PrintEditorRecipe(AppState& state, PrintEngine& engine, const EditorSession& session,
                       const std::string& cookbookPath, Ui& ui, const PrintStatus& status = {});

}  // namespace mj
