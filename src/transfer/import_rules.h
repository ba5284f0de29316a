#pragma once
// Rules every recipe-text reader shares: the title, an ingredient line, the
// directions text, the yield line, the nutrition links and the category
// names of an imported recipe.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/recipe.h"

namespace mj {

struct RecipeStatus;

// The title from the text after its label: trimmed; past 60 characters the
// title flag ">60  " and the status "Warning!" are set and it is cut; then
// `CapCase`. Four tab characters in a row fail it with the flag "bad"
// (false).
bool ReadImportTitle(std::string_view text, std::string& title, RecipeStatus& status);

// Stores the next ingredient line of `recipe`. A section heading (text with
// "----") keeps only its text, cut to 35. Otherwise the quantity is cut to
// 8, the unit lower-cased and cut to 18; ingredient text past 35 characters
// overflows into the preparation (an empty one becomes the overflow, one
// shorter than 23 becomes the overflow's first 23 - length characters, ", "
// and itself, a longer one drops the overflow); the ingredient text and
// preparation are lower-cased and cut to 35 and 25. The line is unlinked and
// the recipe's preparation time becomes "00:00".
void StoreIngredientLine(Recipe& recipe, std::string_view quantity, std::string_view unit,
                         std::string_view ingredient, std::string_view preparation);

// Adds one directions line: the text so far is trimmed, then the trimmed
// line and CR LF are added.
void AddDirectionsLine(std::string& text, std::string_view line);
// The directions text cut into records of 75 characters, words regardless;
// an empty text is one record of a blank. nullopt past 200 records.
std::optional<DirectionLines> StoreDirectionsText(std::string_view text);

// The yield from a "Yield:" or "Servings:" line (either in any case): the
// text after the first ":", trimmed and lower-cased, " servings" added for
// "servings:"; cut to 15. Empty for any other line.
std::string ReadYield(std::string_view line);

// `UpdateDevudirezs`: the collected "MJT Devudirez:" texts ("M123^00101,"
// per ingredient line) set the nutrition links of lines 1, 2, ... A text
// without "^" links nothing. Gives the message for an item that cannot be
// read; links set before it stay.
std::optional<std::string> UpdateDevudirezs(Recipe& recipe, std::string_view linkText);

// The category names of a text of names separated by ",": trimmed, empty
// ones left out.
std::vector<std::string> CategoryNamesFromText(std::string_view text);

}  // namespace mj
