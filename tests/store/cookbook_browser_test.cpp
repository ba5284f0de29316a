/*
 * Tests the cookbook browser functions on the CoreSession's temporary folder: listing a folder's
 * cookbooks with their header counts and notes, summing a listing, choosing the folder to show,
 * proposing a generated name, and creating or opening a cookbook from a typed name. Most tests
 * write real cookbook headers, call one browser function, then check its return value, the shared
 * session state and the messages the scripted ui collected. Refusals are checked by exact message
 * text, so any change to a message's wording must also be made here.
 */
#include "store/cookbook_browser.h"

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "store/cookbook_file.h"
#include "support/core_session.h"

namespace mj {
namespace {

// Each test gets a new fixture object from gtest. CoreSession supplies the dir, ui, state and ctx
// members used below.
class CookbookBrowserTest : public testing::Test, protected test::CoreSession {
 protected:
  CookbookBrowserTest() {}

  // A cookbook with `recipes` in its header count and the given note.
  std::string MakeCookbook(const std::string& name, int recipes, const std::string& note) {
    const std::string path = dir.File(name);
    EXPECT_TRUE(WriteNewCookHeader(path, note, ui));
    auto header = ReadFullCookHeader(path, ui);
    header->recipeCount = recipes;
    EXPECT_TRUE(WriteCookHeader(path, *header, ui));
    return path;
  }
};

TEST_F(CookbookBrowserTest, ListsTheCookbooksOfTheFolderSortedWithTheirCountsAndNotes) {
  // The padded note must come back trimmed in the SOUPS list line.
  MakeCookbook("soups.qkf", 12, "  Winter soups  ");
  // An upper-case extension still counts, and the listed name keeps the file's own case.
  MakeCookbook("Breads.QKF", 3, "");
  MakeCookbook("cakes.qkf", 0, "Birthday cakes");
  // This file has a valid header but not the cookbook extension, so it must be left out of the
  // listing.
  WriteNewCookHeader(dir.File("notes.txt"), "not a cookbook", ui);

  const auto cookbooks = ListCookbooks(dir.path(), ui);

  ASSERT_EQ(cookbooks.size(), 3u);
  EXPECT_EQ(cookbooks[0].name, "Breads");
  EXPECT_EQ(cookbooks[1].name, "cakes");
  EXPECT_EQ(cookbooks[2].name, "soups");
  // Line form: the upper-cased name in brackets, a tab, the count, a tab, then the trimmed note.
  // An empty note leaves the trailing tab.
  EXPECT_EQ(CookbookListLine(cookbooks[0]), "[BREADS]\t3\t");
  EXPECT_EQ(CookbookListLine(cookbooks[2]), "[SOUPS]\t12\tWinter soups");
  // The counts add up as 3 + 0 + 12 = 15 over 3 listings.
  EXPECT_EQ(CookbookListSummary(cookbooks), "15 recipes in 3 cookbooks");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CookbookBrowserTest, ReportsAndSkipsAFileThatIsNoCookbook) {
  MakeCookbook("good.qkf", 2, "fine");
  // Five bytes cannot hold a header, so listing reports this file through the ui and goes on with
  // the good one.
  WriteFileAtomic(dir.File("broken.qkf"), "short");

  const auto cookbooks = ListCookbooks(dir.path(), ui);

  ASSERT_EQ(cookbooks.size(), 1u);
  EXPECT_EQ(cookbooks[0].name, "good");
  ASSERT_EQ(ui.messages.size(), 1u);
  // Only the start of the message is fixed by this test.
  EXPECT_TRUE(StartsWith(ui.messages[0].text, "ReadFullCookHeader:  VB Error 62"));
}

// "recipe" and "cookbook" are singular only for exactly one. Zero takes the plural, and a
// zero-count listing still counts as a cookbook: {1, 0} gives "1 recipe in 2 cookbooks".
TEST(CookbookListSummaryTest, UsesTheSingularForOne) {
  struct Case {
    std::vector<int> counts;
    const char* summary;
  };
  const Case cases[] = {
      {{}, "0 recipes in 0 cookbooks"},     {{1}, "1 recipe in 1 cookbook"},
      {{0}, "0 recipes in 1 cookbook"},     {{1, 0}, "1 recipe in 2 cookbooks"},
      {{4, 3}, "7 recipes in 2 cookbooks"},
  };
  for (const auto& c : cases) {
    std::vector<CookbookListing> cookbooks;
    // Every listing shares one path, name and note. Only the count comes from the case.
    for (int n : c.counts) cookbooks.push_back({"/f/x.qkf", "x", n, ""});
    EXPECT_EQ(CookbookListSummary(cookbooks), c.summary);
  }
}

// a.qkf is never created in either case, so the choice depends on whether the folder exists, not
// the file. A missing "gone" folder falls back to dir.
TEST_F(CookbookBrowserTest, ShowsTheOpenCookbooksFolderOrElseTheUserFolder) {
  test::TempDir other;
  state.cookbook.paths.qkf = other.File("a.qkf");
  EXPECT_EQ(CookbookBrowserFolder(state), other.path());
  state.cookbook.paths.qkf = other.File("gone/a.qkf");
  EXPECT_EQ(CookbookBrowserFolder(state), dir.path());
}

TEST_F(CookbookBrowserTest, ProposesTheFirstFreeGeneratedName) {
  MakeCookbook("cook0001.qkf", 0, "");
  // The proposal is a bare stem, with neither the folder nor the extension.
  EXPECT_EQ(ProposeCookbookName(dir.path(), ui), "cook0002");
}

TEST_F(CookbookBrowserTest, NewCookbookIsCreatedWithTheTypedNoteAndOpened) {
  // The typed name has no extension, so ".qkf" is added. The created cookbook also becomes the
  // open one in state.
  const auto path = CreateBrowsedCookbook(ctx, dir.path(), "family", "Grandma's recipes");

  ASSERT_EQ(path, dir.File("family.qkf"));
  EXPECT_EQ(state.cookbook.paths.qkf, *path);
  const auto header = ReadFullCookHeader(*path, ui);
  ASSERT_TRUE(header);
  EXPECT_EQ(Trim(header->note), "Grandma's recipes");
  EXPECT_TRUE(ui.messages.empty());
}

// Each case gives the typed name, the file expected ("" when refused) and at most one message. For
// example, "holidays2024" keeps its first eight characters, becomes holidays.qkf and is still
// created, with a warning. Any typed extension case comes out as ".qkf". Length counts characters,
// not UTF-8 bytes.
TEST_F(CookbookBrowserTest, NewCookbookNameRules) {
  const std::string uncheck =
      "If you want to use long file names for cookbooks, you must\runcheck the 'annotation' "
      "option in Tools... Options... Cookbooks tab";
  struct Case {
    const char* typed;
    const char* created;  // "" when refused
    std::string message;  // "" when none
  };
  const Case cases[] = {
      {"pies.qkf", "pies.qkf", ""},
      {"Pies.QKF", "Pies.qkf", ""},
      {"holidays2024", "holidays.qkf",
       "The filename you entered will be truncated to eight characters.\r\r" + uncheck},
      {"holidays2024.qkf", "holidays.qkf",
       "The filename you entered will be truncated to eight characters.\r\r" + uncheck},
      // Eight characters, two of them two bytes long: nothing is cut.
      {"cr\xc3\xa8mes\xc3\xa9", "cr\xc3\xa8mes\xc3\xa9.qkf", ""},
      {"p\xc3\xa2tisseries", "p\xc3\xa2tisser.qkf",
       "The filename you entered will be truncated to eight characters.\r\r" + uncheck},
      {"my pies", "",
       "Spaces ' ' are not allowed in cookbook filename in annotation mode.\r\r" + uncheck},
      {".qkf", "", "Blank filename is not allowed."},
      {"a/b", "", "Slashes '/' are not allowed in cookbook filename."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // A separate folder, ui and Context per case keeps one case's files and messages out of the
    // next. state, shell, clock and launcher are shared from the fixture.
    test::TempDir folder;
    test::ScriptedUi caseUi;
    Context caseCtx{state, caseUi, shell, clock, launcher};

    const auto path = CreateBrowsedCookbook(caseCtx, folder.path(), c.typed, "note");

    // An empty `created` means the name must be refused.
    if (*c.created == '\0') {
      EXPECT_FALSE(path);
    } else {
      EXPECT_EQ(path, folder.File(c.created));
      EXPECT_TRUE(FileExists(folder.File(c.created)));
    }
    if (c.message.empty())
      EXPECT_TRUE(caseUi.messages.empty());
    else
      EXPECT_EQ(caseUi.MessageTexts(), std::vector<std::string>{c.message});
  }
}

TEST_F(CookbookBrowserTest, NewCookbookRefusesANameInUseAndLeavesItAlone) {
  const std::string existing = MakeCookbook("soups.qkf", 5, "mine");

  // "soups" resolves to the existing soups.qkf, so the create is refused. The unchanged count of 5
  // below shows nothing was written over it.
  EXPECT_FALSE(CreateBrowsedCookbook(ctx, dir.path(), "soups", "new note"));

  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"That filename is already in use."});
  EXPECT_EQ(ReadFullCookHeader(existing, ui)->recipeCount, 5);
}

TEST_F(CookbookBrowserTest, OpenTakesTheNamedCookbookOfTheFolder) {
  const std::string soups = MakeCookbook("soups.qkf", 4, "");

  // The bare name resolves to soups.qkf in the folder. Opening loads its header count of 4 into
  // NumRecipe and records it as lastOpenedCookbook.
  ASSERT_TRUE(OpenBrowsedCookbook(ctx, dir.path(), "soups"));

  EXPECT_EQ(state.cookbook.paths.qkf, soups);
  EXPECT_EQ(state.cookbook.NumRecipe, 4);
  EXPECT_EQ(state.lastOpenedCookbook, soups);
}

TEST_F(CookbookBrowserTest, OpenWithoutANameSaysSoAndKeepsTheOpenCookbook) {
  state.cookbook.paths.qkf = MakeCookbook("soups.qkf", 0, "");

  // A name that is blank after trimming counts as no selection, and the open cookbook stays.
  EXPECT_FALSE(OpenBrowsedCookbook(ctx, dir.path(), "  "));

  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"No cookbook selected."});
  EXPECT_EQ(state.cookbook.paths.qkf, dir.File("soups.qkf"));
}

TEST_F(CookbookBrowserTest, OpenOfAMissingCookbookIsRefused) {
  EXPECT_FALSE(OpenBrowsedCookbook(ctx, dir.path(), "nothere"));
  // The message names the full path, with ".qkf" added to the typed name.
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"File:\r\r" + dir.File("nothere.qkf") +
                                                        "\r\rdoes not exist."});
}

}  // namespace
}  // namespace mj
