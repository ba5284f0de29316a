#pragma once
// The page setup kept in "[Printing]": margins in their unit and the
// printer font.
#include <optional>
#include <string>

#include "platform/print_device.h"

namespace mj {

class Settings;
struct AppState;
class PrintEngine;
class Ui;

inline constexpr int kTwipsPerCm = 567;
inline constexpr int kTwipsPerInch = 1440;

struct PageMargins {
  int left = 0;  // twips
  int top = 0;
  int bottom = 0;
};

// The margins in twips. A unit other than "cm" or "in" first becomes "cm"
// with every margin 2, in memory only. `step` follows the labels of the
// page start ("1", "2" cm, "3" in, "3a" defaulted). Throws PrintError:
// 13 for a margin that is no number, 6 for one out of range.
PageMargins ReadMargins(Settings& settings, std::string& step);

// The saved printer font; empty parts (a settings file without them) are
// left to the printer: an empty name, or a size of 0.
PrintFont SavedPrintFont(const Settings& settings);

// A number as the page setup writes it: "2", "0.75", "10.5".
std::string PlainNumber(double value);

// "True"/"False" as the font flags are stored.
std::string FontFlag(bool on);

// The confirmation a left margin above 4.5 in or 11 cm needs, or nullopt.
std::optional<std::string> HighLeftMarginQuestion(double left, const std::string& unit);

// What the page setup window holds when it saves.
struct PageSetupEntry {
  std::string left;  // as typed
  std::string top;
  std::string bottom;
  std::string unit;  // "cm" or "in"
  PrintFont font;
};

// Saves the page setup: the margins as numbers and their unit, then the
// font, which the printer takes at once. False when a margin is no number,
// the user does not confirm a high left margin, or a key could not be
// written (after the message).
bool SavePageSetup(AppState& state, PrintEngine& engine, const PageSetupEntry& entry, Ui& ui);

}  // namespace mj
