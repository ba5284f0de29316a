#pragma once
// A temporary folder with a user folder and cookbooks made by the core's own
// writers, and marjolet-cli run on them with --user-dir pointing into it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cli/cli_process.h"
#include "support/temp_dir.h"

namespace mj::test {

class CliTest : public ::testing::Test {
 protected:
  CliTest();

  std::string UserFolder() const { return dir.File("user"); }
  // marjolet-cli in the folder, with the test's user folder before the
  // arguments.
  CliResult Cli(const std::vector<std::string>& arguments, ChildSetup setup = {}) const;

  // A cookbook "<stem>.qkf" in the folder holding "Recipe 1" to "Recipe n",
  // each with ingredients and two lines of directions.
  std::string Book(const std::string& stem, int count) const;
  // Recipe J can no longer be read whole: its head counts more direction
  // lines than its chain holds. Nothing else of the cookbook changes.
  void DamageDirections(const std::string& book, int J) const;

  // Every file of the folder (not the user folder) with its bytes.
  std::map<std::string, std::string> Files() const;

  TempDir dir;
};

// Whether the text holds the part.
inline bool Holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace mj::test
