// Categories, tags and pictures are written as changes of the cookbook: a
// change cut short leaves every file and table as it was, a read-only
// cookbook is refused before anything is touched, and a program that only
// reads a cookbook never writes a companion file back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "find/categories.h"
#include "find/category_assign.h"
#include "find/tags.h"
#include "find_fixtures.h"
#include "store/cookbook_change.h"
#include "store/cookbook_check.h"
#include "store/image_library.h"
#include "support/damaged_files.h"

namespace mj {
namespace {

using Names = std::vector<std::string>;
// Every file of the cookbook's folder by name, with its bytes.
using test::FolderBytes;

class CompanionChangeTest : public test::DiskBook {
 protected:
  CompanionChangeTest() : DiskBook(3) {
    picture = dir.File("pic.jpg");
    WriteFileAtomic(picture, std::string(1500, 'p'));
    WriteFileAtomic(dir.File("other.gif"), std::string(3000, 'g'));
    ui.answers.push_back(Answer::kNo);  // no defrag
    EXPECT_TRUE(AcceptPicture(ctx, 2, picture));
    ui.answers.clear();
    book().tables.RTag = "010";
    book().tables.categoryFlags[0][1] = '1';
    EXPECT_TRUE(PutTag(book(), ui));
    EXPECT_TRUE(Putcdx(book(), ui));
    ui.messages.clear();
  }
  FolderBytes Files() const { return test::FolderContents(dir.path()); }
  // The tables a change may touch.
  struct Tables {
    std::vector<std::string> names;
    std::vector<std::string> flags;
    std::string tags;
    ImageTable pointers;
    bool operator==(const Tables&) const = default;
  };
  Tables Held() {
    return {book().categoryNames, book().tables.categoryFlags, book().tables.RTag,
            book().tables.MT};
  }

