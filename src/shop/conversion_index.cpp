/*
 * Holds entries in a deque by an id that never changes. Pointers returned by FirstWithUnits
 * therefore stay valid while Insert appends. order_ and every byUnitPair_ list hold ids kept in
 * table order by their stored sort keys, so placing a new id is a binary search. Table copies the
 * entries out in order_.
 */
#include "shop/conversion_index.h"

#include <algorithm>

#include "shop/conversion_order.h"

namespace mj {

ConversionIndex::ConversionIndex(ConversionTable table) {
  // Sorting first lets ids be assigned in table order, so plain appends keep order_ and every
  // bucket sorted.
  SortConversions(table);
  for (UnitConversion& entry : table) {
    const std::size_t id = entries_.size();
    sortKeys_.push_back(ConversionSortKey(RowOf(entry)));
    byUnitPair_[UnitPairKey(entry)].push_back(id);
    order_.push_back(id);
    entries_.push_back(std::move(entry));
  }
}

std::string ConversionIndex::UnitPairKey(const UnitConversion& entry) {
  // minmax makes cup→oz and oz→cup share one key. The NUL separators keep item "a" with unit "bc"
  // apart from item "ab" with unit "c". Units compare byte for byte, with case mattering.
  const auto [low, high] = std::minmax(entry.fromUnit, entry.toUnit);
  std::string key = entry.item;
  key += '\0';
  key += low;
  key += '\0';
  key += high;
  return key;
}

std::size_t ConversionIndex::PlaceAmong(const std::vector<std::size_t>& ids,
                                        const std::string& sortKey) const {
  // upper_bound places a new id after every id whose key sorts equal to it.
  const auto place = std::upper_bound(ids.begin(), ids.end(), sortKey,
                                      [this](const std::string& key, std::size_t id) {
                                        return ConversionKeyLess(key, sortKeys_[id]);
                                      });
  return static_cast<std::size_t>(place - ids.begin());
}

UnitConversion* ConversionIndex::FirstWithUnits(const UnitConversion& entry) {
  const auto found = byUnitPair_.find(UnitPairKey(entry));
  if (found == byUnitPair_.end() || found->second.empty()) return nullptr;
  return &entries_[found->second.front()];
}

void ConversionIndex::Insert(UnitConversion entry) {
  const std::size_t id = entries_.size();
  sortKeys_.push_back(ConversionSortKey(RowOf(entry)));
  std::vector<std::size_t>& sameUnits = byUnitPair_[UnitPairKey(entry)];
  // The bucket is ordered by the same keys as order_, so its front is the first matching entry in
  // table order.
  sameUnits.insert(sameUnits.begin() + PlaceAmong(sameUnits, sortKeys_[id]), id);
  order_.insert(order_.begin() + PlaceAmong(order_, sortKeys_[id]), id);
  entries_.push_back(std::move(entry));
}

ConversionTable ConversionIndex::Table() const {
  ConversionTable table;
  table.reserve(order_.size());
  for (std::size_t id : order_) table.push_back(entries_[id]);
  return table;
}

}  // namespace mj
