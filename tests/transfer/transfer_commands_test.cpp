// The export commands and conversions to text: the files they ask for, the
// checks before the selection, and the text written.
#include <gtest/gtest.h>

#include "base/paths.h"
#include "transfer/edit_as_text.h"
#include "transfer/export_commands.h"
#include "transfer/transfer_fixtures.h"

namespace mj::test {
namespace {

using ExportCommands = TransferBooks;

// When the open cookbook is chosen as the export target, no job is returned and exactly one
// message is shown. The first dialog must carry the MJT export title.
TEST_F(ExportCommands, ExportToTheOpenCookbookItselfIsRefused) {
  MakeBooks();
  Reopen(source);
  ui.ChooseNext(source);
  EXPECT_FALSE(ExportMJT(ctx));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"Target and source cookbooks must be different!"});
  EXPECT_EQ(ui.dialogs.at(0).title, "Select MJT Cookbook to Export To");
}

// Passing true makes ExportMJT return a move job. A missing target file is created only after the
// Yes answer, and the open cookbook stays the source.
TEST_F(ExportCommands, MissingTargetIsCreatedWhenTheUserAgrees) {
  MakeBooks();
  Reopen(source);
  const std::string fresh = dir.File("fresh.qkf");
  ui.ChooseNext(fresh);
  ui.answers = {Answer::kYes};
  const std::optional<TransferJob> job = ExportMJT(ctx, true);
  ASSERT_TRUE(job);
  EXPECT_EQ(job->mode, TransferMode::kMove);
  EXPECT_EQ(job->target, fresh);
  EXPECT_EQ(ui.questions.at(0), "Target cookbook does not exist!\r\rCreate it now for this Move?");
  EXPECT_TRUE(FileExists(fresh));
  EXPECT_EQ(state.cookbook.paths.qkf, source);

  // The next export starts in the same folder; "No" ends it.
  ui.ChooseNext(dir.File("other.qkf"));
  // With No as the answer, ExportMJT returns no job and other.qkf is never created. The second
  // dialog is checked to start in the temporary folder.
  ui.answers = {Answer::kNo};
  EXPECT_FALSE(ExportMJT(ctx));
  EXPECT_EQ(ui.dialogs.at(1).folder, dir.path());
  EXPECT_FALSE(FileExists(dir.File("other.qkf")));
}

// The job from ExportMJT, run over every entry of the source's RT table, leaves all three source
// titles in the target, in the order Titles reports them.
TEST_F(ExportCommands, ExportThenTransferFillsTheTarget) {
  MakeBooks();
  Reopen(source);
  ui.ChooseNext(target);
  const std::optional<TransferJob> job = ExportMJT(ctx);
  ASSERT_TRUE(job);
  RunTransfer(ctx, *job, AllRecipesOf(state, Rtx::kRT));
  Reopen(target);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Zucchini Soup", "Apple Pie", "Bread"}));
}

// Every bad path must give no job and exactly one message. The messages are cleared before each
// case so each check sees only its own message. The cases cover an empty path, the open cookbook
// itself, a wrong extension and a missing file.
TEST_F(ExportCommands, ImportFromCookbookChecksTheSource) {
  MakeBooks();
  struct Case {
    std::string path;
    const char* message;
  };
  const Case cases[] = {
      {"", "No cookbook selected."},
      {target, "Target and source cookbooks must be different!"},
      {dir.File("notes.txt"), "File selected does not have a MJT file extension (*.qkf)."},
      {dir.File("missing.qkf"), "That cookbook does not exist."},
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    EXPECT_FALSE(ImportFromCookbook(ctx, c.path)) << c.path;
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{c.message}) << c.path;
  }
  ui.messages.clear();
  // A valid source gives a job whose target is the open cookbook. state.second is filled with the
  // source's 3 recipes.
  const std::optional<TransferJob> job = ImportFromCookbook(ctx, source);
  ASSERT_TRUE(job);
  EXPECT_EQ(state.second.count, 3);
  EXPECT_EQ(job->target, target);
}

TEST_F(ExportCommands, EmptySourceIndexStopsBeforeTheSelection) {
  MakeBooks();
  // Book leaves the empty cookbook as the state's cookbook, which is why the second message names
  // its path.
  const std::string empty = Book("empty", {"soups"}, {});
  ui.messages.clear();
  EXPECT_FALSE(CheckSourceIndex(state.cookbook.paths.idx, ui));
  EXPECT_FALSE(HasRecipesToExport(state, ui));
  ASSERT_EQ(ui.messages.size(), 2u);
  // Only the end of CheckSourceIndex's message is fixed, so only its tail is matched.
  EXPECT_TRUE(
      EndsWith(ui.messages[0].text, "Cookbook probably has no recipes. Exiting operation."));
  EXPECT_EQ(ui.messages[1].text, "Source cookbook:\r\r" + empty + "\r\rhas no recipes to export.");
}

