// marjolet-cli verbs over scaling a recipe and switching its unit system.
#include "cli/verbs.h"

namespace mj::cli {

std::vector<Verb> ScaleVerbs() {
  return {};
}

}  // namespace mj::cli
