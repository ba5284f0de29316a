/*
 * Shared helpers of the two text export layouts: each either appends CR LF-ended lines to a
 * caller's string or decides whether an optional block is written. A writer calls the Writes...
 * predicates with the ExportSettings read once per run, then the matching Add... helper.
 * QuantityFits only reports through the Ui; stopping the recipe is left to its caller.
 */
#include "transfer/export_lines.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"
#include "platform/ui.h"
#include "recipe/format_dir.h"

namespace mj {
namespace {

// The quantity column's width: "1 1/2" (5 characters) fits, while "1 1/2-2 1/2" (11) is refused.
constexpr std::size_t kMaxQuantityWidth = 7;
constexpr std::size_t kLinksPerLine = 5;

bool IsUnknown(std::string_view text) {
  // The four-iterator std::equal also compares lengths, so "UNKNOWN" matches but "unknowns" does
  // not; only the text side is lowered, since the pattern is already lowercase.
  return std::equal(text.begin(), text.end(), std::string_view("unknown").begin(),
                    std::string_view("unknown").end(), [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) == b;
                    });
}

}  // namespace

void AddLine(std::string& out, std::string_view text) {
  out += text;
  out += "\r\n";
}

bool QuantityFits(const std::string& title, const std::string& quantity, Ui& ui) {
  if (quantity.size() <= kMaxQuantityWidth) return true;
  ui.Message("Error... In Recipe:  " + title + std::string(kBreak) + "Quantity " + quantity +
             " cannot be converted to MM format (>7 chars).");
  return false;
}

std::string IngredientText(std::string_view ingredient, std::string_view preparation) {
  std::string text(ingredient);
  if (!preparation.empty()) text.append("; ").append(preparation);
  return Trim(text);
}

WrappedText WrapText(std::string_view text, std::size_t width) {
  // A text of exactly `width` characters comes back whole with an empty rest.
  if (text.size() <= width) return {std::string(text), ""};
  const std::size_t cut = WrapCut(text, width);
  return {Trim(text.substr(0, cut)), Trim(text.substr(cut))};
}

bool WritesContributor(const Recipe& recipe, const ExportSettings& s) {
  const std::string contributor = Trim(recipe.contributor);
  return s.contributor && !contributor.empty() && !IsUnknown(contributor);
}

bool WritesPrepTime(const Recipe& recipe, const ExportSettings& s) {
  const std::string time = Trim(recipe.prepTime);
  // Compared after trimming, so " 00:00 " also writes nothing.
  return s.prepTime && !time.empty() && time != "00:00";
}

bool WritesDevudirezs(const Recipe& recipe, const ExportSettings& s) {
  return s.nutrition && !recipe.ingredients.empty();
}

void AddDirections(const DirectionLines& directions, Ui& ui, std::string& out) {
  for (const std::string& line : FormatDir(JoinDirections(directions), ui)) AddLine(out, line);
}

void AddDevudirezLines(const Recipe& recipe, std::string& out) {
  const std::vector<IngredientLine>& lines = recipe.ingredients;
  // Groups of five: 12 ingredient lines give link lines for 0-4, 5-9 and 10-11, the last group cut
  // short by the min below.
  for (std::size_t first = 0; first < lines.size(); first += kLinksPerLine) {
    std::string text = "  MJT Devudirez: ";
    const std::size_t end = std::min(lines.size(), first + kLinksPerLine);
    for (std::size_t i = first; i < end; ++i) {
      if (i > first) text += ',';
      text += lines[i].link.Text();
    }
    AddLine(out, text);
  }
}

}  // namespace mj
