// marjolet-cli verbs over the unit-conversion table (conversions list, add).
#include "cli/verbs.h"

namespace mj::cli {

std::vector<Verb> ConversionVerbs() {
  return {};
}

}  // namespace mj::cli
