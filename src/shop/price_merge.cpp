/*
 * Merges several price-list files into one new list. Each file is read in turn. UniteStores maps
 * the file's stores onto places in the merged store list. Each of the file's items is then found
 * or created in the merged list through a map keyed by name and unit, and its prices and aisles
 * are copied into the mapped store columns. The first unreadable file or store overflow ends the
 * merge with a message and nullopt. MergeAnnouncement only builds the text listing the files.
 */
#include "shop/price_merge.h"

#include <algorithm>
#include <unordered_map>

#include "base/file_error.h"
#include "base/text.h"
#include "platform/ui.h"

namespace mj {
namespace {

// Each of the file's stores' place in the merged list, appending new ones;
// nullopt when that would make more than 20.
std::optional<std::vector<std::size_t>> UniteStores(PriceList& merged,
                                                    const std::vector<std::string>& stores) {
  std::vector<std::size_t> places;
  for (const std::string& store : stores) {
    auto at = std::find(merged.stores.begin(), merged.stores.end(), store);
    if (at == merged.stores.end()) {
      if (merged.StoreCount() >= kMaxStores) return std::nullopt;
      merged.stores.push_back(store);
      // Items already merged get a zero price and an empty aisle for the new store, so their
      // vectors stay indexed by store place.
      for (PriceItem& item : merged.items) {
        item.prices.push_back(0);
        item.aisles.emplace_back();
      }
      at = merged.stores.end() - 1;
    }
    // Example: merged stores {A, B} and file stores {B, C} give places {1, 2}, with C appended.
    places.push_back(static_cast<std::size_t>(at - merged.stores.begin()));
  }
  return places;
}

}  // namespace

std::optional<PriceList> MergePriceLists(const std::vector<std::string>& paths, Ui& ui) {
  PriceList merged;
  // Exact match on name plus tab plus unit, so the same name in "gal" and in "qt" makes two
  // separate items.
  std::unordered_map<std::string, std::size_t> byNameAndUnit;
  for (const std::string& path : paths) {
    PriceList file;
    try {
      file = ReadPriceList(path);
    } catch (const FileError& e) {
      // A missing file gets the short message; any other error number is shown with the path.
      ui.Message(e.number() == kErrFileNotFound
                     ? std::string("mnuFileMerge (Edit Price): File not found.")
                     : "mnuFileMerge (Edit Price): Error " + std::to_string(e.number()) +
                           std::string(kBreak) + path);
      return std::nullopt;
    }
    const auto places = UniteStores(merged, file.stores);
    if (!places) {
      ui.Message("#stores exceeds 20 in merged price list!");
      return std::nullopt;
    }
    for (PriceItem& item : file.items) {
      const std::string key = item.name + "\t" + item.unit;
      // try_emplace records the index the item is about to get; when it is new, the push_back
      // below makes that index valid.
      auto [at, isNew] = byNameAndUnit.try_emplace(key, merged.items.size());
      if (isNew) merged.items.push_back(merged.NewItem(item.name, item.unit));
      PriceItem& target = merged.items[at->second];
      // Relies on each file item holding a price and an aisle for every one of its file's stores.
      // A later file overwrites earlier values in shared stores.
      for (std::size_t k = 0; k < places->size(); ++k) {
        target.prices[(*places)[k]] = item.prices[k];
        target.aisles[(*places)[k]] = item.aisles[k];
      }
    }
  }
  // Sorting waits until all files are read because earlier sorting would break the indices stored
  // in byNameAndUnit.
  SortPriceList(merged);
  return merged;
}

std::string MergeAnnouncement(const std::vector<std::string>& paths) {
  std::string text = "merging these together into a new file... " + std::string(kBreak);
  for (const std::string& path : paths) text += path + std::string(kCr);
  return text;
}

}  // namespace mj
