// Import files that would exhaust memory or outgrow the cookbook: lines
// longer than any recipe field, endless blocks, files that show no recipe
// early, and recipes left over when the cookbook is full.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <sstream>

#include "base/text.h"
#include "base/text_file.h"
#include "store/cookbook.h"
#include "store/limits.h"
#include "store/recipe_index.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"
#include "transfer/import_commands.h"
#include "transfer/import_lines.h"
#include "transfer/import_reader.h"
#include "transfer/import_report.h"
#include "transfer/import_run.h"
#include "transfer/recipe_text.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;
using test::CrLfText;

// The longest line ImportLines hands back; a longer line is given by its first kMaxLine
// characters.
constexpr std::size_t kMaxLine = ImportLines::kMaxLineLength;
// 1 << 20 is 1,048,576 bytes, the unit for the streamed sizes and the recognition limits below.
constexpr std::size_t kMegabyte = 1 << 20;
// How far an import's peak memory may grow. Reading a file costs a few
// megabytes whatever it holds; holding a 32 MB block or a 200 MB line whole
// costs far more.
constexpr long kMaxGrowthMb = 40;

// A minimal recipe: start line, title, "none" for categories, one ingredient and directions,
// separated by blank lines. The directions slot lets a test plant a long line inside a recipe.
Lines GenericRecipe(const std::string& title, const std::string& directions = "Cook.") {
  return {"@@@@@ Marjolet Export Format", "", title, "", "none", "", "1 cup rice", "", directions};
}

// The directions sit between the ingredient block and the "-----" end line, so a long line there
// lies inside the recipe.
Lines MealMasterRecipe(const std::string& title, const std::string& directions) {
  return {"---------- Recipe via Meal-Master (tm) v8.05",
          "      Title: " + title,
          " Categories: Main dish",
          "      Yield: 4 servings",
          "",
          "      1 lb Beef; cubed",
          "",
          directions,
          "-----"};
}

// This recipe has no end line of its own; the directions are its last line.
Lines MasterCookRecipe(const std::string& title, const std::string& directions) {
  return {"                     *  Exported from  MasterCook  *",
          "",
          "                                 " + title,
          "",
          "Recipe By     : Jane Doe",
          "Serving Size  : 4     Preparation Time :0:30",
          "Categories    : Soups",
          "",
          "  Amount  Measure       Ingredient -- Preparation Method",
          "--------  ------------  --------------------------------",
          "       2  large         onions -- sliced",
          "",
          directions};
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// An import file written piece by piece: a huge part is written a block at
// a time and never held whole.
class StreamedFile {
 public:
  // Binary mode keeps the CR LF pairs from CrLfText unchanged on every platform.
  explicit StreamedFile(const std::string& path) : out_(path, std::ios::binary) {}
  void Add(const Lines& lines) { out_ << CrLfText(lines); }
  // `piece` `count` times over.
  void Repeat(const std::string& piece, std::size_t count) {
    // perBlock is how many copies make about one megabyte, and it is at least 1 for a piece of a
    // megabyte or more. For "Soups,\r\n" (8 bytes) it is 131,072, so 4,194,304 copies go out as 32
    // whole blocks with none left over.
    const std::size_t perBlock = std::max<std::size_t>(1, kMegabyte / piece.size());
    std::string block;
    for (std::size_t i = 0; i < perBlock; ++i) block += piece;
    // Whole blocks go out first and leftover pieces one at a time, so memory holds one block
    // rather than count copies.
    for (; count >= perBlock; count -= perBlock) out_ << block;
    for (; count > 0; --count) out_ << piece;
  }
  bool Close() {
    out_.close();
    // close flushes the stream, and a failure in any write or in the close shows in fail(). A
    // cut-short file then fails the test instead of being imported.
    return !out_.fail();
  }

 private:
  std::ofstream out_;
};

long PeakMemoryKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // ru_maxrss is the process's peak resident size; on Linux it is in kilobytes, hence the division
  // by 1024 below.
  return usage.ru_maxrss;
}

