#pragma once
// Browsing the nutrition item list: the page of 1000 entries a window
// shows, which may start at any entry (a found entry, the entries before a
// linked item), moved by "+" and "-"; and "&Find..." through the entries.
#include <cstddef>
#include <optional>
#include <string>

namespace mj {

struct NutritionItemList;
class Ui;

class NutritionListPage {
 public:
  // The list now holds `count` entries; the page stays while its first
  // entry is still there, otherwise it starts again at the top.
  void SetCount(std::size_t count);
  // The page that starts at the entry (0-based).
  void StartAt(std::size_t position);
  // "-" and "+": the page 1000 entries before (not before the first entry)
  // or after (only while that one has entries); true when it moved.
  bool PageBack();
  bool PageForward();

  // The entries of the page: Begin() up to, not including, End().
  std::size_t Begin() const { return first_; }
  std::size_t End() const;
  bool Holds(std::size_t position) const { return position >= Begin() && position < End(); }
  // "(1001-2000) ", counted from 1.
  std::string Label() const;
  // The label and the "+" and "-" commands show only above 1000 entries.
  bool PagingVisible() const;

 private:
  std::size_t count_ = 0;
  std::size_t first_ = 0;
};

// "&Find...": asks for a text (the one searched last is offered again) and
// finds the next entry whose text holds it exactly, from the entry after
// the previous hit; past the last entry it asks "At bottom of list. Start
// again at top?". The entry's position, or nullopt (cancelled, declined,
// not found, or "No search string entered.").
class NutritionFinder {
 public:
  std::optional<std::size_t> FindNext(const NutritionItemList& list, Ui& ui);

 private:
  std::string lastText_;
  std::optional<std::size_t> lastHit_;
};

}  // namespace mj
