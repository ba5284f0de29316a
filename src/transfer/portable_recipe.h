#pragma once
// A recipe as it travels between a cookbook and a text file or another
// cookbook: the recipe, its directions and the names of its categories.
#include <string>
#include <vector>

#include "store/recipe.h"

namespace mj {

struct PortableRecipe {
  Recipe recipe;
  DirectionLines directions;
  std::vector<std::string> categories;
  bool operator==(const PortableRecipe&) const = default;
};

}  // namespace mj
