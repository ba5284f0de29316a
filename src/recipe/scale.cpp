/*
 * Multiplies a recipe's ingredient quantities and its yield by one factor, taken either as typed
 * or as the ratio of a wanted yield to the current one. ScaleRecipe drives the rest. ScaleFactor
 * checks the factor, and ScaleQty and ScaleYield each produce one new text. The session's lines,
 * yield, fraction mode and running factor are overwritten only after every one of these has
 * succeeded. Each refusal is shown through the Ui before nullopt or kRefused comes back, so
 * callers add no message of their own.
 */
#include "recipe/scale.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/file_error.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/ui.h"
#include "recipe/editor_session.h"
#include "recipe/ingredient_list_line.h"
#include "recipe/quantity.h"
#include "shop/decimal_text.h"
#include "store/record_layout.h"

namespace mj {
namespace {

// Error number shown in the overflow refusals, beside kErrTypeMismatch for quantities that cannot
// be read.
constexpr int kErrOverflow = 6;
// The rest of an ingredient line after its quantity and tab.
constexpr std::size_t kAfterQuantity = kQuantityWidth + 1;

// The words that start a serving phrase, the most telling first.
constexpr std::string_view kServingWords[] = {"servings", "Servings", "Serves",  "serves",
                                              "Makes",    "makes",    "Yields",  "yields",
                                              "Yield",    "yield",    "serving", "Serving"};

// A line whose ingredient column holds "----" is a section heading: the quantity checks skip it,
// and its text is copied unchanged.
bool IsHeading(const IngredientFields& fields) {
  return Contains(fields.ingredient, "----");
}

// The quantity is shown as trimmed from the line, before any fraction conversion, so the user can
// find it in the list.
std::string Refusal(int error, std::string_view qty) {
  return "VB Error " + std::to_string(error) + " resizing recipe due to this quantity:  \"" +
         std::string(qty) + "\"" + std::string(kBreak) + "Ambiguous quantities cannot be resized.";
}

// The amount written with at most `places` decimals and no final point.
std::string Decimals(double value, int places) {
  // The pattern has one optional digit per place, so places 3 gives "0.###"; a trailing point left
  // on a whole number such as "2." is removed below.
  std::string text = FormatNumber(value, "0." + std::string(static_cast<std::size_t>(places), '#'));
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// The scaled number and the rest of the yield, with as many decimals as the
// yield field has room for; nullopt when not even the whole number fits.
std::optional<std::string> FittedYield(double value, const std::string& rest) {
  // The full decimal text is tried first; rounded versions are tried only when it is too long,
  // most places first, so the first that fits keeps as much precision as the field allows.
  const std::string full = DecimalText(value) + " " + rest;
  if (full.size() <= kYieldWidth) return full;
  for (int places = static_cast<int>(kYieldWidth); places >= 0; --places) {
    const std::string number = Decimals(value, places);
    const std::string text = number + " " + rest;
    // A rounding that reads as zero is rejected: 0.0004 servings reads "0" at three or fewer
    // decimals. Once every place count fails, the result is nullopt.
    if (text.size() <= kYieldWidth && ReadNumber(number).value_or(0) > 0) return text;
  }
  return std::nullopt;
}

// The directions as one text, lines trimmed and joined with single blanks:
// the directions window's text while it is newer than the stored lines.
std::string DirectionsText(const EditorSession& s) {
  std::vector<std::string> lines = s.directions;
  // Newer window text has its line feeds turned into carriage returns and is then split on them,
  // so "a\r\nb" gives "a", "" and "b". The empty piece is skipped below, and the result is "a b".
  if (s.directionsTextChanged) {
    std::string text = s.directionsText;
    std::replace(text.begin(), text.end(), '\n', '\r');
    lines = Split(text, '\r');
  }
  std::string joined;
  for (const std::string& line : lines) {
    const std::string_view trimmed = TrimView(line);
    if (trimmed.empty()) continue;
    if (!joined.empty()) joined += ' ';
    joined += trimmed;
  }
  return joined;
}

// The factor's own check: the quantity rules for a short text, and above
// zero whatever its length (a long text such as 2 / -3 skips the rules).
bool UsableScaleFactor(double factor, const std::string& text, Ui& ui) {
  // Only a text short enough to be a quantity goes through ValidQty; the long DecimalText of a
  // ratio such as 2/3 is checked only for being positive and finite.
  if (text.size() <= kQuantityWidth) {
    const std::string message = ValidQty(text);
    if (!message.empty()) {
      ui.Message(message);
      return false;
    }
  }
  // A zero, negative or infinite factor that passed or skipped ValidQty is refused here.
  if (factor > 0 && std::isfinite(factor)) return true;
  ui.Message("Error...reading quantity as " + text + " ???");
  return false;
}

}  // namespace

ScaleStart ScaleStartFor(std::string_view yield) {
  const std::string text = Trim(yield);
  ScaleStart start;
  // An empty yield opens the window on the multiplier with 1 filled in; any other yield selects
  // scaling by yield.
  if (text.empty()) {
    start.multiplier = "1";
    return start;
  }
  start.byYield = true;
  const std::size_t blank = text.find(' ');
  // A yield with no blank leaves from and unit empty; "4 servings" gives from "4" and unit
  // "servings".
  if (blank == std::string::npos) return start;
  start.from = text.substr(0, blank);
  start.unit = Trim(text.substr(blank + 1));
  return start;
}

std::optional<double> ScaleFactor(const ScaleRequest& request, Ui& ui) {
  double factor = 0;
  std::string text;
  if (request.byYield) {
    if (Trim(request.to).empty()) {
      ui.Message("Error... Field is blank for quantity you are scaling to!");
      return std::nullopt;
    }
    const std::optional<double> from = ReadNumber(request.from);
    if (!from) {
      ui.Message("Error... Quantity you are scaling from must be a valid numeric!");
      return std::nullopt;
    }
    const std::optional<double> to = ReadNumber(request.to);
    if (!to) {
      ui.Message("Error... Quantity you are scaling to must be a valid numeric!");
      return std::nullopt;
    }
    // The zero check follows the reading of both fields, so a blank or unreadable "to" is reported
    // before a zero "from". With from 4 and to 6, the factor is 1.5.
    if (*from == 0) {
      ui.Message("Error... Quantity you are scaling from cannot be 0!");
      return std::nullopt;
    }
    factor = *to / *from;
    text = DecimalText(factor);
  } else {
    text = Trim(request.multiplier);
    if (text.empty()) {
      ui.Message("Error... Scale factor field is blank!");
      return std::nullopt;
    }
    const std::optional<double> typed = ReadNumber(text);
    if (!typed) {
      ui.Message("Error... Scale factor must be a valid numeric!");
      return std::nullopt;
    }
    factor = *typed;
  }
  if (!UsableScaleFactor(factor, text, ui)) return std::nullopt;
  return factor;
}

std::optional<std::string> ScaleQty(std::string_view qty, double factor, FractionMode mode,
                                    Ui& ui) {
  const std::string text = Trim(qty);
  if (text.empty()) return text;
  std::string decimal = text;
  // A fraction such as "1/2" goes through Fra2Dec first; a decimal is read as it is.
  if (Contains(text, "/")) {
    const std::optional<std::string> converted = Fra2Dec(text, ui);
    if (!converted) {
      ui.Message("Error resizing recipe... " + std::string(kBreak) + "Can't convert " + text +
                 " to decimal");
      return std::nullopt;
    }
    decimal = *converted;
  }
  const std::optional<double> value = ReadNumber(decimal);
  if (!value) {
    ui.Message(Refusal(kErrTypeMismatch, text));
    return std::nullopt;
  }
  // With "1/2" and factor 3, 0.5 times 3 is 1.5. This is written "1.5" with fractions off, or
  // through Dec2Fra with them on.
  const double scaled = *value * factor;
  const std::string result =
      mode.fractionsShown ? Dec2Fra(DecimalText(scaled), ui) : Decimals(scaled, 3);
  // A scaled amount that rounds to nothing or outgrows the field would be
  // stored as a different quantity.
  if (result.empty() || !ValidQty(result).empty()) {
    ui.Message(Refusal(kErrOverflow, text));
    return std::nullopt;
  }
  return result;
}

std::optional<std::string> ScaleYield(std::string_view yield, double factor, Ui& ui) {
  const std::string text = Trim(yield);
  const std::size_t blank = text.find(' ');
  const std::string number = text.substr(0, blank);
  // With no blank, substr takes the whole text and rest stays empty.
  const std::string rest = blank == std::string::npos ? "" : text.substr(blank + 1);
  const std::optional<double> value = ReadNumber(number);
  if (!value) {
    // A single unreadable word such as "several" is returned untouched and untrimmed; a yield with
    // a blank must start with a number.
    if (blank == std::string::npos) return std::string(yield);
    const std::string b(kBreak);
    ui.Message(
        "Error scaling yield... First character must be numeric.  For example, if your Yield is" +
        b + "serves 2" + b + "you should change it to" + b + "2 servings");
    return std::nullopt;
  }
  std::optional<std::string> scaled = FittedYield(*value * factor, rest);
  if (!scaled) {
    ui.Message("VB Error " + std::to_string(kErrOverflow) + " trying to scale Yield of " +
               std::string(kBreak) + text + std::string(kBreak) + "in your recipe.");
  }
  return scaled;
}

std::optional<std::string> ServingPhraseNote(std::string_view directions, double factor) {
  // Words are tried in table order, not text order, so the first table word present anywhere
  // decides the excerpt.
  for (const std::string_view word : kServingWords) {
    const std::size_t at = directions.find(word);
    if (at == std::string_view::npos) continue;
    // The excerpt starts up to 20 characters before the word and spans 50, clamped at the text's
    // ends: a word at 30 shows characters 10 to 59, and a word at 5 starts at 0.
    const std::size_t start = at > 20 ? at - 20 : 0;
    return "You may want to change this phrase in your directions (multiply by " +
           DecimalText(factor) + ") :" + std::string(kBreak) + "\"..." +
           Trim(directions.substr(start, 50)) + "...\"";
  }
  return std::nullopt;
}

ScaleOutcome ScaleRecipe(EditorSession& s, const ScaleRequest& request, Ui& ui) {
  // The factor is checked first, so a bad factor is reported even for an empty list, and a factor
  // of 1 is recognised only after it has passed every check.
  const std::optional<double> factor = ScaleFactor(request, ui);
  if (!factor) return ScaleOutcome::kRefused;
  if (s.lines.empty()) {
    ui.Message("No ingredients to scale.");
    return ScaleOutcome::kRefused;
  }
  if (*factor == 1) return ScaleOutcome::kUnchanged;

  std::vector<IngredientFields> fields;
  std::vector<std::string> quantities;
  // Every line is parsed and every non-heading quantity validated before any scaling, so a bad
  // quantity on the last line refuses the whole recipe.
  for (const ListedIngredient& line : s.lines) {
    fields.push_back(ReadIngredientListLine(line.text));
    if (IsHeading(fields.back())) continue;
    const std::string message = ValidQty(fields.back().quantity);
    if (!message.empty()) {
      ui.Message(message);
      return ScaleOutcome::kRefused;
    }
    quantities.push_back(fields.back().quantity);
  }
  // One fraction mode is chosen from all the quantities together; it is used for every scaled
  // quantity and stored in the session.
  const FractionMode mode = SetFracMode(quantities);

  std::vector<std::string> texts;
  std::vector<std::string> unscaled;
  for (std::size_t i = 0; i < s.lines.size(); ++i) {
    const std::string& line = s.lines[i].text;
    if (IsHeading(fields[i])) {
      texts.push_back(line);
    } else if (fields[i].quantity.empty()) {
      texts.push_back(line);
      // A line without a quantity keeps its text. Its ingredient column, found after the quantity,
      // tab, unit and tab, is kept for a message shown only if the scale goes through.
      unscaled.push_back(line.substr(kAfterQuantity + kUnitWidth + 1, kIngredientWidth));
    } else {
      std::optional<std::string> qty = ScaleQty(fields[i].quantity, *factor, mode, ui);
      if (!qty) return ScaleOutcome::kRefused;
      // The scaled quantity is padded with blanks to the column width and joined to the untouched
      // text after the old quantity's tab, so the other columns stay in place.
      qty->resize(kQuantityWidth, ' ');
      texts.push_back(*qty + '\t' +
                      (line.size() > kAfterQuantity ? line.substr(kAfterQuantity) : ""));
    }
  }
  // The yield goes with the quantities: a recipe is never left scaled in
  // one and not in the other.
  const std::optional<std::string> yield = ScaleYield(s.yield, *factor, ui);
  if (!yield) return ScaleOutcome::kRefused;

  // Nothing in the session has changed up to here, so the no-quantity messages appear only once
  // the scale is certain.
  for (const std::string& ingredient : unscaled)
    ui.Message("This ingredient not scaled (no qty):" + std::string(kBreak) + ingredient);
  for (std::size_t i = 0; i < texts.size(); ++i) s.lines[i].text = texts[i];
  s.yield = *yield;
  s.fractionMode = mode;
  if (const std::optional<std::string> note = ServingPhraseNote(DirectionsText(s), *factor))
    ui.Message(*note, Icon::kInformation);
  s.scaled = true;
  // The factor is multiplied in, not stored, so scaling by 2 and then by 0.5 leaves a total of 1
  // while scaled stays true.
  s.scaleFactor *= *factor;
  s.changed = true;
  return ScaleOutcome::kScaled;
}

}  // namespace mj
