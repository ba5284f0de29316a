/*
 * Tests EditorList, the category-list rows the editor steps through. Previous and Next wrap at
 * both ends, and from no row (-1) they go to the first or last row. An empty list yields recipe 0.
 * FollowSave rewrites the list after a save, so the saved recipe keeps its row under its new
 * number and name.
 */
#include <gtest/gtest.h>

#include "find/recipe_line.h"
#include "recipe/editor_list.h"

namespace mj {
namespace {

// Recipes 2, 5, 3 and 7 as a category list shows them, the editor on row.
EditorList Listed(int row) {
  return {
      {RecipeLine("Two", 2), RecipeLine("Five", 5), RecipeLine("Three", 3), RecipeLine("Seven", 7)},
      row};
}

std::vector<std::string> Lines(std::initializer_list<std::pair<const char*, int>> lines) {
  std::vector<std::string> out;
  for (const auto& [name, number] : lines) out.push_back(RecipeLine(name, number));
  return out;
}

TEST(EditorListTest, PreviousAndNextWrapAround) {
  struct Case {
    int from;
    bool forward;
    int to;
  };
  for (const Case c : {Case{0, false, 3}, Case{3, true, 0}, Case{1, true, 2}, Case{2, false, 1},
                       Case{-1, true, 0}, Case{-1, false, 3}}) {
    EditorList list = Listed(c.from);
    c.forward ? list.Next() : list.Previous();
    EXPECT_EQ(list.row, c.to) << "from " << c.from << (c.forward ? " next" : " previous");
  }
  EditorList empty;
  empty.Next();
  EXPECT_EQ(empty.Recipe(), 0);
}

TEST(EditorListTest, ASavedRecipeMovesToTheEndInPlace) {
  // Recipe 3 of 8 saved again is recipe 8; those after it move down.
  EditorList list = Listed(2);
  // Recipe 5 becomes 4 and 7 becomes 6 because both follow recipe 3, while recipe 2 keeps its
  // number.
  list.FollowSave(3, 8, "Three renamed");
  EXPECT_EQ(list.lines, Lines({{"Two", 2}, {"Five", 4}, {"Three renamed", 8}, {"Seven", 6}}));
  EXPECT_EQ(list.row, 2);
  EXPECT_EQ(list.Recipe(), 8);
}

TEST(EditorListTest, ANewRecipeJoinsTheEnd) {
  EditorList list = Listed(-1);
  // A new recipe (old number 0) is appended and selected; Next then wraps from it to the first
  // row.
  list.FollowSave(0, 9, "Nine");
  EXPECT_EQ(list.lines.back(), RecipeLine("Nine", 9));
  EXPECT_EQ(list.Recipe(), 9);
  list.Next();
  EXPECT_EQ(list.Recipe(), 2);
}

}  // namespace
}  // namespace mj
