#pragma once
// What the recipe viewers share: the recipe list they were opened from, with
// the place in it that is shown, and reading the whole recipe at that place.
#include <optional>
#include <string>
#include <vector>

#include "store/recipe.h"

class QFont;
class QListWidget;

namespace mj {

struct AppState;
class Ui;

// The system's fixed-pitch font; where the platform names none that is
// fixed-pitch, the font configuration's monospace one. The viewers' columns
// line up only in such a font.
QFont FixedPitchFont();

// The lines of a recipe list as they stood when a viewer was opened on one
// of them. The viewer keeps its own copy: the list may change or close while
// the viewer stays open.
struct ListPosition {
  std::vector<std::string> lines;
  int row = 0;

  // Moves by `step` lines, from the first line back to the last and from
  // the last on to the first.
  void Step(int step);
  // The recipe number behind the current line; 0 when there is none.
  int Recipe() const;
};

// The recipe-list lines of a list widget, placed on `row`.
ListPosition PositionIn(const QListWidget* list, int row);

struct RecipeWithDirections {
  Recipe recipe;
  DirectionLines directions;
};
// Recipe J of the open cookbook with its directions; nullopt when the
// record file cannot be opened (the readers have shown their messages).
std::optional<RecipeWithDirections> ReadWholeRecipe(AppState& state, int J, Ui& ui);

}  // namespace mj
