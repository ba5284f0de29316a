#pragma once
// Choosing the nutrition item an ingredient links to: where the item list
// opens (the item of a sound existing link, else a guess from the
// ingredient's first two words) and the link the chosen entry gives.
//
// Typical use by the window in link mode:
//   std::optional<std::size_t> at;
//   if (auto linked = LinkedRecord(open, NutritionLink::FromText(link), ui)) at = PositionOf(...);
//   if (!at) at = GuessLinkPosition(list.entries, ingredient);
//   std::size_t first = LinkPageStart(at.value_or(0));
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nutrition/nutrition_index.h"

namespace mj {

struct NutritionLink;
class NutritionDatabases;
class Ui;

// The entries of the page shown before the chosen position.
inline constexpr std::size_t kEntriesBeforeLinkPosition = 5;

// The ingredient as link mode names it, lower-cased: the ingredient text
// and, when there is one, "; " and the preparation.
std::string LinkIngredientText(std::string_view ingredient, std::string_view preparation = {});

// The database item a link names (letter and record), after its checks: a
// letter "M", "U" or "I", a food number above 0 and at most the database's
// item count + 1, and for "M" and "I" a measure code that is not 0. A
// record whose code is not the link's is looked for once by the code among
// the kept records. nullopt for a link that counts as none, for a missing
// database, for a code found nowhere, and after the message for a database
// that cannot be read.
std::optional<NutritionIndexEntry> LinkedRecord(NutritionDatabases& open, const NutritionLink& link,
                                                Ui& ui);

// The position of the entry with the letter and record; nullopt when the
// list has none (the item is deleted).
std::optional<std::size_t> PositionOf(const std::vector<NutritionIndexEntry>& entries, char letter,
                                      std::int64_t record);

// A position guessed from the first two words of the lower-cased
// ingredient (each without a trailing ","): the first entry holding both;
// else walking the entries, each that holds either word is the guess, and
// the walk stops at one that begins with a word or whose first character
// comes after the first characters of the words. nullopt without a guess.
std::optional<std::size_t> GuessLinkPosition(const std::vector<NutritionIndexEntry>& entries,
                                             std::string_view ingredient);

// The first entry of the page that shows a position: five entries before
// it, or the first entry.
std::size_t LinkPageStart(std::size_t position);

// "&Link": the link text ("M123^01001") of the selected entry; nullopt
// after the message when none is selected ("No nutrition item selected for
// the link.") or its key is longer than 7 characters.
std::optional<std::string> LinkOfEntry(const NutritionIndexEntry* selected, Ui& ui);

}  // namespace mj
