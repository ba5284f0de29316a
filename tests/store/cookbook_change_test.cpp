// A change of a cookbook is whole or not at all: undone in memory and on disk
// when it is not committed, undone from its journal when the program died in
// the middle, refused on a damaged or locked cookbook.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "base/fixed_record_file.h"
#include "base/text_file.h"
#include "store/change_journal.h"
#include "store/cookbook.h"
#include "store/cookbook_change.h"
#include "store/cookbook_lock.h"
#include "store/recipe_delete.h"
#include "store/recipe_writer.h"
#include "store/record_layout.h"
#include "support/core_session.h"
#include "support/damaged_files.h"
#include "support/sample_recipes.h"

namespace mj {
namespace {

using test::FolderBytes;

// Creates book.qkf, appends six sample recipes, then deletes two. Every test therefore starts with
// four live recipes, and the setup messages are cleared.
class CookbookChangeTest : public testing::Test, protected test::CoreSession {
 protected:
  CookbookChangeTest() {
    path = dir.File("book.qkf");
    EXPECT_TRUE(CreateCookbook(ctx, path, Show::kNoShow, "book"));
    for (int n = 1; n <= 6; ++n) Add(n);
    // Two released chains, so that appends reuse records in place.
    EXPECT_TRUE(DeleteRecipes(state, {2, 4}, ui));
    ui.messages.clear();
  }
  void Add(int n) {
    Recipe r = test::SampleRecipe(n, 3);
    // On failure, ASSERT_TRUE in a void helper ends only this helper, not the constructor's loop.
    ASSERT_TRUE(AppendRecipe(state, r, test::SampleDirections(n, 2), ui));
  }
  // A snapshot of every file in the folder, by name and bytes. Equal snapshots mean nothing was
  // written, created or removed.
  FolderBytes Files() const { return test::FolderContents(dir.path()); }
  void SetHeader(const CookbookHeader& header) {
    // Writes the packed header into record 1 directly, around the store's own checks, so tests can
    // plant a damaged header.
    FixedRecordFile file(path, kRecordLength, FixedRecordFile::Mode::kReadWrite);
    file.Write(1, Pack(header));
  }
  CookbookHeader Header() const {
    return UnpackHeader(FixedRecordFile(path, kRecordLength, FixedRecordFile::Mode::kRead).Read(1));
  }
  // Runs `work` in a child process that ends without any cleanup, as a
  // killed program would.
  template <typename Work>
  void DieAfter(Work work) {
    // fork copies the whole process. The child's writes reach the disk, while the parent's state
    // keeps the values it had before the child ran.
    const pid_t child = ::fork();
    if (child == 0) {
      work();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal, such as a crash inside work, fails here instead of passing
    // unnoticed.
    ASSERT_TRUE(WIFEXITED(status));
  }

  std::string path;
};

TEST_F(CookbookChangeTest, ChangeNotCommittedLeavesFilesAndTablesAsTheyWere) {
  const FolderBytes before = Files();
  const CookbookState tablesBefore = state.cookbook;
  {
    // The change goes out of scope without Commit, so its destructor must undo every step below,
    // both in memory and on disk.
    const auto change = CookbookChange::Begin(state.cookbook, ui);
    ASSERT_TRUE(change);
    ASSERT_TRUE(DeleteRecipes(*change, state, {1, 3}, ui));
    RecipeAppender appender(state, ui, change.get());
    for (int n = 7; n <= 9; ++n) {
      Recipe r = test::SampleRecipe(n, 4);
      ASSERT_TRUE(appender.Append(r, test::SampleDirections(n, 3)));
    }
    ASSERT_TRUE(appender.Finish());
    // Whole-file replacement and removal of the side files fall under the same undo.
    change->Replace(CookbookFile::kCli, "1\r\n\"Other\"\r\n");
    change->Remove(CookbookFile::kTag);
    // Inside the change the tables already show the edits: 4 − 2 deleted + 3 appended = 5.
    EXPECT_EQ(state.cookbook.NumRecipe, 5);
  }
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(state.cookbook.NumRecipe, tablesBefore.NumRecipe);
  EXPECT_EQ(state.cookbook.tables.RT, tablesBefore.tables.RT);
  EXPECT_EQ(state.cookbook.categoryNames, tablesBefore.categoryNames);
}

TEST_F(CookbookChangeTest, CommittedChangeLeavesNoJournalOrBackups) {
  const auto change = CookbookChange::Begin(state.cookbook, ui);
  ASSERT_TRUE(change);
  ASSERT_TRUE(DeleteRecipes(*change, state, {1}, ui));
  // After Commit, no file named with -journal, -backup or -new may remain, and reloading from disk
  // must show 4 − 1 = 3.
  change->Commit();
  for (const auto& [name, bytes] : Files()) {
    EXPECT_EQ(name.find("-journal"), std::string::npos) << name;
    EXPECT_EQ(name.find("-backup"), std::string::npos) << name;
    EXPECT_EQ(name.find("-new"), std::string::npos) << name;
  }
  ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow));
  EXPECT_EQ(state.cookbook.NumRecipe, 3);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CookbookChangeTest, OpeningAfterADeathInTheMiddleRollsTheChangeBack) {
  const FolderBytes before = Files();
  DieAfter([&] {
    auto change = CookbookChange::Begin(state.cookbook, ui);
    DeleteRecipes(*change, state, {1, 3}, ui);
    RecipeAppender appender(state, ui, change.get());
    Recipe r = test::SampleRecipe(8, 4);
    appender.Append(r, test::SampleDirections(8, 3));
    appender.Finish();
    change.release();  // a kill: nothing is undone or removed
  });
  // The parent's paths never changed, so JournalPath finds the journal the child left behind.
  ASSERT_TRUE(test::TempDir::Exists(JournalPath(state.cookbook.paths)));
  // Loading finds the journal, rolls the files back, reports once that the change "was cut short",
  // and reads the original count of 4.
  ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow));
  EXPECT_EQ(Files(), before);
  ASSERT_EQ(ui.MessageTexts().size(), 1u);
  EXPECT_NE(ui.MessageTexts()[0].find("was cut short"), std::string::npos);
  EXPECT_EQ(state.cookbook.NumRecipe, 4);
}

