// The shopping list file: how lines read, including damaged ones, and the
// bytes a list is written as.
#include <gtest/gtest.h>

#include "base/file_error.h"
#include "base/text_file.h"
#include "shop/shopping_list_file.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

TEST(ShoppingListFileTest, LinesReadAsItemUnitAndQuantity) {
  struct Case {
    const char* line;
    ShoppingItem expected;
  };
  const Case cases[] = {
      {R"("flour","cup","2.5")", {"flour", "cup", "2.5", false}},
      // A comma inside quotes belongs to the field; a bare field ends at a comma.
      {R"("a, b",cup,"1/2")", {"a, b", "cup", "1/2", false}},
      {R"("cat food","can",1)", {"cat food", "can", "1", true}},
      // The menu planner's padded fields are trimmed; the four-tab link stays.
      {"\"eggs      \",\"each  \",\" 12 \"", {"eggs", "each", "12", false}},
      {"\"Toast\t\t\t\t12\",\"\",\"\"", {"Toast\t\t\t\t12", "", "", false}},
      {R"(  "salt" ,  "tsp"  , 2 )", {"salt", "tsp", "2", true}},
      // Damaged lines: quotes inside quotes stay in the text, missing
      // fields read empty, a quantity that is no number is kept as text.
      {R"("a "big" pot","each","1")", {"a \"big\" pot", "each", "1", false}},
      {R"("milk","qt")", {"milk", "qt", "", false}},
      {R"("milk")", {"milk", "", "", false}},
      {R"("eggs","each","a dozen")", {"eggs", "each", "a dozen", false}},
      {R"("eggs","each",lots)", {"eggs", "each", "lots", true}},
      {R"("salt,"tsp","1)", {"salt,\"tsp", "1", "", false}},
      {R"("unclosed)", {"unclosed", "", "", false}},
      {R"("","","")", {"", "", "", false}},
      {R"("x","y","1","extra")", {"x", "y", "1", false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ParseShoppingLine(c.line), c.expected);
  }
}

TEST(ShoppingListFileTest, WritesQuotedTextsAndABareNumberWithCrLf) {
  test::TempDir dir;
  const std::string path = dir.File("week.shp");
  WriteShoppingListFile(path, {{"flour", "cup", "2.5", false},
                               {"a, b", "cup", "1/2", false},
                               {"cat food", "can", "1", true},
                               {"eggs  ", "each", "", false}});
  EXPECT_EQ(ReadWholeFile(path),
            "\"flour\",\"cup\",\"2.5\"\r\n"
            "\"a, b\",\"cup\",\"1/2\"\r\n"
            "\"cat food\",\"can\",1\r\n"
            "\"eggs  \",\"each\",\"\"\r\n");
}

TEST(ShoppingListFileTest, ReadingKeepsFileOrderAndSkipsBlankLines) {
  test::TempDir dir;
  const std::string path = dir.File("week.shp");
  WriteFileAtomic(
      path, "\"zucchini\",\"each\",\"2\"\r\n\r\n   \n\"apples\",\"lb\",3\r\"beer\",\"can\",\"6\"");
  const std::vector<ShoppingItem> expected = {
      {"zucchini", "each", "2", false}, {"apples", "lb", "3", true}, {"beer", "can", "6", false}};
  EXPECT_EQ(ReadShoppingListFile(path), expected);
  // What was read is written back as the same entries.
  WriteShoppingListFile(path, expected);
  EXPECT_EQ(ReadShoppingListFile(path), expected);
}

TEST(ShoppingListFileTest, MissingFileIsErrorFiftyThree) {
  test::TempDir dir;
  try {
    ReadShoppingListFile(dir.File("none.shp"));
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.number(), kErrFileNotFound);
  }
}

}  // namespace
}  // namespace mj
