// MasterCook exports as real files have them, imported into a cookbook and
// read back field by field: category names set apart by tabs or runs of
// blanks, stray control characters in the text, and XML exports, which are
// refused rather than stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "base/text.h"
#include "base/text_file.h"
#include "store/cookbook.h"
#include "support/core_session.h"
#include "transfer/import_commands.h"
#include "transfer/import_run.h"
#include "transfer/recipe_text.h"
#include "transfer/stored_recipe.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;
using test::CrLfText;

// Gives the path of a file under the fixtures' import/mastercook folder.
std::string Fixture(const std::string& name) {
  return std::string(MARJOLET_FIXTURES) + "/import/mastercook/" + name;
}

using test::IngredientTexts;

// Each test imports a fixture or a hand-made file into a new cookbook, book.qkf, and reads the
// stored recipes back by number, starting at 1.
class MasterCookFidelityTest : public test::CoreSession, public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateCookbook(ctx, dir.File("book.qkf"), Show::kNoShow, "book"));
  }

  ImportRun Import(const std::string& path) {
    test::ScriptedProgress progress(-1);
    // No counters callback is passed, and progress gets -1, the same value the import-run tests
    // use by default.
    return ImportTextFile(ctx, path, progress);
  }
  // Writes the bytes unchanged in binary mode and returns the path.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir.File(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Head gives the title, contributor, yield and preparation time in that order, as the
  // expectations below lay them out.
  Lines Head(int J) { return test::HeadTextsOf(Read(J)); }
  IngredientTexts Ingredients(int J) { return test::IngredientTextsOf(Read(J)); }
  std::string DirectionsText(int J) { return test::DirectionsTextOf(Directions(J)); }
  // The names of the categories recipe J is filed under, lower-cased.
  Lines CategoriesOf(int J) {
    // categoryFlags has one row per recipe, so recipe J is row J - 1. Names are trimmed,
    // lower-cased and sorted, so the check ignores case, padding and filing order.
    const CookbookState& book = state.cookbook;
    Lines names;
    for (std::size_t c = 0; c < book.categoryNames.size(); ++c)
      if (book.tables.categoryFlags[J - 1][c] == '1')
        names.push_back(LowerCase(Trim(book.categoryNames[c])));
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(MasterCookFidelityTest, CategoryNamesSeparatedByTabsOrBlankRunsAreEachAssigned) {
  const ImportRun run = Import(Fixture("category_separators.mxp"));
  ASSERT_EQ(run.counters, (ImportCounters{2, 0, 0, 2}));
  // The streamed front() is evaluated only when the check fails, that is, only when the list is
  // not empty.
  EXPECT_TRUE(ui.MessageTexts().empty()) << ui.MessageTexts().front();

  EXPECT_EQ(Head(1), (Lines{"Lemon Squares", "Aunt May", "16 servings", "0:45"}));
  // The two category columns still part "Main Dish" from "Fruit" (filed
  // under the list's "fruits"); a tab and two blanks part the names within
  // a column.
  EXPECT_EQ(CategoriesOf(1), (Lines{"cookies & squares", "desserts", "fruits", "holiday baking",
                                    "kids", "lemons", "main dish", "snacks"}));
  // Amount, measure, ingredient text and preparation are each split out of the fixture's columns.
  EXPECT_EQ(Ingredients(1), (IngredientTexts{{"1", "cup", "flour", ""},
                                             {"1/4", "cup", "powdered sugar", ""},
                                             {"1/2", "cup", "butter", "softened"},
                                             {"2", "large", "eggs", ""},
                                             {"1", "cup", "sugar", ""},
                                             {"3", "tablespoons", "lemon juice", "fresh"}}));
  // Blank lines and the dash end line are kept in the directions, each ended by CR LF.
  EXPECT_EQ(DirectionsText(1),
            "Mix the flour, powdered sugar and butter; press into an 8-inch pan.\r\n"
            "Bake at 350 degrees F for 20 minutes.\r\n"
            "\r\n"
            "Beat the eggs, sugar and lemon juice; pour over the crust and bake\r\n"
            "25 minutes more.\r\n"
            "\r\n"
            "- - - - - - - - - - - - - - - - - - -\r\n"
            "\r\n");
  // A tab alone between the servings line and the column heading names no
  // category and asks for no label.
  EXPECT_EQ(Head(2), (Lines{"Toast", "", "1 serving", "0:05"}));
  EXPECT_EQ(CategoriesOf(2), Lines{});
}

TEST_F(MasterCookFidelityTest, ControlCharactersAreDroppedFromEveryStoredText) {
  // A line of control characters alone is blank: the title is the line
  // after it.
  const ImportRun run = Import(Fixture("control_characters.mxp"));
  ASSERT_EQ(run.counters, (ImportCounters{1, 0, 0, 1}));

  EXPECT_EQ(Head(1), (Lines{"Pound Cake", "Grandma Ruth", "12 servings", "1:30"}));
  EXPECT_EQ(CategoriesOf(1), Lines{"cakes"});
  // Control characters are gone from every ingredient field, not only from the head.
  EXPECT_EQ(Ingredients(1), (IngredientTexts{{"1", "pound", "butter", "softened"},
                                             {"2", "cups", "sugar", ""},
                                             {"6", "large", "eggs", ""},
                                             {"3", "cups", "cake flour", "sifted twice"}}));
  // A tab inside a line is kept: it stands between two words.
  EXPECT_EQ(DirectionsText(1),
            "Cream the butter and sugar.\r\n"
            "Beat in the eggs one at a time.\r\n"
            "Fold in the flour\tby hand.\r\n"
            "Bake 1 1/2 hours at 325 degrees F.\r\n"
            "\r\n"
            "- - - - - - - - - - - - - - - - - - -\r\n");
}

// The generic and Meal-Master readers store through the same rules.
TEST_F(MasterCookFidelityTest, OtherReadersDropControlCharactersToo) {
  // Control bytes stand alone on lines, inside words and at line ends, and every stored field must
  // come out without them.
  const std::string generic =
      CrLfText({"@@@@@ Marjolet Export Format", "\x01\x1a", "Rye\x14 Bread", "\x1a", "Breads\x14",
                "", "2 cups rye\x14 flour; sifted\x14", "-twice\x14", "", "Mix\x14 well.",
                "Contributor: Ann\x14", "Preparation Time: 1:00\x14", "Yield: 1 Loaf\x14"});
  ASSERT_EQ(Import(Write("generic.txt", generic)).counters, (ImportCounters{1, 0, 0, 1}));
  // The contributor and preparation time come from lines after the directions, and the yield is
  // stored lower-cased.
  EXPECT_EQ(Head(1), (Lines{"Rye Bread", "Ann", "1 loaf", "1:00"}));
  EXPECT_EQ(CategoriesOf(1), Lines{"breads"});
  // The "-twice" line continues the preparation, joined with a blank.
  EXPECT_EQ(Ingredients(1), (IngredientTexts{{"2", "cups", "rye flour", "sifted twice"}}));
  EXPECT_EQ(DirectionsText(1), "Mix well.\r\n");

  const std::string mealMaster =
      CrLfText({"MMMMM----- Recipe via Meal-Master (tm) v8.05", "", "      Title: Oat\x14 Cakes",
                " Categories: Breads", "      Yield: 8 servings", "", "      2 c  rolled\x14 oats",
                "", "  Bake\x14 them.", "MMMMM"});
  // This is a second import into the same cookbook, so its recipe is number 2.
  ASSERT_EQ(Import(Write("oats.mmf", mealMaster)).counters, (ImportCounters{1, 0, 0, 1}));
  // With no contributor and no time lines, the head gets "Unknown" and "00:00".
  EXPECT_EQ(Head(2), (Lines{"Oat Cakes", "Unknown", "8 servings", "00:00"}));
  EXPECT_EQ(Ingredients(2), (IngredientTexts{{"2", "cup", "rolled oats", ""}}));
  EXPECT_EQ(DirectionsText(2), "Bake them.\r\n");
}

// The kind depends on what stands before the first element. A byte-order mark, blank lines and
// blanks may come first, but text before the markup makes the file text when a start line follows,
// and unknown when none does.
TEST_F(MasterCookFidelityTest, XmlFilesAreRecognisedWhateverPrecedesTheirFirstElement) {
  struct Case {
    const char* name;
    std::string bytes;
    ImportFileKind kind;
  };
  // A start line follows the markup in most cases, so only where the markup stands decides the
  // kind.
  const std::string startLine = "     *  Exported from  MasterCook  *\r\n";
  const std::vector<Case> cases = {
      {"the export", ReadWholeFile(Fixture("toast.mx2")), ImportFileKind::kXml},
      {"byte-order mark", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n" + startLine,
       ImportFileKind::kXml},
      {"mark, blank lines and blanks",
       "\xEF\xBB\xBF\r\n  \r\n\t <mx2 source=\"MasterCook\">\n" + startLine, ImportFileKind::kXml},
      {"upper-case declaration", "<?XML version=\"1.0\"?>\r\n" + startLine, ImportFileKind::kXml},
      {"markup after text", "Sent by Ann\r\n<?xml version=\"1.0\"?>\r\n" + startLine,
       ImportFileKind::kText},
      {"a mark before text", "\xEF\xBB\xBF" + startLine, ImportFileKind::kText},
      {"markup alone after text", "Notes\r\n<mx2>\r\n", ImportFileKind::kUnknown},
  };
  // All cases reuse one file name; each Write replaces the bytes before the file is recognised.
  for (const Case& c : cases)
    EXPECT_EQ(RecogniseImportFile(Write("file.mx2", c.bytes)), c.kind) << c.name;
}

TEST_F(MasterCookFidelityTest, AnXmlFileIsRefusedAndTheNextFileImported) {
  const std::string xml = Write("toast.mx2", ReadWholeFile(Fixture("toast.mx2")));
  Write("good.txt", CrLfText({"@@@@@", "", "Rice", "", "none", "", "1 cup rice", "", "Cook."}));
  // The chosen files are given as the folder and then the two names, separated by NULs, with the
  // XML file first.
  ui.files.push_back({false, dir.path() + '\0' + "toast.mx2" + '\0' + "good.txt"});
  ImportFrontEnd frontEnd;
  Lines imported;
  // importText records every path that reaches the import and then imports it.
  frontEnd.importText = [&](const std::string& path) {
    imported.push_back(path);
    return Import(path);
  };
  std::string lastFolder;
  ImportClick2(ctx, frontEnd, lastFolder);

  // The XML file gets a single message naming its path and telling how to export text instead.
  EXPECT_EQ(ui.MessageTexts(),
            Lines{"The import file:\r\r" + xml +
                  "\r\ris an XML file (MasterCook *.mx2), not a recipe text format recognized by "
                  "MJT.\r\rIn MasterCook, export the recipes as text (*.mxp) and import that "
                  "file."});
  // Only the text file reaches the import, so refusing one file does not stop the next.
  EXPECT_EQ(imported, Lines{dir.File("good.txt")});
  EXPECT_EQ(state.cookbook.NumRecipe, 1);
  // The text file's recipe is stored as the cookbook's only recipe.
  EXPECT_EQ(Trim(Read(1).title), "Rice");
}

}  // namespace
}  // namespace mj
