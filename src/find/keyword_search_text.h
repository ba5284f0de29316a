#pragma once
// Lower-case comparisons of keyword search without allocating: a field is
// trimmed and lower-cased into a small buffer, eight bytes at a time where
// they are plain ASCII.
#include <array>
#include <string_view>

namespace mj {

// The Windows-1252 lower case of every byte (LowerCase of base/cp1252.h).
const std::array<char, 256>& LowerTable();

// The longest field a search looks at: a directions line.
inline constexpr std::size_t kLongestSearchField = 75;
using FieldBuffer = std::array<char, kLongestSearchField>;

// The field trimmed (blanks and NULs, as Trim does) and lower-cased into
// `buffer`; a longer field is cut to the buffer.
std::string_view LowerTrimmed(std::string_view field, FieldBuffer& buffer);

// Compares two texts without regard to case: <0, 0 or >0.
int CompareNoCase(std::string_view a, std::string_view b);

}  // namespace mj
