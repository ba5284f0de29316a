#pragma once
// Running an analysis over the nutrition databases: the recipe being edited,
// or the recipes of a selection, possibly of several cookbooks.
#include <optional>
#include <vector>

#include "nutrition/nutrition_analysis.h"
#include "print/recipe_print.h"
#include "store/recipe.h"

namespace mj {

struct AppState;
struct Folders;
class Ui;

struct NutritionAnalysisResult {
  NutritionTotals totals;
  // Selected recipes that could not be read and are not in the totals.
  int skipped = 0;
};

// nullopt after the message when the main database is missing, empty or
// damaged, or when the analysis stopped.
std::optional<NutritionAnalysisResult> AnalyseRecipeNutrition(const Folders& folders,
                                                              const Recipe& recipe,
                                                              AnalysisMode mode, Ui& ui);
// Each entry is read from its cookbook by its number, or by its name when
// the number now holds another recipe, and counts scaled by its factor; the
// open cookbook stays as it is. A recipe that cannot be read is reported,
// left out and counted as skipped.
std::optional<NutritionAnalysisResult> AnalyseSelectionNutrition(
    AppState& state, const std::vector<RecipePrintEntry>& entries, AnalysisMode mode, Ui& ui);

}  // namespace mj
