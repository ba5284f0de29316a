#pragma once
// The commands that change a cookbook, and the cookbook set they change.
#include <ostream>
#include <string>
#include <vector>

#include "crash/crash_workspace.h"

namespace mj::crash {

// The cookbook every writer changes: 20 recipes left of 24 after deleting
// four, so released chains wait on its free chain for reuse; two of them
// tagged, all of them in a category.
std::string TargetCookbook(const std::string& folder);
// The 8 recipes a transfer copies into the target.
std::string SourceCookbook(const std::string& folder);
// 30 recipes to import into the target.
std::string ImportFile(const std::string& folder);

// Builds the cookbook set in `folder` with marjolet-cli itself; throws when a
// step fails.
void BuildCookbookSet(const Workspace& workspace, const std::string& folder);

struct Writer {
  std::string name;
  // The verb and its operands for the cookbook set in `folder`.
  std::vector<std::string> (*command)(const std::string& folder);
};

// import, delete, defrag, transfer, tag and assign (a category save).
const std::vector<Writer>& Writers();

// How test names and failures show a writer.
void PrintTo(const Writer& writer, std::ostream* out);

}  // namespace mj::crash
