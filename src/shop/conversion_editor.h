#pragma once
// What the unit-conversion editor works on: the table as rows sorted for
// display, changed by adding, deleting, editing cells and the expansions,
// and written to "unitcvrt.lst" on save (and before each expansion, which
// works on the file's contents).
#include <optional>
#include <string>
#include <vector>

#include "recipe/droplists.h"
#include "shop/conversion_expand.h"
#include "shop/unit_conversions.h"

namespace mj {

class Ui;

// What the entry area holds when "&Add" is pressed.
struct ConversionEntry {
  std::string ingredient;
  std::string miscItem;
  std::string fromUnit;
  std::string factor;
  std::string toUnit;
};

enum class ConversionColumn { kItem, kFromUnit, kFactor, kToUnit };
inline constexpr int kConversionColumns = 4;

struct ConversionCell {
  std::size_t row = 0;
  int column = 0;
  bool operator==(const ConversionCell&) const = default;
};

// The ingredients the item box offers: each cut at a run of four tabs.
Droplist IngredientChoices(const Droplist& ingredients);

// The item a new entry is for: the ingredient box, else the misc-item box,
// else any item.
std::string ItemOfEntry(const ConversionEntry& entry);

// The next cell after `after` (or from the top when nullopt) whose text holds
// `text`, row by row and column by column.
std::optional<ConversionCell> FindInRows(const std::vector<ConversionRow>& rows,
                                         const std::string& text,
                                         std::optional<ConversionCell> after);

class ConversionEditor {
 public:
  // `control` gives the status line and the window's stop request.
  ConversionEditor(std::string path, ExpandControl control);

  // Reads and sorts the table; false after the message when it cannot be read.
  bool Load(Ui& ui);

  const std::vector<ConversionRow>& rows() const { return rows_; }
  bool changed() const { return changed_; }
  // "<count> item(s):"
  std::string CountText() const;
  bool expandNew() const { return expandNew_; }
  void SetExpandNew(bool on) { expandNew_ = on; }
  // What the last expansion (of an add, "Expand All" or "Smart Convert") did.
  const ExpandResult& lastExpansion() const { return lastExpansion_; }

  // The checks and steps of "&Add", then "Expand New" when it is on. The
  // row of the new entry, or nullopt when the add stopped.
  std::optional<std::size_t> Add(const ConversionEntry& entry, Ui& ui);
  void Delete(std::size_t row);
  void EditCell(ConversionCell cell, std::string text);
  // "&Save Changes"; "No changes made." when nothing changed.
  bool Save(Ui& ui);
  // "Expand &All..." and "&Smart Convert All...", each after its question.
  bool ExpandAll(Ui& ui);
  bool SmartConvert(Ui& ui);
  // "&Find...": asks for the text and finds its next cell.
  std::optional<ConversionCell> Find(Ui& ui);

 private:
  void Status(const std::string& text) const;
  bool CheckNewEntry(const UnitConversion& entry, const std::string& factor, Ui& ui) const;
  bool WriteRows(Ui& ui);
  // Writes the rows when they changed and reads the file back.
  std::optional<ConversionTable> SaveAndReread(Ui& ui);
  bool KeepCandidates(ConversionTable& table, const ConversionTable& candidates, Ui& ui);
  std::optional<std::size_t> RowOfEntry(const UnitConversion& entry) const;

  std::string path_;
  ExpandControl control_;
  std::vector<ConversionRow> rows_;
  bool changed_ = false;
  bool expandNew_ = true;
  std::optional<ConversionCell> lastHit_;
  ExpandResult lastExpansion_;
};

}  // namespace mj
