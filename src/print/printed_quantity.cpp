/*
 * Formats a quantity for print: decimal text is read as a number, rounded to two places, and any
 * trailing point is dropped.
 */
#include "print/printed_quantity.h"

#include "base/number_format.h"
#include "base/numbers.h"
#include "base/text.h"

namespace mj {

std::string PrintedQuantity(std::string_view quantity) {
  std::string text = Trim(quantity);
  if (!Contains(text, ".")) return text;
  if (const std::optional<double> value = ReadNumber(text)) text = FormatNumber(*value, "0.##");
  if (EndsWith(text, ".")) text.pop_back();
  return text;
}

}  // namespace mj
