#pragma once
// The order categories are shown in: by name, without regard to case. The
// files keep their own order, which numbers the categories.
#include <string>
#include <vector>

namespace mj {

// The category numbers (1-based) of `names` in the order they are shown;
// names that differ only in case keep the files' order.
std::vector<int> CategoryDisplayOrder(const std::vector<std::string>& names);

// `names` in the order they are shown.
std::vector<std::string> CategoryNamesInDisplayOrder(const std::vector<std::string>& names);

}  // namespace mj
