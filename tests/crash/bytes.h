#pragma once
// Files as bytes: whole-file reads and writes and the little-endian integers
// of the cookbook files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mj::crash {

// The file's bytes; nullopt when it cannot be read.
std::optional<std::string> ReadBytes(const std::string& path);
// Replaces the file; throws when it cannot be written.
void WriteBytes(const std::string& path, std::string_view bytes);

std::int16_t Int16At(std::string_view bytes, std::size_t offset);
std::int32_t Int32At(std::string_view bytes, std::size_t offset);
void PutInt32(std::string& bytes, std::size_t offset, std::int32_t value);

}  // namespace mj::crash
