#pragma once
// The choices of the search window: how the keywords combine, which recipe
// fields are looked in and the exact number of ingredient lines wanted.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

// "any of", "all of", "none of", "only". With no keywords the mode is ANY.
enum class SearchMode { kAny, kAll, kNone, kOnly };

// The mode list's captions, in list order, and the mode of a caption (kAny
// for an unknown one).
const std::vector<std::string>& ModeCaptions();
std::string_view ModeCaption(SearchMode mode);
SearchMode ModeOfCaption(std::string_view caption);

// The check boxes name, ingredients, directions and contributor.
struct SearchFields {
  bool name = true;
  bool ingredients = false;
  bool directions = false;
  bool contributor = false;
  bool AnyTicked() const { return name || ingredients || directions || contributor; }
  bool operator==(const SearchFields&) const = default;
};

// The boxes after the user chose a mode: "only" ticks ingredients alone
// (the others are unticked and disabled); any other mode enables them
// again, ticks name and unticks ingredients.
SearchFields FieldsAfterModeChoice(SearchMode chosen, SearchFields current);
// Whether name, directions and contributor may be ticked in this mode.
bool OtherFieldsEnabled(SearchMode mode);

// The "#ingred=" choices the list offers: "any", then "1".."10".
const std::vector<std::string>& IngredientCountChoices();

// The "#ingred=" text read: "any" (any letter case, blanks around allowed)
// or a number.
struct IngredientCountFilter {
  bool valid = true;            // false: "You have entered a non-numeric # of ingredients."
  std::optional<double> count;  // nullopt: any number of lines
};
IngredientCountFilter ParseIngredientCount(std::string_view text);

}  // namespace mj
