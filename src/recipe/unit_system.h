#pragma once
// Switching a recipe between United States customary units and metric (SI)
// units: each unit word has a counterpart in the other system, and the
// generic entries of the unit-conversion table say how many of the
// counterpart make one of the unit.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shop/unit_conversions.h"

namespace mj {

class Ui;

// The unit-system command's caption while the recipe is taken to be metric
// (it converts to US), and while it is taken to be US (it converts to SI).
inline constexpr std::string_view kToUsCaption = "&US";
inline constexpr std::string_view kToSiCaption = "S&I";

enum class UnitDirection { kUS2SI, kSI2US };

// The unit-system flag of the recipe editor.
struct UnitSystem {
  bool metric = true;  // so the next conversion goes to US units

  std::string_view Caption() const { return metric ? kToUsCaption : kToSiCaption; }
  UnitDirection Direction() const { return metric ? UnitDirection::kSI2US : UnitDirection::kUS2SI; }
  void Flip() { metric = !metric; }
  bool operator==(const UnitSystem&) const = default;
};

// The unit word of the other system that `unit` converts to (exact, case
// counts: "T" is a tablespoon, "t" a teaspoon); nullopt for a word the
// direction's table does not know.
std::optional<std::string_view> CounterpartUnit(UnitDirection direction, std::string_view unit);

// The flag of the ingredient list lines on show: US as soon as one line's
// unit is a US word, else metric.
UnitSystem SetUnitSystem(const std::vector<std::string>& lines);

struct QuantityAndUnit {
  std::string quantity;
  std::string unit;
  bool operator==(const QuantityAndUnit&) const = default;
};

// One decimal quantity (no fractions) and its unit in the other system,
// through the first generic entry of `table` that links the unit and its
// counterpart either way. A unit without counterpart comes back as it is;
// one whose conversion is missing, whose factor is not above zero or whose
// result a quantity cannot hold comes back as it is after the message.
QuantityAndUnit US2SI(UnitDirection direction, const QuantityAndUnit& given,
                      const ConversionTable& table, Ui& ui);

// The text of a converted amount: a run of 9s after the point rounds up, a
// run of 0s ends the decimals, and a text still longer than a quantity is
// cut to its first 8 characters. nullopt when no quantity text can hold it.
std::optional<std::string> TidyConvertedQuantity(double amount);

// Converts every ingredient list line with a quantity in the direction of
// `system` and flips it. False, the lines unchanged, when a fraction cannot
// be read (after the message).
bool ToggleUnitSystem(std::vector<std::string>& lines, UnitSystem& system,
                      const ConversionTable& table, Ui& ui);

}  // namespace mj
