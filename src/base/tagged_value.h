#pragma once
// Tagged values: how the binary list files (the conversion table, price
// lists) store a value whose type is free. A 2-byte little-endian type code,
// then the value in that type's width; text is a 2-byte length and that many
// single-byte characters.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mj {

enum class TagType : std::uint16_t {
  kEmpty = 0,
  kNull = 1,
  kInt16 = 2,
  kInt32 = 3,
  kFloat = 4,
  kDouble = 5,
  kCurrency = 6,  // a 64-bit integer holding the amount times 10,000
  kDate = 7,      // a 64-bit float
  kText = 8,
  kBool = 11,
};

struct TaggedValue {
  TagType type = TagType::kEmpty;
  double number = 0;  // every numeric type, currency as its amount
  std::string text;   // text as stored; a number read as text is its digits

  bool IsNumber() const;
  // The value as text: the text itself, or the number in its shortest form.
  std::string AsText() const;
};

// Appends tagged values to a byte buffer.
void PutInt16Tagged(std::string& out, std::int16_t value);
void PutInt32Tagged(std::string& out, std::int32_t value);
void PutTextTagged(std::string& out, std::string_view text);  // cut to 65,535 bytes
void PutInt64(std::string& out, std::int64_t value);          // untagged
void PutDouble(std::string& out, double value);               // untagged

// Reads values from a byte buffer; every read checks the bytes left first and
// gives nothing (and stops the reader) when the buffer is short or a type
// code is unknown, so a damaged file never reads past its end.
class TaggedReader {
 public:
  explicit TaggedReader(std::string_view bytes) : bytes_(bytes) {}
  std::optional<TaggedValue> Value();
  std::optional<std::int64_t> Int64();  // untagged
  std::optional<double> Double();       // untagged
  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }

 private:
  std::optional<std::string_view> Take(std::size_t width);
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace mj
