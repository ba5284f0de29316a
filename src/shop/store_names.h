#pragma once
// The store names of a price list as the store-names window edits them:
// each name remembers the store it was in the file, so that a save carries
// every item's prices and aisles to the stores' new places.
#include <optional>
#include <string>
#include <vector>

#include "shop/price_list.h"

namespace mj {

struct AppState;
class Ui;

struct StoreEntry {
  std::string name;
  int fileStore = 0;  // 1-based store number in the file; 0 for a name added here
  bool operator==(const StoreEntry&) const = default;
};

std::vector<StoreEntry> StoreEntriesOf(const std::vector<std::string>& stores);
// The count caption: the number of names + " Store Name(s) on file:".
std::string StoreCountText(std::size_t count);

// The list with its stores replaced by `entries`: per new store the price
// and aisle of its file store; a new store gets price 0 and the aisle " ".
PriceList RemapStores(const PriceList& list, const std::vector<StoreEntry>& entries);

// The editing rules; each shows its message and refuses.
// Add: not empty, not a name already (trimmed, without case), no double
// quote, at most 20 names. Gives the new name's index.
std::optional<std::size_t> AddStoreName(std::vector<StoreEntry>& entries, const std::string& typed,
                                        Ui& ui);
// Delete: a name chosen, not the last one, the default store only after its
// question, then the question about its data.
bool DeleteStoreName(std::vector<StoreEntry>& entries, std::optional<std::size_t> selected,
                     const std::string& defaultStore, Ui& ui);
// Rename in place: the name keeps its store number; a renamed name obeys the
// add rules (not empty, not another store's name, no double quote).
bool RenameStoreName(std::vector<StoreEntry>& entries, std::size_t index, const std::string& typed,
                     Ui& ui);

// Save: writes "price.tmp" in the user folder (N unchanged, a 16-bit store
// count), puts it in place of the price list whole, and makes the first
// name the default store when the default store is gone. False after the
// message; the price list is then unchanged.
bool SaveStoreNames(AppState& state, const std::string& priceListPath,
                    const std::vector<StoreEntry>& entries, Ui& ui);

}  // namespace mj
