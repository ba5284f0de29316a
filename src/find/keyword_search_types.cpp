/*
 * Turns the search window's choices into values and back. Mode captions are kept in SearchMode
 * order, so a mode and its caption map by index. A mode choice resets the field check boxes. The
 * "#ingred=" list offers "any" and 1 to 10, and typed text is read as "any" or a number,
 * independent of locale.
 */
#include "find/keyword_search_types.h"

#include <charconv>
#include <cmath>

#include "base/cp1252.h"
#include "base/text.h"

namespace mj {

const std::vector<std::string>& ModeCaptions() {
  static const std::vector<std::string> captions = {"any of", "all of", "none of", "only"};
  return captions;
}

std::string_view ModeCaption(SearchMode mode) {
  // The caption's index is the enum value, so the caption list must stay in enum order.
  return ModeCaptions()[static_cast<std::size_t>(mode)];
}

SearchMode ModeOfCaption(std::string_view caption) {
  const std::vector<std::string>& captions = ModeCaptions();
  for (std::size_t i = 0; i < captions.size(); ++i)
    if (captions[i] == caption) return static_cast<SearchMode>(i);
  return SearchMode::kAny;
}

SearchFields FieldsAfterModeChoice(SearchMode chosen, SearchFields current) {
  // Aggregate order is name, ingredients, directions, contributor, so only the ingredients box is
  // ticked.
  if (chosen == SearchMode::kOnly) return {false, true, false, false};
  // Other modes keep the directions and contributor boxes as they were.
  current.name = true;
  current.ingredients = false;
  return current;
}

bool OtherFieldsEnabled(SearchMode mode) {
  return mode != SearchMode::kOnly;
}

const std::vector<std::string>& IngredientCountChoices() {
  static const std::vector<std::string> choices = [] {
    std::vector<std::string> all = {"any"};
    for (int n = 1; n <= 10; ++n) all.push_back(std::to_string(n));
    return all;
  }();
  return choices;
}

IngredientCountFilter ParseIngredientCount(std::string_view text) {
  const std::string trimmed = Trim(text);
  // "ANY" or " Any " also means no count filter.
  if (LowerCase(trimmed) == "any") return {};
  // Any number may be typed; one that is no whole number simply matches no
  // recipe. from_chars reads the same whatever the user's locale.
  std::string_view digits = trimmed;
  // A leading '+' is dropped because from_chars does not accept one.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                         std::chars_format::fixed);
  // The whole text must be a finite fixed-format number. Example: "3.5" gives 3.5, while "3x" and
  // "1e2" fail because parsing stops at the letter, and an empty text fails too.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
      !std::isfinite(value))
    return {false, std::nullopt};
  return {true, value};
}

}  // namespace mj
