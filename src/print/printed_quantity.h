#pragma once
// Quantities as every printed list and recipe shows them.
#include <string>
#include <string_view>

namespace mj {

// The quantity as printed: trimmed and, when it holds ".", with at most two
// decimals and no trailing point ("2.50" gives 2.5, "3.0" gives 3).
std::string PrintedQuantity(std::string_view quantity);

}  // namespace mj
