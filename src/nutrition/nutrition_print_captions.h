#pragma once
// The names and units of the 30 nutrient values, from the caption file
// "nutri.cap" of the program folder: 37 lines of two comma-separated fields,
// caption first; lines 3 to 32 name the values in order.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "nutrition/nutrition_item.h"

namespace mj {

class Ui;

inline constexpr std::string_view kNutrientCaptionsFileName = "nutri.cap";

struct NutrientCaption {
  std::string caption;  // "Protein"
  std::string unit;     // "g"
  // The caption with its unit in parentheses: "Protein (g)".
  std::string Name() const;
};
using NutrientCaptions = std::array<NutrientCaption, kNutrientCount>;

// nullopt after the message when the file cannot be read or names fewer
// than the 30 values.
std::optional<NutrientCaptions> ReadNutrientCaptions(const std::string& path, Ui& ui);

}  // namespace mj
