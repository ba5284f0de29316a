// Whole-cookbook maintenance: Save As, Rename, Annotate, Delete, duplicate
// removal within a cookbook and across a folder, untagging across a folder.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "store/cookbook.h"
#include "store/cookbook_copy.h"
#include "store/cookbook_file.h"
#include "store/cookbook_maintenance.h"
#include "store/duplicates.h"
#include "store/duplicates_folder.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"
#include "support/damaged_files.h"
#include "support/sample_recipes.h"

namespace mj::test {
namespace {

// A recipe of a test cookbook: its title, ingredient count and tag.
struct Dish {
  std::string title;
  // Two ingredient lines unless a case sets another count, so Titles reads a plain dish back as
  // "<title>/2".
  int ingredients = 2;
  // Book turns this into the recipe's tag '1' or '0', which is one character of the cookbook's
  // RTag string.
  bool tagged = false;
};

// The fixture owns one CoreSession; Book writes cookbooks into its folder and leaves the newest
// open, and Titles and Note read cookbooks back, so each test can check files and s.state after
// the call it exercises.
class MaintenanceTest : public ::testing::Test {
 protected:
  // Creates the cookbook "<stem>.qkf" holding the dishes and opens it.
  std::string Book(const std::string& stem, const std::vector<Dish>& dishes) {
    // Every cookbook lives in the session's own folder, which the tests snapshot with
    // FolderContents.
    const std::string path = s.dir.File(stem + ".qkf");
    // A failed step is only recorded, not fatal, so the test goes on and later checks report what
    // went wrong.
    EXPECT_TRUE(CreateCookbook(s.ctx, path, Show::kNoShow, "note of " + stem));
    // The appender writes to s.state's open cookbook, the one just created.
    RecipeAppender appender(s.state, s.ui);
    int n = 0;
    for (const Dish& dish : dishes) {
      // n counts from 1, so each dish has its own sample content and directions, and only the
      // title is shared. In GroupOfThreeKeepsTheFirst, the three "Bread" dishes come from samples
      // 1, 3 and 4 and still count as duplicates under kMoreThanName.
      Recipe recipe = SampleRecipe(++n, dish.ingredients);
      recipe.title = dish.title;
      RecipeExtras extras;
      extras.tag = dish.tagged ? '1' : '0';
      EXPECT_TRUE(appender.Append(recipe, SampleDirections(n), extras));
    }
    // The appends only count once Finish succeeds; Titles and the duplicate checks read what it
    // leaves on disk.
    EXPECT_TRUE(appender.Finish());
    // Creating and appending may report messages; clearing them lets each test see only what its
    // own call reports.
    s.ui.messages.clear();
    return path;
  }

  // The titles of a cookbook's recipes in number order ("Soup/2": two
  // ingredient lines), read through the store.
  std::vector<std::string> Titles(const std::string& path) {
    // Loading another cookbook replaces s.state.cookbook, so the open path is kept here and
    // reopened after reading.
    const std::string open = s.state.cookbook.paths.qkf;
    EXPECT_TRUE(LoadCookbook(s.ctx, ListMode::kNoList, path, Show::kNoShow));
    std::vector<std::string> titles;
    // Recipe numbers run from 1 to NumRecipe, in the order the store numbers them.
    for (int J = 1; J <= s.state.cookbook.NumRecipe; ++J) {
      const Recipe r = s.Read(J);
      // A "Soup" with three ingredient lines gives "Soup/3".
      titles.push_back(r.title + "/" + std::to_string(r.ingredients.size()));
    }
    // Reopens only if something was open and still exists; after a rename or delete, the cookbook
    // just read stays open instead.
    if (!open.empty() && FileExists(open))
      LoadCookbook(s.ctx, ListMode::kNoList, open, Show::kNoShow);
    return titles;
  }

  // Dereferences the header without a check, so the path must name a readable cookbook; the note
  // is compared without surrounding blanks.
  std::string Note(const std::string& path) { return Trim(ReadFullCookHeader(path, s.ui)->note); }