  std::string picture;
};

// What each writer does inside the caller's change: it changes the tables
// first, as the commands do, and then the files.
struct ChangeCase {
  const char* what;
  std::function<bool(Context&, CookbookChange&)> write;
};

class ChangeCutShortTest : public CompanionChangeTest,
                           public testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeCutShortTest, LeavesEveryFileAndTableAsItWas) {
  const FolderBytes files = Files();
  const Tables tables = Held();
  {
    const auto change = CookbookChange::Begin(book(), ui);
    ASSERT_TRUE(change);
    ASSERT_TRUE(GetParam().write(ctx, *change));
    ASSERT_NE(Files(), files) << "the writer wrote";
    // Destroyed without Commit, as a failure or a kill leaves it.
  }
  EXPECT_EQ(Files(), files);
  EXPECT_EQ(Held(), tables);
  EXPECT_TRUE(ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Writers, ChangeCutShortTest,
    testing::Values(ChangeCase{"category index",
                               [](Context& ctx, CookbookChange& change) {
                                 ctx.state.cookbook.tables.categoryFlags[2][0] = '1';
                                 return Putcdx(ctx.state.cookbook, ctx.ui, &change);
                               }},
                    ChangeCase{"category list",
                               [](Context& ctx, CookbookChange& change) {
                                 ctx.state.cookbook.categoryNames.push_back("curries");
                                 return Putclist(ctx.state.cookbook, ctx.ui, &change);
                               }},
                    ChangeCase{"tags",
                               [](Context& ctx, CookbookChange& change) {
                                 ctx.state.cookbook.tables.RTag = "111";
                                 return PutTag(ctx.state.cookbook, ctx.ui, &change);
                               }},
                    ChangeCase{"image index",
                               [](Context& ctx, CookbookChange& change) {
                                 ctx.state.cookbook.tables.MT[1] = {};
                                 return PutImx(ctx.state.cookbook, ctx.ui, &change);
                               }},
                    ChangeCase{"picture",
                               [](Context& ctx, CookbookChange& change) {
                                 const std::string other =
                                     DirOnly(ctx.state.cookbook.paths.qkf) + "/other.gif";
                                 return AddImage(ctx, 3, other, &change);
                               }}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

// Each command the user can give on a read-only cookbook, refused before
// anything is touched.
TEST_F(CompanionChangeTest, ReadOnlyCookbookRefusesEveryWriterAndKeepsItsFiles) {
  book().readOnly = true;
  const FolderBytes files = Files();
  const Tables tables = Held();
  const std::string refusal = ReadOnlyCookbookMessage(path);
  const Names lines = test::LinesFor(book(), {1, 3});

  EXPECT_FALSE(TagSelected(state, Rtx::kRT, TagAction::kTag, lines, ui));
  EXPECT_EQ(Held(), tables) << "tag";
  EXPECT_FALSE(PutTag(book(), ui));

  const AssignResult assigned = AddList2Cat(book(), 3, lines, ui);
  ASSERT_EQ(assigned.assigned, 2);
  EXPECT_FALSE(Putcdx(book(), ui)) << "assign";
  book().tables.categoryFlags = tables.flags;

  book().categoryNames.push_back("curries");
  EXPECT_FALSE(Putclist(book(), ui)) << "category save";
  book().categoryNames = tables.names;

  EXPECT_FALSE(RebuildCategories(book(), state.folders, RebuildWhat::kBoth, ui));
  EXPECT_FALSE(AcceptPicture(ctx, 1, picture));
  EXPECT_FALSE(AcceptPicture(ctx, 2, ""));
  EXPECT_FALSE(DefragImageLibrary(ctx));
  EXPECT_FALSE(RebuildImageIndex(ctx));

  EXPECT_EQ(ui.MessageTexts(), Names(9, refusal));
  EXPECT_EQ(Files(), files);
  EXPECT_EQ(Held(), tables);
}

// A cookbook whose files the user may not write. Root may write anything, so
// there the flag of a cookbook opened read-only stands in (above).
TEST_F(CompanionChangeTest, CookbookWithReadOnlyFilesIsNeitherTaggedNorAssigned) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write read-only files";
  for (const char* extension : {"qkf", "idx", "cdx", "cli", "tag", "imx", "ima"})
    ASSERT_EQ(::chmod(Companion(extension).c_str(), 0444), 0) << extension;
  const FolderBytes files = Files();
  const Tables tables = Held();
  // Still held as writable from before: the files' permissions decide.
  EXPECT_FALSE(TagSelected(state, Rtx::kRT, TagAction::kTag, test::LinesFor(book(), {1}), ui));
  EXPECT_EQ(Held(), tables);

  Reload();
  EXPECT_TRUE(book().readOnly);
  ui.messages.clear();
  EXPECT_FALSE(TagSelected(state, Rtx::kRT, TagAction::kTag, test::LinesFor(book(), {1}), ui));
  AddList2Cat(book(), 3, test::LinesFor(book(), {1}), ui);
  EXPECT_FALSE(Putcdx(book(), ui));
  EXPECT_EQ(ui.MessageTexts(), Names(2, ReadOnlyCookbookMessage(path)));
  EXPECT_EQ(Files(), files);
}

// Damage done to the files of the cookbook whose record file is `qkf`.
struct DamageCase {
  const char* what;
  std::function<void(const std::string& qkf)> damage;
};

void PutCompanion(const std::string& qkf, const char* extension, const std::string& bytes) {
  WriteFileAtomic(WithExtension(qkf, extension), bytes);
}

void RemoveCompanion(const std::string& qkf, const char* extension) {
  RemoveFile(WithExtension(qkf, extension));
}

class ReaderTest : public CompanionChangeTest, public testing::WithParamInterface<DamageCase> {};

// The console's reading commands hold the cookbook shared: what loading
// would repair is read as well as it can be, and nothing is written.
TEST_P(ReaderTest, SharedLoadWritesNoCompanion) {
  GetParam().damage(path);
  const FolderBytes files = Files();
  state.cookbookLockMode = LockMode::kShared;
  Reload();
  EXPECT_EQ(Files(), files);
  EXPECT_EQ(book().tables.RTag.size(), 3u);
  EXPECT_EQ(book().tables.MT.size(), 3u);
  // Leaving the assignment window reads the categories again, as loading did.
  EXPECT_TRUE(ReloadCategories(book(), state.folders, ui));
  EXPECT_EQ(Files(), files);
  EXPECT_EQ(book().tables.categoryFlags.size(), 3u);
  EXPECT_FALSE(book().categoryNames.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Damage, ReaderTest,
    testing::Values(
        DamageCase{"missing_tags_and_pictures",
                   [](const std::string& qkf) {
                     RemoveCompanion(qkf, "tag");
                     RemoveCompanion(qkf, "imx");
                   }},
        DamageCase{"short_tag_file",
                   [](const std::string& qkf) { PutCompanion(qkf, "tag", "1\r\n"); }},
        DamageCase{"missing_category_index",
                   [](const std::string& qkf) { RemoveCompanion(qkf, "cdx"); }},
        DamageCase{
            "old_category_index",
            [](const std::string& qkf) { PutCompanion(qkf, "cdx", std::string(3 * 100, '0')); }},
        DamageCase{"short_category_index",
                   [](const std::string& qkf) { PutCompanion(qkf, "cdx", std::string(250, '1')); }},
        DamageCase{"missing_category_list",
                   [](const std::string& qkf) { RemoveCompanion(qkf, "cli"); }},
        DamageCase{"category_list_count_off",
                   [](const std::string& qkf) { PutCompanion(qkf, "cli", "3\r\n\"a\"\r\n"); }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CompanionChangeTest, SharedLoadShowsWhatARepairWouldGive) {
  Put("cdx", std::string(99, '0') + "1" + std::string(200, '0'));  // the older form
  RemoveFile(Companion("cli"));
  state.cookbookLockMode = LockMode::kShared;
  Reload();
  EXPECT_EQ(book().categoryNames, (Names{"breads", "cookies", "pies", "soups"}));
  EXPECT_EQ(book().tables.categoryFlags, Names(3, std::string(200, '0')))
      << "a lost list takes the assignments with it";
  EXPECT_EQ(ui.MessageTexts().back(),
            "Category list (*.cli) not found.  The default list is shown with every recipe "
            "unassigned; the cookbook is open for reading only, so nothing was written.");
  EXPECT_FALSE(test::TempDir::Exists(Companion("cli")));

  // Nor does a command of a program that only reads write it.
  EXPECT_FALSE(Putcdx(book(), ui));
  EXPECT_EQ(ui.MessageTexts().back(),
            "The cookbook\r\r" + path + "\r\ris open for reading only, so it cannot be changed.");
  EXPECT_FALSE(test::TempDir::Exists(Companion("cli")));
}

}  // namespace
}  // namespace mj