// Run in a child process, whose peak memory starts from what the child
// itself touches, so that no earlier test's peak hides the growth: exits 0
// when `work` succeeds and the peak grew by less than `limitMb`.
[[noreturn]] void ExitAfterMemoryCheck(const std::function<bool()>& work, long limitMb) {
  // The peak is sampled before the work, so only the growth the work causes is counted.
  const long before = PeakMemoryKb();
  const bool worked = work();
  // Integer division rounds down. A growth of 41,983 KB gives 40 MB, which already fails a limit
  // of 40.
  const long grownMb = (PeakMemoryKb() - before) / 1024;
  std::fprintf(stderr, "work %s, peak memory grew %ld MB\n", worked ? "done" : "failed", grownMb);
  // _Exit does not flush stdio buffers, so the report line would be lost without this flush.
  std::fflush(stderr);
  // _Exit ends the child at once, without destructors or atexit handlers, so the child never
  // returns into the test framework; EXPECT_EXIT reads the exit code.
  std::_Exit(worked && grownMb < limitMb ? 0 : 1);
}

TEST(ImportLinesBounds, ALongLineIsGivenByItsStartAndReadingGoesOn) {
  struct Case {
    std::size_t length;
    std::string lineEnd;
  };
  // The 65,535 characters end with a CR LF pair that straddles two blocks.
  for (const Case& c : {Case{kMaxLine, "\r\n"}, Case{kMaxLine + 1, "\n"}, Case{65535, "\r\n"},
                        Case{3 * kMaxLine + 7, "\r"}}) {
    const std::string text = std::string(c.length, 'x') + c.lineEnd + "after\r\n";
    std::istringstream in(text);
    // The total size is passed so that PercentRead can reach 100 at the end of the stream.
    ImportLines lines(in, text.size());
    std::string line;
    ASSERT_TRUE(lines.Next(line)) << c.length;
    EXPECT_EQ(line, std::string(std::min(c.length, kMaxLine), 'x')) << c.length;
    // LineCut describes only the line just read, and it is false again for "after".
    EXPECT_EQ(lines.LineCut(), c.length > kMaxLine) << c.length;
    ASSERT_TRUE(lines.Next(line)) << c.length;
    EXPECT_EQ(line, "after") << c.length;
    EXPECT_FALSE(lines.LineCut()) << c.length;
    EXPECT_FALSE(lines.Next(line)) << c.length;
    EXPECT_EQ(lines.PercentRead(), 100) << c.length;
  }
}

class ImportBounds : public test::CoreSession, public ::testing::Test {
 protected:
  // Every test starts with book0 open, so helpers that need a cookbook work from the first line.
  void SetUp() override { OpenNewCookbook(0); }

  // Each case opens a cookbook under a new number, so titles stored by one case never show up in
  // the next.
  void OpenNewCookbook(int number) {
    const std::string name = "book" + std::to_string(number);
    ASSERT_TRUE(CreateCookbook(ctx, dir.File(name + ".qkf"), Show::kNoShow, name));
  }

  std::string Write(const std::string& name, const Lines& lines) {
    const std::string path = dir.File(name);
    // The temporary ofstream closes at the end of the statement, so the file is complete before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << CrLfText(lines);
    return path;
  }

  ImportRun Import(const std::string& path) {
    test::ScriptedProgress progress(-1);
    return ImportTextFile(ctx, path, progress);
  }

  Lines Titles() const {
    Lines titles;
    for (const RecipeIndexEntry& entry : state.cookbook.tables.RT)
      titles.push_back(Trim(entry.name));
    return titles;
  }

  // The titles as the cookbook's files hold them.
  Lines TitlesOnDisk() {
    // Reloading from the .qkf replaces the in-memory tables, so Titles then shows what was written
    // to disk. This is needed after an import run in a death-test child, whose in-memory changes
    // the parent never sees.
    EXPECT_TRUE(LoadCookbook(ctx, ListMode::kNoList, state.cookbook.paths.qkf, Show::kNoShow));
    return Titles();
  }

