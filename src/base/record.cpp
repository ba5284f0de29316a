/*
 * RecordWriter fills a buffer of spaces at a cursor that each field advances by its full width.
 * RecordReader takes fields from a view with the same kind of cursor. A writer and a reader that
 * list the same fields in the same order therefore agree on the layout. Integers are stored lowest
 * byte first.
 */
#include "base/record.h"

#include <algorithm>

#include "base/text.h"

namespace mj {

void RecordWriter::Put(std::string_view raw) {
  // Writes are clipped at the buffer's end. The inner min stops a cursor already past the end from
  // underflowing; the copy is then empty.
  const std::size_t n = std::min(raw.size(), bytes_.size() - std::min(pos_, bytes_.size()));
  std::copy_n(raw.data(), n, bytes_.begin() + static_cast<std::ptrdiff_t>(pos_));
}

RecordWriter& RecordWriter::Text(std::string_view value, std::size_t width) {
  // The record starts as blanks, so only the value's own characters are copied.
  Put(value.substr(0, width));
  // The cursor moves the full width even for a shorter value, so "AB" in width 5 leaves three
  // spaces.
  pos_ += width;
  return *this;
}

RecordWriter& RecordWriter::Int16(std::int16_t value) {
  const auto u = static_cast<std::uint16_t>(value);
  // The value is converted to unsigned so the shift is well defined; -2 gives the bytes 0xFE,
  // 0xFF.
  const char raw[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
  Put(std::string_view(raw, 2));
  pos_ += 2;
  return *this;
}

RecordWriter& RecordWriter::Int32(std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  const char raw[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                       static_cast<char>((u >> 16) & 0xFF), static_cast<char>(u >> 24)};
  Put(std::string_view(raw, 4));
  pos_ += 4;
  return *this;
}

RecordWriter& RecordWriter::At(std::size_t offset) {
  pos_ = offset;
  return *this;
}

std::string_view RecordReader::Take(std::size_t width) {
  std::string_view field;
  // A cursor at or past the end gives an empty view, and substr shortens a field that the record
  // cuts off.
  if (pos_ < bytes_.size()) field = bytes_.substr(pos_, width);
  pos_ += width;
  return field;
}

std::string RecordReader::RawText(std::size_t width) {
  return std::string(Take(width));
}

std::string RecordReader::Text(std::size_t width) {
  return Trim(Take(width));
}

std::int16_t RecordReader::Int16() {
  const std::string_view raw = Take(2);
  // An integer with only some of its bytes present reads as 0 instead of being built from the
  // bytes that remain.
  if (raw.size() < 2) return 0;
  const auto u = static_cast<std::uint16_t>(static_cast<unsigned char>(raw[0]) |
                                            (static_cast<unsigned char>(raw[1]) << 8));
  return static_cast<std::int16_t>(u);
}

std::int32_t RecordReader::Int32() {
  const std::string_view raw = Take(4);
  if (raw.size() < 4) return 0;
  std::uint32_t u = 0;
  // Byte 3 is shifted in first, so raw[0] ends up as the lowest byte.
  for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(raw[i]);
  return static_cast<std::int32_t>(u);
}

}  // namespace mj
