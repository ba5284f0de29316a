/*
 * Keeps each window's placement as fractions of a reference rectangle, so a layout recorded
 * against one area scales to another. Record and Restore convert between pixels and fractions, and
 * Read and Write move the table to and from a comma-field text file. Read and Write report file
 * errors through Ui messages instead of throwing.
 */
#include "app/window_table.h"

#include <cstdio>

#include "base/fields.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "platform/ui.h"

namespace mj {
namespace {

std::string Number(double value) {
  char buf[32];
  // Six significant digits: a fraction of 0.25 is written as 0.25, one of 1/3 as 0.333333.
  std::snprintf(buf, sizeof buf, "%.6g", value);
  return buf;
}

// A non-positive whole gives 0 rather than dividing by zero.
double Fraction(int part, int whole) {
  return whole > 0 ? static_cast<double>(part) / whole : 0;
}

}  // namespace

const WindowPlacement* WindowTable::Find(const std::string& name) const {
  for (const auto& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

std::optional<Rect> WindowTable::Restore(const std::string& name, const Rect& reference) const {
  const WindowPlacement* e = Find(name);
  if (e == nullptr) return std::nullopt;
  Rect r;
  // Rounds by adding 0.5 before truncation: left 0.25 in a reference 1200 wide starting at 0 gives
  // 300.
  r.left = reference.left + static_cast<int>(e->left * reference.width + 0.5);
  r.top = reference.top + static_cast<int>(e->top * reference.height + 0.5);
  if (e->width > 0) r.width = static_cast<int>(e->width * reference.width + 0.5);
  if (e->height > 0) r.height = static_cast<int>(e->height * reference.height + 0.5);
  return r;
}

void WindowTable::Record(const std::string& name, const Rect& window, const Rect& reference,
                         RecordMode mode) {
  // Entries recorded with kLeftTop keep width and height 0, which Restore reads as size not
  // remembered.
  WindowPlacement p{name, Fraction(window.left - reference.left, reference.width),
                    Fraction(window.top - reference.top, reference.height), 0, 0};
  if (mode == RecordMode::kLeftTopWidthHeight) {
    p.width = Fraction(window.width, reference.width);
    p.height = Fraction(window.height, reference.height);
  }
  for (auto& e : entries_) {
    if (e.name == name) {
      e = p;
      return;
    }
  }
  // A name already present is overwritten in place; new names beyond kMaxEntries are dropped
  // without notice.
  if (entries_.size() < kMaxEntries) entries_.push_back(p);
}

void WindowTable::Read(const std::string& path, Ui& ui) {
  entries_.clear();
  if (!FileExists(path)) return;
  try {
    for (const auto& line : ReadTextLines(path)) {
      if (line.empty()) continue;
      const auto f = ParseFields(line);
      // Entries read before the failing line stay in the table.
      if (f.size() < 5) throw FileError(kErrInputPastEnd, path);
      if (entries_.size() < kMaxEntries)
        entries_.push_back(
            {f[0], std::stod(f[1]), std::stod(f[2]), std::stod(f[3]), std::stod(f[4])});
    }
  } catch (const FileError& e) {
    ui.Message("Error " + std::to_string(e.number()) +
               " reading window dimensions file.  File 'windim.lst' probably has errors.");
  } catch (const std::exception&) {  // a number field that is no number
    ui.Message("Error 13 reading window dimensions file.  File 'windim.lst' probably has errors.");
  }
}

void WindowTable::Write(const std::string& path, Ui& ui) const {
  std::vector<std::string> lines;
  for (const auto& e : entries_)
    lines.push_back(Quoted(e.name) + "," + Number(e.left) + "," + Number(e.top) + "," +
                    Number(e.width) + "," + Number(e.height));
  try {
    WriteTextLinesAtomic(path, lines);
  } catch (const FileError& e) {
    ui.Message("Error " + std::to_string(e.number()) + " writing window dimensions file.");
  }
}

}  // namespace mj