  // All recipes R1 to Rcount go through one RecipeAppender, and Finish must follow the last
  // Append.
  void FillCookbookUpTo(int count) {
    RecipeAppender appender(state, ui);
    for (int n = 1; n <= count; ++n) {
      Recipe recipe;
      recipe.title = "R" + std::to_string(n);
      ASSERT_TRUE(appender.Append(recipe, {" "}));
    }
    ASSERT_TRUE(appender.Finish());
  }
};

// Used to show that no line in the failed-recipes file is longer than kMaxLine.
std::size_t LongestLength(const Lines& lines) {
  std::size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, line.size());
  return longest;
}

// Status line columns: status 1-11, format 12-17, recipe title 43 on.
std::string StatusOf(const std::string& line) {
  return Trim(line.substr(0, 11));
}
std::string FormatOf(const std::string& line) {
  return line.substr(11, 6);
}
std::string TitleOf(const std::string& line) {
  // substr(42) throws std::out_of_range on a line shorter than 42 characters, so only status lines
  // are passed in.
  return Trim(line.substr(42));
}

TEST_F(ImportBounds, ALongLineFailsTheRecipeItStandsInAndNoOther) {
  const std::string longLine(kMaxLine + 100, 'x');
  const Lines before = GenericRecipe("Before");
  const Lines after = GenericRecipe("After");
  struct Case {
    const char* name;
    Lines file;
    Lines stored;
    std::optional<std::string> failed;  // the title in the failed recipe's status line
    // Recipes that fail on a long line show kFormatLongLine in the format column unless a case
    // sets another.
    std::string format = std::string(kFormatLongLine);
  };
  const Case cases[] = {
      {"generic directions",
       Join({before, GenericRecipe("Long One", longLine), after}),
       {"Before", "After"},
       "Long One"},
      {"generic start line",
       Join({before,
             {"@@@@@ " + longLine, "", "Long One", "", "none", "", "1 cup rice", "", "Cook."},
             after}),
       {"Before", "After"},
       "Long One"},
      {"generic title",
       Join({before, {"@@@@@", "", "Long " + longLine, "", "none", "", "1 cup rice"}, after}),
       {"Before", "After"},
       "Long X" + std::string(54, 'x')},
      {"Meal-Master directions",
       Join({before, MealMasterRecipe("Beef Stew", longLine), after}),
       {"Before", "After"},
       "Beef Stew"},
      {"MasterCook directions",
       Join({before, MasterCookRecipe("Onion Soup", longLine), after}),
       {"Before", "After"},
       "Onion Soup"},
      // Outside every recipe, a long line fails no recipe; past a recipe's
      // end it is text between recipes, listed on its own.
      {"before the first recipe", Join({{longLine}, before, after}), {"Before", "After"}, {}},
      {"past a Meal-Master end line",
       Join({before, MealMasterRecipe("Beef Stew", "Brown the beef."), {longLine}, after}),
       {"Before", "Beef Stew", "After"},
       "Not a recipe: " + std::string(46, 'x'),
       "      "},
  };
  // Each case opens the next numbered cookbook, starting at book1, since SetUp used book0.
  int book = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenNewCookbook(++book);
    const ImportRun run = Import(Write("long.txt", c.file));
    EXPECT_EQ(Titles(), c.stored);
    EXPECT_TRUE(run.completed);
    EXPECT_EQ(run.counters.stored, static_cast<int>(c.stored.size()));
    EXPECT_EQ(run.counters.failed, c.failed ? 1 : 0);
    const Lines failed = ReadTextLines(run.files.failed);
    // The failed file has exactly one status line when a recipe failed and none otherwise.
    ASSERT_EQ(failed.size(), c.failed ? 1u : 0u);
    if (c.failed) {
      EXPECT_EQ(StatusOf(failed[0]), kStatusFailed);
      EXPECT_EQ(FormatOf(failed[0]), c.format);
      EXPECT_EQ(TitleOf(failed[0]), *c.failed);
      // The failed recipe's own lines, the long one by its start, and no
      // line of the next recipe.
      const Lines raw = ReadTextLines(run.files.failedRecipes);
      // The long line is kept by its first kMaxLine characters, so that is the longest line in the
      // file.
      EXPECT_EQ(LongestLength(raw), kMaxLine);
      EXPECT_EQ(std::count(raw.begin(), raw.end(), "After"), 0);
    }
    // failedRecipes is removed here by itself, so the next case starts without this case's files.
    RemoveImportFiles(run.files);
    std::filesystem::remove(run.files.failedRecipes);
  }
}

