#pragma once
// Small text helpers with the program's own meaning of "trim" and "blank".
#include <string>
#include <string_view>
#include <vector>

namespace mj {

// Trims blanks (spaces, and the NULs a short record may hold) at both ends.
std::string Trim(std::string_view text);
std::string_view TrimView(std::string_view text);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
std::vector<std::string> Split(std::string_view text, char separator);

// The paragraph break of messages and a single message line break.
inline constexpr std::string_view kCr = "\r";
inline constexpr std::string_view kBreak = "\r\r";

}  // namespace mj

namespace mj {
// The text fitted to `width` characters: a longer one is cut to width - 3
// characters followed by "...".
std::string FitText(std::string_view text, std::size_t width);
}  // namespace mj
