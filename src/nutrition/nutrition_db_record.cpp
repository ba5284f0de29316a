/*
 * Converts the header and item records of a nutrition database to and from their 571-byte form.
 * Text fields go through RecordWriter and RecordReader at fixed offsets. The doubles are written
 * and read byte by byte at their own offsets, low byte first, so the bytes are the same on any
 * host. Packing lays down the text first and then patches the numbers, letter and status into the
 * finished bytes; unpacking reads each field at its offset and accepts a short record.
 */
#include "nutrition/nutrition_db_record.h"

#include <bit>
#include <cstdint>

#include "base/record.h"

namespace mj {
namespace {

// The fields follow one another: code 0..4, description 5..64, 30 values of 8 bytes at 65..304,
// first measure grams at 305 and text at 313, second measure grams at 433 and text at 441, refuse
// at 561, letter at 569 and status at 570, which fills 571 bytes.
constexpr std::size_t kCodeWidth = 5;
constexpr std::size_t kDescriptionWidth = 60;
constexpr std::size_t kMeasureWidth = 120;
constexpr std::size_t kDoubleWidth = 8;
constexpr std::size_t kValuesOffset = 65;
constexpr std::size_t kMeasure1Offset = 305;
constexpr std::size_t kMeasure2Offset = 433;
constexpr std::size_t kRefuseOffset = 561;
constexpr std::size_t kLetterOffset = 569;
constexpr std::size_t kStatusOffset = 570;

// The bits shift right after each byte, so the low byte is stored first. The caller must supply at
// least offset + 8 bytes.
void PutDouble(std::string& bytes, std::size_t offset, double value) {
  auto bits = std::bit_cast<std::uint64_t>(value);
  for (std::size_t i = 0; i < kDoubleWidth; ++i, bits >>= 8)
    bytes[offset + i] = static_cast<char>(bits & 0xFF);
}

double GetDouble(std::string_view bytes, std::size_t offset) {
  if (bytes.size() < offset + kDoubleWidth) return 0;
  std::uint64_t bits = 0;
  // The loop counts down so that the byte at offset ends up as the lowest byte of the result.
  for (std::size_t i = kDoubleWidth; i-- > 0;)
    bits = (bits << 8) | static_cast<unsigned char>(bytes[offset + i]);
  return std::bit_cast<double>(bits);
}

char GetChar(std::string_view bytes, std::size_t offset) {
  return offset < bytes.size() ? bytes[offset] : ' ';
}

}  // namespace

std::string PackNutritionHeader(const NutritionHeader& header) {
  // The reserved text after the four integers stays blank.
  RecordWriter w(kNutritionRecordLength);
  // Only the first two integers are read back by UnpackNutritionHeader; the other two are written
  // as 0.
  w.Int32(header.items).Int32(header.deleted).Int32(0).Int32(0);
  return w.bytes();
}

NutritionHeader UnpackNutritionHeader(std::string_view bytes) {
  RecordReader r(bytes);
  NutritionHeader header;
  header.items = r.Int32();
  header.deleted = r.Int32();
  return header;
}

std::string PackNutritionItem(const NutritionItem& item) {
  RecordWriter w(kNutritionRecordLength);
  w.Text(item.code, kCodeWidth).Text(item.description, kDescriptionWidth);
  // At skips the 8-byte grams slot in front of each measure text, and PutDouble fills those slots
  // below once the writer's bytes are taken.
  w.At(kMeasure1Offset + kDoubleWidth).Text(item.measure1, kMeasureWidth);
  w.At(kMeasure2Offset + kDoubleWidth).Text(item.measure2, kMeasureWidth);
  std::string bytes = w.bytes();
  for (std::size_t i = 0; i < item.values.size(); ++i)
    PutDouble(bytes, kValuesOffset + i * kDoubleWidth, item.values[i]);
  PutDouble(bytes, kMeasure1Offset, item.measure1Grams);
  PutDouble(bytes, kMeasure2Offset, item.measure2Grams);
  PutDouble(bytes, kRefuseOffset, item.refusePercent);
  bytes[kLetterOffset] = item.letter;
  bytes[kStatusOffset] = item.status;
  return bytes;
}

NutritionItem UnpackNutritionItem(std::string_view bytes) {
  NutritionItem item;
  RecordReader r(bytes);
  item.code = r.Text(kCodeWidth);
  item.description = r.Text(kDescriptionWidth);
  for (std::size_t i = 0; i < item.values.size(); ++i)
    item.values[i] = GetDouble(bytes, kValuesOffset + i * kDoubleWidth);
  item.measure1Grams = GetDouble(bytes, kMeasure1Offset);
  item.measure1 = r.At(kMeasure1Offset + kDoubleWidth).Text(kMeasureWidth);
  item.measure2Grams = GetDouble(bytes, kMeasure2Offset);
  item.measure2 = r.At(kMeasure2Offset + kDoubleWidth).Text(kMeasureWidth);
  item.refusePercent = GetDouble(bytes, kRefuseOffset);
  item.letter = GetChar(bytes, kLetterOffset);
  // Past the end of a short record the status reads as a blank, and that item does not count as
  // kept.
  item.status = GetChar(bytes, kStatusOffset);
  return item;
}

}  // namespace mj
