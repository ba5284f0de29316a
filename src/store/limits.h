#pragma once
// The limits of a cookbook.
#include <string_view>

namespace mj {

inline constexpr int kMaxRecipes = 32000;
inline constexpr int kMaxIngredients = 100;
inline constexpr int kMaxCategories = 200;
inline constexpr int kListWindowSize = 1000;
inline constexpr std::string_view kRecipeNumberSeparator = "\t\t\t\t";

}  // namespace mj
