#pragma once
// Recipe names are unique within a cookbook: the editor and the copy command
// both refuse a name the cookbook already has.
#include <string_view>

namespace mj {

struct CookbookState;

// True when one of the cookbook's recipes other than recipe `except` has this
// name; both sides trimmed, letter case counts.
bool RecipeNameInUse(const CookbookState& book, std::string_view name, int except = 0);

}  // namespace mj
