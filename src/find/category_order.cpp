/*
 * Lists categories for display by name without regard to case: CategoryDisplayOrder stable-sorts
 * the 1-based category numbers by lower-cased name, and CategoryNamesInDisplayOrder maps those
 * numbers back to the names.
 */
#include "find/category_order.h"

#include <algorithm>
#include <numeric>

#include "base/cp1252.h"

namespace mj {

std::vector<int> CategoryDisplayOrder(const std::vector<std::string>& names) {
  std::vector<std::string> keys;
  keys.reserve(names.size());
  for (const std::string& name : names) keys.push_back(LowerCase(name));
  std::vector<int> order(names.size());
  // Numbers start at 1, so the comparator subtracts 1 to index the keys; for names {"b", "A", "a"}
  // the keys are b, a, a and the order is 2, 3, 1.
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
    return keys[static_cast<std::size_t>(a - 1)] < keys[static_cast<std::size_t>(b - 1)];
  });
  return order;
}

std::vector<std::string> CategoryNamesInDisplayOrder(const std::vector<std::string>& names) {
  std::vector<std::string> shown;
  shown.reserve(names.size());
  for (const int k : CategoryDisplayOrder(names))
    shown.push_back(names[static_cast<std::size_t>(k - 1)]);
  return shown;
}

}  // namespace mj