TEST_F(ImportBounds, MemoryStaysFlatWhateverTheFileHolds) {
  struct Case {
    const char* name;
    // Writes the middle of the file, between two plain recipes.
    std::function<void(StreamedFile&)> middle;
    int failed;
    Lines stored;
  };
  const Case cases[] = {
      {"a recipe line of 200 MB",
       [](StreamedFile& file) {
         file.Add({"@@@@@", "", "Long One", "", "none", "", "1 cup rice", ""});
         // 200 copies of a one-megabyte piece with no line end make one 200 MB line inside a
         // recipe, which fails that recipe.
         file.Repeat(std::string(kMegabyte, 'x'), 200);
         file.Add({""});
       },
       1,
       {"Before", "After"}},
      {"a category block of 32 MB",
       [](StreamedFile& file) {
         file.Add({"@@@@@", "", "Many Categories", ""});
         // 32 MB / 8 bytes is 4,194,304 category lines. The block is stored whole, so nothing
         // fails.
         file.Repeat("Soups,\r\n", 32 * kMegabyte / 8);
         file.Add({"Stews", "", "1 cup rice", "", "Cook."});
       },
       0,
       {"Before", "Many Categories", "After"}},
      {"a Meal-Master recipe with 32 MB of link lines",
       [](StreamedFile& file) {
         file.Add({"---------- Recipe via Meal-Master (tm) v8.05", "      Title: Many Links",
                   " Categories: Main dish", "      Yield: 4 servings", "", "      1 lb Beef", ""});
         // The piece is 25 bytes, so 32 MB / 25 gives 1,342,177 lines after the ingredients,
         // before the "-----" end line.
         file.Repeat("MJT Devudirez: M1^00001\r\n", 32 * kMegabyte / 25);
         file.Add({"-----"});
       },
       0,
       {"Before", "Many Links", "After"}},
  };
  int book = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenNewCookbook(++book);
    const std::string path = dir.File("huge.txt");
    {
      StreamedFile file(path);
      file.Add(GenericRecipe("Before"));
      c.middle(file);
      file.Add(GenericRecipe("After"));
      ASSERT_TRUE(file.Close());
    }
    // EXPECT_EXIT runs the lambda in a child process, so the peak measured covers only this
    // import. The empty pattern accepts any stderr text.
    EXPECT_EXIT(ExitAfterMemoryCheck(
                    [&] {
                      // Recognition reads the huge file too, so it falls within the same memory
                      // bound.
                      if (RecogniseImportFile(path) != ImportFileKind::kText) return false;
                      const ImportRun run = Import(path);
                      return run.completed && run.counters.failed == c.failed;
                    },
                    kMaxGrowthMb),
                ::testing::ExitedWithCode(0), "");
    // The import ran in the child, so the stored titles are read back from disk.
    EXPECT_EQ(TitlesOnDisk(), c.stored);
    std::filesystem::remove(path);
  }
}

