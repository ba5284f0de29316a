#pragma once
// Fixed-width record packing: text fields padded with spaces (a longer value
// is cut), little-endian signed integers, whatever the host.
#include <cstdint>
#include <string>
#include <string_view>

namespace mj {

class RecordWriter {
 public:
  explicit RecordWriter(std::size_t length) : bytes_(length, ' ') {}
  RecordWriter& Text(std::string_view value, std::size_t width);
  RecordWriter& Int16(std::int16_t value);
  RecordWriter& Int32(std::int32_t value);
  // Moves to an absolute offset (to leave reserved space as it is).
  RecordWriter& At(std::size_t offset);
  const std::string& bytes() const { return bytes_; }

 private:
  void Put(std::string_view raw);
  std::string bytes_;
  std::size_t pos_ = 0;
};

// Reads fields from a record; fields past the end of a short record read as
// blank text and zero integers (a record past the end of file has no bytes).
class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}
  std::string Text(std::size_t width);     // trimmed of its padding
  std::string RawText(std::size_t width);  // as stored
  std::int16_t Int16();
  std::int32_t Int32();
  RecordReader& At(std::size_t offset) {
    pos_ = offset;
    return *this;
  }

 private:
  std::string_view Take(std::size_t width);
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace mj
