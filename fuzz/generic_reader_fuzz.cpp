// Arbitrary bytes through the generic reader; whatever it reads must fit a
// cookbook's record layout, and a failed recipe hands back nothing.
#include "import_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mj::fuzz::ReadAndCheck(data, size, mj::RecipeFormat::kGeneric, mj::ReadGenericRecipe,
                         {.titleRequired = true});
  return 0;
}
