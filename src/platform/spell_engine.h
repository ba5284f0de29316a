#pragma once
// A spelling dictionary as the spell check sees it. Words are Windows-1252
// core text; an engine converts to its dictionary's encoding itself.
#include <string>
#include <vector>

namespace mj {

class SpellEngine {
 public:
  virtual ~SpellEngine() = default;
  virtual bool IsCorrect(const std::string& word) = 0;
  // The dictionary's proposals for a misspelt word, best first.
  virtual std::vector<std::string> Suggestions(const std::string& word) = 0;
};

}  // namespace mj
