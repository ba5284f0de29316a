/*
 * Builds one recipe in the program's generic text layout, line by line, into a caller's string.
 * The order is header, title, categories, ingredients, directions, the optional labelled lines and
 * a footer, with blank lines between blocks. The export_lines helpers do the wrapping, the
 * quantity check and the choice of optional blocks. The blank lines and the "," and "-" markers
 * are what the generic reader uses to split the text back into fields.
 */
#include "transfer/generic_writer.h"

#include <algorithm>

#include "app/app_state.h"
#include "base/text.h"
#include "platform/ui.h"
#include "recipe/unbroken_directions.h"
#include "transfer/export_lines.h"

namespace mj {
namespace {

constexpr std::size_t kCategoriesPerLine = 5;
constexpr std::size_t kTextWidth = 75;
constexpr std::size_t kContinuationWidth = 74;

// Five names to a line; a line that another follows ends with "," so that
// the reader joins them again.
void AddCategoryLines(const std::vector<std::string>& names, std::string& out) {
  // An empty list writes "none", which the reader takes as no categories.
  if (names.empty()) AddLine(out, "none");
  for (std::size_t first = 0; first < names.size(); first += kCategoriesPerLine) {
    std::string line;
    const std::size_t end = std::min(names.size(), first + kCategoriesPerLine);
    for (std::size_t k = first; k < end; ++k) {
      if (k > first) line += ", ";
      line += names[k];
    }
    // Seven names give "a, b, c, d, e," then "f, g". The trailing comma is what lets the reader
    // accept a second line.
    if (end < names.size()) line += ",";
    AddLine(out, line);
  }
}

// Writes one ingredient line; false when the recipe has to stop there.
bool AddIngredient(const std::string& title, const IngredientLine& ingredientLine, Ui& ui,
                   std::string& out) {
  const std::string quantity = Trim(ingredientLine.quantity);
  if (!QuantityFits(title, quantity, ui)) return false;
  const std::string ingredient = Trim(ingredientLine.ingredient);
  // Section headers are recognised by "----" and written indented, with no quantity or unit and no
  // wrapping.
  if (Contains(ingredient, "----")) {
    AddLine(out, "      " + ingredient);
    return true;
  }
  const WrappedText text =
      WrapText(IngredientText(ingredient, Trim(ingredientLine.preparation)), kTextWidth);
  AddLine(out, quantity + " " + Trim(ingredientLine.unit) + " " + text.first);
  // The reader treats a line without "----" that starts with "-" after trimming as a continuation.
  // Anything past 74 more characters is dropped.
  if (!text.rest.empty())
    AddLine(out, std::string(11, ' ') + "-" + text.rest.substr(0, kContinuationWidth));
  return true;
}

}  // namespace

void CvrtQK2Gen(const PortableRecipe& r, const ExportSettings& s, bool noLineBreaks, Ui& ui,
                std::string& out) {
  const Recipe& recipe = r.recipe;
  const std::string title = Trim(recipe.title);
  AddLine(out, "@@@@@ Marjolet Export Format");
  AddLine(out, "");
  AddLine(out, title);
  AddLine(out, "");
  AddCategoryLines(r.categories, out);
  AddLine(out, "");
  for (const IngredientLine& line : recipe.ingredients)
    if (!AddIngredient(title, line, ui, out)) return;
  // The blank ends the ingredient block for the reader. With no ingredients, the blank written
  // after the categories already does this.
  if (!recipe.ingredients.empty()) AddLine(out, "");
  if (noLineBreaks)
    AddLine(out, UnbrokenDirections(JoinDirections(r.directions)));
  else
    AddDirections(r.directions, ui, out);
  AddLine(out, "");
  if (WritesContributor(recipe, s)) {
    AddLine(out, "Contributor:  " + Trim(recipe.contributor));
    AddLine(out, "");
  }
  const std::string yield = Trim(recipe.yield);
  if (s.yield && !yield.empty()) {
    AddLine(out, "Yield: " + yield);
    AddLine(out, "");
  }
  if (WritesPrepTime(recipe, s)) {
    AddLine(out, "Preparation Time:  " + Trim(recipe.prepTime));
    AddLine(out, "");
  }
  if (WritesDevudirezs(recipe, s)) {
    AddDevudirezLines(recipe, out);
    AddLine(out, "");
  }
  AddLine(out, "** Exported from Marjolet v" + std::string(kVersionText) + " **");
  AddLine(out, "");
}

}  // namespace mj
