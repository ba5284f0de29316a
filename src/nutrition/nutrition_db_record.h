#pragma once
// The byte layout of a nutrition database's records: text padded with
// blanks, 4-byte integers and 8-byte floating-point numbers little-endian
// whatever the host.
#include <string>
#include <string_view>

#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_item.h"

namespace mj {

std::string PackNutritionHeader(const NutritionHeader& header);
// A record too short for the header reads as counting nothing.
NutritionHeader UnpackNutritionHeader(std::string_view bytes);

std::string PackNutritionItem(const NutritionItem& item);
// Fields past the end of a short record read blank and 0.
NutritionItem UnpackNutritionItem(std::string_view bytes);

}  // namespace mj
