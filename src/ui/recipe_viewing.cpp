/*
 * Gives the recipe viewers a fixed-pitch font and a private copy of the list they were opened
 * from, with wrap-around stepping. It also reads a recipe and its directions from the open
 * cookbook's record file.
 */
#include "ui/recipe_viewing.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QListWidget>

#include "app/app_state.h"
#include "find/recipe_line.h"
#include "store/recipe_reader.h"
#include "ui/recipe_list_panel.h"

namespace mj {

namespace {

// Measured rather than asked: some monospaced fonts do not declare it.
bool IsFixedPitch(const QFont& font) {
  const QFontMetricsF metrics(font);
  // The letters i and W differ in width in a proportional font, so equal advances are taken to
  // mean fixed pitch.
  return metrics.horizontalAdvance('i') == metrics.horizontalAdvance('W');
}

}  // namespace

QFont FixedPitchFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (IsFixedPitch(font)) return font;
  font.setFamily("monospace");
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  return font;
}

void ListPosition::Step(int step) {
  const int count = static_cast<int>(lines.size());
  if (count == 0) return;
  // The double modulo keeps negative steps in range. With 5 lines, row 0 and step -1 give ((-1 %
  // 5) + 5) % 5 = 4.
  row = ((row + step) % count + count) % count;
}

int ListPosition::Recipe() const {
  if (row < 0 || row >= static_cast<int>(lines.size())) return 0;
  // A line without a readable recipe number also gives 0.
  return RecipeNumberOf(lines[static_cast<std::size_t>(row)]).value_or(0);
}

ListPosition PositionIn(const QListWidget* list, int row) {
  ListPosition position;
  position.row = row;
  for (int i = 0; i < list->count(); ++i)
    position.lines.push_back(RecipeLineList::LineOf(list->item(i)));
  return position;
}

std::optional<RecipeWithDirections> ReadWholeRecipe(AppState& state, int J, Ui& ui) {
  const std::unique_ptr<RecipeReader> reader = RecipeReader::Open(state.cookbook.paths.qkf, ui);
  if (!reader) return std::nullopt;
  RecipeWithDirections whole;
  reader->ReadaRecipe(state, J, Rtx::kRT, whole.recipe, ui);
  reader->ReadDirections(state, J, Rtx::kRT, whole.directions, ui);
  return whole;
}

}  // namespace mj
