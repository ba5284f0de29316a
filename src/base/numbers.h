#pragma once
// Numbers typed as text, and the rounding the program's whole-number
// conversions use.
#include <optional>
#include <string_view>

namespace mj {

// The number a text reads as: optional blanks, an optional sign (blanks may
// follow it), digits with at most one decimal point ("." or ","), optional
// blanks; at least one digit. nullopt for anything else ("", "1/2", "1 1/2",
// "1e3", "1.2.3").
std::optional<double> ReadNumber(std::string_view text);

// x rounded to the nearest whole number, an exact half going to the even
// neighbour (2.5 gives 2, 3.5 gives 4).
double RoundHalfEven(double x);

}  // namespace mj
