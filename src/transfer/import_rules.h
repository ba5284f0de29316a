#pragma once
// Rules every recipe-text reader shares: the title, an ingredient line, the
// directions text, the yield line, the nutrition links and the category
// names of an imported recipe.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/recipe.h"

namespace mj {

struct RecipeStatus;

// Control characters other than the tab (0x00-0x1F, 0x7F) are dropped from
// every text an importer stores: exports carry stray ones (such as 0x14)
// that no field can show and that would break the lines of an export.
// DropControlCharacters gives `text` itself when it holds none, else its
// copy without them in `kept`, which is reused.
bool IsDroppedControlCharacter(char c);
std::string_view DropControlCharacters(std::string_view text, std::string& kept);
std::string WithoutControlCharacters(std::string_view text);

// The text of a labelled line ("Contributor: Ann") after its first ":", the
// whole line without one; control characters dropped, trimmed, cut to
// `width`.
std::string LabelledText(std::string_view line, std::size_t width);

// The title from the text after its label: control characters dropped,
// trimmed; past 60 characters the title flag ">60  " and the status
// "Warning!" are set and it is cut; then `CapCase`. Four tab characters in
// a row fail it with the flag "bad" (false).
bool ReadImportTitle(std::string_view text, std::string& title, RecipeStatus& status);

// Stores the next ingredient line of `recipe`, control characters dropped
// from its texts. A section heading (text with "----") keeps only its text,
// cut to 35. Otherwise the quantity is cut to 8, the unit lower-cased and
// cut to 18; ingredient text past 35 characters
// overflows into the preparation (an empty one becomes the overflow, one
// shorter than 23 becomes the overflow's first 23 - length characters, ", "
// and itself, a longer one drops the overflow); the ingredient text and
// preparation are lower-cased and cut to 35 and 25. The line is unlinked and
// the recipe's preparation time becomes "00:00".
void StoreIngredientLine(Recipe& recipe, std::string_view quantity, std::string_view unit,
                         std::string_view ingredient, std::string_view preparation);

// Adds one directions line: the text so far is trimmed, then the line
// without control characters, trimmed, and CR LF are added.
void AddDirectionsLine(std::string& text, std::string_view line);
// The directions text cut into records of 75 characters, words regardless;
// an empty text is one record of a blank. nullopt past 200 records.
std::optional<DirectionLines> StoreDirectionsText(std::string_view text);

// The yield from a "Yield:" or "Servings:" line (either in any case): the
// text after the first ":", control characters dropped, trimmed and
// lower-cased, " servings" added for "servings:" with a bare number (other
// text says what the servings are itself); cut to 15. Empty for any
// other line.
std::string ReadYield(std::string_view line);

// `UpdateDevudirezs`: the collected "MJT Devudirez:" texts ("M123^00101,"
// per ingredient line) set the nutrition links of lines 1, 2, ... A text
// without "^" links nothing. Gives the message for an item that cannot be
// read; links set before it stay.
std::optional<std::string> UpdateDevudirezs(Recipe& recipe, std::string_view linkText);

// The category names of a text of names separated by ",": control
// characters dropped, trimmed, empty ones left out.
std::vector<std::string> CategoryNamesFromText(std::string_view text);

}  // namespace mj
