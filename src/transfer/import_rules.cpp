/*
 * Holds the text rules the recipe readers share when they store an imported recipe. Every text is
 * cleaned of control characters, then trimmed, cased and cut to its field's width; an ingredient's
 * overflow goes to its preparation, the directions are cut into fixed records, and the nutrition
 * link texts fill the links of the ingredient lines in order. Failures come back as a status flag,
 * nullopt or a message for the reader to report, not as exceptions.
 */
#include "transfer/import_rules.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "base/cp1252.h"
#include "base/text.h"
#include "recipe/field_limits.h"
#include "recipe/quantity.h"
#include "recipe/text_rules.h"
#include "store/record_layout.h"
#include "transfer/import_reader.h"

namespace mj {
namespace {

// A preparation shorter than this takes a share of the overflow before it.
constexpr std::size_t kOverflowRoom = 23;

// Error 9 is an item beyond the recipe's ingredient lines, 13 an item that cannot be read; the
// parts are joined by kBreak.
std::string DevudirezMessage(int error, std::string_view linkText) {
  return "UpdateDevudirezs:  Error " + std::to_string(error) + std::string(kBreak) +
         "in this line:" + std::string(kBreak) + std::string(linkText) + std::string(kBreak) +
         "This line is not a valid Devudirez entry.  You are allowed a maximum of one Devudirez "
         "entry in your import recipe. You perhaps have more than one.";
}

}  // namespace

bool IsDroppedControlCharacter(char c) {
  const auto code = static_cast<unsigned char>(c);
  // The cast to unsigned char keeps bytes from 0x80 up, the Windows-1252 letters, whether char is
  // signed or not.
  return (code < 0x20 && c != '\t') || code == 0x7F;
}

std::string_view DropControlCharacters(std::string_view text, std::string& kept) {
  // The result views `text` or `kept`, so it lives only as long as both.
  if (std::none_of(text.begin(), text.end(), IsDroppedControlCharacter)) return text;
  kept.clear();
  std::remove_copy_if(text.begin(), text.end(), std::back_inserter(kept),
                      IsDroppedControlCharacter);
  return kept;
}

std::string WithoutControlCharacters(std::string_view text) {
  std::string kept;
  return std::string(DropControlCharacters(text, kept));
}

std::string LabelledText(std::string_view line, std::size_t width) {
  // With no ":" find gives npos, and npos + 1 wraps to 0, so the whole line is taken.
  return CutTo(Trim(WithoutControlCharacters(line.substr(line.find(':') + 1))), width);
}

bool ReadImportTitle(std::string_view text, std::string& title, RecipeStatus& status) {
  title = Trim(WithoutControlCharacters(text));
  // Tabs survive the dropping of control characters, so this check still sees them.
  if (Contains(title, "\t\t\t\t")) {
    status.title = "bad";
    return false;
  }
  if (title.size() > kTitleWidth) {
    status.title = ">60  ";
    status.status = kStatusWarning;
    title.resize(kTitleWidth);
  }
  CapCase(title);
  return true;
}

void StoreIngredientLine(Recipe& recipe, std::string_view rawQuantity, std::string_view rawUnit,
                         std::string_view rawIngredient, std::string_view rawPreparation) {
  std::string keptQuantity, keptUnit, keptIngredient, keptPreparation;
  const std::string_view quantity = DropControlCharacters(rawQuantity, keptQuantity);
  const std::string_view unit = DropControlCharacters(rawUnit, keptUnit);
  const std::string_view ingredient = DropControlCharacters(rawIngredient, keptIngredient);
  const std::string_view preparation = DropControlCharacters(rawPreparation, keptPreparation);
  IngredientLine line;
  if (Contains(ingredient, "----")) {
    line.ingredient = CutTo(ingredient, kIngredientWidth);
  } else {
    line.quantity = CutTo(quantity, kQuantityWidth);
    line.unit = CutTo(LowerCase(unit), kUnitWidth);
    std::string prep(preparation);
    // Example: a 40-character ingredient with the preparation "chopped" (7) has a 5-character
    // overflow and 16 characters of room, so the preparation becomes the overflow, ", " and
    // "chopped"; a preparation of 23 or more keeps nothing of it.
    if (ingredient.size() > kIngredientWidth) {
      const std::string_view overflow = ingredient.substr(kIngredientWidth);
      if (prep.empty())
        prep = overflow;
      else if (prep.size() < kOverflowRoom)
        prep = CutTo(overflow, kOverflowRoom - prep.size()) + ", " + prep;
    }
    line.ingredient = LowerCase(CutTo(ingredient, kIngredientWidth));
    line.preparation = LowerCase(CutTo(prep, kPreparationWidth));
  }
  recipe.ingredients.push_back(std::move(line));
  recipe.prepTime = "00:00";
}

void AddDirectionsLine(std::string& text, std::string_view line) {
  // Trimmed in place: the text grows line by line and is not copied each time.
  const std::string_view kept = TrimView(text);
  const std::size_t start = kept.data() - text.data();
  text.erase(start + kept.size());
  text.erase(0, start);
  std::string cleaned;
  // `cleaned` holds the line only when it had control characters; it is appended before it goes
  // out of scope.
  text += TrimView(DropControlCharacters(line, cleaned));
  text += "\r\n";
}

std::optional<DirectionLines> StoreDirectionsText(std::string_view text) {
  if (text.empty()) return DirectionLines{" "};
  // Rounds up: 150 characters make 2 records of 75, 151 make 3.
  const std::size_t records = (text.size() + kDirectionWidth - 1) / kDirectionWidth;
  if (records > static_cast<std::size_t>(kMaxDirectionLines)) return std::nullopt;
  DirectionLines lines;
  lines.reserve(records);
  for (std::size_t at = 0; at < text.size(); at += kDirectionWidth)
    lines.emplace_back(text.substr(at, kDirectionWidth));
  return lines;
}

std::string ReadYield(std::string_view rawLine) {
  const std::string line = WithoutControlCharacters(rawLine);
  const std::string lower = LowerCase(line);
  const bool servings = Contains(lower, "servings:");
  if (!servings && !Contains(lower, "yield:")) return {};
  // The label matched, so the line holds a ":" and find cannot give npos here.
  std::string yield = LowerCase(Trim(std::string_view(line).substr(line.find(':') + 1)));
  // "Servings: 6" is six servings; "Servings: 42 pies" says what they are
  // itself, so only a bare number gets the word.
  if (servings && (yield.empty() || ValidQty(yield).empty())) yield += " servings";
  return CutTo(yield, kYieldWidth);
}

std::optional<std::string> UpdateDevudirezs(Recipe& recipe, std::string_view linkText) {
  if (!Contains(linkText, "^")) return std::nullopt;
  std::string_view items = linkText;
  // A leading "," is dropped so that the first item links the first ingredient line.
  if (StartsWith(items, ",")) items.remove_prefix(1);
  const std::vector<std::string> parts = Split(items, ',');
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const std::string_view item = TrimView(parts[k]);
    // A trailing "," leaves an empty last part, which ends the text; an empty part elsewhere fails
    // below as shorter than 2.
    if (item.empty() && k + 1 == parts.size()) break;  // the text is used up
    if (k >= recipe.ingredients.size()) return DevudirezMessage(9, linkText);
    const std::size_t caret = item.find('^');
    std::int32_t food = 0;
    // An item is a one-character database, the food number up to "^", then the measure:
    // "M123^00101" gives "M", 123 and "00101".
    const char* first = item.data() + 1;
    const char* last = item.data() + (caret == std::string_view::npos ? 0 : caret);
    // The number must fill all of the space between the first character and "^"; a "^" at position
    // 0 or 1 leaves it none and fails.
    if (item.size() < 2 || caret == std::string_view::npos || first >= last ||
        std::from_chars(first, last, food).ptr != last)
      return DevudirezMessage(13, linkText);
    NutritionLink& link = recipe.ingredients[k].link;
    link.database = std::string(item.substr(0, 1));
    link.food = food;
    link.measure = CutTo(item.substr(caret + 1), 5);
  }
  return std::nullopt;
}

std::vector<std::string> CategoryNamesFromText(std::string_view text) {
  std::vector<std::string> names;
  // Empty parts, from ",," or a trailing ",", are left out after trimming.
  for (const std::string& part : Split(WithoutControlCharacters(text), ',')) {
    std::string name = Trim(part);
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace mj