  // Gives every helper and test the same folder, context, state and recorded UI.
  CoreSession s;
};

// --- duplicates within one cookbook ---

struct LocalCase {
  const char* name;
  std::vector<Dish> dishes;
  // Chooses whether equal titles alone make a duplicate or whether more must match too.
  DupeCheck check;
  // Titles with counts, in the number order expected after removal.
  std::vector<std::string> kept;
  // Exact text DuplicatesReport must give for the number deleted and the check used.
  const char* report;
};

class LocalDuplicates : public MaintenanceTest, public ::testing::WithParamInterface<LocalCase> {};

// Book leaves "book" open, so RemoveLocalDuplicates works on it through s.state; the result must
// be a count, not an empty optional.
TEST_P(LocalDuplicates, KeepOneOfEachGroupAndReport) {
  const LocalCase& c = GetParam();
  const std::string path = Book("book", c.dishes);
  const std::optional<int> deleted = RemoveLocalDuplicates(s.state, c.check, s.ui);
  ASSERT_TRUE(deleted.has_value());
  // The wording depends on the check as well as the count: zero by name reads "No duplicate recipe
  // names found.", zero otherwise "No duplicate recipes found."
  EXPECT_EQ(DuplicatesReport(*deleted, c.check), c.report);
  EXPECT_EQ(Titles(path), c.kept);
  // The header's recipe count must shrink along with the recipes Titles reads.
  EXPECT_EQ(*ReadRecipeCount(path, s.ui), static_cast<int>(c.kept.size()));
}

// Soup/2 and Soup/3 are duplicates by name alone but not under kMoreThanName. "Soup" and "soup"
// are not duplicates, so names are compared with case. In Pie 3, 5, 3, 5, 4, the first of each
// count stays in its original place and the two later copies go.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalDuplicates,
    ::testing::Values(LocalCase{"SameNameOtherCountsByName",
                                {{"Soup", 2}, {"Soup", 3}},
                                DupeCheck::kNameOnly,
                                {"Soup/2"},
                                "1 duplicate(s) deleted."},
                      LocalCase{"SameNameOtherCountsMoreThanName",
                                {{"Soup", 2}, {"Soup", 3}},
                                DupeCheck::kMoreThanName,
                                {"Soup/2", "Soup/3"},
                                "No duplicate recipes found."},
                      LocalCase{"NoneByName",
                                {{"Soup"}, {"soup"}},
                                DupeCheck::kNameOnly,
                                {"Soup/2", "soup/2"},
                                "No duplicate recipe names found."},
                      LocalCase{"GroupOfThreeKeepsTheFirst",
                                {{"Bread", 1}, {"Soup", 2}, {"Bread", 1}, {"Bread", 1}},
                                DupeCheck::kMoreThanName,
                                {"Bread/1", "Soup/2"},
                                "2 duplicate(s) deleted."},
                      LocalCase{"InterleavedCountsKeepOneOfEach",
                                {{"Pie", 3}, {"Pie", 5}, {"Pie", 3}, {"Pie", 5}, {"Pie", 4}},
                                DupeCheck::kMoreThanName,
                                {"Pie/3", "Pie/5", "Pie/4"},
                                "2 duplicate(s) deleted."}),
    [](const auto& info) { return std::string(info.param.name); });

// Soup, Soup, Stew (tagged), Cake, Cake (tagged): removing the second Soup and the second, tagged
// Cake leaves Soup, Stew, Cake. The tags then read "010", so each tag moves with its recipe and
// the deleted recipe's tag goes with it.
TEST_F(MaintenanceTest, LocalRemovalKeepsTagsWithTheirRecipes) {
  const std::string path =
      Book("book", {{"Soup"}, {"Soup"}, {"Stew", 2, true}, {"Cake"}, {"Cake", 2, true}});
  ASSERT_EQ(RemoveLocalDuplicates(s.state, DupeCheck::kNameOnly, s.ui), 2);
  EXPECT_EQ(Titles(path), (std::vector<std::string>{"Soup/2", "Stew/2", "Cake/2"}));
  // RTag holds one character per remaining recipe.
  EXPECT_EQ(s.state.cookbook.tables.RTag, "010");
}

// --- duplicates across the cookbooks of a folder ---

struct FolderCase {
  const char* name;
  // Which side loses its copy when the same recipe is in two cookbooks.
  DupeLoser loser;
  // The recipe names each cookbook, keyed by stem, must still hold.
  std::map<std::string, std::vector<std::string>> kept;  // by stem
  // Expected deletions per cookbook, matched against each outcome by its stem.
  std::map<std::string, int> deleted;
  // Sum of the per-cookbook deletions, also shown in the closing message.
  int total;
};

// Three cookbooks of 6, 5 and 3 recipes share some names, and y repeats G. The cases show how each
// loser rule divides the deletions.
class FolderDuplicates : public MaintenanceTest, public ::testing::WithParamInterface<FolderCase> {
 protected:
  // "x" is the largest cookbook, then "y" (with a duplicate of its own),
  // then the open one, "o".
  void SetUp() override {
    paths_["x"] = Book("x", {{"A"}, {"B"}, {"D"}, {"E"}, {"F"}, {"I"}});
    paths_["y"] = Book("y", {{"B"}, {"D"}, {"G"}, {"G"}, {"H"}});
    // Created last, so "o" is the cookbook left open and the one passed to the run as open.
    paths_["o"] = Book("o", {{"A"}, {"B"}, {"C"}});
  }
  std::vector<std::string> Names(const std::string& stem) {
    std::vector<std::string> names;
    // Titles contain no '/', so the text before the first '/' is the recipe name without its
    // count.
    for (const std::string& t : Titles(paths_[stem])) names.push_back(t.substr(0, t.find('/')));
    return names;
  }
  // Full path of each cookbook by stem.
  std::map<std::string, std::string> paths_;
};

TEST_P(FolderDuplicates, DeleteFromTheChosenSide) {
  const FolderCase& c = GetParam();
  // The list puts the open cookbook first, yet the outcomes are checked by stem, so the expected
  // counts do not depend on the order in which the run handles the cookbooks.
  const FolderRun run = KillDuplicatesAcross(s.ctx, {paths_["o"], paths_["x"], paths_["y"]},
                                             DupeCheck::kMoreThanName, c.loser, paths_["o"]);
  EXPECT_TRUE(run.AllDone());
  EXPECT_EQ(run.total, c.total);
  // Two blanks before the total are part of the expected text.
  EXPECT_EQ(s.ui.messages.back().text,
            "# duplicate recipes deleted throughout cookbooks:  " + std::to_string(c.total));
  for (const CookbookOutcome& outcome : run.cookbooks)
    EXPECT_EQ(outcome.count, c.deleted.at(StemAsWritten(outcome.path))) << outcome.path;
  for (const auto& [stem, kept] : c.kept) EXPECT_EQ(Names(stem), kept) << stem;
  // The run loads other cookbooks, so the open one must be loaded again at its end.
  EXPECT_EQ(s.state.cookbook.paths.qkf, paths_["o"]) << "the open cookbook is open again";
  // No "<stem>.dup" file may be left in the folder for any of the cookbooks.
  for (const auto& [stem, path] : paths_) EXPECT_FALSE(FileExists(s.dir.File(stem + ".dup")));
}

// Larger: x loses A, B and D, y loses B and its second G, so 3 + 2 = 5. Open: only o loses A and B
// to x, and y still drops its own extra G, so 2 + 1 = 3. Others: x loses A and B, y loses B and G,
// so 2 + 2 = 4. D, held by both x and y, stays in both under Open and Others.
INSTANTIATE_TEST_SUITE_P(
    Options, FolderDuplicates,
    ::testing::Values(
        FolderCase{"Larger",
                   DupeLoser::kLarger,
                   {{"x", {"E", "F", "I"}}, {"y", {"D", "G", "H"}}, {"o", {"A", "B", "C"}}},
                   {{"x", 3}, {"y", 2}, {"o", 0}},
                   5},
        FolderCase{
            "Open",
            DupeLoser::kOpen,
            {{"x", {"A", "B", "D", "E", "F", "I"}}, {"y", {"B", "D", "G", "H"}}, {"o", {"C"}}},
            {{"x", 0}, {"y", 1}, {"o", 2}},
            3},
        FolderCase{"Others",
                   DupeLoser::kOthers,
                   {{"x", {"D", "E", "F", "I"}}, {"y", {"D", "G", "H"}}, {"o", {"A", "B", "C"}}},
                   {{"x", 2}, {"y", 2}, {"o", 0}},
                   4}),
    [](const auto& info) { return std::string(info.param.name); });

// "bad" has three recipes, but its header is made to claim five, so it is the largest.
TEST_F(MaintenanceTest, FolderRunSkipsADamagedCookbookAndNamesIt) {
  const std::string good = Book("good", {{"A"}, {"B"}});
  const std::string other = Book("other", {{"A"}, {"C"}, {"C"}});
  const std::string bad = Book("bad", {{"A"}, {"B"}, {"Z"}});
  // The header counts recipes the index does not hold.
  {
    std::optional<CookbookHeader> header = ReadFullCookHeader(bad, s.ui);
    header->recipeCount = 5;
    // Record 1 of the cookbook file holds the header; only the recipe count is changed.
    FixedRecordFile(bad, kRecordLength, FixedRecordFile::Mode::kReadWrite).Write(1, Pack(*header));
  }
  // Snapshot taken after the damage, so the check below shows the run wrote nothing to "bad".
  const FolderBytes before = FolderContents(s.dir.path());
  s.ui.messages.clear();
  const FolderRun run = KillDuplicatesAcross(s.ctx, {bad, good, other}, DupeCheck::kNameOnly,
                                             DupeLoser::kLarger, good);
  EXPECT_FALSE(run.AllDone());
  // The run is not all done because the damaged cookbook is skipped, while the other two are still
  // worked on.
  EXPECT_FALSE(run.cookbooks.front().done) << "the damaged one comes first: it is the largest";
  // With false passed, a cookbook not done is described as "skipped".
  EXPECT_EQ(OutcomeText(run.cookbooks.front(), false), "skipped");
  EXPECT_EQ(FolderContents(s.dir.path()).at("bad.qkf"), before.at("bad.qkf"));
  EXPECT_EQ(FolderContents(s.dir.path()).at("bad.idx"), before.at("bad.idx"));
  // Besides the closing total, at least one message names the damage.
  EXPECT_GE(s.ui.messages.size(), 2u) << "the damage is reported";
  // "other" comes before "good" (the same size as "bad", listed after it).
  EXPECT_EQ(Titles(good), (std::vector<std::string>{"A/2", "B/2"}));
  // Under kLarger, "other" (3 recipes) loses its A to "good" (2 recipes) and its second C, and
  // "good" keeps both of its recipes.
  EXPECT_EQ(Titles(other), (std::vector<std::string>{"C/2"}));
}

TEST_F(MaintenanceTest, InterruptedDuplicateRunChangesNothing) {
  // Cookbook a holds a duplicate of its own and b shares it, so an uninterrupted run would delete
  // something.
  const std::string a = Book("a", {{"A"}, {"A"}});
  const std::string b = Book("b", {{"A"}});
  const FolderBytes before = FolderContents(s.dir.path());
  // An interrupt after zero steps stops the run before it deletes anything.
  s.ui.interruptAfter = 0;
  const FolderRun run =
      KillDuplicatesAcross(s.ctx, {a, b}, DupeCheck::kNameOnly, DupeLoser::kLarger, b);
  EXPECT_TRUE(run.interrupted);
  EXPECT_EQ(s.ui.messages.back().text, "Dupe check interrupted!");
  // Every file in the folder must still be byte for byte as before the run.
  EXPECT_EQ(FolderContents(s.dir.path()), before);
  // b was open before the run and is open again after it.
  EXPECT_EQ(s.state.cookbook.paths.qkf, b);
}

// --- untagging across a folder ---

struct UntagCase {
  const char* name;
  // One flag per dish of cookbooks a and b, in recipe order.
  std::vector<bool> tagsOfA, tagsOfB;
  // Number of tags set across both cookbooks, which the run must report as cleared.
  int total;
  const char* report;
};

class UntagFolder : public MaintenanceTest, public ::testing::WithParamInterface<UntagCase> {};

// Titles are "Dish 0", "Dish 1" and so on: size() is read before each push_back, so they count
// from 0.
std::vector<Dish> Tagged(const std::vector<bool>& tags) {
  std::vector<Dish> dishes;
  for (bool tag : tags) dishes.push_back({"Dish " + std::to_string(dishes.size()), 2, tag});
  return dishes;
}

// b is built last and so is the open cookbook; a is only on disk.
TEST_P(UntagFolder, CountsAndClearsEveryTag) {
  const UntagCase& c = GetParam();
  const std::string a = Book("a", Tagged(c.tagsOfA));
  const std::string b = Book("b", Tagged(c.tagsOfB));  // open
  const FolderRun run = UntagAcross(s.ctx, {a, b});
  EXPECT_TRUE(run.AllDone());
  EXPECT_EQ(run.total, c.total);
  EXPECT_EQ(s.ui.messages.back().text, c.report);
  // The open cookbook's tags in memory must be all '0', one per recipe of b.
  EXPECT_EQ(s.state.cookbook.tables.RTag, std::string(c.tagsOfB.size(), '0'));
  // Each tag file on disk must hold only "0" lines; the lines are trimmed, so padding around the
  // digit does not matter.
  for (const std::string& path : {a, b})
    for (const std::string& line : ReadTextLines(SetCookbookPaths(path).tag))
      EXPECT_EQ(Trim(line), "0") << path;
}

// Totals add the tags of both cookbooks: 2 + 1 = 3 and 0 + 2 = 2. With none set, the "untagged"
// count line gives way to "No tagged recipe(s) found."
INSTANTIATE_TEST_SUITE_P(
    Cases, UntagFolder,
    ::testing::Values(UntagCase{"SomeInBoth",
                                {true, false, true},
                                {false, true},
                                3,
                                "#recipes untagged throughout cookbooks:  3"},
                      UntagCase{"OnlyTheOpenOne",
                                {false},
                                {true, true},
                                2,
                                "#recipes untagged throughout cookbooks:  2"},
                      UntagCase{"None", {false, false}, {false}, 0, "No tagged recipe(s) found."}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Save As, Rename, Annotate, Delete ---

TEST_F(MaintenanceTest, SaveAsCopiesEveryFileAndOpensTheCopy) {
  // Soup is tagged and Cake is not, so the copy's tags must read "10".
  const std::string path = Book("book", {{"Soup", 2, true}, {"Cake"}});
  // With the imx file gone, the copy must still succeed, and imx is left out of the comparison
  // below.
  RemoveFile(SetCookbookPaths(path).imx);  // a missing companion is no failure
  // A companion an earlier cookbook of the new name left behind is no part of the copy.
  WriteTextLinesAtomic(s.dir.File("copy.tag"), {"1", "1"});
  const FolderBytes before = FolderContents(s.dir.path());
  // Saving to copy.qkf must succeed with this tag file already present.
  ASSERT_TRUE(SaveCBAs(s.ctx, s.dir.File("copy.qkf"), Chooser::kDialog));
  const FolderBytes after = FolderContents(s.dir.path());
  // Every companion still present must stay unchanged under the old name and appear byte for byte
  // under the new one.
  for (const char* ext : {"qkf", "idx", "cdx", "cli", "tag"}) {
    EXPECT_EQ(after.at(std::string("book.") + ext), before.at(std::string("book.") + ext));
    EXPECT_EQ(after.at(std::string("copy.") + ext), before.at(std::string("book.") + ext)) << ext;
  }
  // After the copy, the new cookbook is the open one.
  EXPECT_EQ(s.state.cookbook.paths.qkf, s.dir.File("copy.qkf"));
  // The tags in memory come from the copy: Soup tagged, Cake not.
  EXPECT_EQ(s.state.cookbook.tables.RTag, "10");
}

TEST_F(MaintenanceTest, SaveAsRefusesItselfAnExistingFileAndABlankName) {
  const std::string path = Book("book", {{"Soup"}});
  // An empty cookbook is enough for "other.qkf" to exist on disk.
  Book("other", {});
  // Book left "other" open, so "book" is loaded again to be the open source.
  LoadCookbook(s.ctx, ListMode::kNoList, path, Show::kNoShow);
  const FolderBytes before = FolderContents(s.dir.path());
  // Saving onto the open cookbook's own file, onto another existing cookbook and onto a blank name
  // each give their own single message.
  const std::pair<std::string, std::string> cases[] = {
      {path, "That filename already exists.\rSave it as another name."},
      {s.dir.File("other.qkf"), "That filename is already in use."},
      {"  ", "No path entered."}};
  for (const auto& [target, message] : cases) {
    s.ui.messages.clear();
    EXPECT_FALSE(SaveCBAs(s.ctx, target, Chooser::kDialog));
    // Exactly one message per refusal, with no second warning.
    EXPECT_EQ(s.ui.MessageTexts(), std::vector<std::string>{message}) << target;
  }
  // No refusal may write or remove any file, and book stays open.
  EXPECT_EQ(FolderContents(s.dir.path()), before);
  EXPECT_EQ(s.state.cookbook.paths.qkf, path);
}

TEST_F(MaintenanceTest, RenamingTheOpenStartCookbookMovesTheSetAndTheSetting) {
  // A settings file with empty sections, so that the start-cookbook setting has a place to be
  // written when it changes.
  WriteTextLinesAtomic(s.state.folders.Ini(),
                       {"[Paths]", "StartCookBook=", "[Settings]", "[Printing]"});
  const std::string path = Book("book", {{"Soup", 2, true}, {"Cake"}});
  // Makes "book" both the open cookbook and the start cookbook.
  s.state.settings.Set("StartCookBook", path);
  const FolderBytes before = FolderContents(s.dir.path());
  // A bare name gives a .qkf of that name in the same folder.
  const auto renamed = RenameCookbook(s.ctx, path, "Family", Chooser::kDialog);
  ASSERT_EQ(renamed, s.dir.File("Family.qkf"));
  const FolderBytes after = FolderContents(s.dir.path());
  // All six files, imx among them, must move byte for byte, and none may stay under the old stem.
  for (const char* ext : {"qkf", "idx", "cdx", "cli", "tag", "imx"}) {
    EXPECT_EQ(after.count(std::string("book.") + ext), 0u) << ext;
    EXPECT_EQ(after.at(std::string("Family.") + ext), before.at(std::string("book.") + ext));
  }
  // The setting now holds the renamed path, and the user is told.
  EXPECT_EQ(s.state.settings.Get("StartCookBook"), *renamed);
  EXPECT_EQ(s.ui.messages.back().text,
            "You have renamed the StartupCookbook. Preferences have been updated to reflect new "
            "name.");
  // The open cookbook's paths follow the rename.
  EXPECT_EQ(s.state.cookbook.paths.tag, s.dir.File("Family.tag"));
  // The recipes read back from the renamed files in the same order.
  EXPECT_EQ(Titles(*renamed), (std::vector<std::string>{"Soup/2", "Cake/2"}));
}

TEST_F(MaintenanceTest, RenameRefusalsChangeNothing) {
  const std::string path = Book("book", {{"Soup"}});
  Book("taken", {});
  const FolderBytes before = FolderContents(s.dir.path());
  struct Case {
    std::string name;
    Chooser chooser;
    std::string message;
  };
  // Only the chooser decides which wording an existing name gives. Renaming to its own name counts
  // as existing. Blanks count as empty, and a name with '@' is refused with that character named.
  const Case cases[] = {
      {"taken", Chooser::kDialog, "That filename already exists."},
      {"taken", Chooser::kBrowser, "That filename is already in use."},
      {"book", Chooser::kDialog, "That filename already exists."},
      {" ", Chooser::kDialog, "New cookbook filename is blank."},
      {"a@b", Chooser::kDialog, "The character '@' is not allowed in cookbook filename."}};
  for (const Case& c : cases) {
    s.ui.messages.clear();
    EXPECT_FALSE(RenameCookbook(s.ctx, path, c.name, c.chooser));
    EXPECT_EQ(s.ui.MessageTexts(), std::vector<std::string>{c.message}) << c.name;
  }
  // Every refusal leaves the folder exactly as it was.
  EXPECT_EQ(FolderContents(s.dir.path()), before);
}

TEST_F(MaintenanceTest, BrowserRenameCutsTheNameAndWritesTheNote) {
  const std::string path = Book("book", {{"Soup"}});
  // The extra argument is the note written to the renamed cookbook's header.
  const auto renamed =
      RenameCookbook(s.ctx, path, "verylongname", Chooser::kBrowser, std::string("new note"));
  // With the browser chooser, "verylongname" is cut to its first eight characters, "verylong".
  ASSERT_EQ(renamed, s.dir.File("verylong.qkf"));
  EXPECT_EQ(Note(*renamed), "new note");
}

TEST_F(MaintenanceTest, AnnotateWritesOnlyTheNoteCutTo63) {
  const std::string path = Book("book", {{"Soup"}, {"Cake"}});
  const std::string before = ReadWholeFile(path);
  // 70 characters, seven more than the note field takes.
  const std::string note(70, 'n');
  ASSERT_TRUE(AnnotateCookbook(s.ctx, path, note));
  const std::string after = ReadWholeFile(path);
  // The note field is bytes 13 through 75 of the file, and only the first 63 characters are
  // written there.
  EXPECT_EQ(after.substr(13, 63), note.substr(0, 63));
  // The bytes before and after the note field must stay as they were, so nothing else in the file
  // is rewritten.
  EXPECT_EQ(after.substr(0, 13), before.substr(0, 13));
  EXPECT_EQ(after.substr(76), before.substr(76));
  s.ui.messages.clear();
  // An empty path is refused with a message and no file is touched.
  EXPECT_FALSE(AnnotateCookbook(s.ctx, "", "x"));
  EXPECT_EQ(s.ui.MessageTexts(),
            std::vector<std::string>{"Please select a cookbook before adding notes!"});
}

TEST_F(MaintenanceTest, DeleteRefusesTheOpenOneAndAsksTwiceForTheStartCookbook) {
  const std::string start = Book("start", {{"A"}});
  const std::string plain = Book("plain", {{"B"}});
  const std::string open = Book("open", {{"C"}});
  s.state.settings.Set("StartCookBook", start);
  // The Yes answers the question about all four cookbooks; the No answers the second question,
  // about deleting the start cookbook.
  s.ui.answers = {Answer::kYes, Answer::kNo};  // delete them, but keep the start cookbook
  // The four paths are the open cookbook, a plain one, the start cookbook and one that does not
  // exist.
  const auto deleted = DeleteCookbooks(s.ctx, {open, plain, start, s.dir.File("missing.qkf")});
  // Only "plain" is deleted: the open one is refused, the start one is kept by the No, and the
  // absent one is reported.
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(s.ui.questions.front(),
            "You are about to delete 4 cookbooks (recipe databases).\r\rAre you sure?");
  EXPECT_EQ(
      s.ui.MessageTexts(),
      (std::vector<std::string>{
          "You cannot delete the currently open cookbook.\r\r" + open + "\r\rwill not be deleted.",
          "File not found:  \r\r" + s.dir.File("missing.qkf") + "\r\rIt will not be deleted."}));
  const FolderBytes after = FolderContents(s.dir.path());
  // Every file of "plain", companions included, is gone.
  for (const auto& [name, bytes] : after) EXPECT_FALSE(StartsWith(name, "plain.")) << name;
  EXPECT_TRUE(FileExists(start));
  EXPECT_TRUE(FileExists(open));
}

TEST_F(MaintenanceTest, DeleteDeclinedChangesNothing) {
  const std::string path = Book("book", {{"A"}});
  // Book leaves "open" open, so "book" is not the open cookbook and only the No keeps it.
  Book("open", {});
  const FolderBytes before = FolderContents(s.dir.path());
  s.ui.answers = {Answer::kNo};
  // Declining the first question gives an empty result rather than a count of zero.
  EXPECT_FALSE(DeleteCookbooks(s.ctx, {path}).has_value());
  EXPECT_EQ(FolderContents(s.dir.path()), before);
}

}  // namespace
}  // namespace mj::test
