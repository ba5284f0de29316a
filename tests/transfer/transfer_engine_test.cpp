// The recipe transfer engine between cookbooks: what arrives in the target,
// the duplicate check, the maximum, interrupts and failures.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "base/paths.h"
#include "store/recipe_index.h"
#include "transfer/transfer_fixtures.h"

namespace mj::test {
namespace {

using TransferEngine = TransferBooks;

// Two source recipes are imported into a target that already holds Old Cake. Exactly one summary
// message reports 2 of 2 added.
TEST_F(TransferEngine, ImportCarriesCategoriesByNameDropsTagsAndCopiesPictures) {
  MakeBooks({{"Old Cake", "10"}});
  const TransferResult result = RunTransfer(ctx, Job(TransferMode::kImport), {Entry(2), Entry(3)});
  EXPECT_EQ(result.added, 2);
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{" 2 of  2 selected recipes added to current cookbook."});
  // Clearing here lets the final check see only messages raised while reading back and extracting
  // the picture.
  ui.messages.clear();

  Reopen(target);
  // Imported recipes are appended after the target's existing recipe, in queue order.
  ASSERT_EQ(Titles(), (std::vector<std::string>{"Old Cake", "Apple Pie", "Bread"}));
  // "cakes" matched the target's own category; "soups" and "breads" are new.
  EXPECT_EQ(CategoriesOf(2), (std::vector<std::string>{"cakes", "soups"}));
  EXPECT_EQ(CategoriesOf(3), (std::vector<std::string>{"breads"}));
  EXPECT_EQ(CategoriesOf(1), (std::vector<std::string>{"cakes"}));
  EXPECT_EQ(state.cookbook.tables.RTag, "000");
  EXPECT_EQ(Read(2).contributor, "Cook 2");
  EXPECT_EQ(Trim(Directions(3).at(0)), "Mix the Bread.");

  // The pointer at index 1 must carry the copied picture with count 2, while index 2 stays
  // default. The extracted file must begin with the fixture's picture bytes.
  const ImagePointer p = state.cookbook.tables.MT[1];
  EXPECT_EQ(p.count, 2);
  EXPECT_EQ(state.cookbook.tables.MT[2], ImagePointer{});
  const std::string shown = ExtractImage(state.cookbook.paths.ima, p, ui);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(ReadWholeFile(shown).substr(0, picture.size()), picture);
  // The streamed front() runs only when the check fails, that is, only when a message exists.
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
}

TEST_F(TransferEngine, CategoriesAreNotCreatedWhenTransferNewCatIsNo) {
  MakeBooks();
  // With the setting at "no", the source's unknown categories are not added. The target keeps only
  // cakes and pies, and its old recipe keeps cakes.
  state.settings.Set("TransferNewCat", "no");
  RunTransfer(ctx, Job(TransferMode::kImport), {Entry(2)});
  Reopen(target);
  EXPECT_EQ(state.cookbook.categoryNames, (std::vector<std::string>{"cakes", "pies"}));
  EXPECT_EQ(CategoriesOf(1), (std::vector<std::string>{"cakes"}));
}

// Each case has a name for the test instance (what), the job's fast flag, the titles expected
// after reopening, and the one summary message expected.
struct DuplicateCase {
  const char* what;
  bool fast;
  std::vector<std::string> expectedTitles;
  const char* summary;
};

class TransferDuplicates : public TransferBooks,
                           public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(TransferDuplicates, TitlesAlreadyInTheTargetOrQueueTwice) {
  const DuplicateCase& c = GetParam();
  // The target's title differs from the source's Apple Pie only in leading spaces and case. The
  // checked run still counts it as a duplicate.
  MakeBooks({{"  APPLE pie", "00"}});
  TransferJob job = Job(TransferMode::kImport);
  job.fast = c.fast;
  // Bread comes twice: the first one is in the target when the second is taken.
  const std::string breadAgain = QueueEntryText(source, "bread ", 3);
  RunTransfer(ctx, job, {Entry(2), Entry(3), breadAgain});
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{c.summary});
  Reopen(target);
  EXPECT_EQ(Titles(), c.expectedTitles);
}

