/*
 * Turns the editor's four entry fields into an ingredient list line. FromEntryBoxes turns tabs
 * into blanks. CheckIngredientEntry then cuts each field to its stored width and refuses, after a
 * message, bad characters, quotes, a blank ingredient or an invalid quantity. In add mode it also
 * asks before repeating an ingredient that is already listed. A refusal carries the field to
 * focus, and a passed entry carries the line FormIngredientListLine builds.
 */
#include "recipe/ingredient_entry.h"

#include <algorithm>

#include "base/text.h"
#include "platform/ui.h"
#include "recipe/quantity.h"
#include "recipe/text_rules.h"

namespace mj {
namespace {

bool AlreadyListed(const std::string& ingredient, const std::vector<std::string>& listLines) {
  return std::any_of(listLines.begin(), listLines.end(), [&](const std::string& line) {
    // Compares the trimmed new ingredient with the trimmed ingredient column of each list line,
    // and letter case counts.
    return ReadIngredientListLine(line).ingredient == Trim(ingredient);
  });
}

}  // namespace

IngredientFields FromEntryBoxes(IngredientFields fields) {
  for (std::string* text :
       {&fields.quantity, &fields.unit, &fields.ingredient, &fields.preparation}) {
    std::replace(text->begin(), text->end(), '\t', ' ');
  }
  return fields;
}

EntryCheck CheckIngredientEntry(EntryMode mode, const IngredientFields& entry,
                                const std::vector<std::string>& listLines, Ui& ui) {
  // Fields are cut before any check, so the checks, the repeat search and the formed line all see
  // the stored widths.
  IngredientFields f;
  f.ingredient = CutTo(entry.ingredient, kIngredientWidth);
  if (!CheckIllegalChars(f.ingredient, ui)) return {};
  f.unit = CutTo(entry.unit, kUnitWidth);
  if (!CheckIllegalChars(f.unit, ui)) return {};
  f.quantity = CutTo(entry.quantity, kQuantityWidth);
  f.preparation = CutTo(entry.preparation, kPreparationWidth);
  if (Contains(f.ingredient, "\"") || Contains(f.unit, "\"") || Contains(f.preparation, "\"")) {
    ui.Message("Quotes not allowed in ingredient, unit, preparation entries.");
    return {};
  }
  // This is tested before the blank-ingredient and quantity checks, so a heading passes whatever
  // quantity was typed.
  if (Contains(f.ingredient, "----")) {  // a heading line
    f.quantity.clear();
    return {FormIngredientListLine(f)};
  }
  if (Trim(f.ingredient).empty()) {
    ui.Message("No ingredient entered.");
    return {std::nullopt, EntryFocus::kIngredient};
  }
  if (!Trim(f.quantity).empty()) {
    const std::string message = ValidQty(f.quantity);
    if (!message.empty()) {
      ui.Message(message);
      return {std::nullopt, EntryFocus::kQuantity};
    }
  }
  // Only a No answer refuses, and it sends the focus to the quantity; any other answer keeps the
  // entry.
  if (mode == EntryMode::kAdd && AlreadyListed(f.ingredient, listLines) &&
      ui.AskYesNo("That ingredient is already in recipe. Continue?") == Answer::kNo) {
    return {std::nullopt, EntryFocus::kQuantity};
  }
  return {FormIngredientListLine(f)};
}

}  // namespace mj
