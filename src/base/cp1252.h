#pragma once
// The core keeps text as Windows-1252 bytes, exactly as the record files store
// it; the front ends convert at their edge.
#include <string>
#include <string_view>

namespace mj {

std::string Cp1252ToUtf8(std::string_view text);
// Characters Windows-1252 cannot hold become "?"; invalid sequences too.
std::string Utf8ToCp1252(std::string_view text);
bool IsValidUtf8(std::string_view text);
bool IsAscii(std::string_view text);
// Input of unknown origin: valid UTF-8 holding non-ASCII is converted,
// anything else is taken as Windows-1252 already.
std::string ExternalToCp1252(std::string_view text);

// Lower and upper case of Windows-1252 text (accented letters included).
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);

}  // namespace mj
