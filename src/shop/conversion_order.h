#pragma once
// The order the conversion table is kept in: by the text of item, tab,
// fromUnit, tab, factor, tab and toUnit, without regard to case, so the
// generic entries ("*") come first.
#include <string>
#include <vector>

#include "shop/unit_conversions.h"

namespace mj {

// An entry as the editor shows it, its factor written as a plain decimal.
ConversionRow RowOf(const UnitConversion& entry);
std::string ConversionSortKey(const ConversionRow& row);
bool ConversionKeyLess(const std::string& a, const std::string& b);

// Where a row goes among sorted rows: after the rows that sort with it.
std::size_t SortedPlace(const std::vector<ConversionRow>& rows, const ConversionRow& row);
// Sorts the rows; rows that sort alike keep their order.
void SortRows(std::vector<ConversionRow>& rows);
void SortConversions(ConversionTable& table);

}  // namespace mj
