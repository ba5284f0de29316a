#pragma once
// Meal-Master text of made-up recipes whose record chains differ in length:
// one to six ingredient lines and directions that fill one to several
// direction records, so that a released chain rarely fits the next recipe
// exactly.
#include <string>

namespace mj::crash {

// `count` recipes titled "<prefix> <dish> <n>", n from 1, in categories
// of the default category list.
std::string MealMasterRecipes(const std::string& prefix, int count);

}  // namespace mj::crash
