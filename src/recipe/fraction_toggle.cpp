/*
 * Converts editor quantities between fractions and decimals. ToggleQty picks the direction from
 * the shared FractionMode and calls Dec2Fra or Fra2Dec. The two list toggles apply it to each
 * quantity in turn and then flip the mode once. The mode has to match what is on show, so an
 * editor sets it with SetFracMode, over the quantities that LineQuantities cuts from its lines,
 * before the first toggle.
 */
#include "recipe/fraction_toggle.h"

#include <algorithm>
#include <iterator>

#include "base/text.h"
#include "platform/ui.h"
#include "recipe/quantity.h"
#include "store/record_layout.h"

namespace mj {
namespace {

// The rest of an ingredient line after its quantity and tab.
constexpr std::size_t kAfterQuantity = kQuantityWidth + 1;

// substr clamps the count to the line's length, so a line shorter than kQuantityWidth gives a
// shorter quantity, and an empty line gives "".
std::string LineQuantity(const std::string& line) {
  return line.substr(0, kQuantityWidth);
}

}  // namespace

std::string ToggleQty(FractionMode mode, std::string_view qty, Ui& ui) {
  if (!mode.fractionsShown) return Dec2Fra(qty, ui);
  const std::string text = Trim(qty);
  // In fraction mode a plain decimal or whole number has no "/" and comes back untrimmed, so its
  // padding stays.
  if (!Contains(text, "/")) return std::string(qty);
  if (auto decimal = Fra2Dec(text, ui)) return *decimal;
  ui.Message("Error toggling fractions... " + std::string(kBreak) + "Can't convert " + text +
             " to decimal");
  return std::string(qty);
}

FractionMode SetFracMode(const std::vector<std::string>& quantities) {
  const bool fractions = std::any_of(quantities.begin(), quantities.end(),
                                     [](const std::string& q) { return Contains(q, "/"); });
  return FractionMode{fractions};
}

std::vector<std::string> LineQuantities(const std::vector<std::string>& lines) {
  std::vector<std::string> quantities;
  quantities.reserve(lines.size());
  std::transform(lines.begin(), lines.end(), std::back_inserter(quantities), LineQuantity);
  return quantities;
}

bool TogglFracDec(std::vector<std::string>& lines, FractionMode& mode, Ui& ui) {
  if (lines.empty()) return false;
  for (std::string& line : lines) {
    const std::string quantity = LineQuantity(line);
    if (TrimView(quantity).empty()) continue;
    std::string toggled = ToggleQty(mode, quantity, ui);
    // Pads or cuts the converted text back to the column width so the tab stays at kAfterQuantity.
    // For example, "1 1/2" becomes "1.5" and is padded to 8 characters.
    toggled.resize(kQuantityWidth, ' ');
    // A line no longer than kAfterQuantity keeps only its quantity and the tab.
    line = toggled + '\t' + (line.size() > kAfterQuantity ? line.substr(kAfterQuantity) : "");
  }
  // The mode flips even when some quantities could not be converted and stayed as they were.
  mode.Flip();
  return true;
}

void ToggleFracDec(std::vector<std::string>& quantities, FractionMode& mode, Ui& ui) {
  for (std::string& quantity : quantities) {
    if (TrimView(quantity).empty()) {
      ui.Message("Ingredient quantity missing.");
      continue;
    }
    quantity = ToggleQty(mode, quantity, ui);
  }
  mode.Flip();
}

}  // namespace mj
