#pragma once
// The comparison file of a duplicate run across cookbooks: the cookbook path
// with "dup" for its last three characters, one 64-byte record per recipe
// in name order (the 60-character name, the ingredient count and the
// direction-line count, both 0 when only names are compared).
#include <string>
#include <vector>

#include "store/duplicates.h"

namespace mj {

inline constexpr std::size_t kComparisonRecordLength = 64;

std::string ComparisonFilePath(const std::string& qkfPath);

// Both throw FileError. The keys read back carry no recipe numbers.
void WriteComparisonFile(const std::string& path, const std::vector<DupeKey>& sorted,
                         DupeCheck check);
std::vector<DupeKey> ReadComparisonFile(const std::string& path);

}  // namespace mj
