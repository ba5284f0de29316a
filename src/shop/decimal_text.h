#pragma once
// Numbers of the shopping lists and the conversion table as people read
// them: plain decimals without an exponent.
#include <string>

namespace mj {

// The value with up to 15 significant digits, no exponent, no trailing
// zeros after the point ("33", "2.0625", "0.333333333333333").
std::string DecimalText(double value);

}  // namespace mj
