/*
 * Converts ingredient quantities between US and metric units. CounterpartUnit names the target
 * word from one of two fixed tables, and FindGenericLink takes the factor from the user's
 * conversion table. US2SI applies that factor and tidies the result with TidyConvertedQuantity.
 * ToggleUnitSystem decimalises every fraction first, converts each line through US2SI, rewrites
 * the lines and flips the system.
 */
#include "recipe/unit_system.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "base/file_error.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/ui.h"
#include "recipe/ingredient_list_line.h"
#include "recipe/quantity.h"
#include "shop/decimal_text.h"

namespace mj {
namespace {

// Error number shown when a converted amount cannot be written as a quantity.
constexpr int kErrOverflow = 6;

using UnitWord = std::pair<std::string_view, std::string_view>;

// Matching is exact and case-sensitive: "T" is tablespoons and "t" teaspoons, and an unlisted word
// such as "Tsp" is left alone.
constexpr UnitWord kUsWords[] = {
    {"tsp", "ml"},
    {"t", "ml"},
    {"ts", "ml"},
    {"teaspoon", "ml"},
    {"teaspoons", "ml"},
    {"T", "cl"},
    {"tbs", "cl"},
    {"tbsp", "cl"},
    {"tb", "cl"},
    {"tablespoon", "cl"},
    {"tablespoons", "cl"},
    {"c", "liter"},
    {"cp", "liter"},
    {"cup", "liter"},
    {"cups", "liter"},
    {"pt", "liter"},
    {"pint", "liter"},
    {"pints", "liter"},
    {"qt", "liter"},
    {"quart", "liter"},
    {"quarts", "liter"},
    {"gal", "liter"},
    {"gals", "liter"},
    {"gallon", "liter"},
    {"gallons", "liter"},
    {"bushel", "kiloliter"},
    {"bushels", "kiloliter"},
    // A fluid ounce is a volume: it goes to millilitres, whose weight
    // depends on the item.
    {"fl oz", "ml"},
    {"fluid ounce", "ml"},
    {"fluid ounces", "ml"},
    {"oz", "gm"},
    {"ounce", "gm"},
    {"ounces", "gm"},
    {"lb", "kg"},
    {"lbs", "kg"},
    {"pound", "kg"},
    {"pounds", "kg"},
};

// These targets do not invert the US table: pint goes to liter, but liter goes to cup, so toggling
// twice can change the unit word.
constexpr UnitWord kMetricWords[] = {
    {"ml", "teaspoon"},
    {"milliliter", "teaspoon"},
    {"milliliters", "teaspoon"},
    {"cl", "tablespoon"},
    {"centiliter", "tablespoon"},
    {"centiliters", "tablespoon"},
    {"dl", "tablespoon"},
    {"deciliter", "cup"},
    {"deciliters", "cup"},
    {"liter", "cup"},
    {"l", "cup"},
    {"liters", "cup"},
    {"kiloliter", "bushel"},
    {"kiloliters", "bushel"},
    {"kl", "bushel"},
    {"mg", "oz"},
    {"milligram", "oz"},
    {"milligrams", "oz"},
    {"cg", "oz"},
    {"centigram", "oz"},
    {"centigrams", "oz"},
    {"dg", "oz"},
    {"decigram", "oz"},
    {"decigrams", "oz"},
    {"gm", "oz"},
    {"gms", "oz"},
    {"g", "oz"},
    {"gram", "oz"},
    {"grams", "oz"},
    {"kg", "lb"},
    {"kilogram", "lb"},
    {"kilograms", "lb"},
};

template <std::size_t N>
std::optional<std::string_view> LookUp(const UnitWord (&table)[N], std::string_view unit) {
  const auto found = std::find_if(std::begin(table), std::end(table),
                                  [&](const UnitWord& word) { return word.first == unit; });
  if (found == std::end(table)) return std::nullopt;
  return found->second;
}

// The whole part and the digits after the point of a decimal text.
struct DecimalParts {
  std::string whole;
  std::string decimals;
  bool hasPoint = false;
};

DecimalParts Split(const std::string& text) {
  // Either a point or a comma counts as the decimal point, so "12,5" splits into "12" and "5".
  const std::size_t point = text.find_first_of(".,");
  if (point == std::string::npos) return {text, "", false};
  return {text.substr(0, point), text.substr(point + 1), true};
}

std::string WholePlusOne(const std::string& whole) {
  const auto value = ReadNumber(whole);
  // An unreadable whole part counts as 0.
  return DecimalText((value ? *value : 0) + 1);
}

// A run of 9s is a value just short of a rounder one.
std::string RoundUpNines(const std::string& text) {
  const DecimalParts parts = Split(text);
  const std::size_t nines = parts.decimals.find("999");
  if (!parts.hasPoint || nines == std::string::npos) return text;
  // Nines straight after the point round the whole part up: "1.9995" gives "2".
  if (nines == 0) return WholePlusOne(parts.whole);
  // Otherwise the digit before the nines is raised and the rest dropped. For "0.2999", the nines
  // start at decimal index 1, kept is 2, and '2' becomes '3', giving "0.3". That digit is never a
  // 9, since find would then have met the run one place earlier, so no carry arises.
  const std::size_t kept = text.size() - parts.decimals.size() + nines - 1;
  return text.substr(0, kept) + static_cast<char>(text[kept] + 1);
}

// A run of 0s ends the decimals that matter. Where there is no whole part
// the small decimals are all there is, and they stay.
std::string CutZeros(const std::string& text) {
  const DecimalParts parts = Split(text);
  const std::size_t zeros = parts.decimals.find("000");
  if (!parts.hasPoint || zeros == std::string::npos) return text;
  // "2.5000" is cut just before its zeros, giving "2.5".
  if (zeros > 0) return text.substr(0, text.size() - parts.decimals.size() + zeros);
  const auto whole = ReadNumber(parts.whole);
  // Zeros right after the point drop the decimals when the whole part is not zero, so "3.0001"
  // gives "3", but "0.0001" keeps them.
  return whole && *whole != 0 ? parts.whole : text;
}

std::string FailureMessage(int error, const QuantityAndUnit& given) {
  return "VB Error " + std::to_string(error) +
         " toggling (SI<>US) this qty, unit: " + given.quantity + ", " + given.unit;
}

// The first generic entry between the two units, read from the first entry
// to the last: the factor that turns a quantity of `unit` into `target`
// (entered either way round), and the entry's own factor.
struct Link {
  // The entry's stored factor, and whether the entry runs from unit to target (multiply) or from
  // target to unit (divide).
  double entryFactor;
  bool forward;
};

std::optional<Link> FindGenericLink(const ConversionTable& table, std::string_view unit,
                                    std::string_view target) {
  // Only any-item entries are used, compared after trimming. The first entry linking the two units
  // in either direction wins, so a cup-to-liter entry also serves liter to cup.
  for (const UnitConversion& entry : table) {
    if (TrimView(entry.item) != kAnyItem) continue;
    const std::string_view from = TrimView(entry.fromUnit);
    const std::string_view to = TrimView(entry.toUnit);
    if (from == unit && to == target) return Link{entry.factor, true};
    if (to == unit && from == target) return Link{entry.factor, false};
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> CounterpartUnit(UnitDirection direction, std::string_view unit) {
  return direction == UnitDirection::kUS2SI ? LookUp(kUsWords, unit) : LookUp(kMetricWords, unit);
}

UnitSystem SetUnitSystem(const std::vector<std::string>& lines) {
  // One line with a US unit word marks the recipe as US; an empty list, or one with no US word,
  // builds UnitSystem from true.
  const bool us = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return CounterpartUnit(UnitDirection::kUS2SI, ReadIngredientListLine(line).unit).has_value();
  });
  return UnitSystem{!us};
}

std::optional<std::string> TidyConvertedQuantity(double amount) {
  if (!std::isfinite(amount) || amount <= 0) return std::nullopt;
  // Nines are rounded before zeros are cut, so 4.99967 becomes "5" and 2.50004 becomes "2.5".
  std::string text = CutZeros(RoundUpNines(DecimalText(amount)));
  // A text that is still too wide is reformatted to at most seven decimals and cut to the field
  // width. The whole part is checked first, since cutting it would change the amount.
  if (text.size() > kQuantityWidth) {
    // Digits before the point cannot be given up: the amount would change.
    if (Split(text).whole.size() > kQuantityWidth) return std::nullopt;
    text = FormatNumber(*ReadNumber(text), "#.#######").substr(0, kQuantityWidth);
  }
  const auto value = ReadNumber(text);
  // Cutting can leave only zeros, such as "0.00000", and that is refused here as nothing.
  if (!value || *value <= 0) return std::nullopt;
  return text;
}

QuantityAndUnit US2SI(UnitDirection direction, const QuantityAndUnit& given,
                      const ConversionTable& table, Ui& ui) {
  const std::string unit = Trim(given.unit);
  const std::optional<std::string_view> target = CounterpartUnit(direction, unit);
  // A unit with no counterpart, or whose counterpart is itself, comes back unchanged without a
  // message.
  if (!target || *target == unit) return given;
  const std::optional<Link> link = FindGenericLink(table, unit, *target);
  // Every failure below returns the given quantity and unit, so the caller keeps that line as it
  // was and goes on.
  if (!link) {
    ui.Message("No conversion on file for" + std::string(kBreak) + unit + "   to   " +
               std::string(*target) + std::string(kBreak) +
               "You need to add the conversion to your conversions list using Shopping... "
               "Conversions...");
    return given;
  }
  // A factor of nothing would turn every amount into nothing, or divide by
  // it: the line stays as it was.
  if (!(link->entryFactor > 0) || !std::isfinite(link->entryFactor)) {
    ui.Message("Error in US2SI: QQ=0? QQ=" + DecimalText(link->entryFactor));
    return given;
  }
  const std::optional<double> quantity = ReadNumber(given.quantity);
  if (!quantity) {
    ui.Message(FailureMessage(kErrTypeMismatch, given));
    return given;
  }
  // With a cup-to-liter entry, a quantity in cups is multiplied by the factor, and one in liters
  // is divided by it.
  const double amount =
      link->forward ? *quantity * link->entryFactor : *quantity / link->entryFactor;
  const std::optional<std::string> text = TidyConvertedQuantity(amount);
  if (!text) {
    ui.Message(FailureMessage(kErrOverflow, given));
    return given;
  }
  return {*text, std::string(*target)};
}

bool ToggleUnitSystem(std::vector<std::string>& lines, UnitSystem& system,
                      const ConversionTable& table, Ui& ui) {
  std::vector<IngredientFields> decimal;
  decimal.reserve(lines.size());
  // Every fraction becomes a decimal before any line is rewritten, so an unreadable fraction
  // returns false with the lines and the system untouched.
  for (const std::string& line : lines) {
    IngredientFields fields = ReadIngredientListLine(line);
    if (Contains(fields.quantity, "/")) {
      const std::optional<std::string> value = Fra2Dec(fields.quantity, ui);
      if (!value) {
        ui.Message("Error resizing recipe... " + std::string(kBreak) + "Can't convert " +
                   fields.quantity + " to decimal");
        return false;
      }
      fields.quantity = *value;
    }
    decimal.push_back(std::move(fields));
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    IngredientFields& fields = decimal[i];
    // A line with no quantity keeps its exact text. Every other line is re-formed, so a fraction
    // becomes its decimal even when its unit does not convert.
    if (fields.quantity.empty()) continue;
    const QuantityAndUnit converted =
        US2SI(system.Direction(), {fields.quantity, fields.unit}, table, ui);
    fields.quantity = converted.quantity;
    fields.unit = converted.unit;
    lines[i] = FormIngredientListLine(fields);
  }
  // The system flips once every line has been tried, even when US2SI left some lines unconverted
  // after its message.
  system.Flip();
  return true;
}

}  // namespace mj
