/*
 * Edits a price list's store names through StoreEntry values that remember their 1-based store
 * number in the file. Add, delete and rename check their rules and show a message on refusal. A
 * save rereads the price list from disk and builds a new list whose store slots follow the
 * entries. It writes "price.tmp" and then the list file, and finally makes sure the default store
 * still names an existing store.
 */
#include "shop/store_names.h"

#include "app/app_state.h"
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/ui.h"

namespace mj {
namespace {

bool SameName(const std::string& a, const std::string& b) {
  // Names match after trimming and lowercasing both sides.
  return LowerCase(Trim(a)) == LowerCase(Trim(b));
}

// The add rules for `typed` against every name but `except`.
bool AcceptableName(const std::vector<StoreEntry>& entries, const std::string& typed,
                    std::optional<std::size_t> except, Ui& ui) {
  // The checks run in this order, so an empty name that also holds a quote gets only the "no name"
  // message.
  if (Trim(typed).empty()) {
    ui.Message("No store name entered to add.");
    return false;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // `except` is compared as an optional: on an add it is nullopt and equals no index, so every
    // name is checked. On a rename the renamed entry itself is skipped, so retyping it in another
    // case passes.
    if (i != except && SameName(entries[i].name, typed)) {
      ui.Message("Store name exists.");
      return false;
    }
  }
  if (Contains(typed, "\"")) {
    ui.Message("Quotes not allowed in store name.");
    return false;
  }
  return true;
}

}  // namespace

std::vector<StoreEntry> StoreEntriesOf(const std::vector<std::string>& stores) {
  std::vector<StoreEntry> entries;
  for (std::size_t k = 0; k < stores.size(); ++k)
    entries.push_back({stores[k], static_cast<int>(k) + 1});
  return entries;
}

std::string StoreCountText(std::size_t count) {
  return std::to_string(count) + " Store Name(s) on file:";
}

PriceList RemapStores(const PriceList& list, const std::vector<StoreEntry>& entries) {
  PriceList remapped;
  for (const StoreEntry& entry : entries) remapped.stores.push_back(entry.name);
  remapped.items.reserve(list.items.size());
  for (const PriceItem& item : list.items) {
    // Each item starts from NewItem for the new store list. Slots of stores added here (fileStore
    // 0, so `from` is -1) keep those starting values.
    PriceItem moved = remapped.NewItem(item.name, item.unit, " ");
    for (std::size_t k = 0; k < entries.size(); ++k) {
      const int from = entries[k].fileStore - 1;
      // For entries [file 2, file 1, new], slot 0 takes old slot 1, slot 1 takes old slot 0, and
      // slot 2 keeps its start values. Aisles are bounds-checked separately from prices.
      if (from < 0 || from >= static_cast<int>(item.prices.size())) continue;
      moved.prices[k] = item.prices[from];
      if (from < static_cast<int>(item.aisles.size())) moved.aisles[k] = item.aisles[from];
    }
    remapped.items.push_back(std::move(moved));
  }
  return remapped;
}

std::optional<std::size_t> AddStoreName(std::vector<StoreEntry>& entries, const std::string& typed,
                                        Ui& ui) {
  if (!AcceptableName(entries, typed, std::nullopt, ui)) return std::nullopt;
  // The limit is checked after the name rules, so an unacceptable name gets its own message first.
  if (entries.size() >= static_cast<std::size_t>(kMaxStores)) {
    ui.Message(
        "You already have 20 (max.) store names. You must delete one before adding a new one.");
    return std::nullopt;
  }
  // The name is stored trimmed with fileStore 0, marking it as having no data in the file.
  entries.push_back({Trim(typed), 0});
  return entries.size() - 1;
}

bool DeleteStoreName(std::vector<StoreEntry>& entries, std::optional<std::size_t> selected,
                     const std::string& defaultStore, Ui& ui) {
  if (!selected || *selected >= entries.size()) {
    ui.Message("No store name selected to delete.");
    return false;
  }
  if (entries.size() == 1) {
    ui.Message(
        "You cannot have less than one store name on file.  If you want to delete this last "
        "one, please enter another store first, and then delete this one.");
    return false;
  }
  // Both questions default to No, and the default store also needs its own "Yes" before the data
  // question is asked.
  if (SameName(entries[*selected].name, defaultStore) &&
      ui.AskYesNo("You are about to delete your Default Store for shopping lists by aisle.  Are "
                  "you sure?",
                  Answer::kNo) != Answer::kYes)
    return false;
  if (ui.AskYesNo("Deleting a store name will also delete all price and aisle data for this "
                  "store." +
                      std::string(kBreak) + "Are you sure this is what you want?",
                  Answer::kNo) != Answer::kYes)
    return false;
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(*selected));
  return true;
}

bool RenameStoreName(std::vector<StoreEntry>& entries, std::size_t index, const std::string& typed,
                     Ui& ui) {
  if (index >= entries.size() || !AcceptableName(entries, typed, index, ui)) return false;
  entries[index].name = Trim(typed);
  return true;
}

bool SaveStoreNames(AppState& state, const std::string& priceListPath,
                    const std::vector<StoreEntry>& entries, Ui& ui) {
  if (entries.empty()) return false;  // the editing rules keep one name at least
  try {
    // Items come from the file on disk and stores come from `entries`, so unsaved item edits
    // elsewhere are not part of this save.
    const PriceList saved = RemapStores(ReadPriceList(priceListPath), entries);
    // The two count types fix how the item count and the store count are encoded.
    const std::string bytes = EncodePriceList(saved, {CountType::kInt32, CountType::kInt16});
    // "price.tmp" stays as the copy of what was written; the list itself is
    // replaced in one step.
    WriteFileAtomic(state.folders.InUser("price.tmp"), bytes);
    // If this second write fails, "price.tmp" already holds the new bytes while the price list
    // keeps its old contents.
    WriteFileAtomic(priceListPath, bytes);
  } catch (const FileError& e) {
    ui.Message("Error " + std::to_string(e.number()) + " saving store names" + std::string(kBreak) +
               priceListPath);
    return false;
  }
  // Reached only after both writes succeed. The first remaining name becomes the default store
  // when none matches the old one.
  const std::string defaultStore = state.settings.Get("DefaultStore");
  for (const StoreEntry& entry : entries)
    if (SameName(entry.name, defaultStore)) return true;
  state.StoreSetting("DefaultStore", entries.front().name, ui);
  return true;
}

}  // namespace mj
