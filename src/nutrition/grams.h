#pragma once
// The weight in grams of an ingredient line's quantity and unit, found from
// the mass units, the linked item's two household measures and the unit
// conversion table.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nutrition/nutrition_item.h"
#include "shop/unit_conversions.h"

namespace mj {

class Ui;

// A mass unit with the names it goes by and its weight in grams.
struct MassUnit {
  std::string_view name;  // "g", "oz", ...
  double grams = 0;
  std::vector<std::string_view> synonyms;  // the name first
};
// In the order the conversion table is searched for them: g, oz, lb, kg,
// hg, dkg, dg, mg, ug.
const std::vector<MassUnit>& MassUnits();

// How a weight was found.
inline constexpr std::string_view kKnownMass = "known mass conversion";
inline constexpr std::string_view kExactDesc1 = "exact match with desc1";
inline constexpr std::string_view kExactDesc2 = "exact match with desc2";
inline constexpr std::string_view kCvrtDesc1 = "exact cvrt list match with desc1";
inline constexpr std::string_view kCvrtDesc2 = "exact cvrt list match with desc2";
// Followed by the mass unit's name: "exact cvrt list match; UU to g".
inline constexpr std::string_view kCvrtToMass = "exact cvrt list match; UU to ";

inline constexpr std::string_view kNoGramsOmission = "     Conversion to grams not possible for:  ";

struct GramWeight {
  // nullopt when the line cannot be counted.
  std::optional<double> grams;
  std::string method;
  // Why the line is left out; nullopt for a counted line and for a unit
  // whose parenthesised amount was reported by a message instead.
  std::optional<std::string> omission;
};

// `Cvrt2Gram`: the weight of `quantity` `unit` of the ingredient linked to
// `item`. The quantity may be a fraction or mixed number. The unit is
// compared lower-cased and trimmed; the measures and the table's entries as
// they stand. The table is searched from its last entry for the ingredient's
// own entries and those of any item ("*"). The weight is always a finite
// number of at least 0.
GramWeight Cvrt2Gram(std::string_view quantity, std::string_view unit, std::string_view ingredient,
                     const NutritionItem& item, const ConversionTable& table, Ui& ui);

}  // namespace mj
