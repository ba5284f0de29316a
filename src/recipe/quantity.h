#pragma once
// Quantity text: the short text in front of an ingredient (2, 1/2, 1 1/2,
// 1-1/2, 1 - 1/2, .75), at most 8 characters. It is kept and shown as text;
// whoever computes with it reads it through Fra2Dec, and whoever writes a
// computed quantity for people to read forms it with Dec2Fra.
#include <optional>
#include <string>
#include <string_view>

namespace mj {

class Ui;

// Empty when `qty` is an acceptable quantity, else the message to show. It
// shows nothing itself, so importers use it as a test of whether a word is a
// quantity.
std::string ValidQty(std::string_view qty);

// The decimal text of a fraction or mixed number, formatted "##.#####"
// ("1 1/2" and "1-1/2" give "1.5", "1/3" gives ".33333", "4/2" gives "2.").
// A text without "/" comes back unchanged. nullopt when it cannot be
// converted: silently when the numerator or denominator is not a number,
// after a warning for a zero denominator or a whole part that is not a
// number.
std::optional<std::string> Fra2Dec(std::string_view qty, Ui& ui);

// The fraction text of a decimal quantity ("1.5" and "1,5" give "1 1/2",
// ".1" gives "5/48", "2.999" gives "3"), in 48ths or a divisor of 48 and
// shortened to coarser fractions while it is longer than 8 characters. A
// text that holds "/" or has no decimal point comes back trimmed; so does
// one that cannot be converted, after a warning.
std::string Dec2Fra(std::string_view qty, Ui& ui);

}  // namespace mj