// In checked mode, Apple Pie and the second Bread are duplicates, so 1 of 3 is added. In fast mode
// no check is made, so all 3 are added beside the existing title.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransferDuplicates,
    ::testing::Values(
        DuplicateCase{"checked",
                      false,
                      {"APPLE pie", "Bread"},
                      " 2 duplicate(s) found in selected recipes.\r  1 of  3 selected recipes "
                      "added to current cookbook."},
        DuplicateCase{"fast",
                      true,
                      {"APPLE pie", "Apple Pie", "Bread", "Bread"},
                      " 3 of  3 selected recipes added to current cookbook."}),
    [](const auto& info) { return std::string(info.param.what); });

// The target is filled to kMaxRecipes - 1, leaving room for one recipe. Apple Pie takes that slot
// and Bread meets the maximum. The summary counts 1 of 2, and Entry(1) is never reached.
TEST_F(TransferEngine, StopsAtTheMaximumKeepingWhatWasAdded) {
  MakeBooks();
  {
    // The appender lives in its own block so Finish has run before RunTransfer opens the target.
    RecipeAppender appender(state, ui);
    Recipe filler;
    for (int n = 1; n < kMaxRecipes; ++n) {
      filler.title = "Filler " + std::to_string(n);
      ASSERT_TRUE(appender.Append(filler, {}));
    }
    ASSERT_TRUE(appender.Finish());
  }
  const TransferResult result =
      RunTransfer(ctx, Job(TransferMode::kImport), {Entry(2), Entry(3), Entry(1)});
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{MaxRecipesMessage("Merging another recipe"),
                                      " 1 of  2 selected recipes added to current cookbook."}));
  Reopen(target);
  EXPECT_EQ(state.cookbook.NumRecipe, kMaxRecipes);
  EXPECT_EQ(Trim(state.cookbook.tables.RT.back().name), "Apple Pie");
}

// The broken entry lacks the separator Entry puts between the name and the number. It is reported
// with its full text, and the next entry is still imported.
TEST_F(TransferEngine, EntryWithoutSeparatorIsReportedAndSkipped) {
  MakeBooks();
  const std::string broken = "[" + source + "]Apple Pie 2";
  RunTransfer(ctx, Job(TransferMode::kImport), {broken, Entry(3)});
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text,
            "cmdFileMerge: Error... Tab4 not found on lstFileMergeInto list item=\r\r" + broken +
                "\r\rCheck this recipe's name for illegal characters like an @ sign");
  Reopen(target);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Bread"});
}

// During a move out of the open source, the target's own recipe in the queue counts as a
// duplicate. result.moved lists the (source, number) pair of each recipe copied.
TEST_F(TransferEngine, ExportLeavesTheOpenCookbookAndSkipsTheTargetsOwnRecipes) {
  MakeBooks({{"Target Cake", "10"}});
  Reopen(source);
  const TransferResult result =
      RunTransfer(ctx, Job(TransferMode::kMove),
                  {Entry(1), QueueEntryText(target, "Target Cake", 1), Entry(3)});
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{" 1 duplicate(s) found in selected recipes.\r  2 of  3 "
                                     "selected recipes added to cookbook."});
  // The open cookbook is still the source, untouched.
  EXPECT_EQ(state.cookbook.paths.qkf, source);
  EXPECT_EQ(state.cookbook.NumRecipe, 3);
  const std::vector<std::pair<std::string, int>> moved{{source, 1}, {source, 3}};
  EXPECT_EQ(result.moved, moved);
  Reopen(target);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Target Cake", "Zucchini Soup", "Bread"}));
}

// With interruptAfter at 1, only the first recipe is stored before the interrupt. The summary then
// counts 1 of 1.
TEST_F(TransferEngine, InterruptKeepsWhatIsDone) {
  MakeBooks();
  ui.interruptAfter = 1;
  const TransferResult result =
      RunTransfer(ctx, Job(TransferMode::kImport), {Entry(1), Entry(2), Entry(3)});
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(ui.progressCaptions, std::vector<std::string>{"Importing Selected Recipes"});
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{"Import interrupted!",
                                      " 1 of  1 selected recipes added to current cookbook."}));
  Reopen(target);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Zucchini Soup"});
}

