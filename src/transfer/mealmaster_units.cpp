/*
 * Maps a unit code from the Meal-Master layout to the unit name this program stores, by a
 * case-sensitive linear scan over a fixed table of pairs; any code not in the table passes through
 * unchanged.
 */
#include "transfer/mealmaster_units.h"

#include <utility>

namespace mj {

std::string_view MealMasterUnitName(std::string_view unit) {
  // Several codes share one name ("t" and "ts" both give "teaspoon"), so names do not map back to
  // a single code.
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"x", "single"},      {"sm", "small"},     {"md", "medium"},     {"lg", "large"},
      {"cn", "can"},        {"pk", "pkg"},       {"pn", "pinch"},      {"dr", "drop"},
      {"ds", "dash"},       {"ct", "carton"},    {"bn", "bunch"},      {"sl", "slice"},
      {"ea", "each"},       {"t", "teaspoon"},   {"ts", "teaspoon"},   {"T", "tablespoon"},
      {"tb", "tablespoon"}, {"fl", "fl oz"},     {"c", "cup"},         {"pt", "pint"},
      {"qt", "quart"},      {"ga", "gal"},       {"cl", "centiliter"}, {"dl", "deciliter"},
      {"l", "liter"},       {"cg", "centigram"}, {"dg", "decigram"},   {"g", "gm"},
  };
  for (const auto& [abbreviation, name] : kNames)
    if (abbreviation == unit) return name;
  // The returned view is the caller's own input, so it is valid only as long as the caller's
  // string is.
  return unit;
}

}  // namespace mj
