// marjolet-cli verbs that look after whole cookbooks: copies, renames,
// notes, removal, duplicates and the folder-wide housekeeping.
#include "cli/verbs.h"

namespace mj::cli {

std::vector<Verb> MaintenanceVerbs() {
  return {};
}

}  // namespace mj::cli
