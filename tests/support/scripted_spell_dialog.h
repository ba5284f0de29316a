#pragma once
// The spelling window for window tests: answers from a queue (Ignore once it
// runs out) and keeps the words it was asked about.
#include <deque>
#include <string>
#include <vector>

#include "recipe/spell_check.h"

namespace mj::test {

class ScriptedSpellDialog : public SpellDialog {
 public:
  SpellDecision Decide(const SpellQuery& query) override {
    words.emplace_back(query.Word());
    if (decisions.empty()) return {SpellAction::kIgnore, ""};
    SpellDecision next = decisions.front();
    decisions.pop_front();
    return next;
  }

  std::deque<SpellDecision> decisions;
  std::vector<std::string> words;
};

}  // namespace mj::test
