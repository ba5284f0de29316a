/*
 * Lets googletest print a conversion entry or row readably when an expectation fails, as its item,
 * from-unit, factor and to-unit between braces.
 */
#pragma once
// Readable test failures for conversion entries.
#include <ostream>

#include "shop/unit_conversions.h"

namespace mj {

inline void PrintTo(const UnitConversion& entry, std::ostream* out) {
  *out << '{' << entry.item << " | " << entry.fromUnit << " | " << entry.factor << " | "
       << entry.toUnit << '}';
}

inline void PrintTo(const ConversionRow& row, std::ostream* out) {
  *out << '{' << row.item << " | " << row.fromUnit << " | " << row.factor << " | " << row.toUnit
       << '}';
}

}  // namespace mj
