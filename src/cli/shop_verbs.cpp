// marjolet-cli verbs over shopping lists (shop show, add, add-recipe, condense).
#include "cli/verbs.h"

namespace mj::cli {

std::vector<Verb> ShopVerbs() {
  return {};
}

}  // namespace mj::cli
