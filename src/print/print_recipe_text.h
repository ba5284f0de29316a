#pragma once
// Printing recipes as the full view shows them, one after another.
#include <vector>

namespace mj {

struct AppState;
class PrintEngine;
class Ui;

// Prints recipes of the open cookbook, by number, on the printer or into the
// print file the engine is set to, then ends the document (or finishes the
// print file). A recipe that cannot be read whole is left out. False after a
// failure message, or when a recipe was left out.
bool PrintRecipesAsFullView(AppState& state, PrintEngine& engine, const std::vector<int>& numbers,
                            Ui& ui);

}  // namespace mj
