// The run over one recipe text file: readers by start line, duplicates,
// storing, status lists, the failed-import file, limits and interrupts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "base/cp1252.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "find/categories.h"
#include "store/cookbook.h"
#include "store/cookbook_file.h"
#include "store/limits.h"
#include "store/recipe_index.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"
#include "transfer/import_reader.h"
#include "transfer/import_run.h"
#include "transfer/recipe_text.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

using test::CrLfText;

// A generic recipe of one ingredient line.
Lines GenericRecipe(const std::string& title, const std::string& categories = "none") {
  return {"@@@@@ Marjolet Export Format", "", title, "", categories, "", "1 cup rice", "", "Cook."};
}

Lines Recipes(int count) {
  Lines lines;
  for (int n = 1; n <= count; ++n) {
    const Lines recipe = GenericRecipe("Rice " + std::to_string(n));
    lines.insert(lines.end(), recipe.begin(), recipe.end());
  }
  return lines;
}

// Each test starts from a newly created cookbook, book.qkf, in the session's folder. Import runs
// the whole import of one file, and the fields below record what the progress side saw.
class ImportRunTest : public test::CoreSession, public ::testing::Test {
 protected:
  void SetUp() override {
    // An ASSERT in SetUp stops the test before its body runs when the cookbook cannot be created.
    ASSERT_TRUE(CreateCookbook(ctx, dir.File("book.qkf"), Show::kNoShow, "book"));
  }

  std::string WriteImportFile(const std::string& name, const std::string& bytes) {
    const std::string path = dir.File(name);
    // Binary mode writes the bytes unchanged, CR LF pairs and NULs included. The temporary stream
    // closes at the end of the statement, so the file is complete before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  ImportRun Import(const std::string& path) {
    // interruptAfter goes to the scripted progress; it stays -1 except in the interrupt test.
    test::ScriptedProgress progress(interruptAfter);
    // Each counter snapshot handed to the callback is appended to shown, so shown.back() is the
    // last one displayed.
    ImportRun run = ImportTextFile(
        ctx, path, progress, [this](const ImportCounters& counters) { shown.push_back(counters); });
    lastPercent = progress.lastPercent;
    return run;
  }
  ImportRun Import(const std::string& name, const Lines& lines) {
    // CrLfText ends every line with CR LF.
    return Import(WriteImportFile(name, CrLfText(lines)));
  }

  // Names come from the in-memory index in stored order and are trimmed, so padding kept in a
  // stored name does not count.
  std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const RecipeIndexEntry& entry : state.cookbook.tables.RT)
      titles.push_back(Trim(entry.name));
    return titles;
  }
  // The recipe count the cookbook's header holds on disk.
  int CountOnDisk() { return ReadFullCookHeader(state.cookbook.paths.qkf, ui)->recipeCount; }

  int interruptAfter = -1;
  std::vector<ImportCounters> shown;
  int lastPercent = 0;
};

TEST_F(ImportRunTest, EachRecipeOfAMixedFileGoesToTheReaderOfItsKind) {
  const ImportRun run = Import(WriteImportFile(
      "mixed.txt", ReadWholeFile(std::string(MARJOLET_FIXTURES) + "/import/run/mixed.txt")));
  EXPECT_TRUE(run.started);
  // The note after the Meal-Master recipe's end line is no recipe's text: it
  // is listed as text between recipes.
  EXPECT_EQ(run.counters, (ImportCounters{3, 1, 0, 3, 0, 1}));
  // The titles come in file order, although each recipe was read by a different reader.
  EXPECT_EQ(Titles(), (Lines{"Garlic Bread", "Beef Stew", "Onion Soup"}));
  EXPECT_EQ(Read(1).ingredients[1].preparation, "crushed");
  EXPECT_EQ(Read(2).ingredients[0].ingredient, "beef");
  EXPECT_EQ(Read(3).yield, "4 servings");
  // A last percentage of 100, and a last shown snapshot equal to the result, show that progress
  // was reported up to the end of the file.
  EXPECT_EQ(lastPercent, 100);
  EXPECT_EQ(CountOnDisk(), 3);
  EXPECT_EQ(shown.back(), run.counters);
  EXPECT_TRUE(ui.questions.empty());
}

