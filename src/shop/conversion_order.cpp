/*
 * Defines the display order of the conversion table and the sorts that keep it. Every ordering
 * compares the tab-joined text of a row's four cells through ConversionKeyLess. SortRows and
 * SortConversions share SortByKey, which builds each key once. SortedPlace instead rebuilds each
 * row's key as the binary search visits it, and expects the rows to be sorted already.
 */
#include "shop/conversion_order.h"

#include <algorithm>
#include <numeric>

#include "find/keyword_search_text.h"
#include "shop/decimal_text.h"

namespace mj {
namespace {

// A stable sort that forms each element's key once.
template <class T, class KeyOf>
void SortByKey(std::vector<T>& elements, KeyOf keyOf) {
  std::vector<std::string> keys;
  keys.reserve(elements.size());
  // Building keys once avoids making two key strings per comparison during the sort.
  for (const T& element : elements) keys.push_back(keyOf(element));
  std::vector<std::size_t> order(elements.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorting indices with stable_sort keeps rows with equal keys in their input order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return ConversionKeyLess(keys[a], keys[b]);
  });
  std::vector<T> sorted;
  sorted.reserve(elements.size());
  // Each element is moved exactly once, since order is a permutation of all indices.
  for (std::size_t i : order) sorted.push_back(std::move(elements[i]));
  elements = std::move(sorted);
}

}  // namespace

ConversionRow RowOf(const UnitConversion& entry) {
  // The key uses the decimal text of the factor, so entries sort by the factor as written, not by
  // its numeric value.
  return {entry.item, entry.fromUnit, DecimalText(entry.factor), entry.toUnit};
}

std::string ConversionSortKey(const ConversionRow& row) {
  return row.item + '\t' + row.fromUnit + '\t' + row.factor + '\t' + row.toUnit;
}

bool ConversionKeyLess(const std::string& a, const std::string& b) {
  return CompareNoCase(a, b) < 0;
}

std::size_t SortedPlace(const std::vector<ConversionRow>& rows, const ConversionRow& row) {
  const std::string key = ConversionSortKey(row);
  // Equal keys give the position after the last equal row, matching where a stable sort would
  // leave a later-added row.
  const auto place = std::upper_bound(rows.begin(), rows.end(), key,
                                      [](const std::string& k, const ConversionRow& r) {
                                        return ConversionKeyLess(k, ConversionSortKey(r));
                                      });
  return static_cast<std::size_t>(place - rows.begin());
}

void SortRows(std::vector<ConversionRow>& rows) {
  SortByKey(rows, [](const ConversionRow& row) { return ConversionSortKey(row); });
}

void SortConversions(ConversionTable& table) {
  SortByKey(table, [](const UnitConversion& entry) { return ConversionSortKey(RowOf(entry)); });
}

}  // namespace mj
