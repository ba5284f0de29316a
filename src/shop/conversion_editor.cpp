/*
 * Backs the unit-conversion editor grid. ConversionEditor holds the table as sorted text rows, a
 * changed flag, the last find hit and the last expansion result. Add checks a typed entry and
 * inserts it at its sorted place. When new entries are to be expanded, Add then saves, rereads and
 * keeps expansion candidates, and ExpandAll and SmartConvert do the same over the whole table.
 * SaveAndReread writes pending changes first, so candidates come from what the file holds. Status
 * text goes to the control's callback only when one is set.
 */
#include "shop/conversion_editor.h"

#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "platform/ui.h"
#include "shop/conversion_order.h"
#include "shop/decimal_text.h"
#include "store/limits.h"

namespace mj {
namespace {

bool EmptyOrBlank(const std::string& text) {
  // A single space counts as blank, so a blank ingredient choice falls through to the
  // miscellaneous item.
  return text.empty() || text == " ";
}

const std::string& CellText(const ConversionRow& row, int column) {
  // Any column value other than the first three, kToUnit included, yields the to-unit. EditCell
  // checks the range before calling this.
  switch (static_cast<ConversionColumn>(column)) {
    case ConversionColumn::kItem:
      return row.item;
    case ConversionColumn::kFromUnit:
      return row.fromUnit;
    case ConversionColumn::kFactor:
      return row.factor;
    case ConversionColumn::kToUnit:
      break;
  }
  return row.toUnit;
}

std::string& CellText(ConversionRow& row, int column) {
  // Shares the const overload's switch. The row passed in is itself modifiable, so the returned
  // reference may be written through.
  return const_cast<std::string&>(CellText(std::as_const(row), column));
}

std::string NonNumericFactorMessage(const std::string& factor, const UnitConversion& entry) {
  const std::string br(kBreak);
  return "Trying to add non-numeric quantity " + br + factor + br + "for conversion from " + br +
         entry.fromUnit + " to " + entry.toUnit + br +
         "Make sure all your entries are valid numeric and not letters or special characters.";
}

bool SameUnitsEitherWay(const ConversionRow& row, const UnitConversion& entry) {
  // A row with the same two units in reverse order counts as the same pair.
  return (row.fromUnit == entry.fromUnit && row.toUnit == entry.toUnit) ||
         (row.fromUnit == entry.toUnit && row.toUnit == entry.fromUnit);
}

std::vector<ConversionRow> RowsOf(const ConversionTable& table) {
  std::vector<ConversionRow> rows;
  rows.reserve(table.size());
  for (const UnitConversion& entry : table) rows.push_back(RowOf(entry));
  return rows;
}

}  // namespace

Droplist IngredientChoices(const Droplist& ingredients) {
  Droplist choices;
  for (const std::string& entry : ingredients.entries())
    choices.Append(entry.substr(0, entry.find(kRecipeNumberSeparator)));
  return choices;
}

std::string ItemOfEntry(const ConversionEntry& entry) {
  if (!EmptyOrBlank(entry.ingredient)) return entry.ingredient;
  if (!EmptyOrBlank(entry.miscItem)) return entry.miscItem;
  return std::string(kAnyItem);
}

std::optional<ConversionCell> FindInRows(const std::vector<ConversionRow>& rows,
                                         const std::string& text,
                                         std::optional<ConversionCell> after) {
  // Starting at column -1 of row 0 makes the first step land on the first cell. Passing the last
  // hit resumes at the cell after it, and stepping past the last column wraps to column 0 of the
  // next row.
  ConversionCell cell = after.value_or(ConversionCell{0, -1});
  for (;;) {
    if (++cell.column == kConversionColumns) {
      cell.column = 0;
      ++cell.row;
    }
    // Running past the last row ends the search, and an empty grid ends it at once.
    if (cell.row >= rows.size()) return std::nullopt;
    if (Contains(CellText(rows[cell.row], cell.column), text)) return cell;
  }
}

ConversionEditor::ConversionEditor(std::string path, ExpandControl control)
    : path_(std::move(path)), control_(std::move(control)) {}

void ConversionEditor::Status(const std::string& text) const {
  if (control_.status) control_.status(text);
}

bool ConversionEditor::Load(Ui& ui) {
  Status("Reading, sorting units conversions...");
  const std::optional<ConversionTable> table = ReadConversions(path_);
  Status("");
  if (!table) {
    ui.Message(std::string(kConversionsUnreadable), Icon::kCritical);
    return false;
  }
  rows_ = RowsOf(*table);
  SortRows(rows_);
  changed_ = false;
  // A fresh load drops the last hit, so the next Find starts from the top.
  lastHit_.reset();
  return true;
}

std::string ConversionEditor::CountText() const {
  return std::to_string(rows_.size()) + " item(s):";
}

bool ConversionEditor::CheckNewEntry(const UnitConversion& entry, const std::string& factor,
                                     Ui& ui) const {
  if (Trim(factor).empty()) {
    ui.Message("No quantity entered.");
    return false;
  }
  const std::optional<double> number = ReadNumber(factor);
  if (!number) {
    ui.Message(NonNumericFactorMessage(factor, entry));
    return false;
  }
  // A factor of zero or below would make every sum through it wrong or a
  // division by zero.
  if (!(*number > 0)) {
    ui.Message("The quantity must be a number greater than zero.");
    return false;
  }
  Status("Checking for duplicate entry...");
  for (const ConversionRow& row : rows_) {
    // The comparison is exact and case-sensitive, on the trimmed and cut item and units.
    if (row.item == entry.item && SameUnitsEitherWay(row, entry)) {
      ui.Message("Item and unit combination exists in list." + std::string(kBreak) +
                 "No action taken.");
      return false;
    }
  }
  if (entry.item.empty()) {
    ui.Message("No item entered or selected.");
    return false;
  }
  if (entry.fromUnit.empty()) {
    ui.Message("No first unit entered.");
    return false;
  }
  if (entry.toUnit.empty()) {
    ui.Message("No second unit entered.");
    return false;
  }
  return true;
}

std::optional<std::size_t> ConversionEditor::Add(const ConversionEntry& typed, Ui& ui) {
  // The grid's heading row counts as one of the table's rows.
  if (rows_.size() + 1 >= static_cast<std::size_t>(kMaxConversions)) {
    ui.Message("Error...Adding another item would exceed maximum (19000).");
    return std::nullopt;
  }
  // The factor field is set to 0 here; CheckNewEntry checks the typed factor text instead.
  const UnitConversion entry{Trim(ItemOfEntry(typed)).substr(0, kConversionItemWidth),
                             Trim(typed.fromUnit).substr(0, kConversionUnitWidth), 0,
                             Trim(typed.toUnit).substr(0, kConversionUnitWidth)};
  if (!CheckNewEntry(entry, typed.factor, ui)) return std::nullopt;
  Status("Adding item to Cvrt list...");
  lastExpansion_ = {};
  ConversionRow row{entry.item, entry.fromUnit, Trim(typed.factor), entry.toUnit};
  // Inserting at the sorted place keeps rows_ in order without sorting it again, and the place is
  // returned for selection.
  const std::size_t place = SortedPlace(rows_, row);
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(place), std::move(row));
  changed_ = true;
  if (!expandNew_) return place;

