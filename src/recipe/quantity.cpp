#include "recipe/quantity.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/file_error.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/ui.h"
#include "store/record_layout.h"

namespace mj {
namespace {

constexpr int kErrOverflow = 6;

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A fraction being formed: N 48ths (or D-ths once reduced or shortened) after
// the whole part, which is kept as typed.
struct Fraction {
  std::string whole;  // empty when there is none
  double n = 0;
  int d = 48;
};

// Cancels 2, 3 and 4 out of N and D while they share one; N is nudged up by
// a hair first so that a computed x.5 does not round to the even side.
void Reduce(Fraction& f) {
  for (int i = 2; i <= 4;) {
    if (std::fmod(RoundHalfEven(f.n), i) == 0 && f.d % i == 0) {
      f.n = RoundHalfEven((f.n + 0.0001) / i);
      f.d /= i;
      i = 2;
    } else {
      ++i;
    }
  }
}

// The whole part plus N, for a fraction that came to whole units (D = 1);
// 0 on success, else the error number. The whole part holds no point, so a
// mark in it groups thousands (1,000.0 gives 1000).
int WholeNumber(const Fraction& f, std::string& text) {
  std::int64_t whole = 0;
  std::string grouped = f.whole;
  std::erase_if(grouped, [](char c) { return c == ',' || c == '.'; });
  const std::string_view digits = TrimView(grouped);
  if (!digits.empty()) {
    const char* first = digits.data() + (digits.front() == '+' ? 1 : 0);
    const char* last = digits.data() + digits.size();
    const auto [end, ec] = std::from_chars(first, last, whole);
    if (ec == std::errc::result_out_of_range) return kErrOverflow;
    if (ec != std::errc() || end != last) return kErrTypeMismatch;
  }
  const std::int64_t sum = whole + static_cast<std::int64_t>(RoundHalfEven(f.n));
  if (sum < std::numeric_limits<std::int32_t>::min() ||
      sum > std::numeric_limits<std::int32_t>::max()) {
    return kErrOverflow;
  }
  text = std::to_string(sum);
  return 0;
}

// "whole N/D", or the whole part alone once N has rounded to nothing.
std::string FractionText(const Fraction& f) {
  const auto n = static_cast<long long>(RoundHalfEven(f.n));
  if (n == 0) return f.whole;
  return (f.whole.empty() ? "" : f.whole + " ") + std::to_string(n) + "/" + std::to_string(f.d);
}

// The next coarser denominator of the shortening, 0 when the fraction is
// dropped instead and -1 for a denominator that has none.
int CoarserDenominator(int d) {
  switch (d) {
    case 48:
      return 24;
    case 24:
      return 16;
    case 16:
      return 12;
    case 12:
      return 8;
    case 8:
    case 6:
    case 4:
    case 3:
    case 2:
      return 0;
    default:
      return -1;
  }
}

// Moves to coarser fractions while the text is too long for a quantity. The
// shortened fraction is not reduced again.
std::string Shorten(Fraction f, std::string text, Ui& ui) {
  while (text.size() > kQuantityWidth && RoundHalfEven(f.n) != 0) {
    const int coarser = CoarserDenominator(f.d);
    if (coarser == 0) return f.whole;
    // Only a whole number (D = 1) too long for a quantity gets here: it has
    // no fraction to give up.
    if (coarser < 0) {
      ui.Message("Error in Dec2Fra... Improper denominator, Denom=" + std::to_string(f.d));
      return text;
    }
    f.n = RoundHalfEven(f.n * coarser / f.d);
    f.d = coarser;
    text = FractionText(f);
  }
  return text;
}

}  // namespace

std::string ValidQty(std::string_view qty) {
  const std::string text(qty);
  if (qty.size() > kQuantityWidth) return text + " exceeds max # characters (8)";
  if (Contains(qty, "\\")) return "Backslash [\\] is invalid in quantity";
  // The two dash mistakes are only remembered: a later rule that fires
  // reports its own message instead.
  std::string message;
  if (Contains(qty, "-/")) message = "[-/] is invalid in quantity";
  if (Contains(qty, "/-")) message = "[/-] is invalid in quantity";
  if (Contains(qty, "+")) return "Plus [+] is invalid in quantity";
  if (qty.find_first_of("()") != std::string_view::npos) {
    return "Parentheses '()' are invalid in quantity";
  }
  if (const auto number = ReadNumber(qty); number && *number <= 0) {
    return "Error...reading quantity as " + text + " ???";
  }
  if (std::any_of(qty.begin(), qty.end(), IsLetter)) {
    return "Error... quantity:" + std::string(kBreak) + text + "includes a non-numeric character.";
  }
  return message;
}

std::optional<std::string> Fra2Dec(std::string_view qty, Ui& ui) {
  if (!Contains(qty, "/")) return std::string(qty);
  // A padded quantity is read without its blanks, or its trailing blank
  // would be taken for the one after a whole part.
  const std::string_view text = TrimView(qty);
  const std::size_t blank = text.find(' ');
  const std::size_t dash = text.find('-');
  std::optional<std::string_view> whole;
  std::string_view fraction = text;
  if (blank != std::string_view::npos || dash != std::string_view::npos) {
    const std::size_t first = std::min(blank, dash);
    const std::size_t last = (blank != std::string_view::npos && dash != std::string_view::npos)
                                 ? std::max(blank, dash)
                                 : first;
    whole = text.substr(0, first);
    fraction = text.substr(last + 1);
  }
  const std::size_t slash = fraction.find('/');
  const auto numerator = ReadNumber(fraction.substr(0, slash));
  const auto denominator =
      slash == std::string_view::npos ? std::nullopt : ReadNumber(fraction.substr(slash + 1));
  if (!numerator || !denominator) return std::nullopt;
  const auto wholeValue = whole ? ReadNumber(*whole) : std::optional<double>(0);
  if (!wholeValue || *denominator == 0) {
    ui.Message("Probable invalid quantity found during" + std::string(kCr) +
               "fraction to decimal conversion." + std::string(kBreak) +
               " Fraction=" + std::string(qty));
    return std::nullopt;
  }
  return FormatNumber(*numerator / *denominator + *wholeValue, "##.#####");
}

std::string Dec2Fra(std::string_view qty, Ui& ui) {
  const std::string text = Trim(qty);
  if (Contains(text, "/")) return text;
  const std::size_t comma = text.find(',');
  const std::size_t dot = text.find('.');
  if (comma == std::string::npos && dot == std::string::npos) return text;
  // Either mark may be the point; where both appear the later one is (the
  // other groups thousands).
  const bool both = comma != std::string::npos && dot != std::string::npos;
  const std::size_t point = both ? std::max(comma, dot) : std::min(comma, dot);
  const std::string decimals = text.substr(point + 1);
  const auto fail = [&](int error) {
    ui.Message("VB Error " + std::to_string(error) +
               " converting decimal to fraction. Check for bad quantity.");
    return text;
  };
  if (!std::all_of(decimals.begin(), decimals.end(), IsDigit)) return fail(kErrTypeMismatch);

  Fraction f;
  f.whole = text.substr(0, point);
  if (f.whole == "0") f.whole.clear();
  double t = 0;
  std::from_chars(decimals.data(), decimals.data() + decimals.size(), t);
  f.n = 48 * t / std::pow(10.0, static_cast<double>(decimals.size()));
  Reduce(f);

  std::string result;
  if (f.d == 1) {
    if (const int error = WholeNumber(f, result)) return fail(error);
  } else {
    result = FractionText(f);
  }
  return Shorten(f, result, ui);
}

}  // namespace mj
