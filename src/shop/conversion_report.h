#pragma once
// The printed conversion table: a heading of the four columns, then one line
// per entry.
#include <string_view>
#include <vector>

#include "print/print_engine.h"
#include "shop/unit_conversions.h"

namespace mj {

inline constexpr std::string_view kConversionTableTitle =
    "UNITS CONVERSIONS:         *conversion applies to any item";

// The column heading and one line per row, in the rows' order.
std::vector<PrintLine> ConversionTableLines(const std::vector<ConversionRow>& rows);

// Prints the table on the chosen printer or print file; false when the
// printer choice was cancelled or the document failed (after its message).
bool PrintConversionTable(PrintEngine& engine, const std::vector<ConversionRow>& rows);

}  // namespace mj
