#pragma once
// One food of a nutrition database: its 30 nutrient values per 100 g and
// its two household measures.
#include <array>
#include <string>

namespace mj {

inline constexpr int kNutrientCount = 30;
// Positions among the 30 values, counted from 1.
inline constexpr int kProteinValue = 3;
inline constexpr int kFatValue = 4;
inline constexpr int kCarbohydrateValue = 5;

struct NutritionItem {
  std::string code;         // the source table's item number; "00000" for user items
  std::string description;  // main items lower-cased
  std::array<double, kNutrientCount> values{};  // per 100 g
  double measure1Grams = 0;                     // for user items the serving size
  std::string measure1;                         // "1 cup"
  double measure2Grams = 0;
  std::string measure2;
  double refusePercent = 0;
  char letter = 'M';  // 'M' main, 'U' user, 'I' imported
  char status = 'K';  // 'K' kept, 'D' deleted

  // The value at a position counted from 1.
  double Value(int position) const { return values[static_cast<std::size_t>(position - 1)]; }
  bool Kept() const { return status == 'K'; }
};

}  // namespace mj