TEST_F(CookbookChangeTest, TornLastJournalEntryIsIgnored) {
  const FolderBytes before = Files();
  DieAfter([&] {
    auto change = CookbookChange::Begin(state.cookbook, ui);
    DeleteRecipes(*change, state, {1}, ui);
    change.release();  // a kill: nothing is undone or removed
  });
  // A crash in the middle of appending the next entry leaves part of it.
  const std::string journal = JournalPath(state.cookbook.paths);
  std::string bytes = ReadWholeFile(journal);
  bytes += std::string("B\x01\x00\x00\x00\x00\x00\x00\x00\x00\x50\x00", 12);
  WriteFileAtomic(journal, bytes);
  // The incomplete last entry must be dropped while the complete one before it is still undone.
  // The result is the original bytes.
  ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow));
  EXPECT_EQ(Files(), before);
}

// Each case plants one header fault. Append and delete must both refuse before any write, report
// "is damaged" plus case-specific text, and leave the count at 4.
TEST_F(CookbookChangeTest, DamagedStructuresAreRefusedBeforeAnyWrite) {
  const CookbookHeader good = Header();
  const RecipeIndexEntry live = state.cookbook.tables.RT[1];
  struct Case {
    const char* what;
    std::function<void(CookbookHeader&)> damage;
    const char* expected;
  } cases[] = {
      {"free head on a live recipe", [&](CookbookHeader& h) { h.freeHead = live.head; },
       "runs into a recipe"},
      {"free head far past the end", [](CookbookHeader& h) { h.freeHead = 2000000000; },
       "free chain starts outside"},
      {"last record far past the end", [](CookbookHeader& h) { h.lastRecord = 2147483647; },
       "does not fit a file"},
      {"count above the index", [](CookbookHeader& h) { h.recipeCount = 9; }, "where 4 were"},
      {"negative count", [](CookbookHeader& h) { h.recipeCount = -3; }, "impossible"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the good header, so faults never add up across cases.
    CookbookHeader damaged = good;
    c.damage(damaged);
    SetHeader(damaged);
    const FolderBytes before = Files();
    ui.messages.clear();
    Recipe r = test::SampleRecipe(9, 2);
    EXPECT_FALSE(AppendRecipe(state, r, test::SampleDirections(9, 1), ui));
    EXPECT_FALSE(DeleteRecipes(state, {1}, ui));
    EXPECT_EQ(Files(), before);
    ASSERT_FALSE(ui.MessageTexts().empty());
    EXPECT_NE(ui.MessageTexts()[0].find("is damaged"), std::string::npos);
    EXPECT_NE(ui.MessageTexts()[0].find(c.expected), std::string::npos) << ui.MessageTexts()[0];
    EXPECT_EQ(state.cookbook.NumRecipe, 4);
  }
  // Puts the undamaged header back after the last case.
  SetHeader(good);
}

TEST_F(CookbookChangeTest, LoopingFreeChainIsRefused) {
  // The last record of the first released chain links back to its head.
  const CookbookHeader header = Header();
  const FixedRecordFile file(path, kRecordLength, FixedRecordFile::Mode::kRead);
  std::int32_t r = header.freeHead, last = r;
  // Follows links from the free head until link 0 or a link past the file's end, remembering the
  // last record reached. Pointing that record at the head then closes the chain into a cycle.
  while (r != 0 && r <= file.RecordCount()) {
    last = r;
    r = LinkOf(file.Read(r));
  }
  test::DamageRecord(path, last, header.freeHead);
  EXPECT_FALSE(DeleteRecipes(state, {1}, ui));
  ASSERT_FALSE(ui.MessageTexts().empty());
  EXPECT_NE(ui.MessageTexts()[0].find("loops"), std::string::npos);
}

TEST_F(CookbookChangeTest, ReadOnlyCookbookIsNotChanged) {
  // The readOnly flag alone must make delete refuse, report once and write nothing.
  state.cookbook.readOnly = true;
  const FolderBytes before = Files();
  EXPECT_FALSE(DeleteRecipes(state, {1}, ui));
  EXPECT_EQ(Files(), before);
  ASSERT_EQ(ui.MessageTexts().size(), 1u);
  EXPECT_NE(ui.MessageTexts()[0].find("read-only"), std::string::npos);
}

TEST_F(CookbookChangeTest, SecondProgramWaitsThenReportsTheCookbookInUse) {
  // This process's own lock on the open cookbook is released first, as when
  // another program opens it first.
  state.cookbook.lock.reset();
  int ready[2];
  // The parent blocks on this pipe until the child holds its lock, so the parent's attempt can
  // never come first.
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    test::ScriptedUi quiet;
    const auto lock = CookbookLock::Acquire(path, LockMode::kExclusive, quiet);
    (void)!::write(ready[1], "x", 1);
    ::sleep(3);
    ::_exit(lock ? 0 : 1);
  }
  char c;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  // A 100 ms wait, well inside the child's three-second hold, so the shared lock must fail against
  // the exclusive one.
  EXPECT_FALSE(CookbookLock::Acquire(path, LockMode::kShared, ui, std::chrono::milliseconds(100)));
  ASSERT_EQ(ui.MessageTexts().size(), 1u);
  EXPECT_NE(ui.MessageTexts()[0].find("in use by another program"), std::string::npos);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  // Its lock dies with it.
  EXPECT_TRUE(
      CookbookLock::Acquire(path, LockMode::kExclusive, ui, std::chrono::milliseconds(100)));
}

// The fixture's own lock on the open cookbook is still held here too. Locks taken by one process
// must not conflict with each other, whatever their mode.
TEST_F(CookbookChangeTest, LocksOfOneProgramShareTheFile) {
  const auto first = CookbookLock::Acquire(path, LockMode::kShared, ui);
  const auto second = CookbookLock::Acquire(path, LockMode::kExclusive, ui);
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace mj
