#pragma once
// Window background colours ("colors.lst"): 18 window groups, each with a
// decimal RGB value (blank: the window keeps its own colour).
#include <string>
#include <vector>

namespace mj {

class Ui;

struct WindowColor {
  std::string label;
  std::string color;  // decimal RGB (red + 256 * green + 65536 * blue), or blank
};

class ColorTable {
 public:
  ColorTable();  // the defaults
  static std::vector<WindowColor> Defaults();
  const std::vector<WindowColor>& entries() const { return entries_; }
  std::vector<WindowColor>& entries() { return entries_; }
  // The colour of a window group; blank when unknown or not set.
  std::string ColorOf(const std::string& label) const;

  // A missing file keeps the defaults.
  void Read(const std::string& path, Ui& ui);
  bool Write(const std::string& path, Ui& ui) const;

 private:
  std::vector<WindowColor> entries_;
};

// The "Defaults..." command of the colours window: asks, resets, confirms.
// Returns true when the colours were reset.
bool ResetColorsToDefaults(ColorTable& table, Ui& ui);

}  // namespace mj
