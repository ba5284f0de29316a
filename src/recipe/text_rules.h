#pragma once
// Rules for the texts a user types into a recipe: the characters the
// program's own files and exports reserve, and the capitalising of names.
#include <string>
#include <string_view>

namespace mj {

class Ui;

// `CheckIllegalChars`: false after the message when the text holds "#", "@",
// "^", a double quotation mark or "*" (tested in that order; the first found
// is reported, followed by the text).
bool CheckIllegalChars(std::string_view text, Ui& ui);

// `CapCase`: lower-cases and trims the text, then upper-cases its first
// character and every character after a blank, "-", "(", "&" or "/".
void CapCase(std::string& text);

}  // namespace mj
