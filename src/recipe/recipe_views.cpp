/*
 * Builds the full-view and QuickView line lists from a recipe, its directions and the cookbook's
 * category flags. Both views take category names from RecipeCategoryNames, which maps 1-based
 * recipe and category numbers onto 0-based tables, and both join the directions first. The full
 * view wraps them with WrapDirections, while the QuickView uses FormatDir, which caps them at 200
 * lines and may warn through the Ui. Full-view lines also depend on the Settings flags read on
 * each call.
 */
#include "recipe/recipe_views.h"

#include <algorithm>

#include "app/app_state.h"
#include "base/cp1252.h"
#include "base/text.h"
#include "find/categories.h"
#include "recipe/format_dir.h"
#include "recipe/ingredient_list_line.h"

namespace mj {
namespace {

constexpr std::size_t kCategoriesPerFullViewLine = 5;

// Joins names from index from up to but not including to, with ", " only between names; from == to
// gives an empty string.
std::string JoinNames(const std::vector<std::string>& names, std::size_t from, std::size_t to) {
  std::string joined;
  for (std::size_t i = from; i < to; ++i) joined += (i > from ? ", " : "") + names[i];
  return joined;
}

// Quantity and unit are padded, not trimmed, so the tabs line up, and the preparation is appended
// only when it is not blank.
std::string FullViewIngredient(const IngredientLine& line) {
  std::string text = "  " + PadTo(line.quantity, kQuantityWidth) + "\t" +
                     PadTo(line.unit, kUnitWidth) + "  \t" + Trim(line.ingredient);
  if (!Trim(line.preparation).empty()) text += "; " + Trim(line.preparation);
  return text;
}

}  // namespace

std::vector<std::string> RecipeCategoryNames(const AppState& state, int J) {
  const CookbookState& book = state.cookbook;
  std::vector<std::string> names;
  // A J below 1 or beyond the flag table (0 included) gives no names.
  if (J < 1 || static_cast<std::size_t>(J) > book.tables.categoryFlags.size()) return names;
  const std::string& flags = book.tables.categoryFlags[J - 1];
  // Category k is 1-based: its flag is tested with k and its name is read at k - 1.
  for (std::size_t k = 1; k <= book.categoryNames.size(); ++k) {
    if (InCategory(flags, static_cast<int>(k))) names.push_back(book.categoryNames[k - 1]);
  }
  return names;
}

std::vector<std::string> FullViewLines(const AppState& state, int J, const Recipe& recipe,
                                       const DirectionLines& directions) {
  const Settings& settings = state.settings;
  std::vector<std::string> lines{" " + Trim(recipe.title)};
  if (settings.IsYes("FVContrib")) lines.push_back(" By:  " + Trim(recipe.contributor));
  if (settings.IsYes("FVCat")) {
    const std::vector<std::string> names = RecipeCategoryNames(state, J);
    // Steps of five, so 12 names give lines holding names 0-4, 5-9 and 10-11, and no names give no
    // line.
    for (std::size_t i = 0; i < names.size(); i += kCategoriesPerFullViewLine) {
      lines.push_back("  " +
                      JoinNames(names, i, std::min(names.size(), i + kCategoriesPerFullViewLine)));
    }
  }
  lines.push_back(" ");
  for (const IngredientLine& line : recipe.ingredients) lines.push_back(FullViewIngredient(line));
  lines.push_back(" ");
  for (const std::string& line : WrapDirections(JoinDirections(directions)))
    lines.push_back(" " + line);
  lines.push_back(" ");
  if (settings.IsYes("FVYield")) lines.push_back(" Yield:  " + Trim(recipe.yield));
  if (settings.IsYes("FVPrepTime")) lines.push_back(" Prep Time:  " + Trim(recipe.prepTime));
  return lines;
}

std::vector<std::string> QuickViewMissingMessages() {
  return {"Cannot find recipe number 0!", "Recipe not found in file."};
}

std::vector<std::string> QuickViewLines(const AppState& state, int J, const Recipe& recipe,
                                        const DirectionLines& directions, Ui& ui) {
  const std::vector<std::string> names = RecipeCategoryNames(state, J);
  std::vector<std::string> lines{UpperCase(recipe.title),
                                 "Categories:  " + JoinNames(names, 0, names.size()), "",
                                 "Ingredients:"};
  const std::vector<IngredientLine>& ingredients = recipe.ingredients;
  // Two ingredients to a line, so 5 ingredients give 3 lines, the last holding ingredient 4 alone.
  for (std::size_t i = 0; i < ingredients.size(); i += 2) {
    std::string line = "  " + PadTo(ingredients[i].ingredient, kIngredientWidth);
    if (i + 1 < ingredients.size()) {
      line += "\t" + PadTo(ingredients[i + 1].ingredient, kIngredientWidth);
    }
    lines.push_back(line);
  }
  lines.push_back("");
  // The lines are moved out of the temporary vector FormatDir returns.
  for (std::string& line : FormatDir(JoinDirections(directions), ui)) {
    lines.push_back(std::move(line));
  }
  lines.push_back("");
  // Yield and prep time are padded to their stored widths, not trimmed, so the prep-time label
  // sits at a fixed column.
  lines.push_back("Yield:  " + PadTo(recipe.yield, kYieldWidth) + std::string(20, ' ') +
                  "Prep. Time (hh:mm):  " + PadTo(recipe.prepTime, kPrepTimeWidth));
  return lines;
}

}  // namespace mj
