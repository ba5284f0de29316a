// Arbitrary bytes through the MasterCook reader; whatever it reads must fit
// a cookbook's record layout, and a failed recipe hands back nothing.
#include "import_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mj::fuzz::ReadAndCheck(data, size, mj::RecipeFormat::kMasterCook, mj::ReadMasterCookRecipe, {});
  return 0;
}