TEST_F(ImportRunTest, CategoriesByNameReachTheFilesOnce) {
  const ImportRun run = Import("cats.txt", GenericRecipe("Rye Bread", "Bread, Holiday Bakes"));
  ASSERT_EQ(run.counters.stored, 1);
  // Read back from disk: the list gained the new name, the index the flags.
  ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, state.cookbook.paths.qkf, Show::kNoShow));
  const std::vector<std::string>& names = state.cookbook.categoryNames;
  // "Bread" finds the list's "breads"; the other name is new.
  for (const std::string& name : {std::string("breads"), std::string("holiday bakes")}) {
    const auto at = std::find_if(names.begin(), names.end(),
                                 [&](const std::string& n) { return LowerCase(n) == name; });
    ASSERT_NE(at, names.end()) << name;
    EXPECT_EQ(state.cookbook.tables.categoryFlags[0][at - names.begin()], '1') << name;
  }
}

TEST_F(ImportRunTest, StatusListsAndTheFailedImportFileHoldWhatPassedAndFailed) {
  // Taking recipe01.emx makes the run pick the next free name for the failed-import file, so
  // recipes.txt gives recipe02.emx, as checked below.
  WriteImportFile("recipe01.emx", "taken");
  // Text before the first start line is passed over. The middle recipe fails because no blank line
  // follows its title.
  Lines lines = {"junk before the first recipe"};
  for (const Lines& recipe :
       {GenericRecipe("Good One"), Lines{"@@@@@", "Bad One", "no blank after the title", "more"},
        GenericRecipe("Good Two")})
    lines.insert(lines.end(), recipe.begin(), recipe.end());
  const ImportRun run = Import("recipes.txt", lines);

  EXPECT_EQ(run.counters, (ImportCounters{2, 1, 0, 2}));
  EXPECT_EQ(run.files.failedRecipes, dir.File("recipe02.emx"));
  // The failed-import file holds the bad recipe's raw lines, from its start line up to the line
  // before the next start line, each ended by CR LF.
  EXPECT_EQ(ReadWholeFile(run.files.failedRecipes),
            "@@@@@\r\nBad One\r\nno blank after the title\r\nmore\r\n");
  RecipeStatus failed;
  failed.status = "FAILED!";
  failed.recipeTitle = "Bad One";
  EXPECT_EQ(ReadTextLines(run.files.failed), Lines{FormatStatusLine(failed)});
  const Lines passed = ReadTextLines(run.files.passed);
  ASSERT_EQ(passed.size(), 2u);
  // Status lines have fixed columns: "OK" plus 40 blanks fills 42, and "Good Two" plus 52 blanks
  // fills 60. passed[0] is the line of Good One.
  EXPECT_EQ(passed[1], "OK" + std::string(40, ' ') + "Good Two" + std::string(52, ' '));
  EXPECT_EQ(run.files.passed, dir.File("jnkpass7.tmp"));

  // Removal deletes both status lists but keeps a failed-import file that has content.
  RemoveImportFiles(run.files);
  EXPECT_FALSE(FileExists(run.files.passed));
  EXPECT_FALSE(FileExists(run.files.failed));
  EXPECT_TRUE(FileExists(run.files.failedRecipes));  // it holds the failed recipe
}

TEST_F(ImportRunTest, AnEmptyFailedImportFileGoesWhenTheWindowCloses) {
  const ImportRun run = Import("good.txt", GenericRecipe("Good"));
  // With no failed recipe the file is still created up front, named from the import file's stem,
  // so good.txt gives good0001.emx.
  EXPECT_EQ(run.files.failedRecipes, dir.File("good0001.emx"));
  EXPECT_TRUE(FileExists(run.files.failedRecipes));
  RemoveImportFiles(run.files);
  // Removal deletes the failed-import file once it holds nothing.
  EXPECT_FALSE(FileExists(run.files.failedRecipes));
}