// An empty queue is reported first. A source in a missing folder gives an open error just before
// the final message, and the target still holds no recipes.
TEST_F(TransferEngine, EmptyQueueAndVanishedSourceStopBeforeAnything) {
  MakeBooks();
  RunTransfer(ctx, Job(TransferMode::kImport), {});
  const std::string gone = dir.File("gone/source.qkf");
  RunTransfer(ctx, Job(TransferMode::kImport), {QueueEntryText(gone, "Apple Pie", 2)});
  const std::vector<std::string> texts = ui.MessageTexts();
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts.front(), "No recipe(s) in transfer list.");
  EXPECT_EQ(texts[texts.size() - 2], "Error opening cookbook: " + gone);
  Reopen(target);
  EXPECT_EQ(state.cookbook.NumRecipe, 0);
}

// When the export target lies in a missing folder, the run stops and its last message names that
// path. The open cookbook stays the source with its 3 recipes.
TEST_F(TransferEngine, ExportToAVanishedFolderReportsAndKeepsTheSource) {
  MakeBooks();
  Reopen(source);
  TransferJob job = Job(TransferMode::kExport);
  job.target = dir.File("gone/target.qkf");
  const TransferResult result = RunTransfer(ctx, job, {Entry(1)});
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(ui.MessageTexts().back(), "Error opening cookbook: " + job.target);
  EXPECT_EQ(state.cookbook.paths.qkf, source);
  EXPECT_EQ(state.cookbook.NumRecipe, 3);
}

TEST_F(TransferEngine, ExportIntoAReadOnlyFolderReportsAndChangesNothing) {
  // Permission bits do not stop the superuser from writing, so the test would prove nothing when
  // run as root.
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  MakeBooks();
  Reopen(source);
  namespace fs = std::filesystem;
  // Owner write is removed from each of the target's six files. The export must report something
  // and leave the target empty.
  for (const char* ext : {"qkf", "idx", "cdx", "cli", "tag", "imx"})
    fs::permissions(WithExtension(target, ext), fs::perms::owner_write, fs::perm_options::remove);
  RunTransfer(ctx, Job(TransferMode::kExport), {Entry(1)});
  EXPECT_FALSE(ui.messages.empty());
  Reopen(target);
  EXPECT_EQ(state.cookbook.NumRecipe, 0);
}

// Writes fail past a file size, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process. Only the soft limit is lowered, and the old values are saved for the destructor.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restoring the old limit lets later writes, such as reading back and reopening, work normally.
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

 private:
  rlimit old_{};
};

TEST_F(TransferEngine, FailedWriteMidwayLeavesTheTargetAsItWas) {
  std::vector<SourceRecipe> many;
  for (int n = 1; n <= 600; ++n) many.push_back({"Dish " + std::to_string(n), "100"});
  const std::string big = Book("big", {"soups"}, many);
  // The index is copied while the big cookbook is still the state's cookbook, before the target is
  // built.
  const RecipeTable bigIndex = state.cookbook.tables.RT;
  target = Book("target", {"cakes"}, {{"Kept", "000"}});
  const std::string before = ReadWholeFile(target);
  ui.messages.clear();
  std::vector<int> numbers;
  for (int n = 1; n <= 600; ++n) numbers.push_back(n);
  // result is declared outside the block so it outlives the limit, which is lifted before the
  // target is read back.
  TransferResult result;
  {
    // The first group of recipes fits, the second does not.
    const FileSizeLimit limit(150000);
    TransferJob job = Job(TransferMode::kImport);
    // GroupEntries makes queue entries for recipes 1 to 600 of the big cookbook from its copied
    // index.
    result = RunTransfer(ctx, job, GroupEntries(big, bigIndex, numbers));
  }
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.added, 0);
  EXPECT_TRUE(result.moved.empty());
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_TRUE(StartsWith(ui.messages.front().text, "VB Error 61")) << ui.messages.front().text;

  Reopen(target);
  EXPECT_EQ(state.cookbook.NumRecipe, 1);
  EXPECT_EQ(Read(1).title, "Kept");
  // A byte-for-byte match with the earlier copy shows that no part of the first group stayed in
  // the target.
  EXPECT_EQ(ReadWholeFile(target), before);
}

}  // namespace
}  // namespace mj::test
