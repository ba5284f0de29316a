#pragma once
// Quoted comma-separated fields: text in double quotes, numbers bare, read
// back in order. Names therefore hold no double quotes.
#include <string>
#include <string_view>
#include <vector>

namespace mj {

std::string Quoted(std::string_view text);
// Splits a line into its fields: a quoted field runs to its closing quote
// (commas inside it are text); a bare field runs to the next comma, trimmed.
std::vector<std::string> ParseFields(std::string_view line);

}  // namespace mj
