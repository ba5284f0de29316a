#include "transfer/recipe_start.h"

#include <algorithm>

#include "base/text.h"

namespace mj {
namespace {

// Every line of an import file is tested, so the test allocates nothing: the
// markers are ASCII and compared without regard to ASCII case.
bool ContainsNoCase(std::string_view line, std::string_view lowerMarker) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return std::search(line.begin(), line.end(), lowerMarker.begin(), lowerMarker.end(),
                     [&](char a, char b) { return lower(a) == b; }) != line.end();
}

}  // namespace

RecipeFormat RecipeStartFormat(std::string_view line) {
  if (Contains(line, "-----") && ContainsNoCase(line, "meal-master"))
    return RecipeFormat::kMealMaster;
  if (ContainsNoCase(line, "exported from") && ContainsNoCase(line, "mastercook"))
    return RecipeFormat::kMasterCook;
  if (Contains(line, "@@@@@")) return RecipeFormat::kGeneric;
  return RecipeFormat::kNone;
}

}  // namespace mj