  std::optional<ConversionTable> table = SaveAndReread(ui);
  // When the save or reread fails, the new row stays in the grid and the place is still returned.
  if (!table) return place;
  Status("Comparing new conversion for potential expansions...");
  // The dereference relies on CheckNewEntry having already read this same text as a number.
  const UnitConversion source{entry.item, entry.fromUnit, *ReadNumber(typed.factor), entry.toUnit};
  KeepCandidates(*table, ExpandCandidates(*table, source, ui), ui);
  // KeepCandidates may rebuild rows_ from the table, which can move the insertion place, so the
  // row is found again by item and units.
  return RowOfEntry(source);
}

std::optional<std::size_t> ConversionEditor::RowOfEntry(const UnitConversion& entry) const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].item == entry.item && rows_[i].fromUnit == entry.fromUnit &&
        rows_[i].toUnit == entry.toUnit)
      return i;
  return std::nullopt;
}

void ConversionEditor::Delete(std::size_t row) {
  // An index past the end is ignored.
  if (row >= rows_.size()) return;
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
  changed_ = true;
}

void ConversionEditor::EditCell(ConversionCell cell, std::string text) {
  if (cell.row >= rows_.size() || cell.column < 0 || cell.column >= kConversionColumns) return;
  CellText(rows_[cell.row], cell.column) = std::move(text);
  changed_ = true;
}

