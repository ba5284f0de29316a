#pragma once
// Remembered window positions ("windim.lst"): per window its left, top,
// width and height as fractions of the reference area (the screen for the
// main window, the main window's inner area for the others).
#include <optional>
#include <string>
#include <vector>

namespace mj {

class Ui;

struct WindowPlacement {
  std::string name;
  double left = 0, top = 0, width = 0, height = 0;  // width, height 0: size not remembered
};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

enum class RecordMode { kLeftTop, kLeftTopWidthHeight };  // "LT", "LTWH"

class WindowTable {
 public:
  static constexpr std::size_t kMaxEntries = 100;
  const WindowPlacement* Find(const std::string& name) const;
  // The window's stored rectangle in the reference area; width and height
  // are 0 where they were not stored. nullopt: "not found".
  std::optional<Rect> Restore(const std::string& name, const Rect& reference) const;
  void Record(const std::string& name, const Rect& window, const Rect& reference, RecordMode mode);
  const std::vector<WindowPlacement>& entries() const { return entries_; }
  void Clear() { entries_.clear(); }

  // A missing file gives an empty table silently.
  void Read(const std::string& path, Ui& ui);
  void Write(const std::string& path, Ui& ui) const;

 private:
  std::vector<WindowPlacement> entries_;
};

}  // namespace mj