TEST_F(ExportCommands, ConvertWritesTheQueueInNameOrderAndOffersTheEditor) {
  MakeBooks();
  Reopen(source);
  const std::string text = dir.File("out.mmf");
  WriteFileAtomic(text, "old\r\n");
  ui.ChooseNext(text);
  // The export file already exists, so this first Yes answers the append question; the job records
  // append, and "old\r\n" must stay at the front.
  ui.answers = {Answer::kYes};  // append
  std::optional<TransferJob> job = ConvertQK2MMF(ctx, "MM");
  ASSERT_TRUE(job);
  EXPECT_TRUE(job->append);
  // This second Yes answers the edit question asked after the transfer. It makes the launcher
  // start once, with the export file as its only argument.
  ui.answers = {Answer::kYes};  // edit
  TransferQueue queue;
  // The entries are added as 3, 1, 2, but Ordered returns them by name. So the written titles run
  // Apple Pie, Bread, Zucchini Soup.
  queue.Add({Entry(3), Entry(1), Entry(2)}, ui);
  const TransferResult result = RunTransfer(ctx, *job, queue.Ordered());
  EXPECT_EQ(result.added, 3);
  const std::string written = ReadWholeFile(text);
  EXPECT_TRUE(StartsWith(written, "old\r\n"));
  const auto apple = written.find("Title: Apple Pie");
  const auto bread = written.find("Title: Bread");
  const auto soup = written.find("Title: Zucchini Soup");
  // Asserting only soup is enough. A missing apple gives npos < bread, which fails. A missing
  // bread passes apple < npos but then fails npos < soup.
  ASSERT_NE(soup, std::string::npos);
  EXPECT_LT(apple, bread);
  EXPECT_LT(bread, soup);
  EXPECT_EQ(ui.questions.back(), "MJT to MM:  Transfer complete!\r\rEdit the export file?");
  ASSERT_EQ(launcher.started.size(), 1u);
  EXPECT_EQ(launcher.started[0].arguments, std::vector<std::string>{text});
  EXPECT_EQ(ui.progressCaptions, std::vector<std::string>{"Converting Selected Recipes"});
}

// Two dialog choices are queued, but only the first dialog's title is checked. "Gen" is refused
// because the chosen file is the cookbook path, and "Html" is refused as an unknown kind, each
// with its own message.
TEST_F(ExportCommands, ConvertRefusesTheCookbookPathAndAnUnknownKind) {
  MakeBooks();
  Reopen(source);
  ui.ChooseNext(source);
  ui.ChooseNext("");
  EXPECT_FALSE(ConvertQK2MMF(ctx, "Gen"));
  EXPECT_FALSE(ConvertQK2MMF(ctx, "Html"));
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{"MJT and Generic file paths must be different!",
                                      "Error in ConvertMJT2MM... no ToType specified in call."}));
  EXPECT_EQ(ui.dialogs.at(0).title, "Provide a File Name For Exported Recipes");
}

TEST_F(ExportCommands, ConvertIntoAVanishedFolderCannotOpenTheFile) {
  MakeBooks();
  // The job is built directly, with no dialog, and its target lies in a folder that does not
  // exist. Opening it fails, and the message names the full path.
  TransferJob job = Job(TransferMode::kConvert);
  job.target = dir.File("gone/out.txt");
  RunTransfer(ctx, job, {Entry(1)});
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"Error opening\r\r" + job.target +
                                     "\r\rIt may be in use by\ranother application."});
}

// An empty selection is refused first. Next, a stale scratch file is replaced by the generic
// export, which begins "@@@@@". When the launcher fails, the Yes answer accepts the fallback, so a
// second launch runs xdg-open on the scratch path.
TEST_F(ExportCommands, EditAsTextReplacesTheScratchFileAndFallsBackToTheDesktopChoice) {
  MakeBooks();
  EXPECT_FALSE(EditAsText(ctx, {}, TextFormat::kGeneric));
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"No recipe(s) selected for conversion."});
  const std::string scratch = dir.File("jnkjnk00.tmp");
  WriteFileAtomic(scratch, "stale");
  launcher.succeed = false;
  ui.answers = {Answer::kYes};
  EditAsText(ctx, {Entry(2)}, TextFormat::kGeneric);
  EXPECT_TRUE(StartsWith(ReadWholeFile(scratch), "@@@@@"));
  // 49 is the length of the fixed first sentence, so the rest of the question is not compared.
  EXPECT_EQ(ui.questions.back().substr(0, 49), "Error... Probably your editor could not be found.");
  ASSERT_EQ(launcher.started.size(), 2u);
  EXPECT_EQ(launcher.started[1].program, "xdg-open");
  EXPECT_EQ(launcher.started[1].arguments, std::vector<std::string>{scratch});
  // 30 is the length of "You have 3 recipe(s) selected.", so only the count sentence of the prompt
  // is compared.
  EXPECT_EQ(EditAsTextPrompt(3).substr(0, 30), "You have 3 recipe(s) selected.");
}

}  // namespace
}  // namespace mj::test
