// What the export writers write, the import readers read back.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "base/cp1252.h"
#include "base/text.h"
#include "base/text_file.h"
#include "support/scripted_ui.h"
#include "transfer/export_samples.h"
#include "transfer/generic_writer.h"
#include "transfer/import_lines.h"
#include "transfer/import_reader.h"
#include "transfer/mm_writer.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

// Texts as the readers store them (lower case, full unit names), so that
// what comes back can be compared with what went out.
PortableRecipe Crumble() {
  PortableRecipe r;
  r.recipe.title = "Apple Crumble";
  r.recipe.contributor = "Ann Smith";
  r.recipe.yield = "6 servings";
  r.recipe.prepTime = "00:45";
  r.categories = {"Desserts", "Baking", "Fruit", "Autumn", "Family", "Quick", "Cheap"};
  r.recipe.ingredients = {
      {"", "", "----Filling----", "", {}},
      {"4", "medium", "apples", "peeled and sliced", {"U", 1234, "00012"}},
      {"1/2", "cup", "brown sugar", "", {}},
      {"1", "teaspoon", "ground cinnamon", "", {"M", 2010, "00001"}},
      {"1 1/2", "cup", "rolled oats and plain flour, mixed", "", {}},
  };
  r.directions = test::DirectionRecords(
      "Heat the oven to 180 C. Toss the apples with the sugar and the cinnamon and spread them "
      "in a buttered dish.\r\n\r\nRub the butter into the oats and flour, scatter over the "
      "apples and bake for 40 minutes.");
  return r;
}

ReadResult ReadBack(const std::string& text,
                    ReadResult (*reader)(ImportLines&, const std::string&, const ImportSettings&)) {
  std::istringstream in(text);
  ImportLines lines(in, text.size());
  std::string start;
  lines.Next(start);
  lines.BeginRecipe(start);
  return reader(lines, start, ImportSettings{});
}

Lines Words(const std::string& text) {
  std::istringstream in(text);
  Lines words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The fields both layouts carry, with the preparation trimmed (the generic
// reader keeps the blank after ";").
void ExpectSameRecipe(const PortableRecipe& got, const PortableRecipe& sent,
                      const std::string& header, const Lines& categories,
                      const Lines& extraDirectionWords) {
  EXPECT_EQ(got.recipe.title, sent.recipe.title);
  EXPECT_EQ(got.categories, categories);
  EXPECT_EQ(got.recipe.contributor, sent.recipe.contributor);
  EXPECT_EQ(got.recipe.yield, sent.recipe.yield);
  EXPECT_EQ(got.recipe.prepTime, sent.recipe.prepTime);
  ASSERT_EQ(got.recipe.ingredients.size(), sent.recipe.ingredients.size());
  EXPECT_EQ(got.recipe.ingredients[0].ingredient, header);
  for (std::size_t i = 1; i < sent.recipe.ingredients.size(); ++i) {
    const IngredientLine& g = got.recipe.ingredients[i];
    const IngredientLine& s = sent.recipe.ingredients[i];
    EXPECT_EQ(g.quantity, s.quantity) << i;
    EXPECT_EQ(g.unit, s.unit) << i;
    EXPECT_EQ(g.ingredient, s.ingredient) << i;
    EXPECT_EQ(Trim(g.preparation), s.preparation) << i;
    EXPECT_EQ(g.link, s.link) << i;
  }
  Lines words = Words(JoinDirections(sent.directions));
  words.insert(words.end(), extraDirectionWords.begin(), extraDirectionWords.end());
  EXPECT_EQ(Words(JoinDirections(got.directions)), words);
}

TEST(ExportRoundTrip, TheMealMasterReaderReadsTheMealMasterWriter) {
  test::ScriptedUi ui;
  std::string text;
  CvrtQK2MM(Crumble(), test::EverySetting(), ui, text);
  const ReadResult result = ReadBack(text, ReadMealMasterRecipe);
  ASSERT_EQ(result.outcome, ReadOutcome::kRecipe) << text;
  ExpectSameRecipe(result.recipe, Crumble(), "----Filling----",
                   {"Desserts", "Baking", "Fruit", "Autumn", "Family"}, {});
}

// A unit's spellings as one word: singular, lower case, the writer's and
// reader's abbreviations spelt out.
std::string SameUnit(const std::string& unit) {
  static const std::map<std::string, std::string> kSpellings = {
      {"oz", "ounce"},      {"lb", "pound"},   {"gm", "gram"},           {"g", "gram"},
      {"ml", "milliliter"}, {"l", "liter"},    {"kg", "kilogram"},       {"mg", "milligram"},
      {"pkg", "package"},   {"gal", "gallon"}, {"fl oz", "fluid ounce"}, {"cl", "centiliter"},
      {"dl", "deciliter"},  {"qt", "quart"},   {"tbsp", "tablespoon"},   {"tsp", "teaspoon"}};
  std::string word = LowerCase(unit);
  if (word.size() > 2 && word.back() == 's') word.pop_back();
  const auto spelt = kSpellings.find(word);
  return spelt == kSpellings.end() ? word : spelt->second;
}

// Every unit of the shipped droplist comes back as the same unit, or as the
// start of the ingredient text where Meal-Master has no code for it: never
// as a code that names another unit ("cloves" written "cl" reads as
// centiliters).
TEST(ExportRoundTrip, NoUnitOfTheDroplistComesBackAsAnotherUnit) {
  for (std::string unit : ReadTextLines(std::string(MARJOLET_DATA_DIR) + "/units.lst")) {
    unit = Trim(unit);
    if (unit.size() >= 2 && unit.front() == '"' && unit.back() == '"')
      unit = unit.substr(1, unit.size() - 2);
    if (unit.empty()) continue;
    SCOPED_TRACE(unit);
    PortableRecipe sent;
    sent.recipe.title = "Garlic Toast";
    sent.recipe.ingredients = {{"2", unit, "garlic", "", {}}};
    sent.directions = test::DirectionRecords("Rub the toast.");
    test::ScriptedUi ui;
    std::string text;
    CvrtQK2MM(sent, test::EverySetting(), ui, text);
    const ReadResult result = ReadBack(text, ReadMealMasterRecipe);
    ASSERT_EQ(result.outcome, ReadOutcome::kRecipe) << text;
    ASSERT_EQ(result.recipe.recipe.ingredients.size(), 1u) << text;
    const IngredientLine& got = result.recipe.recipe.ingredients[0];
    if (got.unit.empty())
      EXPECT_EQ(got.ingredient, unit + " garlic") << text;
    else
      EXPECT_EQ(SameUnit(got.unit), SameUnit(unit)) << got.unit << " for " << unit;
  }
}

TEST(ExportRoundTrip, TheGenericReaderReadsTheGenericWriterWithAndWithoutLineBreaks) {
  for (bool noLineBreaks : {false, true}) {
    test::ScriptedUi ui;
    std::string text;
    CvrtQK2Gen(Crumble(), test::EverySetting(), noLineBreaks, ui, text);
    const ReadResult result = ReadBack(text, ReadGenericRecipe);
    ASSERT_EQ(result.outcome, ReadOutcome::kRecipe) << text;
    // The trailer line is read as the last line of the directions.
    ExpectSameRecipe(result.recipe, Crumble(), "----FILLING----", Crumble().categories,
                     {"**", "Exported", "from", "Marjolet", "v5.19", "**"});
  }
}

}  // namespace
}  // namespace mj
