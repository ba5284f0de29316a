/*
 * Checks how items are appended to a shopping list file on disk. AppendRecipeIngredients adds
 * formatted recipe lines only after the user answers a question through the scripted UI.
 * AppendPricedItem adds a price or coupon editor item without asking. Each test writes a list in a
 * temporary folder and runs the append. It then compares the file's exact bytes and the questions
 * and messages the scripted UI recorded. The refusal cases confirm that a missing list, an empty
 * selection, a No answer or an unaccepted kind returns false and leaves the file as it was.
 */
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "recipe/ingredient_list_line.h"
#include "shop/shopping_append.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

// Builds a selected line the way the recipe view forms it, in qty, unit, ingredient, prep order;
// the append must turn this into the list's item, unit, quantity order.
std::string ListLine(const std::string& qty, const std::string& unit, const std::string& ingredient,
                     const std::string& prep = "") {
  return FormIngredientListLine({qty, unit, ingredient, prep});
}

class ShoppingAppendTest : public testing::Test {
 protected:
  // path is built from dir, which works only because dir is declared before path and members
  // initialize in declaration order.
  ShoppingAppendTest() : path(dir.File("latest.shp")) {}
  void WriteList(const std::string& bytes) { WriteFileAtomic(path, bytes); }

  test::TempDir dir;
  test::ScriptedUi ui;
  std::string path;
};

TEST_F(ShoppingAppendTest, SelectedLinesFollowTheListLinesUnchanged) {
  // The last line lacks its line end; the old lines keep their bytes.
  WriteList("\"milk\",\"qt\",1\r\n\"a, b\",cup,\"1/2\"");
  // The heading line has an empty qty and unit but still becomes a row with empty quoted fields;
  // the prep text "sifted" does not reach the file.
  const std::vector<std::string> selected = {ListLine("1 1/2", "cups", "flour", "sifted"),
                                             ListLine("", "", "---- ICING ----"),
                                             ListLine(".75", "lb", "butter")};
  // The expected bytes show a CRLF added after the old last line before the new lines follow it.
  ASSERT_TRUE(AppendRecipeIngredients(path, selected, ui));
  EXPECT_EQ(ReadWholeFile(path),
            "\"milk\",\"qt\",1\r\n\"a, b\",cup,\"1/2\"\r\n"
            "\"flour\",\"cups\",\"1 1/2\"\r\n"
            "\"---- ICING ----\",\"\",\"\"\r\n"
            "\"butter\",\"lb\",\".75\"\r\n");
  EXPECT_EQ(ui.questions, std::vector<std::string>{"Latest shopping list is:\r\r" + path +
                                                   "\r\rAdd selected ingredient(s) to shopping "
                                                   "list?"});
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ShoppingAppendTest, RefusalsLeaveTheFileAlone) {
  struct Case {
    const char* what;
    bool listExists;
    std::vector<std::string> selected;
    Answer answer;
    std::vector<std::string> messages;
  };
  const std::string noList =
      "MJT doesn't know which shopping list to add the selected item to.  Open a shopping list "
      "and try it again.";
  // Each case gives whether the list exists, the selection, the scripted answer and the messages
  // expected; a No answer gives no message at all.
  const Case cases[] = {
      {"user says no", true, {ListLine("2", "", "eggs")}, Answer::kNo, {}},
      {"no current list", false, {ListLine("2", "", "eggs")}, Answer::kYes, {noList}},
      {"nothing selected",
       true,
       {},
       Answer::kYes,
       {"No ingredient(s) selected to add to shopping list."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder and UI for each case keeps one case's file and answers from reaching the
    // next.
    test::TempDir folder;
    const std::string list = folder.File("week.shp");
    if (c.listExists) WriteFileAtomic(list, "\"milk\",\"qt\",\"1\"\r\n");
    test::ScriptedUi scripted;
    scripted.answers.push_back(c.answer);
    EXPECT_FALSE(AppendRecipeIngredients(list, c.selected, scripted));
    EXPECT_EQ(scripted.MessageTexts(), c.messages);
    // A refused append to a missing list must not create the file.
    EXPECT_EQ(test::TempDir::Exists(list), c.listExists);
    if (c.listExists) EXPECT_EQ(ReadWholeFile(list), "\"milk\",\"qt\",\"1\"\r\n");
  }
}

// An empty path is treated like a missing list; only the start of the message is compared.
TEST_F(ShoppingAppendTest, AnEmptyPathIsNoCurrentList) {
  EXPECT_FALSE(AppendRecipeIngredients("", {ListLine("2", "", "eggs")}, ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.substr(0, 25), "MJT doesn't know which sh");
}

// 1001 lines are selected, so the warning is shown, the append still succeeds, and the list that
// started empty holds exactly 1000 lines.
TEST_F(ShoppingAppendTest, TakesTheFirstThousandSelectedLines) {
  WriteList("");
  const std::vector<std::string> selected(1001, ListLine("1", "each", "egg"));
  ASSERT_TRUE(AppendRecipeIngredients(path, selected, ui));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"More than 1000 ingredients (max.) selected.  Continuing..."});
  EXPECT_EQ(ReadTextLines(path).size(), 1000u);
}

// Both "editprice" and "editcoupon" are accepted; item and unit are quoted but the quantity is
// written as a bare 1.
TEST_F(ShoppingAppendTest, PricedItemIsAppendedWithTheBareQuantityOne) {
  WriteList("\"milk\",\"qt\",\"1\"\r\n");
  ASSERT_TRUE(AppendPricedItem("editprice", path, "cat food", "can", ui));
  ASSERT_TRUE(AppendPricedItem("editcoupon", path, "coffee", "lb", ui));
  EXPECT_EQ(ReadWholeFile(path),
            "\"milk\",\"qt\",\"1\"\r\n\"cat food\",\"can\",1\r\n\"coffee\",\"lb\",1\r\n");
  EXPECT_TRUE(ui.messages.empty());
}

// "editmenu" is refused even though the list exists; "editprice" is refused only because the list
// is missing.
TEST_F(ShoppingAppendTest, PricedItemRefusals) {
  const struct {
    const char* kind;
    bool listExists;
    const char* message;
  } cases[] = {
      {"editmenu", true, "Warning... Selection illegal - nothing added to shopping list."},
      {"editprice", false,
       "MJT doesn't know which shopping list to add the selected item to.  Open a shopping list "
       "and try it again."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    test::TempDir folder;
    const std::string list = folder.File("week.shp");
    if (c.listExists) WriteFileAtomic(list, "\"milk\",\"qt\",\"1\"\r\n");
    test::ScriptedUi scripted;
    EXPECT_FALSE(AppendPricedItem(c.kind, list, "cat food", "can", scripted));
    EXPECT_EQ(scripted.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(test::TempDir::Exists(list), c.listExists);
    if (c.listExists) EXPECT_EQ(ReadWholeFile(list), "\"milk\",\"qt\",\"1\"\r\n");
  }
}

}  // namespace
}  // namespace mj
