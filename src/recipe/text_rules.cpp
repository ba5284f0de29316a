#include "recipe/text_rules.h"

#include <array>
#include <utility>

#include "base/cp1252.h"
#include "base/text.h"
#include "platform/ui.h"

namespace mj {
namespace {

// The double quotation mark's message starts with a blank so that the mark
// does not run into the box's edge.
constexpr std::array<std::pair<char, std::string_view>, 5> kIllegal{{
    {'#', "# is an illegal character in:  "},
    {'@', "@ is an illegal character in:  "},
    {'^', "^ is an illegal character in:  "},
    {'"', " \" is an illegal character in:  "},
    {'*', "* is an illegal character in:  "},
}};

// Separators after which a word starts; only those before this position
// count, as the search never looked further.
constexpr std::string_view kWordSeparators = " -(&/";
constexpr std::size_t kCapCaseReach = 999;

}  // namespace

bool CheckIllegalChars(std::string_view text, Ui& ui) {
  for (const auto& [c, message] : kIllegal) {
    if (text.find(c) != std::string_view::npos) {
      ui.Message(std::string(message) + std::string(text));
      return false;
    }
  }
  return true;
}

void CapCase(std::string& text) {
  text = LowerCase(Trim(text));
  if (text.empty()) return;
  text[0] = UpperCase(text.substr(0, 1))[0];
  std::size_t at = text.find_first_of(kWordSeparators);
  while (at != std::string::npos && at < kCapCaseReach) {
    if (at + 1 < text.size()) text[at + 1] = UpperCase(text.substr(at + 1, 1))[0];
    at = text.find_first_of(kWordSeparators, at + 1);
  }
}

}  // namespace mj
