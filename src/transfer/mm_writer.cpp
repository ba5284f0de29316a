/*
 * Lays out one recipe in Meal-Master text. CvrtQK2MM appends a fixed header (title, at most five
 * categories, yield), then one line per ingredient through AddIngredient, then the directions, the
 * optional contributor, preparation time and devudirez lines, and a closing dash line.
 * AddIngredient uses UnitColumn to turn each unit into the two-character unit column. It writes
 * any ingredient containing "----" as a dash-centred header line, and it wraps other text at 28
 * characters with at most one continuation line. A quantity that fails QuantityFits ends the
 * recipe early, and the lines already appended stay in `out`.
 */
#include "transfer/mm_writer.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "app/app_state.h"
#include "base/cp1252.h"
#include "base/text.h"
#include "platform/ui.h"
#include "transfer/export_lines.h"

namespace mj {
namespace {

// Categories past the fifth are left off the Categories line.
constexpr std::size_t kCategoriesShown = 5;
// Every header line is padded or cut to exactly 76 characters.
constexpr std::size_t kHeaderWidth = 76;
constexpr long kFewestHeaderDashes = 5;
// A first ingredient line is 7 quantity columns, a blank, 2 unit columns, a blank and 28 text
// columns, which makes 39. A continuation line is 11 blanks, a dash and up to 27 characters, which
// also ends at column 39.
constexpr std::size_t kTextWidth = 28;
constexpr std::size_t kContinuationWidth = 27;

struct Abbreviation {
  std::string_view unit;
  std::string_view column;
};

// Each entry gives a two-character column, and one-letter codes are padded with a blank ("c ", "l
// ", "g "). The scan stops at the first match, so the order of entries only matters if a spelling
// appears twice.
constexpr Abbreviation kAbbreviations[] = {
    {"single", "  "},
    {"x", "  "},
    {"", "  "},
    {"small", "sm"},
    {"medium", "md"},
    {"med", "md"},
    {"large", "lg"},
    {"lg", "lg"},
    {"can", "cn"},
    {"cans", "cn"},
    {"cn", "cn"},
    {"pkg", "pk"},
    {"package", "pk"},
    {"packages", "pk"},
    {"pk", "pk"},
    {"pinch", "pn"},
    {"pinches", "pn"},
    {"pn", "pn"},
    {"drop", "dr"},
    {"drops", "dr"},
    {"dr", "dr"},
    {"ds", "ds"},
    {"dash", "ds"},
    {"dashes", "ds"},
    {"carton", "ct"},
    {"cartons", "ct"},
    {"ct", "ct"},
    {"bunch", "bn"},
    {"bunches", "bn"},
    {"bn", "bn"},
    {"slice", "sl"},
    {"slices", "sl"},
    {"sl", "sl"},
    {"each", "ea"},
    {"ea", "ea"},
    {"ts", "ts"},
    {"t", "ts"},
    {"teaspoon", "ts"},
    {"teaspoons", "ts"},
    {"tsp", "ts"},
    {"tablespoon", "tb"},
    {"tablespoons", "tb"},
    {"T", "tb"},
    {"tb", "tb"},
    {"tbs", "tb"},
    {"tbsp", "tb"},
    {"fl oz", "fl"},
    {"fluid ounce", "fl"},
    {"fluid ounces", "fl"},
    {"fl", "fl"},
    {"cup", "c "},
    {"cups", "c "},
    {"cp", "c "},
    {"c", "c "},
    {"pint", "pt"},
    {"pints", "pt"},
    {"pt", "pt"},
    {"quart", "qt"},
    {"quarts", "qt"},
    {"qt", "qt"},
    {"ga", "ga"},
    {"gal", "ga"},
    {"gallon", "ga"},
    {"gallons", "ga"},
    {"oz", "oz"},
    {"ounce", "oz"},
    {"ounces", "oz"},
    {"lb", "lb"},
    {"lbs", "lb"},
    {"pound", "lb"},
    {"pounds", "lb"},
    {"ml", "ml"},
    {"milliliter", "ml"},
    {"milliliters", "ml"},
    {"cc", "cc"},
    {"centiliter", "cl"},
    {"centiliters", "cl"},
    {"cl", "cl"},
    {"deciliter", "dl"},
    {"deciliters", "dl"},
    {"dl", "dl"},
    {"liter", "l "},
    {"liters", "l "},
    {"l", "l "},
    {"mg", "mg"},
    {"milligram", "mg"},
    {"milligrams", "mg"},
    {"centigram", "cg"},
    {"centigrams", "cg"},
    {"cg", "cg"},
    {"dg", "dg"},
    {"decigram", "dg"},
    {"decigrams", "dg"},
    {"gm", "g "},
    {"gram", "g "},
    {"grams", "g "},
    {"g", "g "},
    {"kg", "kg"},
    {"kilogram", "kg"},
    {"kilograms", "kg"},
};

// Meal-Master knows its own two-letter units only; nullopt for any other.
// Case counts for "t" and "T" alone ("Tbsp" is "tbsp").
std::optional<std::string> UnitColumn(const std::string& unit) {
  // An empty unit gets two blanks without a table scan, so an ingredient without a unit never
  // counts as unknown.
  if (unit.empty()) return std::string(2, ' ');
  // The exact-case pass runs first, so "T" finds tablespoon and "t" finds teaspoon before any
  // lowercasing.
  for (const Abbreviation& a : kAbbreviations)
    if (a.unit == unit) return std::string(a.column);
  // One-letter units skip the lowercase pass. For "C", the exact pass fails, the size check skips
  // the second pass, and the result is nullopt rather than cup.
  if (unit.size() > 1)
    for (const Abbreviation& a : kAbbreviations)
      if (a.unit == LowerCase(unit)) return std::string(a.column);
  return std::nullopt;
}

std::string CategoriesLine(const std::vector<std::string>& names) {
  std::string line = " Categories: ";
  // With no categories the line is just " Categories: ".
  for (std::size_t k = 0; k < names.size() && k < kCategoriesShown; ++k) {
    if (k > 0) line += ", ";
    line += names[k];
  }
  return line;
}

// The header text centred in a line of dashes; halves round to even, as
// the layout has always done, so "Sauce" gets 36 leading dashes.
std::string HeaderLine(const std::string& title, const std::string& ingredient, Ui& ui) {
  std::string text;
  // Dashes are dropped from the ingredient, so only its words are centred.
  for (char c : ingredient)
    if (c != '-') text += c;
  text = Trim(text);
  // std::lrint rounds halves to even under the default rounding mode. A 6-character text gives 35
  // dashes, and a 7-character text gives 34.5, which becomes 34.
  long dashes = std::lrint(38.0 - static_cast<double>(text.size()) / 2.0);
  // Texts up to 66 characters fit. At 67, 38 - 33.5 = 4.5 rounds to 4, so the count is raised to 5
  // and the message is shown.
  if (dashes < kFewestHeaderDashes) {
    ui.Message("Error... In recipe:  " + title + ", ingredient header:  " + ingredient +
               " is too long. Truncating...");
    dashes = kFewestHeaderDashes;
  }
  std::string line = std::string(static_cast<std::size_t>(dashes), '-') + text;
  // With only 5 leading dashes, text past 71 characters is cut off here.
  line.resize(kHeaderWidth, '-');
  return line;
}

// Writes one ingredient line; false when the recipe has to stop there.
bool AddIngredient(const std::string& title, const IngredientLine& ingredientLine, bool first,
                   Ui& ui, std::string& out) {
  const std::string quantity = Trim(ingredientLine.quantity);
  // The quantity is checked before anything is written, so a failing ingredient adds no line at
  // all.
  if (!QuantityFits(title, quantity, ui)) return false;
  const std::string unit = Trim(ingredientLine.unit);
  std::string ingredient = Trim(ingredientLine.ingredient);
  // A unit Meal-Master has no code for ("cloves", "16 oz can") reads as part
  // of the ingredient: a code made of its first letters would name another
  // unit ("cl" is a centiliter).
  std::optional<std::string> column = UnitColumn(unit);
  if (!column) {
    // The unit is non-empty here, because an empty unit never yields nullopt. The unit is joined
    // to the ingredient with a blank.
    ingredient = unit + " " + ingredient;
    column = UnitColumn("");
  }
  // The header test runs after the unit has been merged, so dashes in an unknown unit also make a
  // header line. A header line carries no quantity or unit.
  if (Contains(ingredient, "----")) {
    // Every header except one on the first ingredient gets a blank line before it.
    if (!first) AddLine(out, "");
    AddLine(out, HeaderLine(title, ingredient, ui));
    return true;
  }
  // A text without a blank to wrap at is cut hard, as directions are, so
  // that the rest of the recipe is not lost.
  const WrappedText text =
      WrapText(IngredientText(ingredient, Trim(ingredientLine.preparation)), kTextWidth);
  // The quantity is right-aligned in a 7-column field. This relies on QuantityFits having allowed
  // at most 7 characters.
  std::string line(7 - quantity.size(), ' ');
  line.append(quantity).append(" ").append(*column).append(" ").append(text.first);
  AddLine(out, line);
  if (!text.rest.empty())
    AddLine(out, std::string(11, ' ') + "-" + text.rest.substr(0, kContinuationWidth));
  return true;
}

}  // namespace

void CvrtQK2MM(const PortableRecipe& r, const ExportSettings& s, Ui& ui, std::string& out) {
  const Recipe& recipe = r.recipe;
  const std::string title = Trim(recipe.title);
  AddLine(out, "----- Marjolet v" + std::string(kVersionText) + " [Meal-Master Export Format]");
  AddLine(out, "");
  AddLine(out, "      Title: " + title);
  AddLine(out, CategoriesLine(r.categories));
  const std::string yield = Trim(recipe.yield);
  // An empty yield is written as "1".
  AddLine(out, "      Yield: " + (yield.empty() ? std::string("1") : yield));
  AddLine(out, "");
  for (std::size_t i = 0; i < recipe.ingredients.size(); ++i)
    if (!AddIngredient(title, recipe.ingredients[i], i == 0, ui, out)) return;
  // The blank line after the ingredients is written only when there are ingredients.
  if (!recipe.ingredients.empty()) AddLine(out, "");
  AddDirections(r.directions, ui, out);
  AddLine(out, "");
  if (WritesContributor(recipe, s)) {
    AddLine(out, "  Contributor:  " + Trim(recipe.contributor));
    AddLine(out, "");
  }
  if (WritesPrepTime(recipe, s)) {
    AddLine(out, "  Preparation Time:  " + Trim(recipe.prepTime));
    AddLine(out, "");
  }
  if (WritesDevudirezs(recipe, s)) AddDevudirezLines(recipe, out);
  // The "-----" line ends the recipe, and a blank line follows it.
  AddLine(out, "-----");
  AddLine(out, "");
}

}  // namespace mj
