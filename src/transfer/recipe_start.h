#pragma once
// The lines that start a recipe in an import file: one recipe file may hold
// recipes of every kind, one after another.
#include <string_view>

namespace mj {

enum class RecipeFormat { kNone, kMealMaster, kMasterCook, kGeneric };

// Tested on the lower-cased line: "-----" with "meal-master", "exported from"
// with "mastercook", or "@@@@@".
RecipeFormat RecipeStartFormat(std::string_view line);

}  // namespace mj
