/*
 * Keeps the editor's shopping list rows in shopping order and applies the editor's rules to them.
 * An add trims the typed fields and runs its checks in a fixed order. It then cuts item and unit
 * to their widths, turns a fraction into decimal text, adds new words to the droplists and inserts
 * the row at its sorted place. Loading and merging read list files and re-sort the whole vector
 * with the stable sort. Every edit sets the changed flag that a save later checks.
 */
#include "shop/shopping_list.h"

#include <algorithm>

#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"
#include "recipe/droplists.h"
#include "recipe/fraction_toggle.h"
#include "recipe/quantity.h"
#include "shop/condense.h"
#include "shop/shopping_list_file.h"
#include "shop/shopping_order.h"

namespace mj {
namespace {

// The duplicate checks of an add, row by row: the question comes once, at
// the first row holding the item; a row holding item and unit both refuses.
bool PassesDuplicateChecks(const std::vector<ShoppingItem>& rows, const ShoppingItem& entry,
                           AddOutcome& outcome, Ui& ui) {
  const std::string b(kBreak);
  bool asked = false;
  for (const ShoppingItem& row : rows) {
    // Rows are trimmed before comparing, while the entry arrives already trimmed, so a stored row
    // with blanks around its item still counts as the same item.
    if (Trim(row.item) != entry.item) continue;
    // The question comes only at the first row with this item. A "Yes" still ends in refusal when
    // that row or any later row with the item also has the same trimmed unit.
    if (!asked) {
      asked = true;
      if (ui.AskYesNo("Item exists in list." + b + "Add anyway (i.e., due to different unit)?") !=
          Answer::kYes)
        return false;
    }
    if (Trim(row.unit) == entry.unit) {
      ui.Message("Item and unit combination exists in list." + b + "No action taken.");
      outcome.focusItemBox = true;
      return false;
    }
  }
  return true;
}

// The first message an empty field gives, or "" when none is empty.
std::string EmptyFieldMessage(const ShoppingItem& entry) {
  if (entry.item.empty()) return "No misc item entered or selected.";
  if (entry.unit.empty()) return "No unit entered or selected.";
  if (entry.quantity.empty()) return "No misc item quantity entered.";
  return "";
}

// The cut counts characters of the string, then trims, so a cut that lands after a blank leaves no
// trailing blank. For example, a 40-character item keeps its first 35 characters.
std::string CutAndTrim(const std::string& text, std::size_t width) {
  return Trim(std::string_view(text).substr(0, width));
}

// Adds the word to the droplist unless it is there; true when it was added.
bool JoinDroplist(Droplist& list, const std::string& word) {
  if (list.FindTrimmed(word)) return false;
  list.Append(word);
  return true;
}

}  // namespace

std::size_t InsertSorted(std::vector<ShoppingItem>& rows, ShoppingItem entry) {
  // upper_bound puts the entry after every row that sorts equal to it. With two equal rows at
  // indexes 0 and 1, an equal entry goes to index 2. The index is taken before the insert because
  // the insert invalidates `at`.
  const auto at = std::upper_bound(rows.begin(), rows.end(), entry, ShoppingOrderLess);
  const auto index = static_cast<std::size_t>(at - rows.begin());
  rows.insert(at, std::move(entry));
  return index;
}

AddOutcome AddMiscItem(ShoppingList& list, const ShoppingItem& typed, EntryDroplists droplists,
                       Ui& ui) {
  AddOutcome outcome;
  // bareQuantity stays false, so the added row's quantity is written in quotes.
  ShoppingItem entry{Trim(typed.item), Trim(typed.unit), Trim(typed.quantity)};
  // Quotes are refused because the list file stores item and unit inside double quotes.
  if (Contains(entry.item, "\"") || Contains(entry.unit, "\"")) {
    ui.Message("Quotes not allowed in item or unit entries.");
    return outcome;
  }
  // The duplicate question runs before the empty-field and quantity checks, so it can come up for
  // an entry that is refused afterwards.
  if (!PassesDuplicateChecks(list.rows, entry, outcome, ui)) return outcome;
  if (const std::string empty = EmptyFieldMessage(entry); !empty.empty()) {
    ui.Message(empty);
    outcome.focusItemBox = true;
    return outcome;
  }
  if (const std::string invalid = ValidQty(entry.quantity); !invalid.empty()) {
    ui.Message(invalid);
    return outcome;
  }
  // The cut comes after every check, so the checks see the full typed text.
  entry.item = CutAndTrim(entry.item, kMaxShoppingItemChars);
  entry.unit = CutAndTrim(entry.unit, kMaxShoppingUnitChars);
  // Only a quantity holding a slash goes through Fra2Dec. For example, "1 1/2" is converted, while
  // "2" or "1.5" stay as typed.
  if (Contains(entry.quantity, "/")) {
    const std::optional<std::string> decimal = Fra2Dec(entry.quantity, ui);
    if (!decimal) {
      ui.Message("Error making shopping list... " + std::string(kBreak) + "Can't convert " +
                 entry.quantity + " to decimal");
      return outcome;
    }
    entry.quantity = *decimal;
  }
  // `|=` keeps each flag set once any add has grown that droplist; only a save that writes the
  // droplist clears it.
  list.miscItemsGained |= JoinDroplist(droplists.miscItems, entry.item);
  list.unitsGained |= JoinDroplist(droplists.units, entry.unit);
  outcome.row = InsertSorted(list.rows, std::move(entry));
  list.changed = true;
  return outcome;
}

void DeleteRow(ShoppingList& list, std::size_t row) {
  // A row index past the end is ignored, and the changed flag is left as it was.
  if (row >= list.rows.size()) return;
  list.rows.erase(list.rows.begin() + static_cast<std::ptrdiff_t>(row));
  list.changed = true;
}

void ClearList(ShoppingList& list) {
  list.rows.clear();
  list.changed = true;
}

bool LoadShoppingList(ShoppingList& list, const std::string& path, Ui& ui) {
  // Path and flag are reset first, so an empty path or a missing file still leaves an empty,
  // unchanged list bound to `path`.
  list.rows.clear();
  list.path = path;
  list.changed = false;
  // A folder by the list's name is not a missing list: reading it fails.
  if (Trim(path).empty() || (!FileExists(path) && !FolderExists(path))) return true;
  try {
    list.rows = ReadShoppingListFile(path);
  } catch (const FileError& e) {
    const std::string b(kBreak);
    ui.Message(std::to_string(e.number()) + " trying to load shopping list: " + b + path + b +
               "Please check the file path.");
    list.rows.clear();
    // With the path cleared, the list counts as never saved.
    list.path.clear();
    return false;
  }
  SortShoppingList(list.rows);
  return true;
}

bool MergeShoppingLists(ShoppingList& list, const std::vector<std::string>& paths, Ui& ui) {
  // All files are read into `added` before the list is touched. If the second of two files fails,
  // the first file's entries are dropped too.
  std::vector<ShoppingItem> added;
  for (const std::string& path : paths) {
    try {
      std::vector<ShoppingItem> entries = ReadShoppingListFile(path);
      added.insert(added.end(), entries.begin(), entries.end());
    } catch (const FileError& e) {
      ui.Message(FileCommandFailure("EditShopFileMerge", e.number()));
      return false;
    }
  }
  list.rows.insert(list.rows.end(), added.begin(), added.end());
  SortShoppingList(list.rows);
  list.changed = true;
  return true;
}

void ToggleQuantities(ShoppingList& list, FractionMode& mode, Ui& ui) {
  std::vector<std::string> quantities;
  for (const ShoppingItem& row : list.rows) quantities.push_back(row.quantity);
  ToggleFracDec(quantities, mode, ui);
  // The write-back indexes the quantities by row, so ToggleFracDec has to leave the vector at the
  // same length.
  for (std::size_t i = 0; i < list.rows.size(); ++i) list.rows[i].quantity = quantities[i];
  list.changed = true;
}

bool CondenseList(ShoppingList& list, FractionMode& mode, const std::string& conversionsPath,
                  Ui& ui) {
  // Summing works on decimals, so shown fractions are toggled first. The toggle sets the changed
  // flag even when the condense itself fails.
  if (mode.fractionsShown) ToggleQuantities(list, mode, ui);
  if (!CondenseShoppingList(list.rows, conversionsPath, ui)) return false;
  list.changed = true;
  return true;
}

std::vector<ShoppingItem> RowsToWrite(const std::vector<ShoppingItem>& rows) {
  std::vector<ShoppingItem> written;
  for (const ShoppingItem& row : rows)
    if (!Trim(row.item).empty()) written.push_back({row.item, row.unit, row.quantity, false});
  return written;
}

std::string FileCommandFailure(const std::string& operation, int errorNumber) {
  if (errorNumber == kErrFileNotFound) return operation + ": File not found.";
  return operation + ": Error " + std::to_string(errorNumber);
}

}  // namespace mj
