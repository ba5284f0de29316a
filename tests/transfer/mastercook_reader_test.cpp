/*
 * Tests ReadMasterCookRecipe on text built line by line or read from a fixture, checking each
 * recipe's outcome, status, fields, messages and raw lines. ReadAll drives ImportLines the way the
 * import run does. It skips to the first start line of this kind, calls BeginRecipe and then the
 * reader, and takes the start line the reader hands back as the next recipe's start. RecipeText
 * and Ingredient build a recipe in the reader's fixed layout, so each case varies only head or
 * body lines. Together the cases fix the column rules, the length limits that cut or fail a
 * recipe, and where reading stops.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "transfer/import_lines.h"
#include "transfer/import_reader.h"
#include "transfer/recipe_start.h"
#include "transfer/recipe_text.h"

namespace mj {

// Readable failures; internal linkage keeps it apart from other tests' printers.
static void PrintTo(const IngredientLine& line, std::ostream* out) {
  *out << "{" << testing::PrintToString(line.quantity) << ", " << testing::PrintToString(line.unit)
       << ", " << testing::PrintToString(line.ingredient) << ", "
       << testing::PrintToString(line.preparation) << ", " << line.link.Text() << "}";
}

namespace {

// Every built recipe opens with this start line.
constexpr const char* kStart = "                     *  Exported from  MasterCook  *";
// The heading and the dash line under it use 8 columns for the amount, 12 for the measure and 32
// for the text, separated by two blanks. Ingredient fills the same columns.
constexpr const char* kHeading = "  Amount  Measure       Ingredient -- Preparation Method";
constexpr const char* kDashLine = "--------  ------------  --------------------------------";

// What the import run sees of one recipe: the reader's result and the raw
// lines kept for the failed-import file, up to the line before the next
// recipe's start line.
struct Read {
  // Holds what the reader made of the recipe.
  ReadResult result;
  // Holds the lines kept for the failed-import file.
  std::vector<std::string> raw;
};

// RecipeLines holds every line read since BeginRecipe. When the reader stopped on a next start
// line, that line was read too but belongs to the next recipe, so it is dropped.
std::vector<std::string> RawLinesOfRecipe(const ImportLines& lines, const ReadResult& result) {
  const auto kept = lines.RecipeLines();
  std::vector<std::string> raw(kept.begin(), kept.end());
  if (result.next) raw.pop_back();
  return raw;
}

// Reads every MasterCook recipe of `text` the way the import run does: lines
// before a start line are passed over, and each reader hands on the start
// line it stopped at.
std::vector<Read> ReadAll(const std::string& text) {
  std::istringstream in(text);
  ImportLines lines(in, text.size());
  std::vector<Read> reads;
  std::optional<std::string> start;
  // Lines before the first start line of this kind are passed over; if there is none, the result
  // is empty.
  for (std::string line; !start && lines.Next(line);)
    if (RecipeStartFormat(line) == RecipeFormat::kMasterCook) start = line;
  while (start) {
    // BeginRecipe is called before each reader call, so the kept raw lines begin at this recipe's
    // start line.
    lines.BeginRecipe(*start);
    ReadResult result = ReadMasterCookRecipe(lines, *start, {});
    std::vector<std::string> raw = RawLinesOfRecipe(lines, result);
    start = result.next;
    // Only this reader is driven here, so a start line of another kind ends the chain and its
    // recipe is not read.
    if (start && RecipeStartFormat(*start) != RecipeFormat::kMasterCook) start.reset();
    // The raw lines were taken before the loop moves on, while RecipeLines still held this recipe
    // alone.
    reads.push_back({std::move(result), std::move(raw)});
  }
  return reads;
}

using test::CrLfText;

// A recipe file: start line, title, blank, the given head lines (contributor,
// servings, categories), the column heading, the dash line, then `body`.
std::string RecipeText(const std::vector<std::string>& body,
                       const std::vector<std::string>& head = {
                           "Recipe By     : Ann", "Serving Size  : 4     Preparation Time :0:30",
                           "Categories    : Soups"}) {
  // The title is indented eight blanks, and the reader trims it to "Soup".
  std::vector<std::string> lines = {kStart, "", "        Soup", ""};
  lines.insert(lines.end(), head.begin(), head.end());
  // A blank line, then the column heading and the dash line, end the head.
  lines.insert(lines.end(), {"", kHeading, kDashLine});
  lines.insert(lines.end(), body.begin(), body.end());
  return CrLfText(lines);
}

// An ingredient line in MasterCook's columns: amount right-aligned in 1-8,
// measure from 11, text from 25.
std::string Ingredient(const std::string& amount, const std::string& measure,
                       const std::string& text) {
  // The line starts as 24 blanks. The amount is right-aligned to end at index 7, the measure
  // starts at index 10 and the text at index 24. For example, Ingredient("1/2", "teaspoon", "Sea
  // Salt") puts "1/2" at indexes 5 to 7 and "teaspoon" at 10 to 17. The amount may be at most 8
  // characters, or 8 - size wraps and replace throws. A measure over 14 characters pushes the text
  // past index 24.
  std::string line(24, ' ');
  line.replace(8 - amount.size(), amount.size(), amount);
  line.replace(10, measure.size(), measure);
  return line + text;
}

// Fails the check unless exactly one recipe is read. When none is read, it returns an empty Read
// instead of touching a missing element.
Read ReadOne(const std::string& text) {
  std::vector<Read> reads = ReadAll(text);
  EXPECT_EQ(reads.size(), 1u);
  return reads.empty() ? Read{} : std::move(reads.front());
}

IngredientLine Line(std::string quantity, std::string unit, std::string ingredient,
                    std::string preparation = "") {
  // The link stays default, as no case here sets one.
  return {std::move(quantity), std::move(unit), std::move(ingredient), std::move(preparation), {}};
}

// A section header is stored as an ingredient line with only its ingredient text set.
IngredientLine Header(std::string text) {
  return Line("", "", std::move(text));
}

// The status line of a recipe, with one flag set when `flag` is given.
RecipeStatus Status(std::string status, std::string title,
                    std::string RecipeStatus::*flag = nullptr, std::string value = "") {
  RecipeStatus s;
  s.status = std::move(status);
  s.recipeTitle = std::move(title);
  if (flag) s.*flag = std::move(value);
  return s;
}

TEST(MasterCookReader, ReadsAnExportOfTwoRecipes) {
  // Binary mode keeps the fixture's CR LF line ends as they are.
  std::ifstream file(MARJOLET_FIXTURES "/import/mastercook/two_recipes.mxp", std::ios::binary);
  ASSERT_TRUE(file);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::vector<Read> reads = ReadAll(text);
  ASSERT_EQ(reads.size(), 2u);

  const ReadResult& stew = reads[0].result;
  ASSERT_EQ(stew.outcome, ReadOutcome::kRecipe);
  EXPECT_EQ(stew.status, Status("OK", "Beef And Barley Stew"));
  const Recipe& r = stew.recipe.recipe;
  EXPECT_EQ(r.title, "Beef And Barley Stew");
  EXPECT_EQ(r.contributor, "Grandma Ruth");
  EXPECT_EQ(r.yield, "6 servings");
  EXPECT_EQ(r.prepTime, "1:45");
  // Categories keep the order in which they stand in the file.
  EXPECT_EQ(stew.recipe.categories,
            (std::vector<std::string>{"Main Dish", "Beef", "Soups & Stews"}));
  EXPECT_TRUE(stew.messages.empty());
  // The preparation "peeled and sliced into ro" is cut to 25 characters, the same limit
  // ReadsIngredientLinesByColumn checks.
  EXPECT_EQ(r.ingredients, (std::vector<IngredientLine>{
                               Line("1 1/2", "pounds", "Beef Chuck", "cubed"),
                               Line("2", "tablespoons", "oil"),
                               Header("---- VEGETABLES ----"),
                               Line("3", "large", "Carrots", "peeled and sliced into ro"),
                               Line("1", "cup", "pearl barley"),
                               Line("", "", "salt and pepper", "to taste"),
                           }));
  // The end line of dashes and the nutrition line are directions; blank
  // lines up to the next start line too.
  EXPECT_EQ(JoinDirections(stew.recipe.directions),
            "Brown the beef in the oil.\r\nAdd everything else and simmer 1 1/2 hours.\r\n\r\n"
            "- - - - - - - - - - - - - - - - - - -\r\n\r\n"
            "Per Serving (excluding unknown items): 412 Calories; 18g Fat (39.8% calories from "
            "fat)\r\n\r\n\r\n");
  // The reader handed back the second recipe's start line, and ReadAll began the next recipe with
  // it.
  ASSERT_TRUE(stew.next);
  EXPECT_EQ(RecipeStartFormat(*stew.next), RecipeFormat::kMasterCook);

  // The second recipe has an empty contributor, categories without their
  // label, a tab-laid ingredient line and no line end after its last line.
  const ReadResult& toast = reads[1].result;
  ASSERT_EQ(toast.outcome, ReadOutcome::kRecipe);
  EXPECT_EQ(toast.recipe.recipe.contributor, "");
  EXPECT_EQ(toast.recipe.recipe.yield, "1 serving");
  EXPECT_EQ(toast.recipe.recipe.prepTime, "0:05");
  EXPECT_TRUE(toast.recipe.categories.empty());
  EXPECT_EQ(toast.messages,
            (std::vector<std::string>{"Categories line not found in converted recipe..."}));
  EXPECT_EQ(toast.recipe.recipe.ingredients,
            (std::vector<IngredientLine>{Line("2", "slices", "bread")}));
  EXPECT_EQ(JoinDirections(toast.recipe.directions), "Toast the bread.\r\n");
  // The last recipe ends at the end of the file, with no start line to hand on.
  EXPECT_FALSE(toast.next);
}

TEST(MasterCookReader, ReadsServingsAndPreparationTime) {
  struct Case {
    std::string line, yield, prepTime;
  };
  // These cases fix the yield rules. The word is "serving" for 1 and "servings" otherwise. A time
  // with seconds keeps only hours and minutes. A long number is cut so the yield is 15 characters:
  // 13 digits plus " s". An empty number gives no yield, a missing time gives no time, and tabs
  // stand in for blanks.
  for (const Case& c : {
           Case{"Serving Size  : 1     Preparation Time :0:30", "1 serving", "0:30"},
           Case{"Serving Size  : 12    Preparation Time :1:15", "12 servings", "1:15"},
           Case{"Serving Size  : 4     preparation time :10:30:00", "4 servings", "10:30"},
           Case{"Serving Size  : 1234567890123   Preparation Time :0:00", "1234567890123 s",
                "0:00"},
           Case{"Serving Size  :       Preparation Time :0:10", "", "0:10"},
           Case{"Serving Size  : 2     Preparation Time", "2 servings", ""},
           Case{"Serving Size\t: 3\tPreparation Time\t:0:20", "3 servings", "0:20"},
       }) {
    // The categories line is empty, so only the servings line varies.
    const Read read = ReadOne(RecipeText({}, {"Recipe By     : Ann", c.line, "Categories    : "}));
    ASSERT_EQ(read.result.outcome, ReadOutcome::kRecipe) << c.line;
    EXPECT_EQ(read.result.recipe.recipe.yield, c.yield) << c.line;
    EXPECT_EQ(read.result.recipe.recipe.prepTime, c.prepTime) << c.line;
  }
}

TEST(MasterCookReader, TakesTheContributorAfterTheColon) {
  struct Case {
    std::string line, contributor;
  };
  for (const Case& c : {
           // The contributor is the trimmed text after the colon. Nothing after the colon gives an
           // empty name, no colon at all gives "Unknown", and 60 characters are cut to 55.
           Case{"Recipe By     : Ann Smith ", "Ann Smith"},
           Case{"Recipe By     :", ""},
           Case{"Recipe By", "Unknown"},
           Case{"Recipe By\t:\tAnn\t", "Ann"},
           Case{"By: " + std::string(60, 'x'), std::string(55, 'x')},
       }) {
    const Read read = ReadOne(RecipeText({}, {c.line, "Serving Size : 4 Preparation Time :0:30"}));
    EXPECT_EQ(read.result.recipe.recipe.contributor, c.contributor) << c.line;
  }
}

TEST(MasterCookReader, AssignsCategoriesFromTheirTwoColumns) {
  const std::string messageText = "Categories line not found in converted recipe...";
  struct Case {
    std::vector<std::string> lines, names;
    bool message;
  };
  // The label takes 16 characters, so the first column spans 17 to 49 and the second 50 to 82; 33
  // a's, 33 b's and "cc" show the cut. Lines indented to column 17 add more names, and blank lines
  // add none. Names without the label, or a label without its colon, give the message and no
  // categories. With no categories line at all, the head ends with no message.
  for (const Case& c : {
           Case{{"Categories    : Main Dish                        Beef"},
                {"Main Dish", "Beef"},
                false},
           Case{{"Categories    : Desserts                         Pies", "                Fruit",
                 "                Holiday                          Quick & Easy"},
                {"Desserts", "Pies", "Fruit", "Holiday", "Quick & Easy"},
                false},
           // Names are read in their columns only: text past column 82 is no name.
           Case{{"Categories    : " + std::string(33, 'a') + std::string(33, 'b') + "cc"},
                {std::string(33, 'a'), std::string(33, 'b')},
                false},
           Case{{"Categories    :\tSalads"}, {"Salads"}, false},
           Case{{"Categories    : "}, {}, false},
           Case{{}, {}, false},
           Case{{"   ", ""}, {}, false},
           Case{{"                Breakfast"}, {}, true},
           Case{{"Categories      Breakfast"}, {}, true},
       }) {
    std::vector<std::string> head = {"Recipe By : Ann", "Serving Size : 4 Preparation Time :0:30"};
    head.insert(head.end(), c.lines.begin(), c.lines.end());
    // One ingredient follows, so the recipe still reads as a whole.
    const Read read = ReadOne(RecipeText({Ingredient("1", "cup", "water")}, head));
    ASSERT_EQ(read.result.outcome, ReadOutcome::kRecipe);
    EXPECT_EQ(read.result.recipe.categories, c.names) << testing::PrintToString(c.lines);
    EXPECT_EQ(read.result.messages,
              c.message ? std::vector<std::string>{messageText} : std::vector<std::string>{})
        << testing::PrintToString(c.lines);
  }
}

TEST(MasterCookReader, ReadsIngredientLinesByColumn) {
  struct Case {
    std::string line;
    std::vector<IngredientLine> lines;
  };
  const std::string longText(40, 'f');
  for (const Case& c : {
           // The amount comes from columns 1 to 8, the measure from 11 to 24 and the text from 25,
           // and the digit line shows columns 9 and 10 dropped. Within the text, the first " -- "
           // separates ingredient from preparation, which are cut to 35 and 25 characters. A line
           // of exactly 24 characters still adds an ingredient with empty text.
           Case{"     2    cups          flour -- sifted", {Line("2", "cups", "flour", "sifted")}},
           Case{Ingredient("1/2", "teaspoon", "Sea Salt"), {Line("1/2", "teaspoon", "Sea Salt")}},
           Case{Ingredient("", "", "Pepper -- To Taste"), {Line("", "", "Pepper", "To Taste")}},
           // Only " -- " separates; the first one does.
           Case{Ingredient("2", "", "eggs--beaten -- at -- room temp"),
                {Line("2", "", "eggs--beaten", "at -- room temp")}},
           Case{Ingredient("1", "", longText + " -- " + longText),
                {Line("1", "", std::string(35, 'f'), std::string(25, 'f'))}},
           Case{"123456789012345678901234567890", {Line("12345678", "12345678901234", "567890")}},
           Case{"\t2\tcups\t\tmilk -- warm", {Line("2", "cups", "milk", "warm")}},
           // Shorter than 24 characters: no ingredient text, passed over.
           Case{"     2    cups", {}},
           Case{Ingredient("2", "cups", ""), {Line("2", "cups", "")}},
       }) {
    const Read read = ReadOne(RecipeText({c.line}));
    ASSERT_EQ(read.result.outcome, ReadOutcome::kRecipe) << c.line;
    EXPECT_EQ(read.result.recipe.recipe.ingredients, c.lines) << c.line;
  }
}

TEST(MasterCookReader, StoresSectionHeadersInCapitals) {
  struct Case {
    std::string line;
    std::optional<IngredientLine> header;  // nullopt: the recipe fails
  };
  for (const Case& c : {
           // A text-column line that begins and ends with dashes becomes a header: each run of
           // dashes becomes four dashes, and the name between them is upper-cased, including its
           // non-ASCII letters. Trailing blanks do not count, and a header starting in the measure
           // column is accepted. Dashes at the start alone fail the recipe.
           Case{std::string(24, ' ') + "-------- Filling --------", Header("---- FILLING ----")},
           Case{std::string(24, ' ') + "-----cr\xE8me br\xFBl\xE9"
                                       "e-----",
                Header("----CR\xC8ME BR\xDBL\xC9"
                       "E----")},
           Case{"          --For the Sauce--", Header("----FOR THE SAUCE----")},
           Case{std::string(24, ' ') + "--- Topping ---" + std::string(40, ' '),
                Header("---- TOPPING ----")},
           Case{std::string(24, ' ') + "----- Filling", std::nullopt},
       }) {
    // The header follows one ingredient, so the expected list is that ingredient and then the
    // header.
    const Read read = ReadOne(RecipeText({Ingredient("1", "cup", "water"), c.line}));
    if (!c.header) {
      EXPECT_EQ(read.result.outcome, ReadOutcome::kFailed) << c.line;
      EXPECT_EQ(read.result.status, Status("FAILED!", "Soup"));
      continue;
    }
    ASSERT_EQ(read.result.outcome, ReadOutcome::kRecipe) << c.line;
    EXPECT_EQ(read.result.recipe.recipe.ingredients,
              (std::vector<IngredientLine>{Line("1", "cup", "water"), *c.header}))
        << c.line;
  }
}

TEST(MasterCookReader, ContinuesTheLastIngredient) {
  const std::string more = std::string(24, ' ') + "-and more";
  struct Case {
    std::vector<std::string> body;
    std::vector<IngredientLine> lines;
  };
  for (const Case& c : {
           // A text-column line that starts with a single dash continues the last ingredient. Its
           // words are added after a blank to the preparation when there is one, otherwise to the
           // ingredient text, within the 35-character cut: 28 r's plus " and mo".
           Case{{Ingredient("1", "cup", "rice -- rinsed"), more},
                {Line("1", "cup", "rice", "rinsed and more")}},
           Case{{Ingredient("1", "cup", "long grain"), more},
                {Line("1", "cup", "long grain and more")}},
           Case{{Ingredient("1", "cup", std::string(28, 'r')), more},
                {Line("1", "cup", std::string(28, 'r') + " and mo")}},
           // Nothing to continue: before the first ingredient, under a heading.
           Case{{more, Ingredient("1", "cup", "rice")}, {Line("1", "cup", "rice")}},
           Case{{std::string(24, ' ') + "---- Rice ----", more}, {Header("---- RICE ----")}},
           // "--" in the line makes it no continuation, and " -- " no heading.
           Case{{Ingredient("1", "cup", "rice"), std::string(24, ' ') + "-- and more"},
                {Line("1", "cup", "rice"), Line("", "", "-- and more")}},
       }) {
    const Read read = ReadOne(RecipeText(c.body));
    ASSERT_EQ(read.result.outcome, ReadOutcome::kRecipe) << testing::PrintToString(c.body);
    EXPECT_EQ(read.result.recipe.recipe.ingredients, c.lines) << testing::PrintToString(c.body);
  }
}

TEST(MasterCookReader, EndsTheIngredientsAtTheFirstTextAfterABlank) {
  struct Case {
    std::vector<std::string> body;
    std::size_t ingredients;
    std::string directions;
  };
  const std::string dashes = "- - - - - - - - - - - - - - - - - - -";
  // This is the end line as the export writes it, indented 19 blanks with a trailing blank; the
  // directions keep only the dashes.
  const std::string endLine = std::string(19, ' ') + dashes + " ";
  for (const Case& c : {
           // Ingredients end at the first text after a blank line or a dash line that is not an
           // ingredient line. Text starting with a digit, such as "350 F oven", still counts as
           // directions.
           Case{{Ingredient("1", "cup", "rice"), "", "Boil the rice."}, 1, "Boil the rice.\r\n"},
           // An ingredient after a blank stays in the list.
           Case{{Ingredient("1", "cup", "rice"), "", Ingredient("2", "cups", "water"), "", "Boil."},
                2,
                "Boil.\r\n"},
           // Blank lines and repeated headings before the first ingredient.
           Case{{"", kHeading, kDashLine, "", Ingredient("1", "cup", "rice"), "", "Boil."},
                1,
                "Boil.\r\n"},
           // Directions right after a dash line under the list.
           Case{{Ingredient("1", "cup", "rice"), kDashLine, "Boil."}, 1, "Boil.\r\n"},
           Case{{Ingredient("1", "cup", "rice"), "", "350 F oven"}, 1, "350 F oven\r\n"},
           // The end line of dashes starts the directions of a recipe without any.
           Case{{Ingredient("1", "cup", "rice"), "", endLine, "", "NOTES : old"},
                1,
                dashes + "\r\n\r\nNOTES : old\r\n"},
           Case{{Ingredient("1", "cup", "rice")}, 1, ""},
           Case{{}, 0, ""},
       }) {
    const Read read = ReadOne(RecipeText(c.body));
    ASSERT_EQ(read.result.outcome, ReadOutcome::kRecipe) << testing::PrintToString(c.body);
    EXPECT_EQ(read.result.recipe.recipe.ingredients.size(), c.ingredients)
        << testing::PrintToString(c.body);
    EXPECT_EQ(JoinDirections(read.result.recipe.directions), c.directions)
        << testing::PrintToString(c.body);
  }
}

TEST(MasterCookReader, WarnsOfALongTitleAndRefusesTabs) {
  std::string text = RecipeText({Ingredient("1", "cup", "rice")});
  // find returns the first "Soup", which is the title, because the start line holds none and
  // "Soups" comes later.
  text.replace(text.find("Soup"), 4, std::string(61, 's'));
  const Read read = ReadOne(text);
  ASSERT_EQ(read.result.outcome, ReadOutcome::kRecipe);
  // A 61-character title is cut to 60 and capitalised, and the status marks a warning, not a
  // failure.
  EXPECT_EQ(read.result.recipe.recipe.title, "S" + std::string(59, 's'));
  EXPECT_EQ(read.result.status.status, "Warning!");
  EXPECT_EQ(read.result.status.title, ">60  ");

  text = RecipeText({Ingredient("1", "cup", "rice")});
  // Tabs inside the title fail the recipe, and the title flag is set to "bad".
  text.replace(text.find("Soup"), 4, "Soup\t\t\t\tStew");
  const Read bad = ReadOne(text);
  EXPECT_EQ(bad.result.outcome, ReadOutcome::kFailed);
  EXPECT_EQ(bad.result.status, Status("FAILED!", "Soup\t\t\t\tStew", &RecipeStatus::title, "bad"));
}

// A failed recipe is read through to the next start line, so the whole of
// its text goes to the failed-import file, and the next recipe reads well.
TEST(MasterCookReader, FailsARecipeAndReadsOnToTheNext) {
  std::vector<std::string> manyLines;
  // 101 ingredient lines are one over the 100-line limit.
  for (int i = 0; i < 101; ++i) manyLines.push_back(Ingredient("1", "cup", "rice"));
  // 100 headers and one ingredient also make 101, because headers count as lines.
  std::vector<std::string> headers(100, std::string(24, ' ') + "---- Part ----");
  headers.push_back(Ingredient("1", "cup", "rice"));
  const std::vector<std::string> longDirections = {"", std::string(15001, 'd')};
  struct Case {
    std::string name, recipe;
    std::string RecipeStatus::*flag = nullptr;
    std::string value;
  };
  // Each failing recipe is followed by a note and then a good recipe. The note must land in the
  // failed recipe's raw lines, and the good recipe must read on its own. Too many lines set
  // lineCount, too long directions set directions, and a missing preparation time, column heading
  // or head end fails with no flag.
  for (const Case& c : {
           Case{"101 lines", RecipeText(manyLines), &RecipeStatus::lineCount, ">100  "},
           Case{"100 headers and a line", RecipeText(headers), &RecipeStatus::lineCount, ">100  "},
           Case{"15001 characters of directions",
                RecipeText({Ingredient("1", "cup", "rice"), "", std::string(15001, 'd')}),
                &RecipeStatus::directions, ">200lines"},
           Case{"no preparation time",
                RecipeText({}, {"Recipe By : Ann", "Serving Size : 4", "Categories : Soups"}),
                nullptr, ""},
           Case{"no column heading",
                CrLfText({kStart, "Soup", "", "By: Ann", "Serving Size : 4 Preparation Time :0:30",
                          "Categories : Soups", ""}),
                nullptr, ""},
           Case{"cut off in its head", CrLfText({kStart, "Soup", "", "By: Ann"}), nullptr, ""},
       }) {
    const RecipeStatus status = Status("FAILED!", "Soup", c.flag, c.value);
    const std::string good = RecipeText({Ingredient("1", "cup", "rice")});
    const std::vector<Read> reads = ReadAll(c.recipe + "trailing note\r\n" + good);
    ASSERT_EQ(reads.size(), 2u) << c.name;
    EXPECT_EQ(reads[0].result.outcome, ReadOutcome::kFailed) << c.name;
    EXPECT_EQ(reads[0].result.status, status) << c.name;
    // A failed recipe hands on no recipe data at all.
    EXPECT_EQ(reads[0].result.recipe, PortableRecipe{}) << c.name;
    EXPECT_EQ(CrLfText(reads[0].raw), c.recipe + "trailing note\r\n") << c.name;
    EXPECT_EQ(reads[1].result.outcome, ReadOutcome::kRecipe) << c.name;
    EXPECT_EQ(CrLfText(reads[1].raw), good) << c.name;
  }
}

TEST(MasterCookReader, AcceptsAHundredLinesAndFifteenThousandCharacters) {
  std::vector<std::string> body(99, Ingredient("1", "cup", "rice"));
  // One header and 99 ingredient lines make exactly 100 lines.
  body.insert(body.begin(), std::string(24, ' ') + "---- Part ----");
  body.push_back("");
  // 15000 characters with the line end: exactly 200 records.
  body.push_back(std::string(14998, 'd'));
  const Read read = ReadOne(RecipeText(body));
  ASSERT_EQ(read.result.outcome, ReadOutcome::kRecipe);
  EXPECT_EQ(read.result.recipe.recipe.ingredients.size(), 100u);
  // 14998 characters plus CR LF make 15000, which fill 200 records of 75 characters. One character
  // more, as in the failing case, gives too many.
  EXPECT_EQ(read.result.recipe.directions.size(), 200u);
}

// Any kind of recipe start line ends the recipe wherever it stands, and is
// handed back to the run.
TEST(MasterCookReader, StopsAtTheNextRecipeStart) {
  const std::string mealMaster = "MMMMM----- Recipe via Meal-Master (tm) v8.05";
  struct Case {
    std::string name, text;
    ReadOutcome outcome;
    std::size_t ingredients;
  };
  for (const Case& c : {
           Case{"in the directions", RecipeText({Ingredient("1", "cup", "rice"), "", "Boil."}),
                ReadOutcome::kRecipe, 1},
           Case{"in the ingredients", RecipeText({Ingredient("1", "cup", "rice")}),
                ReadOutcome::kRecipe, 1},
           Case{"before the title", CrLfText({kStart, "", ""}), ReadOutcome::kNoRecipe, 0},
           Case{"in the head", CrLfText({kStart, "Soup", "", "By: Ann"}), ReadOutcome::kFailed, 0},
       }) {
    // Another format's start line follows each text, and then one more line.
    std::istringstream in(c.text + mealMaster + "\r\nmore\r\n");
    ImportLines lines(in);
    std::string start;
    // The first line is taken by hand as the start line, as the run would take it.
    lines.Next(start);
    lines.BeginRecipe(start);
    const ReadResult result = ReadMasterCookRecipe(lines, start, {});
    EXPECT_EQ(result.outcome, c.outcome) << c.name;
    // Wherever the recipe had got to, the other format's start line ends it and comes back in
    // next.
    EXPECT_EQ(result.next, mealMaster) << c.name;
    EXPECT_FALSE(result.readerContinues) << c.name;
    EXPECT_EQ(result.recipe.recipe.ingredients.size(), c.ingredients) << c.name;
  }
}

TEST(MasterCookReader, FindsNoRecipeAtTheEndOfTheFile) {
  // The text is a start line alone, or a start line followed by blank lines, so the file ends
  // before any title.
  for (const std::string& text : {std::string(kStart), std::string(kStart) + "\r\n\r\n  \r\n"}) {
    const Read read = ReadOne(text);
    EXPECT_EQ(read.result.outcome, ReadOutcome::kNoRecipe);
    EXPECT_FALSE(read.result.next);
  }
}

}  // namespace
}  // namespace mj
