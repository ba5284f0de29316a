#pragma once
// The shopping list the editor works on and the editor's rules for it:
// adding a misc item, deleting, clearing, loading and merging list files.
// Rows are kept in shopping order (shop/shopping_order.h).
#include <optional>
#include <string>
#include <vector>

#include "shop/shopping_item.h"

namespace mj {

class Droplist;
struct FractionMode;
class Ui;

inline constexpr std::size_t kMaxShoppingItemChars = 35;
inline constexpr std::size_t kMaxShoppingUnitChars = 18;

struct ShoppingList {
  std::vector<ShoppingItem> rows;
  std::string path;  // empty for a list that was never saved
  bool changed = false;
  // The misc-item and unit droplists gained an entry since the editor opened.
  bool miscItemsGained = false;
  bool unitsGained = false;
};

// Puts the entry at its place in the sorted rows, after the rows that sort
// equal to it, and gives its row index.
std::size_t InsertSorted(std::vector<ShoppingItem>& rows, ShoppingItem entry);

// The droplists an added entry's item and unit join.
struct EntryDroplists {
  Droplist& miscItems;
  Droplist& units;
};

struct AddOutcome {
  std::optional<std::size_t> row;  // the new row; nullopt when the add stopped
  bool focusItemBox = false;       // the stop sends the focus back to the item box
};

// The editor's "&Add": checks the typed item, unit and quantity in the
// editor's order (quotes, duplicates with their question, empty fields, the
// quantity), stores the item cut to 35 and the unit to 18 characters and a
// fraction as its decimal text, and adds new words to the droplists in memory.
AddOutcome AddMiscItem(ShoppingList& list, const ShoppingItem& typed, EntryDroplists droplists,
                       Ui& ui);

void DeleteRow(ShoppingList& list, std::size_t row);
void ClearList(ShoppingList& list);

// Loads the file at `path` into the list and clears its changed flag. An
// empty path or a missing file leaves the list empty. A read failure is
// shown and gives false; the list is then a new, empty one without a path.
bool LoadShoppingList(ShoppingList& list, const std::string& path, Ui& ui);

// Adds the entries of every file to the list (duplicates are kept) and
// re-sorts it. A file that cannot be read is shown and gives false; the
// list is then unchanged.
bool MergeShoppingLists(ShoppingList& list, const std::vector<std::string>& paths, Ui& ui);

// The fraction toggle on the quantity column: every quantity to decimals
// when fractions are on show, else to fractions; flips `mode`.
void ToggleQuantities(ShoppingList& list, FractionMode& mode, Ui& ui);

// "&Condense": the quantities are turned to decimals first when fractions
// are on show, then entries of the same item are summed through the
// conversion table at `conversionsPath`. False when the table cannot be
// read (after the message); the entries are then not summed.
bool CondenseList(ShoppingList& list, FractionMode& mode, const std::string& conversionsPath,
                  Ui& ui);

// The entries a save writes: every row with a non-blank item, as shown,
// with the quantity in quotes.
std::vector<ShoppingItem> RowsToWrite(const std::vector<ShoppingItem>& rows);

// The report a file command gives for a failure: "<operation>: File not
// found." for a missing file, else "<operation>: Error <number>".
std::string FileCommandFailure(const std::string& operation, int errorNumber);

}  // namespace mj
