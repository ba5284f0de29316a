#pragma once
// What the Meal-Master and the generic export layouts have in common.
#include <cstddef>
#include <string>
#include <string_view>

#include "store/recipe.h"
#include "transfer/export_settings.h"

namespace mj {

class Ui;

// Appends one line of an export file, ended by CR LF.
void AddLine(std::string& out, std::string_view text);

// Both layouts give the quantity at most 7 characters; a longer one stops
// the recipe after this message. False when it does not fit.
bool QuantityFits(const std::string& title, const std::string& quantity, Ui& ui);

// The ingredient text of a line: the ingredient, then "; " and the
// preparation when there is one.
std::string IngredientText(std::string_view ingredient, std::string_view preparation);

// A text cut to fit `width` characters the way directions are wrapped; the
// rest, trimmed, goes on a continuation line.
struct WrappedText {
  std::string first;
  std::string rest;  // empty when the text fits
};
WrappedText WrapText(std::string_view text, std::size_t width);

// The optional lines of the settings: a contributor that is empty or
// "unknown" in any case says nothing, and neither does a preparation time
// that is empty or "00:00".
bool WritesContributor(const Recipe& recipe, const ExportSettings& s);
bool WritesPrepTime(const Recipe& recipe, const ExportSettings& s);
bool WritesDevudirezs(const Recipe& recipe, const ExportSettings& s);

// The directions wrapped to lines, each appended.
void AddDirections(const DirectionLines& directions, Ui& ui, std::string& out);

// The nutrition links of the ingredient lines, five to a line
// ("  MJT Devudirez: M0^00000,U123^00012,...").
void AddDevudirezLines(const Recipe& recipe, std::string& out);

}  // namespace mj