TEST_F(ImportBounds, AFileIsKnownForRecipesByItsFirstMegabytesOnly) {
  const std::string junkLine = "a line of notes before the recipes\r\n";
  struct Case {
    const char* name;
    std::string piece;  // what stands before the recipe, so many times over
    std::size_t count;
    ImportFileKind kind;
  };
  const Case cases[] = {
      {"3 MB of lines", junkLine, 3 * kMegabyte / junkLine.size(), ImportFileKind::kText},
      {"a long line", std::string(kMaxLine, 'x'), 3, ImportFileKind::kText},
      {"5 MB of lines", junkLine, 5 * kMegabyte / junkLine.size(), ImportFileKind::kUnknown},
      {"a line of 5 MB", std::string(kMegabyte, 'x'), 5, ImportFileKind::kUnknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File("notes.txt");
    {
      StreamedFile file(path);
      file.Repeat(c.piece, c.count);
      file.Add({""});
      file.Add(GenericRecipe("Found"));
      ASSERT_TRUE(file.Close());
    }
    EXPECT_EQ(RecogniseImportFile(path), c.kind);
  }
}

TEST_F(ImportBounds, RecipesPastAFullCookbookAreCountedAndKeptForAnother) {
  // The cookbook keeps room for exactly two more recipes.
  FillCookbookUpTo(kMaxRecipes - 2);
  // The messages left from filling are cleared, so the check below sees only the import's.
  ui.messages.clear();
  const Lines bad = {"@@@@@", "Bad One", "no blank after the title"};
  const std::string path = Write(
      "more.txt", Join({GenericRecipe("Rice 1"), GenericRecipe("Rice 2"), GenericRecipe("Rice 3"),
                        bad, GenericRecipe("Rice 4"), GenericRecipe("Rice 1")}));
  const ImportRun run = Import(path);

  // Rice 1 and 2 stored, the second Rice 1 a duplicate; Rice 3 and 4 left
  // out of the full cookbook, the bad one failed.
  EXPECT_EQ(run.counters, (ImportCounters{3, 3, 1, 2, 2}));
  EXPECT_TRUE(run.completed);
  // Recipes that failed or were left out mean not every recipe was taken.
  EXPECT_FALSE(EveryRecipeTaken(run));
  EXPECT_EQ(ConversionSummary(run.counters),
            "3 of 6 converted (3 failed, 2 of them because the cookbook is full)");
  EXPECT_EQ(ui.MessageTexts(), Lines{MaxRecipesMessage()});
  // The two stored recipes filled the last two places.
  EXPECT_EQ(state.cookbook.NumRecipe, kMaxRecipes);

  Lines statuses;
  for (const std::string& line : ReadTextLines(run.files.failed))
    statuses.push_back(StatusOf(line) + " " + TitleOf(line));
  // Status lines follow file order, and left-out recipes are marked "Book full" rather than
  // failed.
  EXPECT_EQ(statuses, (Lines{"Book full Rice 3", "FAILED! Bad One", "Book full Rice 4"}));
  // The left-out recipes wait in the failed-import file, whole, for
  // another cookbook.
  EXPECT_EQ(ReadWholeFile(run.files.failedRecipes),
            CrLfText(Join({GenericRecipe("Rice 3"), bad, GenericRecipe("Rice 4")})));
}

TEST(ImportOutcome, EveryRecipeIsTakenOnlyWhenTheWholeFileWentIn) {
  struct Case {
    const char* name;
    bool completed;
    ImportCounters counters;
    bool taken;
  };
  const Case cases[] = {
      {"all stored", true, {3, 0, 0, 3}, true},
      {"duplicates found", true, {3, 0, 2, 1}, true},
      {"one failed", true, {2, 1, 0, 2}, false},
      {"cookbook full", true, {2, 1, 0, 2, 1}, false},
      {"no recipe in the file", true, {}, false},
      {"stopped before the end", false, {3, 0, 0, 3}, false},
  };
  for (const Case& c : cases) {
    ImportRun run;
    // started is set for every case, so only completed and the counters decide the result.
    run.started = true;
    run.completed = c.completed;
    run.counters = c.counters;
    EXPECT_EQ(EveryRecipeTaken(run), c.taken) << c.name;
  }
}

}  // namespace
}  // namespace mj
