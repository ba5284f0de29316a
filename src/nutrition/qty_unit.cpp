#include "nutrition/qty_unit.h"

#include "base/numbers.h"
#include "base/text.h"
#include "platform/ui.h"

namespace mj {
namespace {

// What may stand between the whole number and the fraction of a quantity.
constexpr std::string_view kWholeSeparators = " -+";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool BeginsWithNumber(std::string_view text) {
  if (text.empty()) return false;
  if (IsDigit(text[0])) return true;
  return text.size() > 1 && text[0] == '.' && IsDigit(text[1]);
}

// The number at the start of a word, read as far as it goes ("3''" is 3,
// "2-3" is 2).
double LeadingNumber(std::string_view word) {
  std::size_t end = 0;
  bool point = false;
  for (; end < word.size(); ++end) {
    if (word[end] == '.' && !point) {
      point = true;
      continue;
    }
    if (!IsDigit(word[end])) break;
  }
  return ReadNumber(word.substr(0, end)).value_or(0);
}

std::string Without(std::string_view text, std::string_view characters) {
  std::string kept;
  for (const char c : text)
    if (characters.find(c) == std::string_view::npos) kept += c;
  return kept;
}

std::string_view WithoutTrailing(std::string_view text) {
  while (!text.empty() && kWholeSeparators.find(text.back()) != std::string_view::npos)
    text.remove_suffix(1);
  return text;
}

// Whether a word holding "/" has numbers on both sides; blanks and signs on
// the left are no obstacle ("1-1/2").
bool NumbersAroundSlash(std::string_view word) {
  const std::size_t slash = word.find('/');
  return ReadNumber(Without(word.substr(0, slash), kWholeSeparators)).has_value() &&
         ReadNumber(word.substr(slash + 1)).has_value();
}

}  // namespace

std::optional<double> QuantityValue(std::string_view text) {
  text = TrimView(text);
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return ReadNumber(text);
  const std::optional<double> denominator = ReadNumber(text.substr(slash + 1));
  if (!denominator || *denominator == 0) return std::nullopt;
  // "1 1/2", "1-1/2" and "1 - 1/2" have a whole number before the fraction.
  const std::string_view left = text.substr(0, slash);
  const std::size_t separator = left.find_last_of(kWholeSeparators);
  const bool mixed = separator != std::string_view::npos;
  const std::optional<double> numerator = ReadNumber(mixed ? left.substr(separator + 1) : left);
  const std::string_view wholeText = mixed ? WithoutTrailing(left.substr(0, separator)) : "";
  const std::optional<double> whole = wholeText.empty() ? 0.0 : ReadNumber(wholeText);
  if (!numerator || !whole) return std::nullopt;
  return *whole + *numerator / *denominator;
}

std::optional<QtyUnit> ParseQtyUnit(std::string_view text, Ui& ui) {
  std::string rest = Trim(text);
  while (true) {
    if (rest.size() <= 1) return std::nullopt;
    if (!BeginsWithNumber(rest)) return QtyUnit{1, rest};
    const std::size_t blank = rest.find(' ');
    if (blank == std::string::npos) {
      ui.Message("ParseQtyUnit:  Error parsing qty/unit:/" + rest + "/");
      return std::nullopt;
    }
    const std::string word = rest.substr(0, blank);
    const std::string unit = Trim(std::string_view(rest).substr(blank + 1));
    if (word.find('/') == std::string::npos) return QtyUnit{LeadingNumber(word), unit};
    if (!NumbersAroundSlash(word)) {
      rest = unit;
      continue;
    }
    // A zero denominator names no amount: the measure is not used.
    const std::optional<double> value = QuantityValue(word);
    if (!value) return std::nullopt;
    return QtyUnit{*value, unit};
  }
}

}  // namespace mj
