// Arbitrary bytes through the Meal-Master reader; whatever it reads must fit
// a cookbook's record layout.
#include <cstdlib>

#include "import_fuzz.h"
#include "store/limits.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckFits(const mj::ReadResult& result) {
  if (result.outcome != mj::ReadOutcome::kRecipe) return;
  const mj::Recipe& recipe = result.recipe.recipe;
  Require(recipe.title.size() <= 60 && recipe.contributor.size() <= 55);
  Require(recipe.yield.size() <= 15 && recipe.prepTime.size() <= 5);
  Require(!recipe.ingredients.empty());
  Require(recipe.ingredients.size() <= static_cast<std::size_t>(mj::kMaxIngredients));
  for (const mj::IngredientLine& line : recipe.ingredients) {
    Require(line.quantity.size() <= 8 && line.unit.size() <= 18);
    Require(line.ingredient.size() <= 35 && line.preparation.size() <= 25);
  }
  Require(!result.recipe.directions.empty());
  Require(result.recipe.directions.size() <= static_cast<std::size_t>(mj::kMaxDirectionLines));
  for (const std::string& record : result.recipe.directions) Require(record.size() <= 75);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mj::fuzz::ReadEveryRecipe(data, size, mj::RecipeFormat::kMealMaster, mj::ReadMealMasterRecipe,
                            CheckFits);
  return 0;
}