TEST_F(ImportRunTest, DuplicatesAreCountedButNotStoredWhileTheCheckIsOn) {
  Recipe stored;
  stored.title = "PILAF";
  // PILAF is stored before the import, so it is the title the imported ones are checked against.
  ASSERT_TRUE(AppendRecipe(state, stored, {" "}, ui));
  // Imported titles are capitalised, so the second and third are the first
  // one again; a title differing in case only is no duplicate.
  Lines lines;
  for (const char* title : {"Pilaf", "pilaf", "  Pilaf  "}) {
    const Lines recipe = GenericRecipe(title);
    lines.insert(lines.end(), recipe.begin(), recipe.end());
  }
  const ImportRun on = Import("pilaf.txt", lines);
  EXPECT_TRUE(on.dupeCheck);
  // With the check on, three recipes are read, two are counted as duplicates, and only the first
  // Pilaf is stored.
  EXPECT_EQ(on.counters, (ImportCounters{3, 0, 2, 1}));
  EXPECT_EQ(Titles(), (Lines{"PILAF", "Pilaf"}));
  const Lines passed = ReadTextLines(on.files.passed);
  // The passed list has one line per recipe read, and a duplicate is marked in its status column.
  ASSERT_EQ(passed.size(), 3u);
  EXPECT_TRUE(StartsWith(passed[1], "Duplicate  "));

  // Turning the setting off takes effect on the next run.
  state.settings.Set("ImpExpDupeCheck", "no");
  const ImportRun off = Import("pilaf.txt", lines);
  EXPECT_FALSE(off.dupeCheck);
  EXPECT_EQ(off.counters, (ImportCounters{3, 0, 0, 3}));
  // The five are PILAF, the one Pilaf from the first run and all three from the second, because
  // with the check off repeated titles are stored again.
  EXPECT_EQ(state.cookbook.NumRecipe, 5);
}

TEST_F(ImportRunTest, AFileOfDuplicatesOnlyIsNoFailedFormat) {
  Import("once.txt", GenericRecipe("Pilaf"));
  const ImportRun again = Import("once.txt", GenericRecipe("Pilaf"));
  // One recipe is read, one is a duplicate and none is stored. A duplicate still counts as read,
  // so no question about the file's format is asked.
  EXPECT_EQ(again.counters, (ImportCounters{1, 0, 1, 0}));
  EXPECT_TRUE(ui.questions.empty());
}

TEST_F(ImportRunTest, AFileWithoutRecipesOffersTheTextEditor) {
  // These are 20 bytes with NULs inside; the length argument keeps the string from ending at the
  // first NUL.
  const std::string binary(
      "\x7f"
      "ELF\0\0\x01\xff\xfe\r\n@@@\0@@\n\x80\x81",
      20);
  // An empty file and a binary one must each lead to the same single question.
  for (const std::string& bytes : {std::string(), binary}) {
    // Questions and launches are cleared so that each pass checks only its own.
    ui.questions.clear();
    launcher.started.clear();
    const std::string path = WriteImportFile("nothing.txt", bytes);
    // Answering yes opens the import file in the text editor.
    ui.answers.push_back(Answer::kYes);
    const ImportRun run = Import(path);
    EXPECT_EQ(run.counters, ImportCounters{});
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_TRUE(StartsWith(ui.questions[0], "No recipes converted!!\r\rRecipe import file:\r\r" +
                                                path + "\r\ris not in expected format -OR-\r"));
    ASSERT_EQ(launcher.started.size(), 1u);
    // The editor gets the import file's path as its only argument.
    EXPECT_EQ(launcher.started[0].arguments, Lines{path});
  }
  // Neither pass stores anything.
  EXPECT_EQ(state.cookbook.NumRecipe, 0);
}

TEST_F(ImportRunTest, TheRunStopsAtTheRecipeMaximum) {
  {
    // The appender lives in its own block, so it is gone before the import starts.
    RecipeAppender appender(state, ui);
    // n runs from 1 to kMaxRecipes - 2, which leaves room for exactly two more recipes.
    for (int n = 1; n < kMaxRecipes - 1; ++n) {
      Recipe recipe;
      recipe.title = "R" + std::to_string(n);
      ASSERT_TRUE(appender.Append(recipe, {" "}));
    }
  }
  // Of the three recipes, two fill the cookbook to kMaxRecipes. The third stops the run with the
  // single maximum message, and the header on disk agrees.
  const ImportRun run = Import("three.txt", Recipes(3));
  EXPECT_EQ(run.counters.stored, 2);
  EXPECT_EQ(state.cookbook.NumRecipe, kMaxRecipes);
  EXPECT_EQ(CountOnDisk(), kMaxRecipes);
  EXPECT_EQ(ui.MessageTexts(), Lines{MaxRecipesMessage()});
}

TEST_F(ImportRunTest, AnInterruptKeepsWhatWasStored) {
  interruptAfter = 1;  // the second look, after the 20th recipe
  const ImportRun run = Import("many.txt", Recipes(25));
  EXPECT_TRUE(run.interrupted);
  // The 20 recipes stored before the interrupt stay: in memory, in the header on disk and in the
  // shell's count.
  EXPECT_EQ(run.counters.stored, 20);
  EXPECT_EQ(CountOnDisk(), 20);
  EXPECT_EQ(shell.recipeCount, 20);
}

}  // namespace
}  // namespace mj
