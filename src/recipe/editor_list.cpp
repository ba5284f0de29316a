/*
 * Keeps the editor's copy of the recipe list in step with the cookbook. Recipe and the step
 * methods read and move `row`. FollowSave rewrites the lines' numbers after a save, using
 * RecipeNumberOf to read each line's number and RecipeLine to build a line.
 */
#include "recipe/editor_list.h"

#include "find/recipe_line.h"
#include "recipe/editor_navigation.h"
#include "store/limits.h"

namespace mj {
namespace {

// The name part of a line as the list holds it (padded, without the number).
std::string_view NamePart(std::string_view line) {
  // A line without the separator is taken as a name only.
  const std::size_t separator = line.find(kRecipeNumberSeparator);
  return separator == std::string_view::npos ? line : line.substr(0, separator);
}

}  // namespace

int EditorList::Recipe() const {
  // An out-of-range row, including -1, and a line without a readable number both give 0.
  if (row < 0 || row >= static_cast<int>(lines.size())) return 0;
  return RecipeNumberOf(lines[static_cast<std::size_t>(row)]).value_or(0);
}

void EditorList::Previous() {
  if (!lines.empty()) row = PreviousRow(row, static_cast<int>(lines.size()));
}

void EditorList::Next() {
  if (!lines.empty()) row = NextRow(row, static_cast<int>(lines.size()));
}

void EditorList::FollowSave(int oldJ, int newJ, std::string_view name) {
  // A new recipe is appended, and `row` moves onto it so the editor shows it.
  if (oldJ == 0) {
    lines.push_back(RecipeLine(name, newJ));
    row = static_cast<int>(lines.size()) - 1;
    return;
  }
  for (std::string& line : lines) {
    const std::optional<int> J = RecipeNumberOf(line);
    if (!J) continue;
    if (*J == oldJ)
      line = RecipeLine(name, newJ);
    else if (*J > oldJ)
      line = RecipeLine(NamePart(line), *J - 1);
  }
}

}  // namespace mj
