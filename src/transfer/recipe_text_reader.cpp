/*
 * Holds the helpers that the line-oriented recipe readers share, and the reading steps of
 * RecipeTextReader. ReadLine takes each line from ImportLines and stops at the end of the file or
 * at the next recipe's start line. It stores that start line in result_.next, and ended_ then
 * keeps every later call false. Finish and Fail both move result_ out, so it holds nothing usable
 * after either one.
 */
#include "transfer/recipe_text_reader.h"

#include <algorithm>
#include <utility>

#include "base/cp1252.h"
#include "base/text.h"
#include "recipe/field_limits.h"
#include "store/limits.h"
#include "store/record_layout.h"
#include "transfer/import_lines.h"
#include "transfer/import_rules.h"
#include "transfer/recipe_start.h"

namespace mj {
namespace {

constexpr std::size_t kTabStop = 8;

}  // namespace

// Control characters are dropped from what is stored, so a line of
// nothing else is blank like a line of blanks.
bool IsBlankLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(),
                     [](char c) { return c == ' ' || IsDroppedControlCharacter(c); });
}

std::string_view ExpandTabs(std::string_view line, std::string& expanded, char fill) {
  if (line.find('\t') == std::string_view::npos) return line;
  expanded.clear();
  for (char c : line) {
    // The column is expanded.size(), because expanded starts empty and each character fills one
    // column. A tab at column 3 adds 8 - 3 = 5 fills, so the next character lands at column 8.
    if (c == '\t')
      expanded.append(kTabStop - expanded.size() % kTabStop, fill);
    else
      expanded += c;
  }
  return expanded;
}

// For "-- Sauce ---" the leading dashes go first, giving " Sauce ---". The first "-" is then at 7,
// so the result is "---- SAUCE ----".
std::optional<std::string> DashedHeading(std::string_view afterDashes) {
  while (StartsWith(afterDashes, "-")) afterDashes.remove_prefix(1);
  const std::size_t close = afterDashes.find('-');
  if (close == std::string_view::npos) return std::nullopt;
  return "----" + UpperCase(afterDashes.substr(0, close)) + "----";
}

void ContinueIngredient(IngredientLine& last, std::string_view more) {
  // Once a preparation has begun, continuation text goes to it and never back to the ingredient.
  const bool onPreparation = !last.preparation.empty();
  std::string& field = onPreparation ? last.preparation : last.ingredient;
  field = CutTo(Trim(field + " " + WithoutControlCharacters(more)),
                onPreparation ? kPreparationWidth : kIngredientWidth);
}

bool HasRoomForLine(ReadResult& result) {
  if (result.recipe.recipe.ingredients.size() < static_cast<std::size_t>(kMaxIngredients))
    return true;
  // The flag is set on every refused line, so it stays set until the status is cleared.
  result.status.lineCount = ">100  ";
  return false;
}

bool StoreImportDirections(std::string_view text, ReadResult& result) {
  std::optional<DirectionLines> stored = StoreDirectionsText(text);
  if (!stored) {
    result.status.directions = ">200lines";
    return false;
  }
  result.recipe.directions = std::move(*stored);
  return true;
}

void MarkFailed(ReadResult& result) {
  result.outcome = ReadOutcome::kFailed;
  result.status.status = kStatusFailed;
}

bool RecipeTextReader::ReadLine() {
  if (ended_) return false;
  if (!lines_.Next(line_)) {
    ended_ = true;
    return false;
  }
  // The start line is not part of this recipe. It is kept in result_.next so that the run can
  // begin the next recipe with it.
  if (RecipeStartFormat(line_) != RecipeFormat::kNone) {
    result_.next = line_;
    ended_ = true;
    return false;
  }
  return true;
}

bool RecipeTextReader::ReadNonBlankLine() {
  while (ReadLine())
    if (!IsBlankLine(line_)) return true;
  return false;
}

bool RecipeTextReader::ReadTitle() {
  std::string& title = recipe().title;
  const bool good = ReadImportTitle(line_, title, result_.status);
  // A bad title shows the raw trimmed line, so the user can find the failed recipe.
  result_.status.recipeTitle = good ? title : Trim(line_);
  return good;
}

ReadResult RecipeTextReader::Finish() {
  result_.outcome = ReadOutcome::kRecipe;
  return std::move(result_);
}

ReadResult RecipeTextReader::Fail() {
  // Reads through to the next start line, so that all of the failed recipe's lines reach
  // ImportLines.
  while (ReadLine()) {
  }
  MarkFailed(result_);
  // The partly read recipe is dropped, so nothing of it can be stored.
  result_.recipe = {};
  return std::move(result_);
}

}  // namespace mj
