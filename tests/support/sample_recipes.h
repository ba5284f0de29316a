#pragma once
// Recipes for store tests and benchmarks.
#include <string>

#include "store/recipe.h"

namespace mj::test {

// A recipe numbered n with `ingredients` lines and `directionLines` lines of
// directions; every text says which recipe it belongs to.
inline Recipe SampleRecipe(int n, int ingredients = 3) {
  Recipe r;
  r.title = "Recipe " + std::to_string(n);
  r.contributor = "Cook " + std::to_string(n);
  r.yield = "4 servings";
  r.prepTime = "0:45";
  for (int i = 1; i <= ingredients; ++i) {
    IngredientLine line;
    line.quantity = std::to_string(i) + " 1/2";
    line.unit = "cups";
    line.ingredient = "ingredient " + std::to_string(i) + " of " + std::to_string(n);
    line.preparation = "chopped";
    r.ingredients.push_back(line);
  }
  return r;
}

inline DirectionLines SampleDirections(int n, int lines = 2) {
  DirectionLines d;
  for (int i = 1; i <= lines; ++i) {
    std::string line = "Step " + std::to_string(i) + " of recipe " + std::to_string(n) + ".";
    line.resize(75, ' ');
    d.push_back(line);
  }
  return d;
}

}  // namespace mj::test
