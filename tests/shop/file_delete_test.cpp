// Deleting list files: the dialog, the confirmation, and the files that are
// refused.
#include <gtest/gtest.h>

#include "base/paths.h"
#include "base/text_file.h"
#include "shop/file_delete.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

class FileDeleteTest : public testing::Test {
 protected:
  std::string Make(const std::string& name) {
    const std::string path = dir.File(name);
    // Only the file's existence matters to these tests.
    WriteFileAtomic(path, "\"eggs\",\"each\",\"6\"\r\n");
    return path;
  }
  // A multiple choice as the dialog gives it: the folder, then the names.
  void ChooseSeveral(const Lines& names) {
    std::string chosen = dir.path();
    // A one-character string is needed, since a '\0' inside a string literal would end it and add
    // nothing.
    for (const std::string& name : names) chosen += std::string(1, '\0') + name;
    ui.files.push_back({false, chosen});
  }
  bool Delete() {
    // The list open in the program is open.shp in the same folder, and the dialog is pointed at
    // that folder.
    return FileDelete({"Shopping List", "shp", dir.File("open.shp"), dir.path()}, ui);
  }

  test::TempDir dir;
  test::ScriptedUi ui;
};

TEST_F(FileDeleteTest, AsksForShoppingListsAndConfirmsOneByItsPath) {
  const std::string path = Make("old.shp");
  ui.ChooseNext(path);
  EXPECT_TRUE(Delete());
  ASSERT_EQ(ui.dialogs.size(), 1u);
  const FileDialogRequest& asked = ui.dialogs[0];
  EXPECT_EQ(asked.title, "Select Shopping List to Delete");
  EXPECT_EQ(asked.filter, "MJT Shopping Lists (*.shp)|*.shp");
  EXPECT_EQ(asked.defaultExtension, "shp");
  EXPECT_EQ(asked.presetName, "*.shp");
  EXPECT_EQ(asked.folder, dir.path());
  EXPECT_TRUE(asked.multiSelect);
  EXPECT_EQ(ui.questions,
            Lines{"You are about to delete the shopping list:\r\r" + path + "\r\rAre you sure?"});
  EXPECT_FALSE(FileExists(path));
}

TEST_F(FileDeleteTest, TheOpenListIsSkippedAndTheOthersGo) {
  const std::string open = Make("open.shp");
  const std::string a = Make("a.shp");
  const std::string b = Make("b.shp");
  // Three names get a single question giving the count. The open list is then refused with a
  // message while the others are deleted, and the result is false.
  ChooseSeveral({"a.shp", "open.shp", "b.shp"});
  EXPECT_FALSE(Delete());
  EXPECT_EQ(ui.questions, Lines{"You are about to delete 3 shopping lists.\r\rAre you sure?"});
  EXPECT_EQ(ui.MessageTexts(), Lines{"Cannot delete open shopping list:\r\r" + open});
  EXPECT_TRUE(FileExists(open));
  EXPECT_FALSE(FileExists(a));
  EXPECT_FALSE(FileExists(b));
}

TEST_F(FileDeleteTest, AWrongOrMissingFileStopsTheLoop) {
  struct Case {
    const char* second;
    std::string message;
  };
  // Files are handled in the chosen order. A name without .shp, or one that is gone, stops the
  // loop with its message, so a.shp is already deleted and c.shp survives.
  const Case cases[] = {
      {"notes.txt", "File selected is not a .shp file:\r\r"},
      {"gone.shp", "File does not exist:\r\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    // Clears the previous case's messages and questions; Make rewrites the files left over.
    ui = {};
    const std::string a = Make("a.shp");
    const std::string c3 = Make("c.shp");
    Make("notes.txt");
    ChooseSeveral({"a.shp", c.second, "c.shp"});
    EXPECT_FALSE(Delete());
    EXPECT_EQ(ui.MessageTexts(), Lines{c.message + dir.File(c.second)});
    EXPECT_FALSE(FileExists(a));
    EXPECT_TRUE(FileExists(c3));
    EXPECT_TRUE(FileExists(dir.File("notes.txt")));
  }
}

TEST_F(FileDeleteTest, CancelAndNoLeaveEveryFile) {
  const std::string path = Make("old.shp");
  // With no file queued, the dialog returns nothing, so no question is asked.
  EXPECT_FALSE(Delete());  // the dialog is cancelled
  EXPECT_TRUE(ui.questions.empty());
  ui.ChooseNext(path);
  // No at the confirmation keeps the file and shows no message.
  ui.answers.push_back(Answer::kNo);
  EXPECT_FALSE(Delete());
  EXPECT_TRUE(FileExists(path));
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace mj
