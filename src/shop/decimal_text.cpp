/*
 * Formats a double as fixed-point text with up to 15 significant digits. The number of decimals
 * comes from the value's power of ten, snprintf rounds to it, and trailing zeros are then
 * stripped.
 */
#include "shop/decimal_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mj {
namespace {

constexpr int kSignificantDigits = 15;

void DropTrailingZeros(std::string& text) {
  // Without a point there is nothing to strip, so "100" keeps its zeros.
  if (text.find('.') == std::string::npos) return;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
}

}  // namespace

std::string DecimalText(double value) {
  if (value == 0) return "0";
  char buffer[400];
  if (!std::isfinite(value)) {
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
  }
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  // For 2.0625 the magnitude is 0, giving 14 decimals: "2.06250000000000" then strips to "2.0625".
  // For 1e20 the magnitude is 20, and the clamp gives 0 decimals; the upper bound covers the
  // smallest doubles.
  const int decimals = std::clamp(kSignificantDigits - 1 - magnitude, 0, 340);
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  DropTrailingZeros(text);
  // A "-0" result is shown as "0".
  return text == "-0" ? "0" : text;
}

}  // namespace mj
