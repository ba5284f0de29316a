#pragma once
// Finding many keywords in a text in one pass over it (Aho-Corasick): the
// keywords are compiled once into a table of states, and each byte of a text
// moves one state on, however many keywords there are. Letter case is
// ignored (Windows-1252 letters, accented ones included).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

class KeywordAutomaton {
 public:
  // Keyword i is keywords[i]; empty keywords are never found.
  explicit KeywordAutomaton(const std::vector<std::string>& keywords);

  // Calls found(i) for every keyword i that occurs in the text, taken as
  // padded with blanks to `width` characters (a keyword ending in a blank
  // then also matches at the end of the text). A keyword that occurs
  // several times is reported each time.
  template <class Found>
  void Scan(std::string_view text, std::size_t width, Found found) const {
    std::int32_t state = 0;
    const auto step = [&](unsigned char byte) {
      state = next_[static_cast<std::size_t>(state) * classCount_ + classOf_[byte]];
      for (std::int32_t o = outputStart_[state]; o < outputStart_[state + 1]; ++o)
        found(outputs_[static_cast<std::size_t>(o)]);
    };
    for (const char c : text) step(static_cast<unsigned char>(c));
    for (std::size_t i = text.size(); i < width; ++i) step(' ');
  }

 private:
  std::array<std::uint16_t, 256> classOf_{};
  std::size_t classCount_ = 1;
  std::vector<std::int32_t> next_;         // states x classes
  std::vector<std::int32_t> outputStart_;  // states + 1
  std::vector<std::int32_t> outputs_;      // keyword numbers ending in each state
};

}  // namespace mj
