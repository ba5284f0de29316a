#pragma once
// Scaling the recipe on show in the editor: every quantity and the yield
// multiplied by one factor, given directly or as the ratio of the yield
// wanted to the yield the recipe makes. The stored recipe changes only when
// the scaled one is saved, and only when the user allows it.
#include <optional>
#include <string>
#include <string_view>

#include "recipe/fraction_toggle.h"

namespace mj {

struct EditorSession;
class Ui;

// What the scale window ("Scale Recipe") shows as it opens for a yield.
struct ScaleStart {
  bool byYield = false;    // "scale by yield unit (i.e., servings)"
  std::string from;        // the number of the yield ("from:")
  std::string unit;        // the rest of the yield, beside "from:" and "to:"
  std::string multiplier;  // "scale with multiplier": the factor field
};
ScaleStart ScaleStartFor(std::string_view yield);

// The user's choice in the scale window.
struct ScaleRequest {
  bool byYield = false;
  std::string from;
  std::string to;
  std::string multiplier;
};

// The factor a request asks for, checked as the window checks it: by yield
// "to:" / "from:", else the multiplier; whole or decimal numbers only, above
// zero. nullopt after the message.
std::optional<double> ScaleFactor(const ScaleRequest& request, Ui& ui);

// One quantity multiplied by `factor`, written as a fraction when fractions
// are on show, else as a decimal with at most three places ("0.###"). A
// blank quantity stays blank. nullopt after the message when the quantity
// cannot be read or its scaled amount no quantity text can hold.
std::optional<std::string> ScaleQty(std::string_view qty, double factor, FractionMode mode, Ui& ui);

// The yield with its leading number multiplied ("4 servings" by 0.5 gives
// "2 servings", a bare "6" by 2 gives "12 "); a yield without blank that is
// no number stays as it is. nullopt after the message when the part before
// the first blank is no number or the scaled yield does not fit the field.
std::optional<std::string> ScaleYield(std::string_view yield, double factor, Ui& ui);

// The note about a serving phrase in the directions ("Serves 4", "Makes
// 12"), which scaling does not change; nullopt when they have none.
std::optional<std::string> ServingPhraseNote(std::string_view directions, double factor);

enum class ScaleOutcome {
  kRefused,    // a check refused it after its message; nothing changed
  kUnchanged,  // a factor of 1
  kScaled,     // quantities and yield scaled, the scaled flag set
};

// `ScaleRecipe`: the scale window's OK. All quantities are checked and
// scaled before any of them changes, so a refusal leaves the recipe whole.
ScaleOutcome ScaleRecipe(EditorSession& session, const ScaleRequest& request, Ui& ui);

}  // namespace mj
