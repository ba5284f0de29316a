// marjolet-cli verbs that sort recipes into categories by keywords.
#include "cli/verbs.h"

namespace mj::cli {

std::vector<Verb> CategorizeVerbs() {
  return {};
}

}  // namespace mj::cli
