/*
 * Edits a price or aisle grid bound to the shared AppState's priceListPath, where an empty path
 * means a list not yet saved. LoadFrom fills grid_ from a file. Add, DeleteRow, SetCell,
 * UpdateFromRecipes and Merge change the grid and set changed_, which goes back to false on a
 * load, on New or on a successful Write. Save, SaveAs and MayDiscard all end in Write. OpenOther,
 * New and Merge call MayDiscard first, so pending edits are saved or dropped by the user's choice
 * before the grid is replaced.
 */
#include "shop/price_editor.h"

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/file_filters.h"
#include "app/unsaved_changes.h"
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"
#include "shop/price_item_text.h"
#include "shop/price_merge.h"
#include "shop/price_recipe_update.h"
#include "shop/shopping_append.h"

namespace mj {
namespace {}  // namespace

PriceEditor::PriceEditor(AppState& state, PriceMode mode) : state_(state) {
  // The mode is set before any load, because LoadFrom rebuilds the grid in mode().
  grid_.mode = mode;
}

const std::string& PriceEditor::path() const {
  return state_.priceListPath;
}

std::string PriceEditor::Title() const {
  if (path().empty()) return "New Price List";
  return std::string(mode() == PriceMode::kPrices ? "Edit Prices in:  " : "Edit Aisles in:  ") +
         UpperCase(FileNameOnly(path()));
}

std::string PriceEditor::WarningTab() const {
  return mode() == PriceMode::kPrices ? "Shopping List tab" : "Shopping tab";
}

bool PriceEditor::Load(Ui& ui) {
  return LoadFrom(path(), ui);
}

bool PriceEditor::LoadFrom(const std::string& path, Ui& ui) {
  int error = 0;
  // A blank path or an absent file goes straight to the message, with error 0.
  if (!Trim(path).empty() && FileExists(path)) {
    try {
      PriceList list = ReadPriceList(path);
      grid_ = GridFromList(std::move(list), mode());
      changed_ = false;
      return true;
    } catch (const FileError& e) {
      error = e.number();
    }
  }
  // On any failure the rows are emptied and the flag cleared; the grid's stores and mode are kept.
  grid_.rows.clear();
  changed_ = false;
  ui.Message(std::to_string(error) + std::string(kBreak) +
             "Unable to read price list or price list not found." + std::string(kBreak) +
             "Price list is:" + std::string(kBreak) + path + std::string(kBreak) +
             "You may need to open another price list or reset your" + std::string(kCr) +
             "Startup Price List using Tools... Options... " + WarningTab() +
             "... Set Startup Price List...");
  return false;
}

std::optional<std::size_t> PriceEditor::Add(const std::string& ingredient,
                                            const std::string& miscItem, const std::string& unit,
                                            Ui& ui) {
  // A nonblank ingredient wins over the misc item; the chosen text is trimmed again.
  const std::string item = Trim(Trim(ingredient).empty() ? miscItem : ingredient);
  const std::string unitText = Trim(unit);
  // The text rules run before the emptiness checks.
  if (!CheckPriceItemText(item, ui) || !CheckPriceItemText(unitText, ui)) return std::nullopt;
  if (item.empty()) {
    ui.Message("No item entered or selected.");
    return std::nullopt;
  }
  if (unitText.empty()) {
    ui.Message("No unit entered.");
    return std::nullopt;
  }
  // An exact item-and-unit duplicate is refused before any question is asked, so the user is never
  // asked and then refused.
  for (const PriceGridRow& row : grid_.rows) {
    if (Trim(row.item) != item) continue;
    if (Trim(row.unit) == unitText) {
      ui.Message("Item and unit combination exists in list." + std::string(kBreak) +
                 "No action taken.");
      return std::nullopt;
    }
  }
  // One question per row of the same item with another unit; any answer but Yes stops the add.
  for (const PriceGridRow& row : grid_.rows) {
    if (Trim(row.item) == item &&
        ui.AskYesNo("Item exists in list." + std::string(kBreak) +
                    "Add anyway (i.e., due to different unit)?") != Answer::kYes)
      return std::nullopt;
  }
  // A list holding only the grid's stores, so NewItem builds the item with one cell per store.
  const PriceList shape{grid_.stores, {}};
  PriceGridRow added = GridRowFromItem(shape.NewItem(item, unitText), mode());
  // The key remembers the new row before SortGrid moves it; afterwards the first row with the same
  // item and unit gives its index.
  const std::string key = added.item + "\t" + added.unit;
  grid_.rows.push_back(std::move(added));
  SortGrid(grid_);
  changed_ = true;
  for (std::size_t i = 0; i < grid_.rows.size(); ++i)
    if (grid_.rows[i].item + "\t" + grid_.rows[i].unit == key) return i;
  return std::nullopt;
}

void PriceEditor::DeleteRow(std::size_t row) {
  if (row >= grid_.rows.size()) return;
  grid_.rows.erase(grid_.rows.begin() + static_cast<std::ptrdiff_t>(row));
  changed_ = true;
}

void PriceEditor::SetCell(std::size_t row, std::size_t column, const std::string& text) {
  if (row >= grid_.rows.size()) return;
  PriceGridRow& r = grid_.rows[row];
  // Column 0 is the item, 1 the unit, and from 2 on the store cells: column 4 writes cells[2]. A
  // column past the cells changes nothing and leaves the flag as it was.
  if (column == 0)
    r.item = text;
  else if (column == 1)
    r.unit = text;
  else if (column - 2 < r.cells.size())
    r.cells[column - 2] = text;
  else
    return;
  changed_ = true;
}

std::optional<RecipeUpdate> PriceEditor::UpdateFromRecipes(
    Ui& ui, const std::function<void(std::size_t)>& rowsAdded) {
  // The flag is set only when the update returns a result.
  const std::optional<RecipeUpdate> added = UpdatePricesFromRecipes(state_, grid_, ui, rowsAdded);
  if (added) changed_ = true;
  return added;
}

bool PriceEditor::AddToShoppingList(std::size_t row, Ui& ui) const {
  if (row >= grid_.rows.size()) return false;
  // The row's item and unit are passed as they stand, untrimmed.
  return AppendPricedItem(std::string(kPriceEditorKind), state_.shoppingListPath,
                          grid_.rows[row].item, grid_.rows[row].unit, ui);
}

bool PriceEditor::Write(Ui& ui) {
  // On failure the flag stays set, so MayDiscard will ask again.
  if (!PRGrid2File(path(), grid_, ui)) return false;
  changed_ = false;
  return true;
}

bool PriceEditor::Save(Ui& ui) {
  // A list with no path has no file to write to, so Save becomes Save As.
  if (path().empty()) return SaveAs(ui);
  if (!changed_) return true;
  return Write(ui);
}

bool PriceEditor::SaveAs(Ui& ui) {
  FileDialogRequest request{"Save Price List As...",
                            state_.folders.user,
                            std::string(kPriceListSaveFilter),
                            "pls",
                            "",
                            true};
  const FileDialogResult chosen = ui.ChooseFile(request);
  if (chosen.cancelled) return false;
  std::string name = FileNameOnly(chosen.name);
  if (!EndsWithNoCase(name, "pls")) {
    ui.Message("File must have .pls extension.");
    return false;
  }
  // The last four characters are taken as ".pls": "mygroceries.pls" has the 11-character stem
  // "mygroceries" and becomes "mygrocer.pls".
  const std::string stem = name.substr(0, name.size() - 4);
  if (stem.size() > 8) {
    ui.Message("The name you entered will be truncated to eight characters.");
    name = stem.substr(0, 8) + name.substr(stem.size());
  }
  const std::string target = JoinPath(DirOnly(chosen.name), name);
  // The overwrite question defaults to No.
  if (FileExists(target) &&
      ui.AskYesNo("File already exists. Overwrite it?", Answer::kNo) != Answer::kYes)
    return false;
  // Write writes to path(), so the shared path must name the target first.
  state_.priceListPath = target;
  return Write(ui);
}

bool PriceEditor::MayDiscard(Ui& ui) {
  // Save is the callback, so for a list with no path, saving goes through SaveAs.
  return MayCloseWithChanges(changed_, ui, [this, &ui] { return Save(ui); });
}

bool PriceEditor::OpenOther(Ui& ui) {
  if (!MayDiscard(ui)) return false;
  FileDialogRequest request{"Select Price List to Open...", state_.folders.user,
                            std::string(kPriceListOpenFilter), "pls"};
  request.mustExist = true;
  const FileDialogResult chosen = ui.ChooseFile(request);
  if (chosen.cancelled) return false;
  if (!FileExists(chosen.name)) {
    ui.Message("mnuEditPriceFileOpen: File not found.");
    return false;
  }
  // Set before loading so that later Save, Load and Title use the chosen file.
  state_.priceListPath = chosen.name;
  return LoadFrom(chosen.name, ui);
}

bool PriceEditor::New(Ui& ui) {
  if (!MayDiscard(ui)) return false;
  grid_.rows.clear();
  // An empty path makes Title "New Price List" and turns Save into SaveAs.
  state_.priceListPath.clear();
  changed_ = false;
  return true;
}

bool PriceEditor::DeletePriceListFile(Ui& ui) {
  FileDialogRequest request{"Delete Price List...", state_.folders.user,
                            std::string(kPriceListDeleteFilter), "pls"};
  const FileDialogResult chosen = ui.ChooseFile(request);
  if (chosen.cancelled) return false;
  // The name is checked for ending in "pls", ignoring case; the grid and path are left untouched
  // whatever happens.
  if (!EndsWithNoCase(chosen.name, "pls")) {
    ui.Message("File selected is not a price list file.");
    return false;
  }
  if (!FileExists(chosen.name)) {
    ui.Message("File does not exist.");
    return false;
  }
  try {
    RemoveFile(chosen.name);
    return true;
  } catch (const FileError& e) {
    ui.Message("mnuFileDelete: Error " + std::to_string(e.number()));
    return false;
  }
}

bool PriceEditor::Merge(Ui& ui) {
  if (!MayDiscard(ui)) return false;
  FileDialogRequest request{"Select Price List(s) to Merge Into A New List...", state_.folders.user,
                            std::string(kPriceListDeleteFilter), "pls"};
  request.multiSelect = true;
  request.mustExist = true;
  const FileDialogResult chosen = ui.ChooseFile(request);
  if (chosen.cancelled) return false;
  std::vector<std::string> paths;
  DlgFiles2List(ListFill::kClear, chosen.name, paths);
  // The announcement comes before the merge starts.
  ui.Message(MergeAnnouncement(paths), Icon::kInformation);
  std::optional<PriceList> merged = MergePriceLists(paths, ui);
  if (!merged) return false;
  // The merged grid becomes an unsaved new list: with the path cleared and the flag set, Save asks
  // for a name.
  grid_ = GridFromList(std::move(*merged), mode());
  state_.priceListPath.clear();
  changed_ = true;
  return true;
}

}  // namespace mj
