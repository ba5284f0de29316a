/*
 * Parses argv in one left-to-right pass. Words starting with "--" are options and may appear
 * anywhere. The first other word is the verb, and every later one is an operand.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <iostream>

namespace mj::cli {

std::string Arguments::Value(const std::string& option) const {
  const auto it = options.find(option);
  return it == options.end() ? "" : it->second;
}

std::optional<Arguments> ParseArguments(int argc, char** argv,
                                        const std::vector<std::string>& withValue) {
  Arguments args;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    // A repeated option keeps the last value given.
    if (word.rfind("--", 0) == 0) {
      const bool takesValue =
          std::find(withValue.begin(), withValue.end(), word) != withValue.end();
      if (takesValue && i + 1 >= argc) {
        std::cerr << "marjolet-cli: " << word << " needs a value\n";
        return std::nullopt;
      }
      args.options[word] = takesValue ? argv[++i] : "";
      // Options before the verb are kept in order so the caller can check them separately.
      if (args.verb.empty()) args.optionsBeforeVerb.push_back(word);
    } else if (args.verb.empty()) {
      args.verb = word;
    } else {
      args.operands.push_back(word);
    }
  }
  return args;
}

}  // namespace mj::cli
