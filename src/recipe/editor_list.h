#pragma once
// The recipe list the editor steps through with previous and next. The
// editor keeps its own copy of the list's lines; a save renumbers the
// cookbook's recipes, so the copy follows the save.
#include <string>
#include <string_view>
#include <vector>

namespace mj {

struct EditorList {
  std::vector<std::string> lines;  // recipe-list lines
  int row = -1;                    // the line of the recipe on show; -1 for none

  // The recipe number behind the line on show; 0 for none.
  int Recipe() const;
  // Moves to the previous or next line, from the first back to the last
  // and from the last on to the first (from no line: to the last or first).
  void Previous();
  void Next();

  // After the recipe on show was saved as recipe `newJ` named `name`: an
  // existing recipe `oldJ` was deleted and appended again, so its line takes
  // the new name and number in place and the recipes after it move down by
  // one; a new recipe (`oldJ` 0) joins the end of the list.
  void FollowSave(int oldJ, int newJ, std::string_view name);
};

}  // namespace mj
