/*
 * Refuses item text that holds a forbidden character, naming that character through the Ui.
 */
#include "shop/price_item_text.h"

#include <string>

#include "base/text.h"
#include "platform/ui.h"

namespace mj {

bool CheckPriceItemText(std::string_view text, Ui& ui) {
  static constexpr std::string_view kIllegal = "#@^\"*";
  for (const char c : kIllegal) {
    if (text.find(c) == std::string_view::npos) continue;
    // The double quote is shown with a space before it. Only the first match in kIllegal's order
    // is reported, so "a*b#" names "#".
    const std::string character = c == '"' ? " \"" : std::string(1, c);
    ui.Message(character + " is an illegal character in:  " + std::string(kBreak) +
               std::string(text));
    return false;
  }
  return true;
}

}  // namespace mj
