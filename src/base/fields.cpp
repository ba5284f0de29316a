/*
 * Quoted wraps text in double quotes with no escaping. ParseFields walks the line with one index,
 * taking a quoted field to its closing quote or a bare field to the next comma.
 */
#include "base/fields.h"

#include "base/text.h"

namespace mj {

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  out += text;
  out += '"';
  return out;
}

std::vector<std::string> ParseFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  };
  for (;;) {
    skipBlanks();
    if (i < line.size() && line[i] == '"') {
      // Without a closing quote the field runs to the end of the line, so `"abc` gives abc.
      const std::size_t close = line.find('"', i + 1);
      fields.emplace_back(
          line.substr(i + 1, close == std::string_view::npos ? close : close - i - 1));
      i = close == std::string_view::npos ? line.size() : close + 1;
      skipBlanks();
      // Anything after the closing quote up to the comma is not part of the field.
      const std::size_t comma = line.find(',', i);
      if (comma == std::string_view::npos) break;
      i = comma + 1;
    } else {
      const std::size_t comma = line.find(',', i);
      // A trailing comma yields one more empty field, so "1," gives "1" and "", and an empty line
      // gives one empty field.
      fields.push_back(Trim(line.substr(i, comma == std::string_view::npos ? comma : comma - i)));
      if (comma == std::string_view::npos) break;
      i = comma + 1;
    }
  }
  return fields;
}

}  // namespace mj
