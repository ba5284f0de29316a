/*
 * Keeps the background colours of the window groups. The table starts from fixed defaults, Read
 * replaces it from colors.lst, ColorOf looks colours up by label, and Write stores it back in the
 * same layout. In that layout the first line holds the entry count and each following line holds a
 * quoted label and colour. ResetColorsToDefaults swaps in the defaults in memory only and leaves
 * the file to a later Write.
 */
#include "app/colors.h"

#include "base/fields.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/ui.h"

namespace mj {

std::vector<WindowColor> ColorTable::Defaults() {
  static const char* const kLabels[] = {"edit recipes",
                                        "droplists (ingredients, units, preps)",
                                        "edit meal plan",
                                        "edit shopping list",
                                        "edit coupons",
                                        "edit conversions",
                                        "edit stores",
                                        "edit prices",
                                        "edit aisles",
                                        "droplists (misc items, brands)",
                                        "view shopping list",
                                        "view shopping list cost",
                                        "view shopping list by aisle",
                                        "view prices, aisles",
                                        "view meal plan",
                                        "print recipes",
                                        "import/export recipes",
                                        "select recipes"};
  std::vector<WindowColor> colors;
  // Every group starts with the same fixed colour value, so there are 18 entries in label order.
  for (const char* label : kLabels) colors.push_back({label, "12632256"});
  return colors;
}

ColorTable::ColorTable() : entries_(Defaults()) {}

std::string ColorTable::ColorOf(const std::string& label) const {
  // A linear search, so when labels repeat the first entry wins.
  for (const auto& e : entries_)
    if (e.label == label) return e.color;
  return "";
}

void ColorTable::Read(const std::string& path, Ui& ui) {
  if (!FileExists(path)) return;
  try {
    const auto lines = ReadTextLines(path);
    if (lines.empty()) return;
    // A count that is not a number throws here, and the error is reported below.
    const std::size_t count = std::stoul(ParseFields(lines[0]).at(0));
    std::vector<WindowColor> read;
    // Reads at most `count` entries and stops early at the end of the file; a line with one field
    // gets a blank colour, which ColorOf reports as unset.
    for (std::size_t i = 1; i <= count && i < lines.size(); ++i) {
      const auto f = ParseFields(lines[i]);
      read.push_back({f.at(0), f.size() > 1 ? f[1] : ""});
    }
    // The table is replaced only after every line has parsed, so a failure keeps the previous
    // entries.
    entries_ = read;
  } catch (const FileError& e) {
    ui.Message("Error " + std::to_string(e.number()) + " reading colors.lst.");
  } catch (const std::exception&) {
    ui.Message("Error 13 reading colors.lst.");
  }
}

bool ColorTable::Write(const std::string& path, Ui& ui) const {
  std::vector<std::string> lines = {std::to_string(entries_.size())};
  for (const auto& e : entries_) lines.push_back(Quoted(e.label) + "," + Quoted(e.color));
  try {
    WriteTextLinesAtomic(path, lines);
    return true;
  } catch (const FileError& e) {
    ui.Message("Error " + std::to_string(e.number()) + " writing colors.lst.");
    return false;
  }
}

bool ResetColorsToDefaults(ColorTable& table, Ui& ui) {
  // Any answer but Yes leaves the table as it was.
  if (ui.AskYesNo("This will replace your current background color settings with MJT defaults." +
                      std::string(kBreak) + "Continue?",
                  Answer::kNo) != Answer::kYes)
    return false;
  table.entries() = ColorTable::Defaults();
  ui.Message("Background colors changed to defaults.", Icon::kInformation);
  return true;
}

}  // namespace mj
