/*
 * Reads and replaces whole files in binary mode, and reads or stores little-endian integers at a
 * byte offset in a string. The integer helpers do no range checks, so callers keep offset plus
 * width within the string.
 */
#include "crash/bytes.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mj::crash {

std::optional<std::string> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // An unopenable file gives nullopt; an empty file gives an empty string.
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Checked after the write, so a failure to open and a failure to write both throw.
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::int16_t Int16At(std::string_view bytes, std::size_t offset) {
  // The low byte comes first; casting to unsigned char stops sign extension, so bytes FF 7F give
  // 32767 and 00 80 give -32768.
  const auto value = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                                static_cast<unsigned char>(bytes[offset + 1]) << 8);
  return static_cast<std::int16_t>(value);
}

std::int32_t Int32At(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  return static_cast<std::int32_t>(value);
}

void PutInt32(std::string& bytes, std::size_t offset, std::int32_t value) {
  for (std::size_t i = 0; i < 4; ++i)
    bytes[offset + i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
}

}  // namespace mj::crash
