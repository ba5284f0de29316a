/*
 * Converts a food's nutrition link to and from its "letter, number, caret, measure" text, and
 * joins stored direction lines into one text.
 */
#include "store/recipe.h"

#include <cmath>
#include <cstdlib>

#include "base/text.h"

namespace mj {

std::string NutritionLink::Text() const {
  return (database.empty() ? "M" : database) + std::to_string(food) + "^" +
         (measure.empty() ? "00000" : measure);
}

// "U123^45" gives database "U", food 123 and measure "45"; text that is empty or starts with a
// digit gives the default link.
NutritionLink NutritionLink::FromText(const std::string& text) {
  NutritionLink link;
  const std::string t = Trim(text);
  if (t.empty() || std::isdigit(static_cast<unsigned char>(t[0]))) return link;
  link.database = t.substr(0, 1);
  const std::size_t caret = t.find('^');
  link.food = static_cast<std::int32_t>(std::lround(
      std::strtod(t.substr(1, caret == std::string::npos ? caret : caret - 1).c_str(), nullptr)));
  link.measure = caret == std::string::npos ? "00000" : t.substr(caret + 1);
  if (link.measure.empty()) link.measure = "00000";
  return link;
}

bool IngredientLine::IsSectionHeading() const {
  return Contains(ingredient, "----");
}

std::string JoinDirections(const DirectionLines& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    // resize pads short lines and cuts long ones, so line i always starts at character 75 * i of
    // the text.
    line.resize(75, ' ');
    text += line;
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace mj
