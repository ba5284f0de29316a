// Arbitrary bytes through the generic reader; whatever it reads must fit a
// cookbook's record layout, and a failed recipe hands back nothing.
#include <cstdlib>

#include "import_fuzz.h"
#include "store/limits.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckFits(const mj::ReadResult& result) {
  if (result.outcome != mj::ReadOutcome::kRecipe) {
    Require(result.recipe == mj::PortableRecipe{});
    return;
  }
  const mj::Recipe& recipe = result.recipe.recipe;
  Require(!recipe.title.empty() && recipe.title.size() <= 60);
  Require(recipe.contributor.size() <= 55);
  Require(recipe.yield.size() <= 15 && recipe.prepTime.size() <= 5);
  Require(recipe.ingredients.size() <= static_cast<std::size_t>(mj::kMaxIngredients));
  for (const mj::IngredientLine& line : recipe.ingredients) {
    Require(line.quantity.size() <= 8 && line.unit.size() <= 18);
    Require(line.ingredient.size() <= 35 && line.preparation.size() <= 25);
    Require(line.link.measure.size() <= 5 && line.link.database.size() == 1);
  }
  Require(!result.recipe.directions.empty());
  Require(result.recipe.directions.size() <= static_cast<std::size_t>(mj::kMaxDirectionLines));
  for (const std::string& record : result.recipe.directions) Require(record.size() <= 75);
  for (const std::string& name : result.recipe.categories) Require(!name.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mj::fuzz::ReadEveryRecipe(data, size, mj::RecipeFormat::kGeneric, mj::ReadGenericRecipe,
                            CheckFits);
  return 0;
}
