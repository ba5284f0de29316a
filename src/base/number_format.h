#pragma once
// Numbers formatted with the digit-placeholder patterns the program's
// messages, lists and quantities use ("#0.00", "#.##", "##.#####", "0.###",
// "00000").
#include <string>
#include <string_view>

namespace mj {

// `value` written after `pattern`: "0" is a digit that is always written, "#"
// one that is written only when it is significant, and an optional "." marks
// the decimal point. Before the point all digits of the value are written,
// at least as many as there are "0"s (so "#" writes nothing for a value below
// 1 and "0" writes "0"). After the point the value is rounded to as many
// places as there are placeholders, an exact half (of the value written to
// 15 significant digits) going away from zero; trailing zeros are dropped
// down to the last "0" placeholder. The point is written whenever the
// pattern has one ("##.#####" writes 2 as "2." and 0.5 as ".5"). A negative
// value is preceded by "-" unless every written digit is 0. Any other pattern
// character throws std::invalid_argument; infinities and NaN give "".
std::string FormatNumber(double value, std::string_view pattern);

}  // namespace mj
