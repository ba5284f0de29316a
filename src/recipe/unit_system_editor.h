#pragma once
// The recipe editor's unit-system command ("S&I" / "&US") on the recipe it
// holds.
#include <string>

#include "recipe/unit_system.h"

namespace mj {

struct EditorSession;
class Ui;

// Converts the session's ingredient lines to the other unit system through
// the conversion table at `tablePath`, flips `system` and sets the fraction
// mode from the converted quantities; the recipe has changed. False, nothing
// changed, after the message when the table cannot be read or a fraction
// cannot be converted.
bool ConvertRecipeUnits(EditorSession& session, UnitSystem& system, const std::string& tablePath,
                        Ui& ui);

}  // namespace mj
