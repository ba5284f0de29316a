// The import command: the file dialog, its multi-select rule, the kind of
// each chosen file and the order the files are imported in.
#include <gtest/gtest.h>

#include <fstream>

#include "base/text.h"
#include "store/cookbook.h"
#include "support/core_session.h"
#include "transfer/import_commands.h"
#include "transfer/transfer_engine.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

// The front end's importText and selectRecipes are replaced by recorders, so the tests see which
// sources the command hands on, and in what order, without running an import.
class ImportCommandTest : public test::CoreSession, public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateCookbook(ctx, dir.File("family.qkf"), Show::kNoShow, "book"));
    frontEnd.importText = [this](const std::string& path) {
      imported.push_back(path);
      ImportRun run;
      // Each import returns the fixture's interrupt flag, so a test can make every file report an
      // interruption.
      run.interrupted = interrupt;
      return run;
    };
    // Cookbook sources go to selectRecipes rather than importText, and the recorder keeps each
    // source.
    frontEnd.selectRecipes = [this](const TransferJob& job) { selected.push_back(job.source); };
  }

  std::string File(const std::string& name, const std::string& text) {
    const std::string path = dir.File(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // The dialog's answer for several files: the folder, then each name.
  void ChooseSeveral(const Lines& names) {
    // The multi-select answer is the folder followed by each name, with a NUL before every name.
    std::string chosen = dir.path();
    for (const std::string& name : names) chosen += '\0' + name;
    ui.files.push_back({false, chosen});
  }
  // The command stores the folder of the chosen files in lastFolder, which the tests read back.
  void Click() { ImportClick2(ctx, frontEnd, lastFolder); }

  ImportFrontEnd frontEnd;
  Lines imported;
  Lines selected;
  bool interrupt = false;
  std::string lastFolder;
};

TEST_F(ImportCommandTest, TheDialogAsksForSeveralRecipeFilesAndACancelStopsSilently) {
  // No answer is queued in ui, so the dialog comes back cancelled and the command stops without a
  // message.
  Click();
  ASSERT_EQ(ui.dialogs.size(), 1u);
  const FileDialogRequest& request = ui.dialogs[0];
  // The upper-case name comes from the file name: "family.qkf" gives "FAMILY", though the cookbook
  // was created as "book".
  EXPECT_EQ(request.title, "Select Recipe File(s) to Import Into FAMILY");
  EXPECT_EQ(request.folder, dir.path());
  EXPECT_TRUE(StartsWith(request.filter, "Recipes (*.qkf;*.mmf;*.txt;*.mxp)|"));
  EXPECT_EQ(request.presetName, "*.qkf;*.mmf;*.txt;*.mxp");
  EXPECT_TRUE(request.multiSelect);
  EXPECT_TRUE(request.mustExist);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ImportCommandTest, TextFilesAreImportedInTheOrderChosen) {
  // Each file holds only the start line of its format, whatever its suffix.
  File("a.txt", "@@@@@\r\n");
  File("b.mmf", "---------- Recipe via Meal-Master (tm) v8.05\r\n");
  File("c.mxp", "*  Exported from  MasterCook  *\r\n");
  ChooseSeveral({"a.txt", "b.mmf", "c.mxp"});
  Click();
  EXPECT_EQ(imported, (Lines{dir.File("a.txt"), dir.File("b.mmf"), dir.File("c.mxp")}));
  EXPECT_EQ(lastFolder, dir.path());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ImportCommandTest, ACookbookAmongSeveralFilesBringsTheDialogBack) {
  File("a.txt", "@@@@@\r\n");
  // other.qkf is never created, so the check on a .qkf among several files happens before any file
  // is read, and the dialog opens again.
  ChooseSeveral({"a.txt", "other.qkf"});
  Click();
  EXPECT_EQ(ui.MessageTexts(),
            Lines{"Only text files (MM, MC, generic) can be multi-selected for import.\r\rYou "
                  "should exclude MJT cookbooks (*.qkf) from multi-file imports."});
  EXPECT_EQ(ui.dialogs.size(), 2u);
  EXPECT_TRUE(imported.empty());
}

TEST_F(ImportCommandTest, AFileWithoutRecipeStartLinesIsUnknown) {
  const std::string blank = File("blank.txt", "\r\n   \r\n\r\n");
  const std::string good = File("good.txt", "notes\r\n@@@@@\r\n");
  // blank.txt is chosen twice. Its first turn gets a message and the run moves on; its last turn,
  // as the final file, gets a yes-or-no question.
  ChooseSeveral({"blank.txt", "good.txt", "blank.txt"});
  // The queued Yes makes the command start an editor with blank.txt as its argument.
  ui.answers.push_back(Answer::kYes);
  Click();
  const std::string unknown =
      "The import file:\r\r" + blank + "\r\ris not in a recipe format recognized by MJT.\r\r";
  EXPECT_EQ(ui.MessageTexts(), Lines{unknown + "Trying next file you selected..."});
  EXPECT_EQ(imported, Lines{good});
  // The last file asks whether to edit it.
  EXPECT_EQ(ui.questions, Lines{unknown + "Edit the import file?"});
  ASSERT_EQ(launcher.started.size(), 1u);
  EXPECT_EQ(launcher.started[0].arguments, Lines{blank});
}

TEST_F(ImportCommandTest, AnInterruptStopsTheFilesThatFollow) {
  File("a.txt", "@@@@@\r\n");
  File("b.txt", "@@@@@\r\n");
  // The first import reports an interruption, so b.txt is never handed on.
  interrupt = true;
  ChooseSeveral({"a.txt", "b.txt"});
  Click();
  EXPECT_EQ(imported, Lines{dir.File("a.txt")});
  EXPECT_EQ(ui.MessageTexts(), Lines{"Import interrupted!"});
}

TEST_F(ImportCommandTest, AnEmptySourceCookbookBringsTheDialogBack) {
  ASSERT_TRUE(CreateCookbook(ctx, dir.File("empty.qkf"), Show::kNoShow, "empty"));
  // Reloading family.qkf makes it the open target, with empty.qkf as the source.
  ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, dir.File("family.qkf"), Show::kNoShow));
  ui.ChooseNext(dir.File("empty.qkf"));
  Click();
  EXPECT_EQ(ui.MessageTexts(), Lines{"Source cookbook:\r\r" + dir.File("empty.qkf") +
                                     "\r\rhas no recipes to import."});
  EXPECT_EQ(ui.dialogs.size(), 2u);
  EXPECT_TRUE(selected.empty());
}

TEST_F(ImportCommandTest, AMissingFileIsReportedByTheCommand) {
  ui.ChooseNext(dir.File("gone.txt"));
  Click();
  // A chosen file that does not exist gets a message that starts with the command's name.
  EXPECT_EQ(ui.MessageTexts(), Lines{"ImportClick2:\r\r" + dir.File("gone.txt") + "\r\rnot found"});
}

}  // namespace
}  // namespace mj
