/*
 * Drives the recipe editor's save path end to end against a real cookbook on disk. Each test
 * builds an EditorSession and calls SaveFromEditor, NewRecipe, LeaveRecipe or CopyRecipe through
 * the shared Context, then reloads the cookbook and reads the recipes back. The fixture creates a
 * cookbook holding two sample recipes, so a saved new recipe becomes number 3 and a saved existing
 * recipe moves to the end of the list. Refused saves are checked by comparing byte snapshots of
 * the folder before and after, along with the session's own flags. The scripted Ui supplies the
 * Yes/No replies queued in ui.answers and records every message and question word for word.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "base/fixed_record_file.h"
#include "find/categories.h"
#include "recipe/copy_recipe.h"
#include "recipe/editor_navigation.h"
#include "recipe/editor_save.h"
#include "store/cookbook.h"
#include "store/recipe_reader.h"
#include "store/recipe_writer.h"
#include "store/record_layout.h"
#include "support/core_session.h"
#include "support/sample_recipes.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

// Every file of a folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  // Keyed by file name, so two snapshots compare equal only when the same names hold the same
  // bytes, in whatever order the directory lists them.
  std::map<std::string, std::string> files;
  // directory_iterator lists only the folder's own entries, not those inside subfolders.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Binary mode reads the bytes unchanged.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

class EditorSaveTest : public testing::Test, protected test::CoreSession {
 protected:
  // Each test starts from a fresh cookbook holding sample recipes 1 and 2, so NumRecipe is 2 and
  // the next new recipe is number 3.
  EditorSaveTest() {
    path = dir.File("book.qkf");
    EXPECT_TRUE(CreateCookbook(ctx, path, Show::kNoShow, "book"));
    // With AddItems off, saving does not add the typed words to the droplists; only
    // AddItemsPutsTheNewWordsIntoTheDroplists turns it on.
    state.settings.Set("AddItems", "no");
    for (int n = 1; n <= 2; ++n) {
      Recipe r = test::SampleRecipe(n);
      EXPECT_TRUE(AppendRecipe(state, r, test::SampleDirections(n), ui));
    }
  }
  // A new recipe typed in: a name, a yield and two lines.
  EditorSession Typed(const std::string& name, const std::string& yield = "4 servings") {
    // ForNewRecipe takes the current recipe count, so with the two fixture recipes the session's J
    // is 3.
    EditorSession s = EditorSession::ForNewRecipe(state.cookbook.NumRecipe);
    s.name = name;
    // The padding lets the tests check that the save trims it: the recipe reads back with "Aunt
    // May".
    s.contributor = "  Aunt May  ";
    s.yield = yield;
    s.prepTime = "0:30";
    // The fields are quantity, unit, ingredient and preparation; the middle entry has no quantity
    // or unit and reads back as a section heading.
    for (const IngredientFields& f : {IngredientFields{"1 1/2", "cups", "rolled oats", ""},
                                      IngredientFields{"", "", "---- TOPPING ----", ""},
                                      IngredientFields{"2", "tbsp", "honey", "warmed"}}) {
      // Each line goes through the entry fields and Add, as typing would, so Add's checks and
      // droplist lookups apply.
      s.entry = f;
      EXPECT_TRUE(s.Add(state.droplists, ui));
    }
    // DirectionsEdited followed by StoreDirections moves the typed text into the session's stored
    // directions; the CR LF pairs and the blank line must come back unchanged after the save.
    s.DirectionsEdited("Mix the oats.\r\n\r\nDrizzle with honey.", ui);
    EXPECT_TRUE(s.StoreDirections(s.directionsText, ui));
    return s;
  }
  // Re-reads the cookbook from the file, so a test checks what was written and not what is still
  // in memory.
  void Reload() { ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow)); }

  std::string path;
};

TEST_F(EditorSaveTest, NewRecipeIsWrittenAndReadsBackFromTheFile) {
  EditorSession s = Typed("  Oat Bars ");
  ASSERT_EQ(SaveFromEditor(ctx, s), SaveResult::kSaved);
  // The new recipe is number 3, after the two fixture recipes; once saved, the session treats it
  // as existing and no longer changed.
  EXPECT_EQ(s.J, 3);
  EXPECT_TRUE(s.existing);
  EXPECT_FALSE(s.changed);
  EXPECT_TRUE(s.saved);
  EXPECT_EQ(s.WindowCaption(), "Oat Bars");
  EXPECT_EQ(s.StatusText(), "Existing recipe");
  Reload();
  ASSERT_EQ(state.cookbook.NumRecipe, 3);
  const Recipe back = Read(3);
  EXPECT_EQ(back.title, "Oat Bars");
  EXPECT_EQ(back.contributor, "Aunt May");
  EXPECT_EQ(back.yield, "4 servings");
  ASSERT_EQ(back.ingredients.size(), 3u);
  EXPECT_EQ(back.ingredients[0],
            (IngredientLine{"1 1/2", "cups", "rolled oats", "", NutritionLink{}}));
  EXPECT_TRUE(back.ingredients[1].IsSectionHeading());
  EXPECT_EQ(back.ingredients[2].preparation, "warmed");
  EXPECT_EQ(JoinDirections(Directions(3)), "Mix the oats.\r\n\r\nDrizzle with honey.");
  // A new recipe gets a category flag string of 200 '0' characters, with no category ticked.
  EXPECT_EQ(state.cookbook.tables.categoryFlags[2], std::string(200, '0'));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(EditorSaveTest, NewRecipeWithoutDirectionsGetsOneBlankLine) {
  // ForNewRecipe(2) gives J 3; changed is set by hand because nothing was typed through the
  // session.
  EditorSession s = EditorSession::ForNewRecipe(2);
  s.name = "Toast";
  s.changed = true;
  ASSERT_EQ(SaveFromEditor(ctx, s), SaveResult::kSaved);
  // Empty directions are stored as one blank line, not as none.
  const DirectionLines stored = Directions(3);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(JoinDirections(stored), "");
}

TEST_F(EditorSaveTest, EditedRecipeIsSavedAgainAsTheLastWithItsTagAndCategories) {
  // Recipe 1 (index 0) gets its tag and category 4 set, so the test can see both follow the recipe
  // to its new place.
  state.cookbook.tables.RTag[0] = '1';
  state.cookbook.tables.categoryFlags[0][4] = '1';
  EditorSession s = EditorSession::ForRecipe(1, Read(1), Directions(1));
  s.Click(0);
  s.entry.quantity = "3";
  ASSERT_TRUE(s.Replace(ui));
  s.contributor = "Someone Else";
  ASSERT_EQ(SaveFromEditor(ctx, s), SaveResult::kSaved);
  // Saving an existing recipe deletes the old version and appends the new one, so recipe 1 becomes
  // number 2 and the former recipe 2 moves up to 1.
  EXPECT_EQ(s.J, 2);
  Reload();
  ASSERT_EQ(state.cookbook.NumRecipe, 2);
  EXPECT_EQ(Read(1).title, "Recipe 2");
  const Recipe back = Read(2);
  EXPECT_EQ(back.title, "Recipe 1");
  EXPECT_EQ(back.contributor, "Someone Else");
  EXPECT_EQ(back.ingredients[0].quantity, "3");
  EXPECT_EQ(JoinDirections(Directions(2)), JoinDirections(test::SampleDirections(1)));
  // The tag and the category flag moved from index 0 to index 1 along with the recipe.
  EXPECT_EQ(state.cookbook.tables.RTag[1], '1');
  EXPECT_EQ(state.cookbook.tables.categoryFlags[1][4], '1');
}

TEST_F(EditorSaveTest, BareNumberYieldAsksAndEitherAnswerSaves) {
  // Yes stores the yield with the unit added; No stores the bare number as typed, trimmed.
  for (const auto& [answer, stored] :
       {std::pair{Answer::kYes, "6 servings"}, std::pair{Answer::kNo, "6"}}) {
    // The names differ per round because the first round's recipe is in the cookbook by then, and
    // reusing its name would be refused as already in use.
    EditorSession s = Typed(std::string("Yield ") + stored, " 6 ");
    // One queued answer per round, taken by the yield question.
    ui.answers.push_back(answer);
    ASSERT_EQ(SaveFromEditor(ctx, s), SaveResult::kSaved);
    EXPECT_EQ(ui.questions.back(),
              "Yield must include a quantity AND unit (e.g., '6 servings').\rYield will be "
              "changed from:\r\r6\r\rto:\r\r6 servings\r\rContinue?");
    // s.J is 3 in the first round and 4 in the second.
    EXPECT_EQ(Read(s.J).yield, stored);
  }
}

// One refused-save case: a label, a change made to the typed session and its settings, and the
// exact messages expected.
struct RefusedSave {
  const char* what;
  std::function<void(EditorSession&, Settings&)> setUp;
  Lines messages;
};

TEST_F(EditorSaveTest, RefusedSavesLeaveTheRecipeAndTheFilesAsTheyWere) {
  // Each case is refused by a different check; the last one reaches the rescaled question and is
  // refused by the queued No.
  const RefusedSave cases[] = {
      {"blank name",
       [](EditorSession& s, Settings&) { s.name = "    "; },
       {"You must enter a recipe name."}},
      {"name in use",
       [](EditorSession& s, Settings&) { s.name = " Recipe 2  "; },
       {"Recipe name is already in use."}},
      {"directions too long",
       [](EditorSession& s, Settings&) {
         // One character over the 15,000 limit; directionsTextChanged makes the save try to store
         // the text.
         s.directionsText = std::string(15001, 'd');
         s.directionsTextChanged = true;
       },
       {"Recipe directions exceed MJT limit (15,000 characters), so changes not saved.\r\r"
        "#characters in your directions = 15001"}},
      {"rescaled not allowed",
       [](EditorSession& s, Settings& settings) {
         s.scaled = true;
         // With SaveRescaled off, the save stops with a message and asks nothing; with it on, the
         // user is asked, as the next case shows.
         settings.Set("SaveRescaled", "no");
       },
       {"You cannot save a rescaled recipe.\r\rSee Tools... Options... Import/Export tab... "
        "[allow scaled recipe to be saved]\rif you really want to save scaled recipes to "
        "replace the original."}},
      {"rescaled, user says No",
       [](EditorSession& s, Settings& settings) {
         s.scaled = true;
         settings.Set("SaveRescaled", "yes");
       },
       {}},
  };
  // Each case starts from a freshly typed recipe, so one case's setup cannot leak into the next.
  for (const RefusedSave& c : cases) {
    EditorSession s = Typed("Porridge");
    c.setUp(s, state.settings);
    ui.messages.clear();
    // Only the "user says No" case asks a question; the answer the other cases leave unused is
    // cleared at the end of the round.
    ui.answers.push_back(Answer::kNo);
    // The file snapshot and the copy of the session are taken just before the save, so any write,
    // or any change to the lines or directions, shows as a difference.
    const auto files = Snapshot(dir.path());
    const EditorSession before = s;
    EXPECT_EQ(SaveFromEditor(ctx, s), SaveResult::kStopped) << c.what;
    EXPECT_EQ(ui.MessageTexts(), c.messages) << c.what;
    EXPECT_EQ(Snapshot(dir.path()), files) << c.what;
    EXPECT_EQ(state.cookbook.NumRecipe, 2) << c.what;
    EXPECT_TRUE(s.changed) << c.what;
    EXPECT_EQ(s.lines, before.lines) << c.what;
    EXPECT_EQ(s.directions, before.directions) << c.what;
    ui.answers.clear();
  }
}

TEST_F(EditorSaveTest, ARenamedRecipeMayKeepItsNameButNotTakeAnother) {
  EditorSession s = EditorSession::ForRecipe(1, Read(1), Directions(1));
  s.changed = true;
  // Trimmed, "Recipe 2 " matches the other recipe's name, so the save is refused and nothing is
  // written.
  s.name = "Recipe 2 ";
  const auto files = Snapshot(dir.path());
  EXPECT_EQ(SaveFromEditor(ctx, s), SaveResult::kStopped);
  EXPECT_EQ(ui.MessageTexts(), Lines{"Recipe name is already in use."});
  EXPECT_EQ(Snapshot(dir.path()), files);
  // The recipe's own name is accepted, even with a leading blank.
  s.name = " Recipe 1";
  EXPECT_EQ(SaveFromEditor(ctx, s), SaveResult::kSaved);
}

// A Ui that moves the cookbook's record file out of reach once the old
// version has been deleted (the deletion's wait cursor goes off), so that
// appending the new version fails.
class FailAfterDeleteUi : public test::ScriptedUi {
 public:
  // Holds a reference to the cookbook's record-file path, so changing it here changes the path the
  // save uses.
  explicit FailAfterDeleteUi(std::string& qkfPath) : qkfPath_(qkfPath) {}
  void SetWaitCursor(bool wait) override {
    ScriptedUi::SetWaitCursor(wait);
    // armed makes the switch happen once, on the first time the wait cursor goes off.
    if (!wait && armed) {
      armed = false;
      saved_ = qkfPath_;
      // The folder does not exist, so opening the record file for the append fails.
      qkfPath_ = "/nonexistent-folder/book.qkf";
    }
  }
  // Puts the real path back; the test calls it before touching the cookbook again.
  void Restore() { qkfPath_ = saved_; }
  bool armed = true;

 private:
  std::string& qkfPath_;
  std::string saved_;
};

TEST_F(EditorSaveTest, AFailedSaveKeepsTheOldVersionForTheNextTry) {
  // Category 7 of recipe 1 is set to check that the failed save leaves it with the old version.
  state.cookbook.tables.categoryFlags[0][7] = '1';
  EditorSession s = EditorSession::ForRecipe(1, Read(1), Directions(1));
  s.contributor = "Retried";
  s.changed = true;
  // This Ui changes state.cookbook.paths.qkf itself, so a separate Context is built around it for
  // the failing save, while the fixture's ctx is kept for the retry.
  FailAfterDeleteUi failing(state.cookbook.paths.qkf);
  Context failingCtx{state, failing, shell, clock, launcher};
  // The save stops after the delete; the checks below expect the cookbook and the session as they
  // were before it.
  EXPECT_EQ(SaveFromEditor(failingCtx, s), SaveResult::kStopped);
  failing.Restore();
  ASSERT_EQ(state.cookbook.NumRecipe, 2);  // the old version is still there
  EXPECT_TRUE(s.existing);
  EXPECT_EQ(s.J, 1);
  // The session still marks the recipe as existing, numbered 1 and changed, so the next save tries
  // again.
  EXPECT_TRUE(s.changed);
  EXPECT_EQ(Read(1).contributor, test::SampleRecipe(1).contributor);
  EXPECT_EQ(state.cookbook.tables.categoryFlags[0][7], '1');
  // The retry uses the fixture's ctx with the real path and moves recipe 1 to the end with its new
  // contributor, its directions and its category flag.
  ASSERT_EQ(SaveFromEditor(ctx, s), SaveResult::kSaved);
  Reload();
  ASSERT_EQ(state.cookbook.NumRecipe, 2);
  EXPECT_EQ(Read(1).title, "Recipe 2");
  EXPECT_EQ(Read(2).contributor, "Retried");
  EXPECT_EQ(JoinDirections(Directions(2)), JoinDirections(test::SampleDirections(1)));
  EXPECT_EQ(state.cookbook.tables.categoryFlags[1][7], '1');
}

TEST_F(EditorSaveTest, TheRecipeLimitStopsANewRecipe) {
  EditorSession s = Typed("One Too Many");
  // NumRecipe is raised after Typed, so the session was made for number 3 while the cookbook now
  // claims 32000 recipes, the maximum the message names.
  state.cookbook.NumRecipe = 32000;
  EXPECT_EQ(SaveFromEditor(ctx, s), SaveResult::kStopped);
  EXPECT_EQ(ui.MessageTexts(),
            Lines{"Adding another recipe would exceed the maximum number allowable (32000) per "
                  "cookbook.  Please use multiple cookbooks."});
}

TEST_F(EditorSaveTest, AnUnchangedRecipeIsNotWritten) {
  // ForRecipe leaves changed false, so the save reports kUnchanged and writes nothing.
  EditorSession s = EditorSession::ForRecipe(1, Read(1), Directions(1));
  const auto files = Snapshot(dir.path());
  EXPECT_EQ(SaveFromEditor(ctx, s), SaveResult::kUnchanged);
  EXPECT_EQ(Snapshot(dir.path()), files);
}

TEST_F(EditorSaveTest, ABlankLinkIsReportedAndStoredUnlinked) {
  EditorSession s = Typed("Linked");
  s.lines[2].link = "";
  s.lines[0].link = "U123^00004";
  ASSERT_EQ(SaveFromEditor(ctx, s), SaveResult::kSaved);
  EXPECT_EQ(ui.MessageTexts(),
            Lines{"Nutrition link not found for ingredient:\r\rhoney\r\rResetting to unlinked."});
  const Recipe back = Read(s.J);
  EXPECT_EQ(back.ingredients[0].link.Text(), "U123^00004");
  EXPECT_EQ(back.ingredients[2].link.Text(), "M0^00000");
}

TEST_F(EditorSaveTest, AddItemsPutsTheNewWordsIntoTheDroplists) {
  state.settings.Set("AddItems", "yes");
  EditorSession s = Typed("Honey Oats");
  std::vector<std::string> statuses;
  // The status callback records each status text: the save shows "Preparing recipe..." first and
  // clears it with "" last.
  ASSERT_EQ(SaveFromEditor(ctx, s, [&](const std::string& t) { statuses.push_back(t); }),
            SaveResult::kSaved);
  EXPECT_TRUE(state.droplists.ingredients.FindTrimmed("honey"));
  EXPECT_TRUE(state.droplists.units.FindTrimmed("tbsp"));
  EXPECT_TRUE(state.droplists.preparations.FindTrimmed("warmed"));
  // The section heading is not added to the ingredient droplist.
  EXPECT_FALSE(state.droplists.ingredients.FindTrimmed("---- TOPPING ----"));
  // The droplist file is written into the cookbook's folder.
  EXPECT_TRUE(test::TempDir::Exists(dir.File("ingred.lst")));
  EXPECT_EQ(statuses.front(), "Preparing recipe...");
  EXPECT_EQ(statuses.back(), "");
}

TEST_F(EditorSaveTest, NewSavesTheChangedRecipeFirst) {
  EditorSession s = Typed("Granola");
  // NewRecipe saves the changed recipe as number 3, then resets the session to an empty new recipe
  // numbered 4.
  ASSERT_TRUE(NewRecipe(ctx, s));
  EXPECT_EQ(state.cookbook.NumRecipe, 3);
  EXPECT_EQ(s.J, 4);
  EXPECT_FALSE(s.existing);
  EXPECT_TRUE(s.lines.empty());
  // The blank name refuses the save, so NewRecipe returns false and the typed lines stay in the
  // session.
  EditorSession unnamed = Typed(" ");
  EXPECT_FALSE(NewRecipe(ctx, unnamed));
  EXPECT_EQ(ui.MessageTexts(), Lines{"You must enter a recipe name."});
  EXPECT_FALSE(unnamed.lines.empty());
}

TEST_F(EditorSaveTest, LeavingAsksAndNoDropsTheCategoryChanges) {
  EditorSession s = EditorSession::ForRecipe(1, Read(1), Directions(1));
  s.contributor = "changed";
  s.changed = true;
  // Ticked after loading; changed is set so that leaving asks.
  state.cookbook.tables.categoryFlags[0][0] = '1';  // ticked in the categories window
  ui.answers.push_back(Answer::kNo);
  // No leaves the file as it was and resets the category flag to '0', and LeaveRecipe still
  // returns true.
  ASSERT_TRUE(LeaveRecipe(ctx, s));
  EXPECT_EQ(ui.questions, Lines{"Save changes?"});
  EXPECT_EQ(state.cookbook.tables.categoryFlags[0][0], '0');
  // "Cook 1" is sample recipe 1's contributor, so the file still holds the old version.
  EXPECT_EQ(Read(1).contributor, "Cook 1");

  s.changed = true;
  // Yes saves, which moves recipe 1 to number 2 with the new contributor.
  ui.answers.push_back(Answer::kYes);
  ASSERT_TRUE(LeaveRecipe(ctx, s));
  EXPECT_EQ(Read(2).contributor, "changed");
}

TEST(EditorNavigationTest, PreviousAndNextWrapAroundTheList) {
  // Each call takes a row and the row count; the last row's next is 0, and row 0's previous is the
  // last row.
  EXPECT_EQ(NextRow(4, 5), 0);
  EXPECT_EQ(NextRow(1, 5), 2);
  EXPECT_EQ(PreviousRow(0, 5), 4);
  EXPECT_EQ(PreviousRow(3, 5), 2);
}

TEST_F(EditorSaveTest, CopyKeepsCategoriesAndTagsByTheListShown) {
  // Category 2 is ticked on recipe 2 (index 1), so the test can see the copy carry it.
  state.cookbook.tables.categoryFlags[1][2] = '1';
  ASSERT_TRUE(Putcdx(state.cookbook, ui));
  // CopyRecipe refuses a blank name and an existing name, which is matched after trimming the
  // blanks.
  EXPECT_FALSE(CopyRecipe(state, 2, "   ", false, ui));
  EXPECT_FALSE(CopyRecipe(state, 2, " Recipe 1 ", false, ui));
  EXPECT_EQ(ui.MessageTexts(), (Lines{"Recipe name not entered.",
                                      "That recipe name already exists.  Enter another."}));
  EXPECT_EQ(state.cookbook.NumRecipe, 2);
  // A good copy returns the new recipe's number, 3 and then 4; the first copy is made with the
  // flag true and the second with false.
  EXPECT_EQ(CopyRecipe(state, 2, "  Recipe 2 copy ", true, ui), 3);
  EXPECT_EQ(CopyRecipe(state, 2, "Recipe 2 again", false, ui), 4);
  Reload();
  Recipe copy = Read(3);
  Recipe source = Read(2);
  EXPECT_EQ(copy.title, "Recipe 2 copy");
  copy.title = source.title;
  // Apart from the title, the copy equals its source, ingredients and all.
  EXPECT_EQ(copy, source);
  EXPECT_EQ(Directions(3), Directions(2));
  EXPECT_EQ(state.cookbook.tables.categoryFlags[2][2], '1');
  // Only index 2, the copy made with true, is tagged; recipe 4, made with false, is not.
  EXPECT_EQ(state.cookbook.tables.RTag.substr(0, 4), "0010");
}

TEST_F(EditorSaveTest, ADamagedRecipeIsNotCopied) {
  {
    // Scoped, so the file object's life ends before CopyRecipe reads the cookbook.
    FixedRecordFile file(state.cookbook.paths.qkf, kRecordLength,
                         FixedRecordFile::Mode::kReadWrite);
    std::string head = file.Read(state.cookbook.tables.RT[1].head);
    // Recipe 2's head record is found through RT[1].head, and its first byte is overwritten.
    head[0] = 'Q';  // no longer a recipe head
    file.Write(state.cookbook.tables.RT[1].head, head);
  }
  // The damaged head makes the copy fail with one error message and no new recipe.
  EXPECT_FALSE(CopyRecipe(state, 2, "Recipe 2 copy", false, ui));
  EXPECT_EQ(state.cookbook.NumRecipe, 2);
  ASSERT_EQ(ui.messages.size(), 1u);
  // Only the first 50 characters of the message are compared.
  EXPECT_EQ(ui.messages[0].text.substr(0, 50),
            "ReadaRecipe: VB Err 63  Bad record number in cookb");
  ui.messages.clear();
  // The cookbook holds only two recipes, so there is no recipe 7 to copy.
  EXPECT_FALSE(CopyRecipe(state, 7, "Recipe 7 copy", false, ui));
  EXPECT_EQ(ui.MessageTexts(), Lines{"Recipe not found in file."});
}

}  // namespace
}  // namespace mj
