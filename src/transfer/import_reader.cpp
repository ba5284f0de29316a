/*
 * Lays out a recipe's status line in fixed columns and reads the import settings once per run.
 */
#include "transfer/import_reader.h"

#include "app/settings.h"

namespace mj {
namespace {

// Too long a text is cut to `width`, a short one padded with blanks: "OK" at width 11 gives "OK"
// and 9 blanks.
void AddPadded(std::string& line, std::string_view text, std::size_t width) {
  line += text.substr(0, width);
  if (text.size() < width) line.append(width - text.size(), ' ');
}

}  // namespace

std::string FormatStatusLine(const RecipeStatus& status) {
  std::string line;
  // 102 is the sum of the widths: 11+6+6+5+4+9, the blank and 60.
  line.reserve(102);
  AddPadded(line, status.status, 11);
  AddPadded(line, status.format, 6);
  AddPadded(line, status.lineCount, 6);
  AddPadded(line, status.title, 5);
  AddPadded(line, status.ingredient, 4);
  AddPadded(line, status.directions, 9);
  line += ' ';
  AddPadded(line, status.recipeTitle, 60);
  return line;
}

ImportSettings ImportSettings::From(const Settings& settings) {
  return {settings.IsYes("FailIngGTCharLim")};
}

}  // namespace mj
