#include "recipe/spell_check.h"

#include "base/text.h"
#include "platform/spell_engine.h"
#include "platform/ui.h"
#include "recipe/ingredient_list_line.h"

namespace mj {
namespace {

bool IsLetter(unsigned char b) {
  if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) return true;
  // The accented letters of Windows-1252: the upper block but for the
  // multiplication and division signs, and the few below it (f-hook, S, OE
  // and Z caron, s, oe and z caron, Y diaeresis).
  if (b >= 0xC0) return b != 0xD7 && b != 0xF7;
  return b == 0x83 || b == 0x8A || b == 0x8C || b == 0x8E || b == 0x9A || b == 0x9C || b == 0x9E ||
         b == 0x9F;
}

// The typewriter apostrophe and the typographic one that word processors put
// in ("don't" pasted from elsewhere).
bool IsApostrophe(unsigned char b) {
  return b == '\'' || b == 0x92;
}

bool IsDigit(unsigned char b) {
  return b >= '0' && b <= '9';
}

bool InRun(unsigned char b) {
  return IsLetter(b) || IsApostrophe(b) || IsDigit(b);
}

struct WordSpan {
  std::size_t start;
  std::size_t length;
};

// The first word at or after `from`.
std::optional<WordSpan> NextWord(std::string_view text, std::size_t from) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  std::size_t pos = from;
  while (pos < text.size()) {
    while (pos < text.size() && !InRun(at(pos))) ++pos;
    std::size_t start = pos;
    bool number = false;
    while (pos < text.size() && InRun(at(pos))) number = IsDigit(at(pos++)) || number;
    if (number) continue;
    std::size_t end = pos;
    while (start < end && IsApostrophe(at(start))) ++start;
    while (end > start && IsApostrophe(at(end - 1))) --end;
    if (start < end) return WordSpan{start, end - start};
  }
  return std::nullopt;
}

// A corrected list line put back into its columns, so that a longer or
// shorter word does not push the columns after it out of place.
std::string FitListLine(std::string_view line) {
  const std::vector<std::string> parts = Split(line, '\t');
  const auto part = [&](std::size_t i) {
    return i < parts.size() ? Trim(parts[i]) : std::string();
  };
  return FormIngredientListLine({part(0), part(1), part(2), part(3)});
}

// One field of the whole-recipe check, corrected in place; false when the
// user cancelled.
bool CheckField(SpellEngine& engine, SpellDialog& dialog, IgnoredWords& ignoredAll,
                std::string& field, SpellOutcome& outcome) {
  std::optional<std::string> corrected = SpellCheck(engine, field, dialog, ignoredAll);
  if (!corrected) {
    outcome.cancelled = true;
    return false;
  }
  if (*corrected != field) {
    field = std::move(*corrected);
    outcome.changed = true;
  }
  return true;
}

}  // namespace

std::optional<std::string> SpellCheck(SpellEngine& engine, std::string_view text,
                                      SpellDialog& dialog, IgnoredWords& ignoredAll) {
  std::string checked(text);
  std::size_t from = 0;
  while (const std::optional<WordSpan> word = NextWord(checked, from)) {
    const std::string spelling = checked.substr(word->start, word->length);
    from = word->start + word->length;
    if (ignoredAll.contains(spelling) || engine.IsCorrect(spelling)) continue;
    const SpellDecision decision =
        dialog.Decide({checked, word->start, word->length, engine.Suggestions(spelling)});
    switch (decision.action) {
      case SpellAction::kReplace:
        checked.replace(word->start, word->length, decision.replacement);
        from = word->start + decision.replacement.size();
        break;
      case SpellAction::kIgnoreAll:
        ignoredAll.insert(spelling);
        break;
      case SpellAction::kIgnore:
        break;
      case SpellAction::kCancel:
        return std::nullopt;
    }
  }
  return checked;
}

std::optional<std::string> SpellCheck(SpellEngine& engine, std::string_view text,
                                      SpellDialog& dialog) {
  IgnoredWords ignoredAll;
  return SpellCheck(engine, text, dialog, ignoredAll);
}

std::optional<std::string> SpellCheckDirections(SpellEngine& engine, std::string_view text,
                                                SpellDialog& dialog, Ui& ui) {
  std::optional<std::string> corrected = SpellCheck(engine, text, dialog);
  if (corrected) ui.Message(std::string(kSpellCheckComplete), Icon::kInformation);
  return corrected;
}

SpellOutcome SpellCheckRecipe(SpellEngine& engine, SpellDialog& dialog, RecipeSpellFields& fields,
                              Ui& ui) {
  IgnoredWords ignoredAll;
  SpellOutcome outcome;
  if (!CheckField(engine, dialog, ignoredAll, fields.name, outcome) ||
      !CheckField(engine, dialog, ignoredAll, fields.contributor, outcome))
    return outcome;
  for (std::string& line : fields.ingredientLines) {
    const std::string before = line;
    if (!CheckField(engine, dialog, ignoredAll, line, outcome)) return outcome;
    if (line != before) line = FitListLine(line);
  }
  if (!CheckField(engine, dialog, ignoredAll, fields.directions, outcome)) return outcome;
  ui.Message(std::string(kSpellCheckComplete), Icon::kInformation);
  return outcome;
}

}  // namespace mj
