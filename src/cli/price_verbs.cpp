// marjolet-cli verbs over price lists (prices list, export, import, update-from).
#include "cli/verbs.h"

namespace mj::cli {

std::vector<Verb> PriceVerbs() {
  return {};
}

}  // namespace mj::cli
