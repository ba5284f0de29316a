/*
 * Checks a wanted recipe name against the cookbook's recipe table.
 */
#include "recipe/recipe_names.h"

#include <algorithm>

#include "app/app_state.h"
#include "base/text.h"

namespace mj {

bool RecipeNameInUse(const CookbookState& book, std::string_view name, int except) {
  const std::string wanted = Trim(name);
  const RecipeTable& RT = book.tables.RT;
  // Only the first NumRecipe rows are searched, and never past the table's end.
  const std::size_t count = std::min(RT.size(), static_cast<std::size_t>(book.NumRecipe));
  for (std::size_t i = 0; i < count; ++i) {
    // Rows are 0-based and recipe numbers 1-based, so except 0 matches no recipe and every recipe
    // is checked.
    if (static_cast<int>(i) + 1 != except && Trim(RT[i].name) == wanted) return true;
  }
  return false;
}

}  // namespace mj
