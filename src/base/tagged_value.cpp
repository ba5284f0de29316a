/*
 * Encodes and decodes tagged values. The writer functions append a 2-byte little-endian type code
 * and then the value's little-endian bytes. TaggedReader keeps a cursor over a borrowed byte view
 * and takes one tagged value, or one untagged 8-byte field, per call. Every read goes through
 * Take. On a short buffer, Take moves the cursor to the end, so later reads also fail because each
 * public read needs at least 2 bytes. Every decoded numeric type is stored in the double `number`,
 * and text is stored in `text`.
 */
#include "base/tagged_value.h"

#include <bit>
#include <cstdio>
#include <cstring>

namespace mj {
namespace {

// Writes the low `bytes` bytes of value, least significant first, and drops any higher bytes; e.g.
// 0x1234 with 2 gives the bytes 34 12.
void PutLittleEndian(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint64_t LittleEndian(std::string_view bytes) {
  std::uint64_t value = 0;
  // Walks from the last byte back so the first byte ends up least significant: the bytes 34 12
  // give 0x1234.
  for (std::size_t i = bytes.size(); i-- > 0;)
    value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  return value;
}

void PutTag(std::string& out, TagType type) {
  PutLittleEndian(out, static_cast<std::uint16_t>(type), 2);
}

}  // namespace

bool TaggedValue::IsNumber() const {
  switch (type) {
    case TagType::kInt16:
    case TagType::kInt32:
    case TagType::kFloat:
    case TagType::kDouble:
    case TagType::kCurrency:
    case TagType::kBool:
      return true;
    default:
      return false;
  }
}

std::string TaggedValue::AsText() const {
  // kDate is not a number here, so a date gives its `text`, which Value leaves empty.
  if (!IsNumber()) return text;
  char buffer[32];
  // %.15g keeps 15 significant digits and drops trailing zeros: 2.5 gives "2.5" and 1e20 gives
  // "1e+20".
  std::snprintf(buffer, sizeof buffer, "%.15g", number);
  return buffer;
}

void PutInt16Tagged(std::string& out, std::int16_t value) {
  PutTag(out, TagType::kInt16);
  PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
}

void PutInt32Tagged(std::string& out, std::int32_t value) {
  PutTag(out, TagType::kInt32);
  PutLittleEndian(out, static_cast<std::uint32_t>(value), 4);
}

void PutTextTagged(std::string& out, std::string_view text) {
  // The length field has 2 bytes, so longer text is cut to 65,535 bytes without notice.
  text = text.substr(0, 0xFFFF);
  PutTag(out, TagType::kText);
  PutLittleEndian(out, text.size(), 2);
  out.append(text);
}

void PutInt64(std::string& out, std::int64_t value) {
  PutLittleEndian(out, static_cast<std::uint64_t>(value), 8);
}

void PutDouble(std::string& out, double value) {
  PutLittleEndian(out, std::bit_cast<std::uint64_t>(value), 8);
}

std::optional<std::string_view> TaggedReader::Take(std::size_t width) {
  // Jumping to the end makes the reader stop for good after a short read.
  if (remaining() < width) {
    pos_ = bytes_.size();
    return std::nullopt;
  }
  std::string_view taken = bytes_.substr(pos_, width);
  pos_ += width;
  return taken;
}

std::optional<std::int64_t> TaggedReader::Int64() {
  auto raw = Take(8);
  if (!raw) return std::nullopt;
  return static_cast<std::int64_t>(LittleEndian(*raw));
}

std::optional<double> TaggedReader::Double() {
  auto raw = Take(8);
  if (!raw) return std::nullopt;
  return std::bit_cast<double>(LittleEndian(*raw));
}

std::optional<TaggedValue> TaggedReader::Value() {
  auto code = Take(2);
  if (!code) return std::nullopt;
  TaggedValue value;
  // A code outside the enum matches no case and falls through to the end of the switch.
  value.type = static_cast<TagType>(LittleEndian(*code));
  switch (value.type) {
    case TagType::kEmpty:
    case TagType::kNull:
      return value;
    case TagType::kInt16:
    case TagType::kBool: {
      auto raw = Take(2);
      if (!raw) return std::nullopt;
      // Bool shares the 16-bit signed read, so a stored FFFF gives -1.
      value.number = static_cast<std::int16_t>(LittleEndian(*raw));
      return value;
    }
    case TagType::kInt32: {
      auto raw = Take(4);
      if (!raw) return std::nullopt;
      value.number = static_cast<std::int32_t>(LittleEndian(*raw));
      return value;
    }
    case TagType::kFloat: {
      auto raw = Take(4);
      if (!raw) return std::nullopt;
      // The 4 bytes are float bits; they are reinterpreted and then widened to double.
      value.number = std::bit_cast<float>(static_cast<std::uint32_t>(LittleEndian(*raw)));
      return value;
    }
    case TagType::kDouble:
    case TagType::kDate: {
      auto number = Double();
      if (!number) return std::nullopt;
      value.number = *number;
      return value;
    }
    case TagType::kCurrency: {
      auto scaled = Int64();
      if (!scaled) return std::nullopt;
      // The stored integer is the amount times 10,000: 25000 gives 2.5.
      value.number = static_cast<double>(*scaled) / 10000.0;
      return value;
    }
    case TagType::kText: {
      auto length = Take(2);
      if (!length) return std::nullopt;
      // The length counts bytes: 05 00 takes the next 5 bytes as the text.
      auto text = Take(LittleEndian(*length));
      if (!text) return std::nullopt;
      value.text = std::string(*text);
      return value;
    }
  }
  // Only reached for an unknown type code; the reader stops as it does on a short buffer.
  pos_ = bytes_.size();
  return std::nullopt;
}

}  // namespace mj
