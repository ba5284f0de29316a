#pragma once
// The fraction toggle of the recipe editor and the shopping-list editor: one
// command that turns every quantity on show from fractions to decimals, or
// back.
#include <string>
#include <string_view>
#include <vector>

namespace mj {

class Ui;

// The toggle button's caption while fractions are on show, and while
// decimals are.
inline constexpr std::string_view kToDecimalsCaption = "D&ecimals";
inline constexpr std::string_view kToFractionsCaption = "&Fractions";

// The fraction-mode flag, shared by both editors. It is not stored with a
// recipe or list: each editor sets it with SetFracMode from what it shows.
struct FractionMode {
  bool fractionsShown = false;  // so the next toggle converts to decimals

  std::string_view Caption() const {
    return fractionsShown ? kToDecimalsCaption : kToFractionsCaption;
  }
  void Flip() { fractionsShown = !fractionsShown; }
  bool operator==(const FractionMode&) const = default;
};

// One quantity converted in the direction `mode` calls for: to decimals when
// fractions are shown (a quantity without "/" stays as it is; one that cannot
// be converted stays after a warning), else to fractions (always trimmed).
std::string ToggleQty(FractionMode mode, std::string_view qty, Ui& ui);

// The mode of the quantities on show: fractions as soon as one holds "/".
FractionMode SetFracMode(const std::vector<std::string>& quantities);

// The quantities of the recipe editor's ingredient lines: the first 8
// characters of each (blanks for a line without quantity).
std::vector<std::string> LineQuantities(const std::vector<std::string>& lines);

// Toggles the quantity of every ingredient line of the recipe editor (lines
// of an 8-character quantity, a tab and the rest; lines with a blank quantity
// such as headings stay as they are) and flips `mode`. An empty list is left
// alone and gives false; otherwise the recipe has changed.
bool TogglFracDec(std::vector<std::string>& lines, FractionMode& mode, Ui& ui);

// Toggles the quantity cells of the shopping-list grid (its quantity column,
// rows 1 to the last) and flips `mode`; the list has changed. A blank cell is
// reported and left blank. Cells are not cut to 8 characters.
void ToggleFracDec(std::vector<std::string>& quantities, FractionMode& mode, Ui& ui);

}  // namespace mj
