#pragma once
// Household measures as the nutrition items write them ("1 cup", ".5 cup",
// "1 package (10 oz)"): a number and a unit.
#include <optional>
#include <string>
#include <string_view>

namespace mj {

class Ui;

struct QtyUnit {
  double quantity = 0;
  std::string unit;
  bool operator==(const QtyUnit&) const = default;
};

// The number a quantity text stands for: a plain number, a fraction or a
// mixed number ("1 1/2", "1-1/2"). nullopt for anything else, including a
// zero denominator; nothing is shown.
std::optional<double> QuantityValue(std::string_view text);

// `ParseQtyUnit`: splits a measure text at its first blank into the
// quantity and the unit. A text of at most one character gives nothing; one
// that does not begin with a number is 1 of the whole text; a first word
// that is a fraction of things other than numbers is dropped and the rest
// parsed again. A text without a blank gives nothing after the message.
std::optional<QtyUnit> ParseQtyUnit(std::string_view text, Ui& ui);

}  // namespace mj
