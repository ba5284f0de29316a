#pragma once
// Recipe nutrition analysis: every linked ingredient line weighed in grams
// and its item's 30 values per 100 g added up by that weight; the lines
// that cannot be counted are listed with the reason.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nutrition/nutrition_item.h"
#include "shop/unit_conversions.h"
#include "store/recipe.h"

namespace mj {

class Ui;

enum class AnalysisMode { kTotal, kPerYieldUnit };

// The item a link names; nullopt when it could not be read (the reader has
// shown why). An item that is not kept counts as deleted.
using NutritionItemReader = std::function<std::optional<NutritionItem>(const NutritionLink&)>;

struct AnalysedRecipe {
  std::string name;
  std::string yield;
  bool operator==(const AnalysedRecipe&) const = default;
};

struct NutritionTotals {
  std::array<double, kNutrientCount> values{};
  double weight = 0;     // grams of the counted lines
  double refuseSum = 0;  // each counted weight times its item's refuse percentage
  std::vector<std::string> omissions;
  std::vector<AnalysedRecipe> recipes;
};

inline constexpr std::string_view kQuantityMissingOmission =
    "     Quantity or unit missing for ingredient:  ";
inline constexpr std::string_view kNoLinkOmission =
    "     No nutrition link for recipe ingredient:  ";
inline constexpr std::string_view kFaultyLinkOmission =
    "     Faulty nutrition link for recipe ingredient:  ";
// Around the ingredient text.
inline constexpr std::string_view kDeletedItemOmission = "     The ingredient: ";
inline constexpr std::string_view kDeletedItemOmissionEnd =
    " is linked to a nutrition item that has been deleted.";
inline constexpr std::string_view kUnreadableItemOmissionEnd =
    " is linked to a nutrition item whose values are not numbers.";

// Whether analysis per yield unit is open to a recipe of this yield: one
// that holds a number and a unit ("4 servings").
bool HasYieldUnit(std::string_view yield);
// The number that per yield unit analysis divides by; nullopt when the
// yield gives none.
std::optional<double> YieldQuantity(std::string_view yield, Ui& ui);

class NutritionAnalysis {
 public:
  NutritionAnalysis(NutritionItemReader reader, ConversionTable table, AnalysisMode mode, Ui& ui);

  // Counts the ingredient lines of the recipe. False when the analysis
  // stops (after the message): a quantity that cannot be made a decimal
  // number, or a recipe without a yield unit in per yield unit mode.
  bool AddRecipe(const Recipe& recipe);

  const NutritionTotals& Totals() const { return totals_; }

 private:
  void AddLine(const IngredientLine& line, const std::string& quantity, double divisor);
  void AddWeight(const std::string& ingredient, const NutritionItem& item, double grams);

  NutritionItemReader reader_;
  ConversionTable table_;
  AnalysisMode mode_;
  Ui& ui_;
  NutritionTotals totals_;
};

}  // namespace mj
