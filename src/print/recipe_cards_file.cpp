/*
 * Writes recipes as blocks of card-file lines, each cut to the card's column width. A block opens
 * with the start marker and the title, then ingredients, directions, yield, prep time and scale
 * follow. CardSheetBuilder takes the title from the line right after the start marker.
 */
#include "print/recipe_cards_file.h"

#include <cctype>

#include "app/folders.h"
#include "base/paths.h"
#include "base/text.h"
#include "print/line_break.h"
#include "print/printed_quantity.h"
#include "print/recipe_print_source.h"
#include "print/recipe_print_standard.h"
#include "recipe/unbroken_directions.h"
#include "shop/decimal_text.h"

namespace mj {
namespace {

// The text cut before each numbered step: at every ". " that a digit
// follows (past blanks), the blanks dropped.
std::vector<std::string_view> Steps(std::string_view text) {
  std::vector<std::string_view> steps;
  std::size_t start = 0;
  for (std::size_t at = text.find(". "); at != std::string_view::npos;
       at = text.find(". ", at + 1)) {
    // For "Mix well. 2. Bake", the ". " after "well" is followed by '2', so "Mix well." becomes a
    // step and the next starts at "2"; the ". " after "2" is followed by 'B' and is not cut.
    const std::size_t next = text.find_first_not_of(' ', at + 2);
    // A ". " at the very start of the current step is never cut, so no step is only the point.
    if (at == start || next == std::string_view::npos ||
        !std::isdigit(static_cast<unsigned char>(text[next])))
      continue;
    // The step keeps its point (at + 1); the blanks between it and the digit are dropped.
    steps.push_back(text.substr(start, at + 1 - start));
    start = next;
  }
  // The rest after the last cut is always pushed, so even empty text gives one step.
  steps.push_back(text.substr(start));
  return steps;
}

void AddCut(std::vector<std::string>& lines, std::string_view text, std::size_t width) {
  for (std::string& piece : CutToWidth(text, width)) lines.push_back(std::move(piece));
}

}  // namespace

std::string CardFilePath(const Folders& folders) {
  return JoinPath(folders.programOutput, kCardFileName);
}

std::vector<std::string> CardDirectionLines(const std::string& directions, std::size_t width) {
  std::vector<std::string> lines;
  // Line breaks and runs of blanks are joined first, so a step's digit can be found after ". ".
  const std::string text = UnbrokenDirections(directions);
  // A numbered step that starts within a line's width starts the next line;
  // one further on is reached by the cuts before it.
  for (const std::string_view step : Steps(text)) AddCut(lines, step, width);
  return lines;
}

std::vector<std::string> CardBlockLines(const PrintedRecipe& printed, std::size_t width) {
  const Recipe& recipe = printed.recipe;
  // The title directly follows the start marker because the card builder reads the line after that
  // marker as the title.
  std::vector<std::string> lines = {std::string(kCardRecipeStart), Trim(recipe.title),
                                    std::string(kCardIngredientsStart)};
  for (const IngredientLine& line : recipe.ingredients) {
    std::string text =
        PrintedQuantity(line.quantity) + " " + Trim(line.unit) + " " + Trim(line.ingredient);
    // The preparation is appended after "; " only when it is not blank after trimming.
    if (!Trim(line.preparation).empty()) text += "; " + Trim(line.preparation);
    AddCut(lines, text, width);
  }
  lines.emplace_back(kCardDirectionsStart);
  for (std::string& line : CardDirectionLines(JoinDirections(printed.directions), width))
    lines.push_back(std::move(line));
  if (!Trim(recipe.yield).empty())
    AddCut(lines, std::string(kYieldCaption) + Trim(recipe.yield), width);
  // Unlike the other lines, this line is not cut to `width`.
  if (ShowsPrepTime(recipe.prepTime)) lines.push_back("Prep Time:  " + Trim(recipe.prepTime));
  if (printed.scale != 1) {
    lines.emplace_back();
    lines.push_back(std::string(kScaleCaption) + DecimalText(printed.scale));
  }
  lines.emplace_back(kCardRecipeEnd);
  return lines;
}

}  // namespace mj
