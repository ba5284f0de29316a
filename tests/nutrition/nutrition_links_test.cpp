// Re-finding nutrition links by their code once a new main database has
// moved the foods: single links, the ingredient droplist, and the recipes of
// a cookbook compacted with the link update.
#include <gtest/gtest.h>

#include "base/paths.h"
#include "base/text_file.h"
#include "nutrition/nutrition_build.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_db_fixture.h"
#include "nutrition/nutrition_links.h"
#include "recipe/droplists.h"
#include "store/cookbook.h"
#include "store/defrag.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"
#include "support/damaged_files.h"
#include "support/sample_recipes.h"

namespace mj {
namespace {

using Outcome = LinkRefinder::Outcome;

// The fixture foods in another order, as a new release of the table might
// have them: butter moves from record 2 to record 4, onions from 6 to 2.
std::vector<test::TableFood> NewRelease() {
  // If position 0 of the result is record 2, as the numbers above imply, then foods[0] (butter)
  // lands at record 4 and foods[4] (onions) at record 2.
  const std::vector<test::TableFood> foods = test::FixtureFoods();
  return {foods[4], foods[1], foods[0], foods[3], foods[2]};
}

class NutritionLinksTest : public testing::Test, protected test::NutritionFolders {
 protected:
  // Every test starts from a main database built in the new order, so links written against the
  // fixture's first order point at the wrong records.
  NutritionLinksTest() { EXPECT_TRUE(BuildMain(NewRelease())); }
};

// Link text is a letter, a record, '^' and a code. An M link is kept when its record holds its
// code. Otherwise it is pointed at the record that does, even from record 0, a negative record or
// one past the end. An unknown code keeps its text and is reported as not found. A code of 00000
// or one that is not a number is left alone whatever its record, and so is any link whose letter
// is not M.
TEST_F(NutritionLinksTest, ALinkWhoseRecordLostItsCodeIsPointedAtTheRecordThatHoldsIt) {
  const struct {
    const char* link;
    Outcome outcome;
    const char* after;
  } cases[] = {
      {"M4^01001", Outcome::kInPlace, "M4^01001"},   {"M2^01001", Outcome::kRefound, "M4^01001"},
      {"M6^11282", Outcome::kRefound, "M2^11282"},  // past the end now
      {"M0^11282", Outcome::kRefound, "M2^11282"},   {"M-3^11282", Outcome::kRefound, "M2^11282"},
      {"M2^99999", Outcome::kNotFound, "M2^99999"},  {"M0^00000", Outcome::kLeftAlone, "M0^00000"},
      {"M5^00000", Outcome::kLeftAlone, "M5^00000"}, {"M5^abcde", Outcome::kLeftAlone, "M5^abcde"},
      {"U2^00000", Outcome::kLeftAlone, "U2^00000"}, {"I3^01001", Outcome::kLeftAlone, "I3^01001"},
      {"X3^01001", Outcome::kLeftAlone, "X3^01001"},
  };
  // One refinder serves every case, and its not-found message gathers over the calls. That is why
  // only 99999 appears in the message.
  const std::unique_ptr<LinkRefinder> refinder = OpenLinkRefinder(paths, ui);
  ASSERT_TRUE(refinder);
  for (const auto& c : cases) {
    NutritionLink link = NutritionLink::FromText(c.link);
    EXPECT_EQ(refinder->Refind(link), c.outcome) << c.link;
    EXPECT_EQ(link.Text(), c.after) << c.link;
  }
  EXPECT_EQ(refinder->NotFoundMessage(), "No record found in NDB with NDBNo=99999");
  // Refind itself puts nothing on the ui, even for kNotFound. The caller shows NotFoundMessage.
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(NutritionLinksTest, EveryCodeNotFoundIsNamedOnceInOneMessage) {
  const std::unique_ptr<LinkRefinder> refinder = OpenLinkRefinder(paths, ui);
  ASSERT_TRUE(refinder);
  for (const char* text : {"M2^99999", "M3^88888", "M4^99999"}) {
    NutritionLink link = NutritionLink::FromText(text);
    refinder->Refind(link);
  }
  // 99999 is met twice but named once. The codes keep the order they were first met in and are
  // joined by "\r".
  EXPECT_EQ(refinder->NotFoundMessage(),
            "No record found in NDB with NDBNo=99999\rNo record found in NDB with NDBNo=88888");
}

// An empty file and a missing file each make the open fail, and each gives its own message. Both
// messages are expected, in that order.
TEST_F(NutritionLinksTest, NothingIsRefoundWithoutAMainDatabase) {
  WriteFileAtomic(paths.mainData, "");
  EXPECT_FALSE(OpenLinkRefinder(paths, ui));
  RemoveFile(paths.mainData);
  EXPECT_FALSE(OpenLinkRefinder(paths, ui));
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{"MJT main nutrition database is empty.",
                                      "MJT main nutrition database does not exist."}));
}

// Each row is a name with its link text. "salt" is appended without a link and is expected back as
// M0^00000.
TEST_F(NutritionLinksTest, TheIngredientDroplistsLinksAreRefoundAndSaved) {
  Droplist ingredients(true);
  ingredients.Append("butter", "M2^01001");
  ingredients.Append("onion", "M6^11282");
  ingredients.Append("flour", "M0^20081");  // no food number: left alone
  ingredients.Append("stew", "U2^00000");
  ingredients.Append("gone", "M3^99999");
  ingredients.Append("salt");
  // The refound links are expected both in the droplist passed in and in the ingred.lst file
  // written to the user folder. The single not-found code comes out as one message after the
  // update.
  ASSERT_TRUE(RefindDroplistLinks(folders, paths, ingredients, ui));
  const std::vector<std::string> expected = {"M4^01001", "M2^11282", "M0^20081",
                                             "U2^00000", "M3^99999", "M0^00000"};
  const Droplist saved = ReadDroplistFile(folders.InUser("ingred.lst"), true);
  ASSERT_EQ(saved.Count(), 6);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(ingredients.LinkAt(i), expected[i]);
    EXPECT_EQ(saved.LinkAt(i), expected[i]);
  }
  EXPECT_EQ(ui.progressCaptions, std::vector<std::string>{"Update Ingredient Devudirezs"});
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"No record found in NDB with NDBNo=99999"});
}

