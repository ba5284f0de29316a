#pragma once
// The verbs of marjolet-cli. Each verb lives in the file of its subject and
// registers here; main dispatches by name.
#include <string>
#include <vector>

#include "cli/arguments.h"

namespace mj {
struct Context;
}

namespace mj::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

struct Verb {
  std::string name;
  std::string usage;    // "new PATH [--note TEXT]"
  std::string summary;  // one line for --help
  std::vector<std::string> optionsWithValue;
  int (*run)(Context& ctx, const Arguments& args);
};

const std::vector<Verb>& Verbs();
std::vector<Verb> CookbookVerbs();
std::vector<Verb> RecipeVerbs();

// Prints to stdout in UTF-8.
void PrintLine(const std::string& coreText);

}  // namespace mj::cli
