/*
 * Writes and reads the comparison file as fixed 64-byte records, each the name at kTitleWidth
 * followed by two 16-bit counts, kept in the order of the keys given.
 */
#include "store/duplicates_file.h"

#include "base/durable_file.h"
#include "base/record.h"
#include "base/text_file.h"
#include "store/record_layout.h"

namespace mj {

std::string ComparisonFilePath(const std::string& qkfPath) {
  // Replaces the last three characters, so "book.qkf" becomes "book.dup". A path shorter than
  // three characters becomes just "dup".
  return qkfPath.substr(0, qkfPath.size() < 3 ? 0 : qkfPath.size() - 3) + "dup";
}

void WriteComparisonFile(const std::string& path, const std::vector<DupeKey>& sorted,
                         DupeCheck check) {
  std::string bytes;
  bytes.reserve(sorted.size() * kComparisonRecordLength);
  const bool counts = check == DupeCheck::kMoreThanName;
  for (const DupeKey& key : sorted) {
    RecordWriter record(kComparisonRecordLength);
    record.Text(key.name, kTitleWidth)
        .Int16(static_cast<std::int16_t>(counts ? key.ingredients : 0))
        .Int16(static_cast<std::int16_t>(counts ? key.directions : 0));
    bytes += record.bytes();
  }
  WriteFileStartingWriteback(path, bytes);
}

std::vector<DupeKey> ReadComparisonFile(const std::string& path) {
  const std::string bytes = ReadWholeFile(path);
  std::vector<DupeKey> keys;
  keys.reserve(bytes.size() / kComparisonRecordLength);
  // A trailing piece shorter than a record is ignored.
  for (std::size_t at = 0; at + kComparisonRecordLength <= bytes.size();
       at += kComparisonRecordLength) {
    RecordReader record(std::string_view(bytes).substr(at, kComparisonRecordLength));
    DupeKey key;
    key.name = record.RawText(kTitleWidth);
    key.ingredients = record.Int16();
    key.directions = record.Int16();
    keys.push_back(key);
  }
  return keys;
}

}  // namespace mj
