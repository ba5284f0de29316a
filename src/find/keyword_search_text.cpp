/*
 * Lower-cases and compares Windows-1252 text byte by byte without allocating. LowerTable is built
 * once by passing each byte through LowerCase, and both other functions look bytes up in it.
 * LowerTrimmed strips blanks and NULs at both ends and copies at most one buffer's worth. It
 * lowers eight bytes at once with arithmetic when all of them are ASCII, and goes through the
 * table otherwise. CompareNoCase orders texts by their lowered bytes taken as unsigned, and a
 * shorter text comes before a longer one that it begins.
 */
#include "find/keyword_search_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/cp1252.h"

namespace mj {
namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

bool IsBlank(char c) {
  return c == ' ' || c == '\0';
}

// Eight ASCII bytes lower-cased at once: a byte from 'A' to 'Z' gains 0x20.
std::uint64_t LowerAscii8(std::uint64_t x) {
  // Each byte is below 0x80, so no sum carries into the next byte. Example: 'A' (0x41) + 0x3f =
  // 0x80 sets the high bit, while 0x41 + 0x25 = 0x66 does not; the 0x80 shifted right by 2 adds
  // 0x20, giving 'a'. '[' (0x5b) + 0x25 = 0x80 counts as past 'Z' and stays unchanged.
  const std::uint64_t atLeastA = x + 0x3f3f3f3f3f3f3f3full;  // high bit: byte >= 'A'
  const std::uint64_t pastZ = x + 0x2525252525252525ull;     // high bit: byte > 'Z'
  // OR suffices because capital letters have bit 0x20 clear.
  return x | ((atLeastA & ~pastZ & kHighBits) >> 2);
}

}  // namespace

const std::array<char, 256>& LowerTable() {
  static const std::array<char, 256> table = [] {
    std::array<char, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const char c = static_cast<char>(i);
      t[static_cast<std::size_t>(i)] = LowerCase(std::string_view(&c, 1))[0];
    }
    return t;
  }();
  return table;
}

std::string_view LowerTrimmed(std::string_view field, FieldBuffer& buffer) {
  std::size_t begin = 0;
  std::size_t end = field.size();
  while (begin < end && IsBlank(field[begin])) ++begin;
  while (end > begin && IsBlank(field[end - 1])) --end;
  // A field longer than the 75-byte buffer is cut to its first 75 bytes after trimming.
  const std::size_t n = std::min(end - begin, buffer.size());
  const char* in = field.data() + begin;
  char* out = buffer.data();
  const std::array<char, 256>& lower = LowerTable();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x;
    std::memcpy(&x, in + i, 8);
    // The arithmetic applies only when all eight bytes are below 0x80. Higher bytes could carry
    // between lanes, and Windows-1252 has letters among them, so those go through the table.
    if ((x & kHighBits) == 0) {
      x = LowerAscii8(x);
      std::memcpy(out + i, &x, 8);
    } else {
      for (std::size_t j = i; j < i + 8; ++j) out[j] = lower[static_cast<unsigned char>(in[j])];
    }
  }
  for (; i < n; ++i) out[i] = lower[static_cast<unsigned char>(in[i])];
  return {out, n};
}

int CompareNoCase(std::string_view a, std::string_view b) {
  const std::array<char, 256>& lower = LowerTable();
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(lower[static_cast<unsigned char>(a[i])]);
    const auto y = static_cast<unsigned char>(lower[static_cast<unsigned char>(b[i])]);
    if (x != y) return x < y ? -1 : 1;
  }
  // With an equal common part the shorter text comes first: "ab" before "abc".
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return 0;
}

}  // namespace mj
