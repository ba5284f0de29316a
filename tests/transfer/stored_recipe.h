#pragma once
// A recipe as an import stored it, in texts a test can compare whole.
#include <string>
#include <vector>

#include "base/text.h"
#include "store/recipe.h"

namespace mj::test {

// quantity, unit, ingredient, preparation of each ingredient line
using IngredientTexts = std::vector<std::vector<std::string>>;

inline IngredientTexts IngredientTextsOf(const Recipe& recipe) {
  IngredientTexts texts;
  for (const IngredientLine& line : recipe.ingredients)
    texts.push_back({line.quantity, line.unit, line.ingredient, line.preparation});
  return texts;
}

// Title, contributor, yield and preparation time, trimmed.
inline std::vector<std::string> HeadTextsOf(const Recipe& recipe) {
  return {Trim(recipe.title), Trim(recipe.contributor), Trim(recipe.yield), Trim(recipe.prepTime)};
}

// The directions records joined again, the last record's padding left out.
inline std::string DirectionsTextOf(const DirectionLines& records) {
  std::string text;
  for (const std::string& record : records) text += record;
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace mj::test
