/*
 * Reads and writes the unit conversion table: a tagged record count followed by fixed-size
 * records. Each record holds item, from-unit, an 8-byte factor and to-unit at fixed offsets.
 * Parsing checks the count against the bytes present before slicing records. Writing turns the
 * editor's text factors into numbers, skipping non-numeric rows after a message. FindConversion
 * scans from the last entry back, matching the item or the any-item entry in either direction.
 */
#include "shop/unit_conversions.h"

#include <cmath>

#include "base/file_error.h"
#include "base/numbers.h"
#include "base/record.h"
#include "base/tagged_value.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/ui.h"

namespace mj {
namespace {

// The factor follows the item and from-unit fields, and the to-unit starts 8 bytes after it.
constexpr std::size_t kFactorOffset = kConversionItemWidth + kConversionUnitWidth;
constexpr std::size_t kToUnitOffset = kFactorOffset + 8;

std::optional<std::size_t> RecordCount(TaggedReader& reader) {
  const std::optional<TaggedValue> count = reader.Value();
  if (!count || !count->IsNumber()) return std::nullopt;
  const double value = count->number;
  // `!(value >= 0)` also rejects NaN; fractional counts are refused as well.
  if (!(value >= 0) || value != std::floor(value)) return std::nullopt;
  // The count may not exceed the whole records left. For example, 250 bytes remaining with
  // 100-byte records allows at most 2, so slicing never runs past the data.
  if (value > static_cast<double>(reader.remaining() / kConversionRecordSize)) return std::nullopt;
  return static_cast<std::size_t>(value);
}

UnitConversion ParseRecord(std::string_view record) {
  RecordReader fields(record);
  UnitConversion entry;
  entry.item = fields.Text(kConversionItemWidth);
  entry.fromUnit = fields.Text(kConversionUnitWidth);
  // The factor is read from its own 8-byte slice, and the field reader then jumps past it to the
  // to-unit offset.
  entry.factor = *TaggedReader(record.substr(kFactorOffset, 8)).Double();
  entry.toUnit = fields.At(kToUnitOffset).Text(kConversionUnitWidth);
  return entry;
}

std::string RecordBytes(const UnitConversion& entry) {
  // The writer leaves the factor's 8 bytes untouched, and `replace` then overwrites them in place
  // with the encoded double.
  std::string record = RecordWriter(kConversionRecordSize)
                           .Text(entry.item, kConversionItemWidth)
                           .Text(entry.fromUnit, kConversionUnitWidth)
                           .At(kToUnitOffset)
                           .Text(entry.toUnit, kConversionUnitWidth)
                           .bytes();
  std::string factor;
  PutDouble(factor, entry.factor);
  record.replace(kFactorOffset, factor.size(), factor);
  return record;
}

std::string NonNumericFactorMessage(const ConversionRow& row) {
  return std::to_string(kErrTypeMismatch) + " trying to save non-numeric quantity " +
         std::string(kBreak) + row.factor + std::string(kBreak) + "found for conversion from " +
         row.fromUnit + " to " + row.toUnit + std::string(kBreak) +
         "This entry will not be included in the file." + std::string(kBreak) +
         "Make sure all your entries are valid numeric and not letters or special characters.";
}

bool Matches(std::string_view entry, std::string_view wanted) {
  return TrimView(entry) == wanted;
}

}  // namespace

std::optional<ConversionTable> ParseConversions(std::string_view bytes) {
  TaggedReader reader(bytes);
  const std::optional<std::size_t> count = RecordCount(reader);
  if (!count) return std::nullopt;
  ConversionTable table;
  table.reserve(*count);
  // Records start right after the bytes the tagged count took.
  std::string_view records = bytes.substr(reader.position());
  for (std::size_t i = 0; i < *count; ++i)
    table.push_back(ParseRecord(records.substr(i * kConversionRecordSize, kConversionRecordSize)));
  return table;
}

std::optional<ConversionTable> ReadConversions(const std::string& path) {
  try {
    return ParseConversions(ReadWholeFile(path));
  } catch (const FileError&) {
    return std::nullopt;
  }
}

std::string ConversionFileBytes(const ConversionTable& table) {
  std::string bytes;
  PutInt32Tagged(bytes, static_cast<std::int32_t>(table.size()));
  for (const UnitConversion& entry : table) bytes += RecordBytes(entry);
  return bytes;
}

bool WriteConversions(const std::string& path, const std::vector<ConversionRow>& rows, Ui& ui) {
  ConversionTable table;
  for (const ConversionRow& row : rows) {
    // A non-numeric row is skipped and the rest are still written, so the file can hold fewer
    // entries than the editor showed.
    const std::optional<double> factor = ReadNumber(row.factor);
    if (!factor) {
      ui.Message(NonNumericFactorMessage(row));
      continue;
    }
    table.push_back({row.item, row.fromUnit, *factor, row.toUnit});
  }
  try {
    WriteFileAtomic(path, ConversionFileBytes(table));
    return true;
  } catch (const FileError& error) {
    ui.Message("VB Error " + std::to_string(error.number()) + " in WriteConversions" +
               std::string(kBreak) + path);
    return false;
  }
}

bool UsableFactor(double factor) {
  // Zero, NaN and both infinities are not usable.
  return std::isfinite(factor) && factor != 0;
}

std::optional<ConversionMatch> FindConversion(const ConversionTable& table, std::string_view item,
                                              std::string_view unitA, std::string_view unitB) {
  item = TrimView(item);
  unitA = TrimView(unitA);
  unitB = TrimView(unitB);
  // Scanning from the end makes the last matching entry win, whether it names the item or is the
  // any-item entry.
  for (auto entry = table.rbegin(); entry != table.rend(); ++entry) {
    if (!Matches(entry->item, item) && !Matches(entry->item, kAnyItem)) continue;
    if (Matches(entry->fromUnit, unitA) && Matches(entry->toUnit, unitB))
      return ConversionMatch{entry->factor, ConversionDirection::kForward};
    // A stored B-to-A entry also answers an A-to-B query. It is reported as kBackward with the
    // stored factor unchanged, leaving the direction to the caller.
    if (Matches(entry->fromUnit, unitB) && Matches(entry->toUnit, unitA))
      return ConversionMatch{entry->factor, ConversionDirection::kBackward};
  }
  return std::nullopt;
}

}  // namespace mj
