// Arbitrary bytes through the Meal-Master reader; whatever it reads must fit
// a cookbook's record layout. A failed recipe keeps what was read of it, and
// a recipe read whole has at least one ingredient line.
#include "import_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mj::fuzz::ReadAndCheck(data, size, mj::RecipeFormat::kMealMaster, mj::ReadMealMasterRecipe,
                         {.failedIsEmpty = false, .ingredientsRequired = true});
  return 0;
}
