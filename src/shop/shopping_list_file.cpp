#include "shop/shopping_list_file.h"

#include "base/fields.h"
#include "base/text.h"
#include "base/text_file.h"

namespace mj {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Where the quoted field opened at `open` closes: at the first quote that
// only blanks separate from a comma or the line's end. A stray quote inside
// the text (the file cannot hold one, but a damaged line may) stays part of
// the field; an unclosed field runs to the end of the line.
std::size_t ClosingQuote(std::string_view line, std::size_t open) {
  for (std::size_t q = line.find('"', open + 1); q != std::string_view::npos;
       q = line.find('"', q + 1)) {
    std::size_t after = q + 1;
    while (after < line.size() && IsBlank(line[after])) ++after;
    if (after == line.size() || line[after] == ',') return q;
  }
  return line.size();
}

struct Field {
  std::string text;
  bool quoted = false;
};

// The fields of a line split the comma-separated way, each trimmed.
std::vector<Field> SplitFields(std::string_view line) {
  std::vector<Field> fields;
  std::size_t i = 0;
  for (;;) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    std::size_t end;
    if (i < line.size() && line[i] == '"') {
      end = ClosingQuote(line, i);
      fields.push_back({Trim(line.substr(i + 1, end - i - 1)), true});
      end = line.find(',', end);
    } else {
      end = line.find(',', i);
      fields.push_back(
          {Trim(line.substr(i, end == std::string_view::npos ? end : end - i)), false});
    }
    if (end == std::string_view::npos) return fields;
    i = end + 1;
  }
}

}  // namespace

ShoppingItem ParseShoppingLine(std::string_view line) {
  std::vector<Field> fields = SplitFields(line);
  fields.resize(std::max<std::size_t>(fields.size(), 3));
  return {fields[0].text, fields[1].text, fields[2].text,
          !fields[2].quoted && !fields[2].text.empty()};
}

std::string ShoppingLine(const ShoppingItem& entry) {
  return Quoted(entry.item) + "," + Quoted(entry.unit) + "," +
         (entry.bareQuantity ? entry.quantity : Quoted(entry.quantity));
}

std::vector<ShoppingItem> ReadShoppingListFile(const std::string& path) {
  std::vector<ShoppingItem> entries;
  for (const std::string& line : ReadTextLines(path))
    if (!Trim(line).empty()) entries.push_back(ParseShoppingLine(line));
  return entries;
}

void WriteShoppingListFile(const std::string& path, const std::vector<ShoppingItem>& entries) {
  std::vector<std::string> lines;
  lines.reserve(entries.size());
  for (const ShoppingItem& entry : entries) lines.push_back(ShoppingLine(entry));
  WriteTextLinesAtomic(path, lines);
}

}  // namespace mj
