// The files an export writes are never the open cookbook's own: the text
// file of a conversion, or the cookbook an export writes into.
#include <filesystem>

#include "base/text_file.h"
#include "store/cookbook_paths.h"
#include "transfer/export_commands.h"
#include "transfer/transfer_fixtures.h"

namespace mj::test {
namespace {

using ExportTarget = TransferBooks;

const char* const kRefusal = "is, or leads to, one of the files of the cookbook";

TEST_F(ExportTarget, ConversionAsksAgainForAFileOfTheOpenCookbook) {
  MakeBooks();
  Reopen(source);
  std::filesystem::create_symlink(state.cookbook.paths.cdx, dir.File("link.txt"));
  ui.ChooseNext(state.cookbook.paths.idx);
  ui.ChooseNext(dir.File("link.txt"));
  ui.ChooseNext(dir.File("out.txt"));
  const std::optional<TransferJob> job = ConvertQK2MMF(ctx, "Gen");
  ASSERT_TRUE(job);
  EXPECT_EQ(job->target, dir.File("out.txt"));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_NE(ui.messages[0].text.find(kRefusal), std::string::npos);
  EXPECT_NE(ui.messages[1].text.find(dir.File("link.txt")), std::string::npos);
  EXPECT_EQ(ui.dialogs.size(), 3u);
}

TEST_F(ExportTarget, ExportRefusesATargetCookbookThatIsTheOpenOneUnderAnotherName) {
  MakeBooks();
  Reopen(source);
  // A link named as a cookbook that leads to the open cookbook's index.
  std::filesystem::create_symlink(state.cookbook.paths.idx, dir.File("link.qkf"));
  const std::string index = ReadWholeFile(state.cookbook.paths.idx);
  // Typed without its extension, the open cookbook's own name.
  const std::string typed = source.substr(0, source.size() - 4);
  for (const std::string& chosen : {dir.File("link.qkf"), typed}) {
    SCOPED_TRACE(chosen);
    ui.messages.clear();
    ui.ChooseNext(chosen);
    EXPECT_FALSE(ExportMJT(ctx));
    EXPECT_EQ(ui.MessageTexts(),
              std::vector<std::string>{"Target and source cookbooks must be different!"});
    EXPECT_TRUE(ui.questions.empty());
  }
  EXPECT_EQ(ReadWholeFile(state.cookbook.paths.idx), index);
}

TEST_F(ExportTarget, AConversionQueueFromACookbookWhoseFileIsTheTargetWritesNothing) {
  MakeBooks();
  TransferJob job = Job(TransferMode::kConvert);
  job.target = SetCookbookPaths(source).tag;
  job.askToEdit = false;
  const std::string tags = ReadWholeFile(job.target);
  const TransferResult result = RunTransfer(ctx, job, {Entry(1), Entry(2)});
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.added, 0);
  EXPECT_EQ(ReadWholeFile(job.target), tags);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find(kRefusal), std::string::npos);
}

}  // namespace
}  // namespace mj::test
