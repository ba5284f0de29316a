#pragma once
// The texts a price list item may hold.
#include <string_view>

namespace mj {

class Ui;

// False after the message when the text holds "#", "@", "^", a double
// quote or "*" (tested in that order), followed by a blank line and the text.
bool CheckPriceItemText(std::string_view text, Ui& ui);

}  // namespace mj
