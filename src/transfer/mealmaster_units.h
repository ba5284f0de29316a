#pragma once
// The two-letter units of the Meal-Master layout and the names this program
// stores for them.
#include <string_view>

namespace mj {

// The stored name of a Meal-Master unit, matched in exact case ("t" is a
// teaspoon, "T" a tablespoon); a unit the layout does not abbreviate comes
// back as it is.
std::string_view MealMasterUnitName(std::string_view unit);

}  // namespace mj
