#pragma once
// The unit-conversion table "unitcvrt.lst": one fromUnit of an item (or of
// any item, "*") equals factor toUnits. The file is a tagged count followed
// by that many 79-byte records: item (35), fromUnit (18), factor (an 8-byte
// IEEE double), toUnit (18), texts padded with blanks.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

class Ui;

struct UnitConversion {
  std::string item;
  std::string fromUnit;
  double factor = 0;
  std::string toUnit;

  bool operator==(const UnitConversion&) const = default;
};

// The entries in the order the file holds them.
using ConversionTable = std::vector<UnitConversion>;

inline constexpr std::string_view kConversionsFileName = "unitcvrt.lst";
inline constexpr std::string_view kAnyItem = "*";
inline constexpr std::string_view kConversionsUnreadable =
    "Probable error in unitcvrt.lst or file not found.";
// The most rows the table may hold; Add stops one short of it because the
// editor's grid counts its heading row.
inline constexpr int kMaxConversions = 19000;
inline constexpr std::size_t kConversionItemWidth = 35;
inline constexpr std::size_t kConversionUnitWidth = 18;
inline constexpr std::size_t kConversionRecordSize = 79;

// The entries of the file, texts trimmed. nullopt when the file is missing
// or unreadable, its count is not a number, negative, or larger than the
// records that follow it.
std::optional<ConversionTable> ReadConversions(const std::string& path);
std::optional<ConversionTable> ParseConversions(std::string_view bytes);

// The file bytes of a table: the count as a 32-bit tagged value, then the
// records. Texts longer than their field are cut.
std::string ConversionFileBytes(const ConversionTable& table);

// One row of the table as the editor shows and edits it: the factor is the
// text in its cell, which an edit may have made anything.
struct ConversionRow {
  std::string item;
  std::string fromUnit;
  std::string factor;
  std::string toUnit;

  bool operator==(const ConversionRow&) const = default;
};

// Replaces the file whole with the rows whose factor is a number, in order;
// every other row is left out after a warning. False, with the message
// shown, when the file could not be written (the old file is then intact).
bool WriteConversions(const std::string& path, const std::vector<ConversionRow>& rows, Ui& ui);

// A factor may be used in arithmetic: a finite number other than zero.
bool UsableFactor(double factor);

enum class ConversionDirection { kForward, kBackward };

struct ConversionMatch {
  double factor = 0;  // 1 unitA = factor unitB forward, 1 unitB = factor unitA backward
  ConversionDirection direction = ConversionDirection::kForward;
};

// The entry that converts between unitA and unitB for the item, searched
// from the last entry to the first: an entry qualifies when its item is the
// item or "*" and its units are A to B (forward) or B to A (backward).
// Comparisons are exact on trimmed texts.
std::optional<ConversionMatch> FindConversion(const ConversionTable& table, std::string_view item,
                                              std::string_view unitA, std::string_view unitB);

}  // namespace mj