// A cookbook whose recipe links point into the main database of the fixture
// table, which is then rebuilt from its new release.
class DefragLinksTest : public testing::Test, protected test::CoreSession {
 protected:
  // The main database is built from the fixture's first order. Recipe 1's first four ingredients
  // get an M link, a second M link, a U link and one with an unknown code. Recipe 2 gets no links.
  // Messages from this setup are cleared so each test sees only its own.
  DefragLinksTest() {
    state.folders.program = dir.File("program");
    MakeFolders(state.folders.program);
    table = state.folders.InProgram(kNutrientTableName);
    test::WriteTableFile(table, test::FixtureFoods());
    EXPECT_TRUE(Build());
    path = dir.File("book.qkf");
    EXPECT_TRUE(CreateCookbook(ctx, path, Show::kNoShow, ""));
    Recipe recipe = test::SampleRecipe(1, 4);
    const char* links[] = {"M2^01001", "M6^11282", "U2^00000", "M3^99999"};
    for (std::size_t i = 0; i < 4; ++i)
      recipe.ingredients[i].link = NutritionLink::FromText(links[i]);
    EXPECT_TRUE(AppendRecipe(state, recipe, test::SampleDirections(1), ui));
    Recipe plain = test::SampleRecipe(2);
    EXPECT_TRUE(AppendRecipe(state, plain, test::SampleDirections(2), ui));
    ui.messages.clear();
  }
  // Builds the nutrition databases from the table file without asking the user first.
  bool Build() {
    return ReadNutri(NutritionPathsOf(state.folders), table, BuildQuestion::kNoAsk, ui);
  }
  // Returns the link texts of recipe J's ingredients, in order.
  std::vector<std::string> Links(int J) {
    std::vector<std::string> texts;
    for (const IngredientLine& line : Read(J).ingredients) texts.push_back(line.link.Text());
    return texts;
  }

  std::string table;
  std::string path;
};

// After rebuilding from the new release, compacting with the update flag set moves recipe 1's two
// M links to their new records. The U link and the not-found link are kept as they were. Recipe
// 2's three unlinked ingredients stay M0^00000.
TEST_F(DefragLinksTest, CompactingWithTheLinkUpdateRenewsEveryRecipesLinks) {
  test::WriteTableFile(table, NewRelease());
  ASSERT_TRUE(Build());
  ui.messages.clear();
  ASSERT_TRUE(DefragCookbook(ctx, true, DefragMode::kQuiet));
  EXPECT_EQ(Links(1), (std::vector<std::string>{"M4^01001", "M2^11282", "U2^00000", "M3^99999"}));
  EXPECT_EQ(Links(2), (std::vector<std::string>(3, "M0^00000")));
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"No record found in NDB with NDBNo=99999"});
}

// With the update flag false, compacting keeps the old record numbers, although they are now
// stale.
TEST_F(DefragLinksTest, CompactingWithoutTheUpdateKeepsTheLinks) {
  test::WriteTableFile(table, NewRelease());
  ASSERT_TRUE(Build());
  ASSERT_TRUE(DefragCookbook(ctx, false, DefragMode::kQuiet));
  EXPECT_EQ(Links(1), (std::vector<std::string>{"M2^01001", "M6^11282", "U2^00000", "M3^99999"}));
}

// Without a main database, compacting with the update fails before anything is written. The
// byte-for-byte comparison of the whole folder, cookbook included, checks that.
TEST_F(DefragLinksTest, TheLinkUpdateWithoutAMainDatabaseChangesNothing) {
  RemoveFile(NutritionPathsOf(state.folders).mainData);
  const test::FolderBytes before = test::FolderContents(dir.path());
  EXPECT_FALSE(DefragCookbook(ctx, true, DefragMode::kQuiet));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"MJT main nutrition database does not exist."});
  EXPECT_EQ(test::FolderContents(dir.path()), before);
}

}  // namespace
}  // namespace mj
