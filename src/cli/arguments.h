#pragma once
// The command line of marjolet-cli: a verb, its operands and its options.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mj::cli {

struct Arguments {
  std::string verb;
  std::vector<std::string> operands;
  std::map<std::string, std::string> options;  // "--note" -> value; flags -> ""
  // The options given before the verb, which must be the program's own.
  std::vector<std::string> optionsBeforeVerb;

  bool Has(const std::string& option) const { return options.count(option) > 0; }
  std::string Value(const std::string& option) const;
};

// Options named in `withValue` take the next argument as their value.
// nullopt (after a message on stderr) for a malformed command line.
std::optional<Arguments> ParseArguments(int argc, char** argv,
                                        const std::vector<std::string>& withValue);

}  // namespace mj::cli
