#pragma once
// A recipe in memory: what the record chain holds, with its directions kept
// apart as lines of 75 characters.
#include <cstdint>
#include <string>
#include <vector>

namespace mj {

inline constexpr int kMaxDirectionLines = 200;
inline constexpr std::size_t kMaxDirectionChars = 15000;

struct NutritionLink {
  std::string database = "M";  // "M" main, "U" user, "I" imported
  std::int32_t food = 0;
  std::string measure = "00000";
  // database letter + food number + "^" + measure code ("M0^00000").
  std::string Text() const;
  static NutritionLink FromText(const std::string& text);
  bool operator==(const NutritionLink&) const = default;
};

struct IngredientLine {
  std::string quantity;     // 8
  std::string unit;         // 18
  std::string ingredient;   // 35
  std::string preparation;  // 25
  NutritionLink link;
  // A line whose ingredient holds "----" heads a section; it is no food.
  bool IsSectionHeading() const;
  bool operator==(const IngredientLine&) const = default;
};

struct Recipe {
  std::string title;        // 60
  std::string contributor;  // 55
  std::string yield;        // 15
  std::string prepTime;     // 5
  std::int16_t categoryCount = 0;
  std::vector<IngredientLine> ingredients;  // NumIngred = size, at most 100
  bool operator==(const Recipe&) const = default;
};

// Lines of exactly the text stored (75 characters each, the last one
// right-trimmed when read); RND = size.
using DirectionLines = std::vector<std::string>;

// The directions text: the lines joined, the last right-trimmed.
std::string JoinDirections(const DirectionLines& lines);

}  // namespace mj
