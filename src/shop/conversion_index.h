#pragma once
// The conversion table while an expansion grows it: entries in table order,
// found by item and unit pair without a scan, new ones inserted at their
// sorted place.
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "shop/unit_conversions.h"

namespace mj {

class ConversionIndex {
 public:
  // Takes the table and sorts it.
  explicit ConversionIndex(ConversionTable table);

  // The first entry in table order of the same item that converts between
  // the same two units, either way round; null when there is none.
  UnitConversion* FirstWithUnits(const UnitConversion& entry);
  // Adds the entry after the entries that sort with it.
  void Insert(UnitConversion entry);
  std::size_t size() const { return order_.size(); }
  // The entries in table order. An entry whose factor was changed keeps its
  // place.
  ConversionTable Table() const;

 private:
  static std::string UnitPairKey(const UnitConversion& entry);
  // Position of an entry among `ids` (in table order) by its sort key.
  std::size_t PlaceAmong(const std::vector<std::size_t>& ids, const std::string& sortKey) const;

  std::deque<UnitConversion> entries_;  // by id; ids never change
  std::vector<std::string> sortKeys_;   // by id, as the entry was placed
  std::vector<std::size_t> order_;      // ids in table order
  std::unordered_map<std::string, std::vector<std::size_t>> byUnitPair_;
};

}  // namespace mj
