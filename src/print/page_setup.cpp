/*
 * Reads and saves the page setup kept in the settings: the margins, converted to twips for the
 * print engine, and the saved printer font. ReadMargins and SavedPrintFont throw PrintError for
 * values the printer could not take. SavePageSetup checks every typed margin first and asks about
 * a high left margin. It then hands the font to the printer before writing each key.
 */
#include "print/page_setup.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "app/app_state.h"
#include "app/settings.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/ui.h"
#include "print/print_engine.h"

namespace mj {
namespace {

int MarginTwips(const Settings& settings, const char* key, int unitFactor) {
  const std::optional<double> value = ReadNumber(settings.Get(key));
  // A margin that does not read as a number is a type mismatch.
  if (!value) throw PrintError(kErrTypeMismatch);
  // For example, 2 cm gives 2 × 567 = 1134 twips, and 0.75 in gives 0.75 × 1440 = 1080.
  const double twips = std::round(*value * unitFactor);
  // Anything beyond a quarter of the int range is refused as an overflow before the cast.
  if (std::fabs(twips) > std::numeric_limits<int>::max() / 4) throw PrintError(kErrOverflow);
  return static_cast<int>(twips);
}

}  // namespace

PageMargins ReadMargins(Settings& settings, std::string& step) {
  // step records how far the reading got, for the L= part of StartPage's failure message.
  step = "1";
  int factor = kTwipsPerCm;
  const std::string unit = settings.Get("MarginUnit");
  if (unit == "cm") {
    step = "2";
  } else if (unit == "in") {
    step = "3";
    factor = kTwipsPerInch;
  } else {
    step = "3a";
    // The margins are reset along with the unit, so old values in an unknown unit are not read as
    // centimetres.
    settings.Set("MarginUnit", "cm");
    for (const char* key : {"LeftMargin", "TopMargin", "BottomMargin"}) settings.Set(key, "2");
  }
  return {MarginTwips(settings, "LeftMargin", factor), MarginTwips(settings, "TopMargin", factor),
          MarginTwips(settings, "BottomMargin", factor)};
}

PrintFont SavedPrintFont(const Settings& settings) {
  PrintFont font;
  font.name = Trim(settings.Get("FontName"));
  const std::string size = Trim(settings.Get("FontSize"));
  if (size.empty()) {
    font.size = 0;
  } else {
    const std::optional<double> points = ReadNumber(size);
    // The size must lie in (0, 1638]; "0", "-3" or text that is not a number throws an invalid
    // property error.
    if (!points || *points <= 0 || *points > 1638) throw PrintError(kErrInvalidProperty);
    font.size = *points;
  }
  // Only the exact text "True" sets a flag; anything else, including "true", reads as off.
  font.bold = settings.Get("FontBold") == "True";
  font.italic = settings.Get("FontItalic") == "True";
  return font;
}

std::string PlainNumber(double value) {
  char text[32];
  // %.10g drops trailing zeros: 2.0 gives "2", 0.750 gives "0.75".
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

std::string FontFlag(bool on) {
  return on ? "True" : "False";
}

std::optional<std::string> HighLeftMarginQuestion(double left, const std::string& unit) {
  // Any unit other than "in" is held to the centimetre limit of 11.
  const double limit = unit == "in" ? 4.5 : 11;
  if (left <= limit) return std::nullopt;
  return "Left margin=" + PlainNumber(left) + std::string(kBreak) + "Left margin > " +
         PlainNumber(limit) + " seems high.  Are you sure?";
}

bool SavePageSetup(AppState& state, PrintEngine& engine, const PageSetupEntry& entry, Ui& ui) {
  const std::pair<const char*, const std::string*> margins[] = {
      {"LeftMargin", &entry.left}, {"TopMargin", &entry.top}, {"BottomMargin", &entry.bottom}};
  std::vector<std::pair<const char*, std::string>> values;
  // All three margins are checked before anything is stored, so one bad entry leaves every setting
  // as it was.
  for (const auto& [key, typed] : margins) {
    const std::optional<double> value = ReadNumber(*typed);
    if (!value) {
      ui.Message("Margins must be numbers.");
      return false;
    }
    values.emplace_back(key, PlainNumber(*value));
  }
  const std::optional<std::string> question =
      HighLeftMarginQuestion(*ReadNumber(entry.left), entry.unit);
  if (question && ui.AskYesNo(*question) != Answer::kYes) return false;
  values.emplace_back("MarginUnit", entry.unit);
  // The printer takes the font before any key is written; a later failed write does not undo it.
  engine.SetChosenFont(entry.font);
  engine.ApplyCurrentFont();
  values.emplace_back("FontName", entry.font.name);
  values.emplace_back("FontSize", PlainNumber(entry.font.size));
  values.emplace_back("FontBold", FontFlag(entry.font.bold));
  values.emplace_back("FontItalic", FontFlag(entry.font.italic));
  for (const auto& [key, value] : values)
    if (!state.StoreSetting(key, value, ui)) return false;
  return true;
}

}  // namespace mj
