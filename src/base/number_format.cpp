#include "base/number_format.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace mj {
namespace {

struct Pattern {
  std::size_t minWhole = 0;     // "0"s before the point
  bool point = false;           // the pattern has a "."
  std::size_t maxDecimals = 0;  // placeholders after the point
  std::size_t minDecimals = 0;  // up to the last "0" after the point
};

Pattern ReadPattern(std::string_view pattern) {
  Pattern p;
  for (const char c : pattern) {
    if (c == '.' && !p.point) {
      p.point = true;
    } else if (c == '0' || c == '#') {
      if (p.point) {
        ++p.maxDecimals;
        if (c == '0') p.minDecimals = p.maxDecimals;
      } else if (c == '0') {
        ++p.minWhole;
      }
    } else {
      throw std::invalid_argument("unsupported number pattern: " + std::string(pattern));
    }
  }
  return p;
}

// A magnitude as the digits before and after the point, taken from its
// 15 significant digits so that 1.005 is read as written, not as the
// binary value just below it.
struct Digits {
  std::string whole, fraction;
};

Digits DecimalDigits(double magnitude) {
  char buf[64];
  const auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
  const std::string_view text(buf, end - buf);  // d.dddddddddddddde+XX
  const std::size_t e = text.find('e');
  std::string mantissa = std::string(text.substr(0, 1)) + std::string(text.substr(2, e - 2));
  int exponent = 0;
  const std::string_view power = text.substr(e + (text[e + 1] == '+' ? 2 : 1));
  std::from_chars(power.data(), power.data() + power.size(), exponent);
  Digits d;
  if (exponent >= 0) {
    const std::size_t wholeCount = static_cast<std::size_t>(exponent) + 1;
    if (mantissa.size() < wholeCount) mantissa.resize(wholeCount, '0');
    d.whole = mantissa.substr(0, wholeCount);
    d.fraction = mantissa.substr(wholeCount);
  } else {
    d.whole = "0";
    d.fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
  }
  return d;
}

// Rounds to `places` decimals, a half going up (the digits are a magnitude).
void RoundTo(Digits& d, std::size_t places) {
  const bool up = d.fraction.size() > places && d.fraction[places] >= '5';
  d.fraction.resize(places, '0');
  if (!up) return;
  std::string all = d.whole + d.fraction;
  std::size_t i = all.size();
  while (i > 0 && all[i - 1] == '9') all[--i] = '0';
  if (i == 0) {
    all.insert(all.begin(), '1');
  } else {
    ++all[i - 1];
  }
  d.whole = all.substr(0, all.size() - places);
  d.fraction = all.substr(all.size() - places);
}

bool AllZero(std::string_view digits) {
  return digits.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  const Pattern p = ReadPattern(pattern);
  if (!std::isfinite(value)) return "";
  Digits d = DecimalDigits(std::fabs(value));
  RoundTo(d, p.maxDecimals);
  while (d.fraction.size() > p.minDecimals && d.fraction.back() == '0') d.fraction.pop_back();
  const bool negative = value < 0 && !(AllZero(d.whole) && AllZero(d.fraction));
  d.whole.erase(0, std::min(d.whole.find_first_not_of('0'), d.whole.size()));
  if (d.whole.size() < p.minWhole) d.whole.insert(0, p.minWhole - d.whole.size(), '0');
  std::string text = negative ? "-" : "";
  text += d.whole;
  if (p.point) text += "." + d.fraction;
  return text;
}

}  // namespace mj
