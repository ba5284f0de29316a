#pragma once
// The spell check of the recipe editor and the directions window: the words
// of a text are put to a spelling dictionary one by one, and each word it
// does not know is put to the user, who replaces it, ignores it (here or
// everywhere) or cancels.
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

class SpellEngine;
class Ui;

inline constexpr std::string_view kSpellCheckComplete = "Spell check complete!";

// A word the dictionary does not know, in the text as corrected so far.
struct SpellQuery {
  std::string_view text;
  std::size_t start = 0;
  std::size_t length = 0;
  std::vector<std::string> suggestions;  // best first

  std::string_view Word() const { return text.substr(start, length); }
};

enum class SpellAction { kReplace, kIgnore, kIgnoreAll, kCancel };

struct SpellDecision {
  SpellAction action = SpellAction::kCancel;
  std::string replacement;  // kReplace only; may hold several words, or none
};

// The user's side of the check; the spelling window implements it.
class SpellDialog {
 public:
  virtual ~SpellDialog() = default;
  virtual SpellDecision Decide(const SpellQuery& query) = 0;
};

// The words "Ignore All" was chosen for (exact, letter case counts). One set
// serves a whole run, so a name ignored everywhere is not asked about again
// in the ingredients or the directions.
using IgnoredWords = std::set<std::string>;

// Words are runs of letters (Windows-1252 accented letters too) and
// apostrophes, without the apostrophes at either end. A run that touches a
// digit ("350F", "9x13", the 1 and 2 of "1/2") is a number, not a word.
//
// The corrected text, or nullopt when the user cancelled. A replacement is
// the user's own choice and is not checked again.
std::optional<std::string> SpellCheck(SpellEngine& engine, std::string_view text,
                                      SpellDialog& dialog, IgnoredWords& ignoredAll);
std::optional<std::string> SpellCheck(SpellEngine& engine, std::string_view text,
                                      SpellDialog& dialog);

// The directions window's check: the whole text, then "Spell check
// complete!" unless the user cancelled.
std::optional<std::string> SpellCheckDirections(SpellEngine& engine, std::string_view text,
                                                SpellDialog& dialog, Ui& ui);

// What the recipe editor hands to the whole-recipe check, as on show.
struct RecipeSpellFields {
  std::string name;
  std::string contributor;
  // The editor's list lines (quantity, unit, ingredient and preparation
  // blank-padded to 8, 18, 35 and 25 characters and joined by tabs).
  std::vector<std::string> ingredientLines;
  // The directions joined into one text; the editor breaks a corrected text
  // into 75-character lines again.
  std::string directions;
};

struct SpellOutcome {
  bool cancelled = false;
  bool changed = false;  // some field or line was corrected
};

// The name, the contributor, each ingredient line and then the directions,
// one after another, each corrected in place; a corrected ingredient line is
// fitted back to the list-line layout. A cancel ends the check at once (the
// fields corrected before it keep their corrections); otherwise the check
// ends with "Spell check complete!".
SpellOutcome SpellCheckRecipe(SpellEngine& engine, SpellDialog& dialog, RecipeSpellFields& fields,
                              Ui& ui);

}  // namespace mj