bool ConversionEditor::WriteRows(Ui& ui) {
  Status("Saving changes to conversions list...");
  const bool written = WriteConversions(path_, rows_, ui);
  Status("");
  if (!written) return false;
  // Rows whose factor is no number were left out of the file after their
  // warning; the grid shows what the file now holds.
  std::erase_if(rows_, [](const ConversionRow& row) { return !ReadNumber(row.factor); });
  changed_ = false;
  return true;
}

bool ConversionEditor::Save(Ui& ui) {
  if (!changed_) {
    ui.Message("No changes made.", Icon::kInformation);
    // Nothing to save still counts as success for the caller.
    return true;
  }
  return WriteRows(ui);
}

std::optional<ConversionTable> ConversionEditor::SaveAndReread(Ui& ui) {
  // With no pending changes the file is reread as it stands, without a write.
  if (changed_ && !WriteRows(ui)) return std::nullopt;
  Status("Reading conversions...");
  std::optional<ConversionTable> table = ReadConversions(path_);
  if (!table) {
    ui.Message(std::string(kConversionsUnreadable));
    return std::nullopt;
  }
  // Expansions pair entries in the order the editor shows them, also when
  // the file on disk was never saved in it.
  SortConversions(*table);
  return table;
}

bool ConversionEditor::KeepCandidates(ConversionTable& table, const ConversionTable& candidates,
                                      Ui& ui) {
  lastExpansion_ = KeepNewCandidates(table, candidates, ui, control_);
  // rows_ is replaced only when the expansion changed the table. The flag is then set so a later
  // Save writes the result. The return is false only when the expansion was aborted.
  if (lastExpansion_.TableChanged()) {
    Status("Updating table...");
    rows_ = RowsOf(table);
    changed_ = true;
  }
  Status("");
  return !lastExpansion_.aborted;
}

bool ConversionEditor::ExpandAll(Ui& ui) {
  if (ui.AskYesNo("Expanding all conversions may take a few moments.  Are you prepared to wait?") !=
      Answer::kYes)
    return false;
  std::optional<ConversionTable> table = SaveAndReread(ui);
  if (!table) return false;
  Status("Comparing all conversions for potential expansions...");
  return KeepCandidates(*table, ExpandAllCandidates(*table, ui), ui);
}

bool ConversionEditor::SmartConvert(Ui& ui) {
  if (ui.AskYesNo("Smart Convert may take a few moments.  Are you prepared to wait?") !=
      Answer::kYes)
    return false;
  Status("Saving changes and reading conversions...");
  std::optional<ConversionTable> table = SaveAndReread(ui);
  if (!table) return false;
  Status("Checking all conversions for qualified units...");
  return KeepCandidates(*table, SmartCandidates(*table, ui), ui);
}

std::optional<ConversionCell> ConversionEditor::Find(Ui& ui) {
  const std::optional<std::string> text = ui.InputBox("Find what:", "Find");
  if (!text) return std::nullopt;
  if (text->empty()) {
    ui.Message("No search string entered.");
    return std::nullopt;
  }
  // The search resumes after the previous hit. After a miss lastHit_ is empty, so the following
  // Find starts from the top.
  lastHit_ = FindInRows(rows_, *text, lastHit_);
  // One more pass from the top at most, so a text the table lacks ends the
  // search instead of asking again and again.
  if (!lastHit_ && ui.AskYesNo("At bottom of list. Start again at top?") == Answer::kYes)
    lastHit_ = FindInRows(rows_, *text, std::nullopt);
  return lastHit_;
}

}  // namespace mj
