// marjolet-cli shop: the list editor's rules on list files, from a console.
#include "base/text_file.h"
#include "cli/cli_fixture.h"
#include "shop/unit_conversions.h"

namespace mj::test {
namespace {

// Fixture whose helpers replace whole files before a command runs: the list, the unit conversion
// table and the ini, each written with WriteFileAtomic.
class ShopVerbsTest : public CliTest {
 protected:
  // Replaces the list file with exactly these bytes and returns its path, so a test can write the
  // list and name it in the command at once.
  std::string List(const std::string& bytes) {
    WriteFileAtomic(list, bytes);
    return list;
  }
  // Writes the table as unitcvrt.lst in the user folder; an empty table still creates the file,
  // which is what separates the condense test from the "no conversion table" case below.
  void Conversions(const ConversionTable& table) {
    WriteFileAtomic(UserFolder() + "/unitcvrt.lst", ConversionFileBytes(table));
  }
  // Replaces mjt.ini wholesale, so a second call drops every setting of the first.
  void Ini(const std::string& lines) { WriteFileAtomic(UserFolder() + "/mjt.ini", lines); }

  // Each test gets its own week.shp path inside its own dir.
  std::string list = dir.File("week.shp");
};

TEST_F(ShopVerbsTest, ShowPrintsTheListSortedInUtf8) {
  // Item bytes \xE8 and \xEE are single bytes in the file, and the third row's quantity is
  // unquoted; both forms are read.
  List(
      "\"milk\",\"qt\",\"2\"\r\n\"cr\xE8me fra\xEE"
      "che\",\"cup\",\"1/2\"\r\n\"apples\",\"lb\",3\r\n");
  const CliResult r = Cli({"shop", "show", list});
  EXPECT_EQ(r.status, 0) << r.err;
  // Rows come out sorted by item name as quantity, unit, item separated by tabs, and the
  // single-byte accented letters come out as UTF-8.
  EXPECT_EQ(r.out, "3\tlb\tapples\n1/2\tcup\tcrème fraîche\n2\tqt\tmilk\n");
}

TEST_F(ShopVerbsTest, ShowWithCondenseSumsWithoutWriting) {
  const std::string bytes =
      "\"flour\",\"cup\",\"1 1/2\"\r\n\"flour\",\"tbsp\",\"8\"\r\n"
      "\"eggs\",\"each\",\"2\"\r\n\"eggs\",\"each\",\"3\"\r\n";
  List(bytes);
  // One cup is 16 tbsp, so flour is 1 1/2 cup + 8/16 cup = 2 cup, and the two egg rows sum to 2 +
  // 3 = 5 each.
  Conversions({{"*", "cup", 16, "tbsp"}});
  const CliResult r = Cli({"shop", "show", list, "--condense"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "5\teach\teggs\n2\tcup\tflour\n");
  // With --condense, show only prints the sums; the file must stay byte for byte as written.
  EXPECT_EQ(ReadWholeFile(list), bytes);
}

TEST_F(ShopVerbsTest, CondenseWritesTheListBack) {
  List("\"eggs\",\"each\",\"2\"\r\n\"eggs\",\"each\",\"3\"\r\n\"salt\",\"pinch\",\"some\"\r\n");
  // An empty table is enough for condense to run; eggs share a unit and need no conversion.
  Conversions({});
  const CliResult r = Cli({"shop", "condense", list});
  EXPECT_EQ(r.status, 0) << r.err;
  // Eggs are summed to a quoted "5", and salt's non-numeric "some" is kept as it was.
  EXPECT_EQ(ReadWholeFile(list), "\"eggs\",\"each\",\"5\"\r\n\"salt\",\"pinch\",\"some\"\r\n");
}

// Status 1 is a refusal or a failed action, and 2 is a command-line error; in every case the list
// must keep its bytes.
TEST_F(ShopVerbsTest, FailuresExitNonZeroAndLeaveTheFile) {
  const std::string bytes = "\"eggs\",\"each\",\"2\"\r\n\"eggs\",\"each\",\"3\"\r\n";
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    int status;
    const char* message;
  } cases[] = {
      {"no conversion table",
       {"shop", "condense", list},
       1,
       "Probable error in unitcvrt.lst or file not found."},
      {"no such list", {"shop", "show", dir.File("gone.shp")}, 1, "not found."},
      {"unknown command", {"shop", "sort", list}, 2, ""},
      {"missing operand", {"shop", "add", list, "1", "each"}, 2, ""},
      {"duplicate refused", {"shop", "add", list, "1", "each", "eggs"}, 1, "No action taken."},
      {"duplicate item, --no", {"--no", "shop", "add", list, "1", "dozen", "eggs"}, 1, ""},
      {"bad quantity", {"shop", "add", list, "two", "each", "limes"}, 1, "non-numeric"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The list is rewritten before each case so that no case sees another's leftovers.
    List(bytes);
    const CliResult r = Cli(c.arguments);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_TRUE(Holds(r.err, c.message)) << r.err;
    EXPECT_EQ(ReadWholeFile(list), bytes);
  }
}

// 3/4 is stored as the decimal .75 with no leading zero; AddItems in the ini decides whether a new
// item also goes into miscitem.lst.
TEST_F(ShopVerbsTest, AddStoresADecimalAndGrowsTheDroplists) {
  Ini("[Settings]\r\nAddItems=no\r\n");
  List("\"eggs\",\"each\",\"2\"\r\n");
  CliResult r = Cli({"shop", "add", list, "3/4", "lb", "butter"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, ".75\tlb\tbutter\n");
  // Another unit of an item on the list is added after the question's Yes.
  r = Cli({"--yes", "shop", "add", list, "1", "dozen", "eggs"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The list is written back sorted by item and then by unit, so the new dozen row lands before
  // the existing each row.
  EXPECT_EQ(ReadWholeFile(list),
            "\"butter\",\"lb\",\".75\"\r\n\"eggs\",\"dozen\",\"1\"\r\n\"eggs\",\"each\",\"2\"\r\n");
  // With AddItems=no, no item droplist file is created.
  EXPECT_FALSE(TempDir::Exists(UserFolder() + "/miscitem.lst"));

  Ini("[Settings]\r\nAddItems=yes\r\n");
  WriteFileAtomic(UserFolder() + "/units.lst", "\"lb\"\r\n\"roll\"\r\n");
  // roll is already in units.lst, so only foil is new and only miscitem.lst grows.
  r = Cli({"shop", "add", list, "1", "roll", "foil"});
  // The list and the droplists are written; the price list is missing.
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_TRUE(Holds(r.err, "UpdatePriceList")) << r.err;
  EXPECT_TRUE(Holds(ReadWholeFile(list), "\"foil\",\"roll\",\"1\""));
  EXPECT_EQ(ReadWholeFile(UserFolder() + "/miscitem.lst"), "\"foil\"\r\n");
  // units.lst keeps its two lines because roll was present before.
  EXPECT_EQ(ReadWholeFile(UserFolder() + "/units.lst"), "\"lb\"\r\n\"roll\"\r\n");
}

TEST_F(ShopVerbsTest, AddRecipeAppendsTheIngredientsOfEachRecipe) {
  const std::string book = Book("book", 3);
  List("\"milk\",\"qt\",1\r\n");
  // Recipes 3 and then 1 are taken in the order given.
  const CliResult r = Cli({"shop", "add-recipe", list, book, "3", "1"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Three ingredients from each of the two recipes give the 6 in the message.
  EXPECT_EQ(r.out, "added 6 to " + list + "\n");
  // Unlike add, the rows are appended after the existing ones in recipe order with no sort, and
  // milk's unquoted 1 is left as it was.
  EXPECT_EQ(ReadWholeFile(list),
            "\"milk\",\"qt\",1\r\n"
            "\"ingredient 1 of 3\",\"cups\",\"1 1/2\"\r\n"
            "\"ingredient 2 of 3\",\"cups\",\"2 1/2\"\r\n"
            "\"ingredient 3 of 3\",\"cups\",\"3 1/2\"\r\n"
            "\"ingredient 1 of 1\",\"cups\",\"1 1/2\"\r\n"
            "\"ingredient 2 of 1\",\"cups\",\"2 1/2\"\r\n"
            "\"ingredient 3 of 1\",\"cups\",\"3 1/2\"\r\n");
}

TEST_F(ShopVerbsTest, AddRecipeRefusals) {
  const std::string book = Book("book", 2);
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {"no current list",
       {"shop", "add-recipe", dir.File("gone.shp"), book, "1"},
       "MJT doesn't know which shopping list"},
      {"no such recipe", {"shop", "add-recipe", list, book, "7"}, "No recipe number 7"},
      {"user says no", {"--no", "shop", "add-recipe", list, book, "1"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    List("\"milk\",\"qt\",1\r\n");
    const CliResult r = Cli(c.arguments);
    // Each refusal exits 1 and leaves the list exactly as written.
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(Holds(r.err, c.message)) << r.err;
    EXPECT_EQ(ReadWholeFile(list), "\"milk\",\"qt\",1\r\n");
  }
  // A missing list is not created by a refused add-recipe.
  EXPECT_FALSE(TempDir::Exists(dir.File("gone.shp")));
}

}  // namespace
}  // namespace mj::test
