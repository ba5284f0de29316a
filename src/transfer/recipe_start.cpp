#include "transfer/recipe_start.h"

#include "base/cp1252.h"
#include "base/text.h"

namespace mj {

RecipeFormat RecipeStartFormat(std::string_view line) {
  // Most lines of a file are no start line; only those holding a marker
  // character are lower-cased.
  if (line.find_first_of("-@xX") == std::string_view::npos) return RecipeFormat::kNone;
  const std::string lower = LowerCase(line);
  if (Contains(lower, "-----") && Contains(lower, "meal-master")) return RecipeFormat::kMealMaster;
  if (Contains(lower, "exported from") && Contains(lower, "mastercook"))
    return RecipeFormat::kMasterCook;
  if (Contains(lower, "@@@@@")) return RecipeFormat::kGeneric;
  return RecipeFormat::kNone;
}

}  // namespace mj
