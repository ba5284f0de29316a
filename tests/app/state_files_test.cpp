/*
 * Checks the small state files kept for the user: the recent-cookbooks list, window positions and
 * background colors. It also checks how a multiple file choice is split into paths. Each file is
 * written, read back and compared. Damaged files must be reported through the scripted UI with the
 * expected error text.
 */
#include <gtest/gtest.h>

#include "app/colors.h"
#include "app/dialogs.h"
#include "app/recent_list.h"
#include "app/window_table.h"
#include "base/text_file.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentCookbooks, KeepsTheFourMostRecentInOrder) {
  RecentCookbooks recent;
  for (const char* p : {"/a.qkf", "/b.qkf", "/c.qkf", "/d.qkf", "/e.qkf"}) recent.Add(p);
  // Only four are kept, newest first: five additions drop /a.qkf, and re-adding /c.qkf moves it to
  // the front without a duplicate.
  EXPECT_EQ(recent.paths(), (Paths{"/e.qkf", "/d.qkf", "/c.qkf", "/b.qkf"}));
  recent.Add("/c.qkf");
  EXPECT_EQ(recent.paths(), (Paths{"/c.qkf", "/e.qkf", "/d.qkf", "/b.qkf"}));
}

TEST(RecentCookbooks, SurvivesTheFileWithCaptions) {
  test::TempDir dir;
  test::ScriptedUi ui;
  RecentCookbooks recent;
  recent.Add("/books/one.qkf");
  recent.Add("/books/two words.qkf");
  recent.Write(dir.File("mrucb.lst"), ui);
  // The file holds the count, then each path quoted behind an &n caption; Read strips the captions
  // again.
  EXPECT_EQ(ReadTextLines(dir.File("mrucb.lst")),
            (Paths{"2", "\"&1  /books/two words.qkf\"", "\"&2  /books/one.qkf\""}));
  RecentCookbooks again;
  again.Read(dir.File("mrucb.lst"), ui);
  EXPECT_EQ(again.paths(), recent.paths());
  EXPECT_TRUE(ui.messages.empty());
}

TEST(RecentCookbooks, ABadFileIsReported) {
  test::TempDir dir;
  test::ScriptedUi ui;
  // A file holding just "x" is reported as error 13 and leaves the list empty.
  WriteTextLinesAtomic(dir.File("mrucb.lst"), {"x"});
  RecentCookbooks recent;
  recent.Read(dir.File("mrucb.lst"), ui);
  EXPECT_TRUE(recent.paths().empty());
  EXPECT_EQ(ui.MessageTexts(),
            Paths{"Error 13 reading or using last-used cookbook list (mrucb.lst)."});
}

TEST(WindowTable, LeftTopEntryRestoresPlaceButNotSize) {
  WindowTable table;
  const Rect inner{0, 0, 1000, 800};
  // A kLeftTop entry is kept relative to the area, so restoring in an area twice as large doubles
  // the place: 100,200 becomes 200,400.
  table.Record("frmEditDish", {100, 200, 400, 300}, inner, RecordMode::kLeftTop);
  table.Record("frmOptions", {50, 80, 500, 400}, inner, RecordMode::kLeftTopWidthHeight);
  const auto dish = table.Restore("frmEditDish", {0, 0, 2000, 1600});
  ASSERT_TRUE(dish);
  EXPECT_EQ(dish->left, 200);
  EXPECT_EQ(dish->top, 400);
  EXPECT_EQ(dish->width, 0);  // the window keeps its default size
  EXPECT_EQ(table.Restore("frmOptions", inner)->width, 500);
  // A window never recorded gives no entry.
  EXPECT_FALSE(table.Restore("frmNowhere", inner));
}

