/*
 * Forms and reads the fixed-column ingredient list line. Each column start follows from the widths
 * before it plus one tab after each field, so ReadIngredientListLine reads exactly where
 * FormIngredientListLine wrote.
 */
#include "recipe/ingredient_list_line.h"

#include "base/text.h"

namespace mj {
namespace {

// First column (0-based) of each field: every field is followed by a tab.
constexpr std::size_t kUnitColumn = kQuantityWidth + 1;
constexpr std::size_t kIngredientColumn = kUnitColumn + kUnitWidth + 1;
constexpr std::size_t kPreparationColumn = kIngredientColumn + kIngredientWidth + 1;

std::string Column(std::string_view line, std::size_t from, std::size_t width) {
  // A line ending before a column's start gives a blank field instead of substr's out-of-range
  // throw. A column cut short by the line's end is read as far as it goes.
  if (from >= line.size()) return {};
  return Trim(line.substr(from, width));
}

}  // namespace

std::string FormIngredientListLine(const IngredientFields& fields) {
  return PadTo(fields.quantity, kQuantityWidth) + "\t" + PadTo(fields.unit, kUnitWidth) + "\t" +
         PadTo(fields.ingredient, kIngredientWidth) + "\t" +
         PadTo(fields.preparation, kPreparationWidth);
}

IngredientFields ReadIngredientListLine(std::string_view line) {
  return {Column(line, 0, kQuantityWidth), Column(line, kUnitColumn, kUnitWidth),
          Column(line, kIngredientColumn, kIngredientWidth),
          Column(line, kPreparationColumn, kPreparationWidth)};
}

}  // namespace mj
