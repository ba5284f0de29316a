#pragma once
// A spelling dictionary for tests: the words it knows, the suggestions it
// makes, and every word it was asked about.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/spell_engine.h"

namespace mj::test {

class FakeSpellEngine : public SpellEngine {
 public:
  FakeSpellEngine(std::set<std::string> known,
                  std::map<std::string, std::vector<std::string>> suggestions = {})
      : known_(std::move(known)), suggestions_(std::move(suggestions)) {}

  bool IsCorrect(const std::string& word) override {
    asked.push_back(word);
    return known_.contains(word);
  }
  std::vector<std::string> Suggestions(const std::string& word) override {
    const auto found = suggestions_.find(word);
    return found == suggestions_.end() ? std::vector<std::string>{} : found->second;
  }

  std::vector<std::string> asked;

 private:
  std::set<std::string> known_;
  std::map<std::string, std::vector<std::string>> suggestions_;
};

}  // namespace mj::test
