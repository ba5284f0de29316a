/*
 * ReadNumber rebuilds the text into a plain form that from_chars accepts and parses that.
 * RoundHalfEven rounds using floor and a parity test.
 */
#include "base/numbers.h"

#include <charconv>
#include <cmath>
#include <string>

#include "base/text.h"

namespace mj {
namespace {
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

std::optional<double> ReadNumber(std::string_view text) {
  text = TrimView(text);
  std::string plain;  // the number as from_chars reads it: "-", digits, "."
  // A "+" is dropped rather than copied, since from_chars does not accept a leading plus.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    if (text.front() == '-') plain += '-';
    text = TrimView(text.substr(1));
  }
  bool point = false, digit = false;
  for (const char c : text) {
    if (IsDigit(c)) {
      digit = true;
      plain += c;
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
      plain += '.';
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

double RoundHalfEven(double x) {
  const double below = std::floor(x);
  const double rest = x - below;
  if (rest < 0.5) return below;
  if (rest > 0.5) return below + 1;
  // On a tie the floor's parity decides: for -2.5 the floor is -3, which is odd, so the result is
  // -2.
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

}  // namespace mj
