#pragma once
// The recipe editor's ingredient list holds one text line per ingredient line
// in fixed columns: quantity 1-8, a tab, unit 10-27, a tab, ingredient 29-63,
// a tab, preparation 65-89. The columns are the stored field widths, so a
// line read back gives exactly what will be stored.
#include <string>
#include <string_view>

#include "recipe/field_limits.h"

namespace mj {

// The four texts of an ingredient line as the entry fields hold them.
struct IngredientFields {
  std::string quantity;
  std::string unit;
  std::string ingredient;
  std::string preparation;
  bool operator==(const IngredientFields&) const = default;
};

// The list line of the fields, each padded (and cut) to its column.
std::string FormIngredientListLine(const IngredientFields& fields);
// The fields of a list line, each trimmed. A short or damaged line gives
// blank fields for the columns it lacks.
IngredientFields ReadIngredientListLine(std::string_view line);

}  // namespace mj
