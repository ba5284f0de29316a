/*
 * Generates Meal-Master text in which every feature of a recipe comes from its number n, taken
 * modulo one of the fixed tables below. The same prefix and count therefore always give the same
 * bytes, while neighbouring recipes differ in dish, category, yield, ingredient count and
 * direction length.
 */
#include "crash/meal_master_file.h"

#include <array>
#include <cstdio>

namespace mj::crash {
namespace {

constexpr std::array kDishes = {"Barley Stew", "Apple Cake", "Corn Bread", "Leek Soup",
                                "Plum Tart",   "Bean Salad", "Fish Pie"};
constexpr std::array kCategories = {"Soups", "Breads", "Desserts", "Main dish", "Salads"};

struct Ingredient {
  const char* quantity;
  const char* unit;
  const char* text;
};
constexpr std::array<Ingredient, 6> kIngredients = {{
    {"2", "c", "Flour"},
    {"1", "lg", "Onion; chopped fine"},
    {"1/2", "ts", "Salt"},
    {"3", "T", "Butter, softened and cut into small pieces"},
    {"1 1/2", "qt", "Vegetable stock"},
    {"", "", "Black pepper to taste"},
}};

constexpr std::array kSentences = {
    "Heat the oven and butter a deep dish while the other things are made ready.",
    "Stir everything together in a large bowl until no dry flour can be seen.",
    "Simmer gently for forty minutes, stirring now and then so nothing catches.",
    "Let it stand for ten minutes before serving it on warmed plates.",
};

// The quantity is right-aligned in 7 columns and the unit left-aligned in 2. snprintf cuts any
// line longer than the 120-byte buffer.
std::string IngredientLine(const Ingredient& ingredient) {
  char line[120];
  std::snprintf(line, sizeof line, "%7s %-2s %s\n", ingredient.quantity, ingredient.unit,
                ingredient.text);
  return line;
}

std::string Recipe(const std::string& prefix, int n) {
  const auto i = static_cast<std::size_t>(n);
  std::string text = "MMMMM----- Recipe via Meal-Master (tm) v8.05\n \n";
  // For example, with prefix "Base" and n=1 the title is "Base Apple Cake 1" and the category is
  // "Breads".
  text +=
      "      Title: " + prefix + " " + kDishes[i % kDishes.size()] + " " + std::to_string(n) + "\n";
  text += " Categories: " + std::string(kCategories[i % kCategories.size()]) + "\n";
  // Yield cycles through 2 to 6 servings.
  text += "      Yield: " + std::to_string(2 + i % 5) + " servings\n \n";
  // Writes 1 + n%6 ingredient lines, starting at table entry n%6 and wrapping. For n=5 that is six
  // lines, entries 5, 0, 1, 2, 3, 4.
  for (std::size_t k = 0; k < 1 + i % kIngredients.size(); ++k)
    text += IngredientLine(kIngredients[(i + k) % kIngredients.size()]);
  text += " \n";
  // Writes 1 + (7n)%4 sentences, starting at sentence n%4. For n=1 that is four sentences, 1, 2,
  // 3, 0; for n=2 it is three, 2, 3, 0.
  for (std::size_t k = 0; k < 1 + (i * 7) % kSentences.size(); ++k)
    text += std::string("  ") + kSentences[(i + k) % kSentences.size()] + "\n";
  return text + " \nMMMMM\n\n";
}

}  // namespace

// A count of zero or less gives an empty string.
std::string MealMasterRecipes(const std::string& prefix, int count) {
  std::string text;
  for (int n = 1; n <= count; ++n) text += Recipe(prefix, n);
  return text;
}

}  // namespace mj::crash