TEST(WindowTable, WritesQuotedNameAndFractionsAndReadsThemBack) {
  test::TempDir dir;
  test::ScriptedUi ui;
  WindowTable table;
  // Positions are saved as fractions of the area: 128/1280 = 0.1, 80/800 = 0.1, 1024/1280 = 0.8,
  // 640/800 = 0.8.
  table.Record("frmQKMDI", {128, 80, 1024, 640}, {0, 0, 1280, 800},
               RecordMode::kLeftTopWidthHeight);
  table.Write(dir.File("windim.lst"), ui);
  EXPECT_EQ(ReadTextLines(dir.File("windim.lst")), Paths{"\"frmQKMDI\",0.1,0.1,0.8,0.8"});
  WindowTable again;
  again.Read(dir.File("windim.lst"), ui);
  ASSERT_EQ(again.entries().size(), 1u);
  EXPECT_DOUBLE_EQ(again.entries()[0].width, 0.8);
  // Reading a file that does not exist empties the table and shows no message.
  again.Read(dir.File("missing.lst"), ui);
  EXPECT_TRUE(again.entries().empty());
  EXPECT_TRUE(ui.messages.empty());
}

TEST(WindowTable, DamagedFileIsReported) {
  test::TempDir dir;
  test::ScriptedUi ui;
  // A non-numeric field is reported as error 13.
  WriteTextLinesAtomic(dir.File("windim.lst"), {"\"frmQKMDI\",abc,0,0,0"});
  WindowTable table;
  table.Read(dir.File("windim.lst"), ui);
  EXPECT_EQ(
      ui.MessageTexts(),
      Paths{"Error 13 reading window dimensions file.  File 'windim.lst' probably has errors."});
}

TEST(Colors, DefaultsAskFirstAndConfirm) {
  ColorTable table;
  table.entries()[0].color = "255";
  test::ScriptedUi ui;
  // The first question is answered no, leaving the table unchanged; the second yes, which restores
  // all 18 defaults and confirms with a message.
  ui.answers = {Answer::kNo, Answer::kYes};
  EXPECT_FALSE(ResetColorsToDefaults(table, ui));
  EXPECT_EQ(table.entries()[0].color, "255");
  EXPECT_TRUE(ResetColorsToDefaults(table, ui));
  EXPECT_EQ(table.entries().size(), 18u);
  EXPECT_EQ(table.ColorOf("select recipes"), "12632256");
  EXPECT_EQ(ui.questions[0],
            "This will replace your current background color settings with MJT defaults.\r\r"
            "Continue?");
  EXPECT_EQ(ui.MessageTexts(), Paths{"Background colors changed to defaults."});
}

TEST(Colors, FileKeepsCountLabelsAndValues) {
  test::TempDir dir;
  test::ScriptedUi ui;
  ColorTable table;
  table.entries()[13].color = "65535";
  ASSERT_TRUE(table.Write(dir.File("colors.lst"), ui));
  const auto lines = ReadTextLines(dir.File("colors.lst"));
  EXPECT_EQ(lines.front(), "18");
  EXPECT_EQ(lines[14], "\"view prices, aisles\",\"65535\"");
  ColorTable again;
  // Clearing the value first shows that Read really supplies it.
  again.entries()[13].color = "";
  again.Read(dir.File("colors.lst"), ui);
  EXPECT_EQ(again.ColorOf("view prices, aisles"), "65535");
}

TEST(DlgFiles2List, SplitsAMultipleChoiceIntoFullPaths) {
  Paths list = {"/old.mmf"};
  // kNoClear appends a single chosen path to what the list holds.
  DlgFiles2List(ListFill::kNoClear, "/in/one.mmf", list);
  EXPECT_EQ(list, (Paths{"/old.mmf", "/in/one.mmf"}));
  // A multiple choice is the folder, then the file names, separated by NUL characters; each name
  // is joined onto the folder. The length 15 keeps the embedded NULs in the string.
  DlgFiles2List(ListFill::kClear, std::string("/in\0a.mmf\0b.txt", 15), list);
  EXPECT_EQ(list, (Paths{"/in/a.mmf", "/in/b.txt"}));
  // With the root folder "/", the joined path gets no doubled slash.
  DlgFiles2List(ListFill::kClear, std::string("/\0a", 3), list);
  EXPECT_EQ(list, Paths{"/a"});
}

}  // namespace
}  // namespace mj
