/*
 * Adds up nutrient totals over recipes. AddRecipe records the recipe, finds the yield divisor in
 * per-yield-unit mode, skips or normalises each ingredient line's quantity and hands the line to
 * AddLine. AddLine checks the link, reads the item through the supplied reader and weighs the line
 * with Cvrt2Gram. AddWeight adds the item's per-100 g values scaled by that weight. Totals and the
 * reasons for lines left out build up in totals_ across calls, so one object can take several
 * recipes in turn.
 */
#include "nutrition/nutrition_analysis.h"

#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "nutrition/grams.h"
#include "nutrition/nutrition_analysis_shares.h"
#include "nutrition/qty_unit.h"
#include "platform/ui.h"
#include "recipe/quantity.h"

namespace mj {
namespace {

bool IsDatabaseLetter(const std::string& letter) {
  return letter == "M" || letter == "U" || letter == "I";
}

// A measure code that reads as no number, or as 0, names no food.
bool BlankMeasureCode(const std::string& code) {
  // An unreadable code and a zero one both count as blank.
  const std::optional<double> number = ReadNumber(code);
  return !number || *number == 0;
}

}  // namespace

bool HasYieldUnit(std::string_view yield) {
  const std::string_view text = TrimView(yield);
  // A blank inside the trimmed yield is taken as separating number and unit; "4" alone has none.
  return !text.empty() && text.find(' ') != std::string_view::npos;
}

std::optional<double> YieldQuantity(std::string_view yield, Ui& ui) {
  if (!HasYieldUnit(yield)) return std::nullopt;
  const std::optional<QtyUnit> parsed = ParseQtyUnit(yield, ui);
  if (!parsed) return std::nullopt;
  return parsed->quantity;
}

NutritionAnalysis::NutritionAnalysis(NutritionItemReader reader, ConversionTable table,
                                     AnalysisMode mode, Ui& ui)
    : reader_(std::move(reader)), table_(std::move(table)), mode_(mode), ui_(ui) {}

bool NutritionAnalysis::AddRecipe(const Recipe& recipe) {
  // The recipe is listed before any check, so it stays in totals_.recipes even when the analysis
  // stops.
  totals_.recipes.push_back({Trim(recipe.title), Trim(recipe.yield)});
  std::optional<double> yieldQuantity;
  if (mode_ == AnalysisMode::kPerYieldUnit) {
    yieldQuantity = YieldQuantity(recipe.yield, ui_);
    // Stops before any line of this recipe is counted.
    if (!yieldQuantity) {
      ui_.Message("Analysis per yield unit needs a yield such as \"4 servings\":" +
                  std::string(kBreak) + Trim(recipe.title));
      return false;
    }
  }
  for (const IngredientLine& line : recipe.ingredients) {
    // Headings carry no quantity and are skipped without an omission.
    if (line.IsSectionHeading()) continue;
    std::string quantity = Trim(line.quantity);
    if (quantity.empty() || Trim(line.unit).empty()) {
      totals_.omissions.push_back(std::string(kQuantityMissingOmission) + Trim(line.ingredient));
      continue;
    }
    if (Contains(quantity, "/")) {
      // A failure here stops the recipe, but lines already counted stay in the totals.
      const std::optional<std::string> decimal = Fra2Dec(quantity, ui_);
      if (!decimal) {
        ui_.Message("Error parsing qty/unit... " + std::string(kBreak) + "Can't convert " +
                    quantity + " to decimal");
        return false;
      }
      quantity = Trim(*decimal);
    }
    // A quantity that is no number goes on, to be listed with its reason.
    const std::optional<double> number = ReadNumber(quantity);
    // A zero quantity adds nothing and is skipped without being listed.
    if (number && *number == 0) continue;
    double divisor = 1;
    // Only a numeric quantity is divided; a yield quantity of 0 is reported, and the line is then
    // counted whole with divisor 1.
    if (yieldQuantity && number) {
      if (*yieldQuantity == 0)
        ui_.Message("Error in Analyze... Val(YQty)=0  DIVIDE CHECK! QQ,YQty=/" + quantity + "/" +
                    NutrientText(*yieldQuantity) + "/");
      else
        divisor = *yieldQuantity;
    }
    // E.g. 2 cups weighing 480 g in a recipe yielding "4 servings" add 480 / 4 = 120 g.
    AddLine(line, quantity, divisor);
  }
  return true;
}

void NutritionAnalysis::AddLine(const IngredientLine& line, const std::string& quantity,
                                double divisor) {
  const std::string ingredient = Trim(line.ingredient);
  const std::string described = ingredient + "; " + Trim(line.preparation);
  const NutritionLink& link = line.link;
  // Only an "M" link is further checked for a blank measure code.
  if (!IsDatabaseLetter(link.database) || link.food <= 0) {
    totals_.omissions.push_back(std::string(kNoLinkOmission) + described);
    return;
  }
  if (link.database == "M" && BlankMeasureCode(link.measure)) {
    totals_.omissions.push_back(std::string(kFaultyLinkOmission) + described);
    return;
  }
  // The reader is called only for a link that passed these checks.
  const std::optional<NutritionItem> item = reader_(link);
  if (!item || !item->Kept()) {
    totals_.omissions.push_back(std::string(kDeletedItemOmission) + ingredient +
                                std::string(kDeletedItemOmissionEnd));
    return;
  }
  const GramWeight weight = Cvrt2Gram(quantity, line.unit, ingredient, *item, table_, ui_);
  // No grams and no omission means Cvrt2Gram has already shown a message, so nothing is listed.
  if (!weight.grams) {
    if (weight.omission) totals_.omissions.push_back(*weight.omission);
    return;
  }
  // Every method weighs in proportion to the quantity, so dividing the
  // weight divides the quantity.
  AddWeight(ingredient, *item, *weight.grams / divisor);
}

void NutritionAnalysis::AddWeight(const std::string& ingredient, const NutritionItem& item,
                                  double grams) {
  // Works on copies so that a non-finite result leaves the totals untouched.
  std::array<double, kNutrientCount> values = totals_.values;
  // Values are per 100 g: 150 g of an item with 20 per 100 g adds 150 / 100 * 20 = 30.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] += grams / 100 * item.values[i];
  const double weight = totals_.weight + grams;
  // Each weight times its item's refuse percentage: 200 g at 10 adds 2000.
  const double refuseSum = totals_.refuseSum + grams * item.refusePercent;
  // A damaged record must not turn every total into NaN or infinity.
  bool finite = std::isfinite(weight) && std::isfinite(refuseSum);
  for (const double value : values) finite = finite && std::isfinite(value);
  if (!finite) {
    totals_.omissions.push_back(std::string(kDeletedItemOmission) + ingredient +
                                std::string(kUnreadableItemOmissionEnd));
    return;
  }
  totals_.values = values;
  totals_.weight = weight;
  totals_.refuseSum = refuseSum;
}

}  // namespace mj
