// Recipes exported in the Meal-Master layout come back through the
// Meal-Master reader as the layout allows: two-letter units read back as
// their full names, texts lower-cased, an empty quantity as "1".
#include <gtest/gtest.h>

#include "recipe/format_dir.h"
#include "support/scripted_ui.h"
#include "transfer/export_settings.h"
#include "transfer/mealmaster_file.h"
#include "transfer/mm_writer.h"

namespace mj {
namespace {

using test::MmRead;
using test::ReadMealMasterText;

// This pairs the ingredient line given to the writer with the line the reader is expected to
// return. The difference between the two records what the layout loses.
struct LinePair {
  IngredientLine sent;
  IngredientLine read;
};

// A function-local static lets Tart() and the checks walk the same vector, so ingredient i of the
// export matches Lines()[i]. Examples: "cups" returns as "cup", "T" and "Tbsp" as "tablespoon",
// and "g" as "gm". "16 oz can" and "cloves" move into the ingredient text, and the quantity-less
// "pepper" returns with "1".
const std::vector<LinePair>& Lines() {
  static const std::vector<LinePair> lines = {
      {{"", "", "----Crust----", "", {}}, {"", "", "----Crust----", "", {}}},
      {{"2", "cups", "flour", "sifted", {"M", 120, "00101"}},
       {"2", "cup", "flour", "sifted", {"M", 120, "00101"}}},
      {{"1", "T", "butter", "cold", {}}, {"1", "tablespoon", "butter", "cold", {}}},
      {{"1/2", "t", "salt", "", {"U", 7, "00002"}},
       {"1/2", "teaspoon", "salt", "", {"U", 7, "00002"}}},
      // Past 28 characters the text goes on in a continuation line.
      {{"3", "large", "egg yolks", "at room temperature", {}},
       {"3", "large", "egg yolks", "at room temperature", {}}},
      {{"1", "16 oz can", "tomatoes", "drained", {}},
       {"1", "", "16 oz can tomatoes", "drained", {}}},
      {{"", "", "pepper", "", {}}, {"1", "", "pepper", "", {}}},
      {{"2", "Tbsp", "honey", "", {}}, {"2", "tablespoon", "honey", "", {}}},
      {{"2", "cloves", "garlic", "", {}}, {"2", "", "cloves garlic", "", {}}},
      {{"", "", "----Glaze for the top----", "", {}},
       {"", "", "----Glaze for the top----", "", {}}},
      {{"100",
        "g",
        "cr\xE8me fra\xEE"
        "che",
        "",
        {"I", 4601, "00100"}},
       {"100",
        "gm",
        "cr\xE8me fra\xEE"
        "che",
        "",
        {"I", 4601, "00100"}}},
      {{"1", "pinch", "nutmeg, freshly grated", "", {}},
       {"1", "pinch", "nutmeg, freshly grated", "", {}}},
  };
  return lines;
}

// This recipe exercises every part of the layout: Latin-1 accented bytes in the title and
// contributor, seven categories, a yield, a prep time, every sent ingredient line, and directions
// with CR LF breaks and an empty paragraph.
PortableRecipe Tart() {
  PortableRecipe r;
  r.recipe.title =
      "Cr\xE8me Br\xFBl\xE9"
      "e Tart";
  r.recipe.contributor = "Fran\xE7oise Martin";
  r.recipe.yield = "6 Ramekins";
  r.recipe.prepTime = "01:30";
  r.categories = {"Desserts", "French", "Custards", "Eggs", "Holiday", "Dinner party", "Baking"};
  for (const LinePair& line : Lines()) r.recipe.ingredients.push_back(line.sent);
  const std::string directions =
      "Heat the oven to 150 C. Warm the cream in a saucepan until small bubbles form at the "
      "edge of the pan, then take it off the heat.\r\nWhisk the yolks with the sugar.\r\n\r\n"
      "Pour the cream over the yolks while whisking and bake for 35 minutes.";
  // The directions are cut into 75-character pieces, so the recipe holds several direction
  // strings. The first test compares them only after JoinDirections and FormatDir.
  for (std::size_t at = 0; at < directions.size(); at += 75)
    r.directions.push_back(directions.substr(at, 75));
  return r;
}

// This recipe holds only a title and a one-blank direction line. The second test expects it back
// with yield "1", no categories, one placeholder ingredient and empty directions.
PortableRecipe Bare(std::string title) {
  PortableRecipe r;
  r.recipe.title = std::move(title);
  r.directions = {" "};
  return r;
}

// All four ExportSettings flags are on. Each recipe's text is appended to the same string, so
// several recipes form one file, and any warnings go to the given ui.
std::string Export(const std::vector<PortableRecipe>& recipes, test::ScriptedUi& ui) {
  std::string text;
  for (const PortableRecipe& r : recipes)
    CvrtQK2MM(r, ExportSettings{true, true, true, true}, ui, text);
  return text;
}

TEST(MealMasterRoundTrip, ReadsBackEveryPartOfTheLayout) {
  test::ScriptedUi ui;
  const std::string text = Export({Tart()}, ui);
  const std::vector<MmRead> reads = ReadMealMasterText(text);
  // This is an ASSERT because the following lines index reads[0]. The exported text is streamed on
  // failure.
  ASSERT_EQ(reads.size(), 1u) << text;
  const ReadResult& r = reads[0].result;
  ASSERT_EQ(r.outcome, ReadOutcome::kRecipe) << text;
  EXPECT_TRUE(r.messages.empty());
  const Recipe& got = r.recipe.recipe;
  EXPECT_EQ(got.title, Tart().recipe.title);
  // Only the first five of the seven categories come back, since the writer shows at most five.
  EXPECT_EQ(r.recipe.categories,
            (std::vector<std::string>{"Desserts", "French", "Custards", "Eggs", "Holiday"}));
  // The yield comes back lower-cased: "6 Ramekins" reads as "6 ramekins".
  EXPECT_EQ(got.yield, "6 ramekins");
  EXPECT_EQ(got.contributor, Tart().recipe.contributor);
  EXPECT_EQ(got.prepTime, "01:30");
  // The sizes must match before the loop indexes got.ingredients by the indices of Lines().
  ASSERT_EQ(got.ingredients.size(), Lines().size()) << text;
  for (std::size_t i = 0; i < Lines().size(); ++i)
    EXPECT_EQ(got.ingredients[i], Lines()[i].read) << i << ": " << Lines()[i].sent.ingredient;
  // Both sides go through JoinDirections and FormatDir with the same ui. The comparison therefore
  // does not depend on where the 75-character pieces were cut.
  EXPECT_EQ(FormatDir(JoinDirections(r.recipe.directions), ui),
            FormatDir(JoinDirections(Tart().directions), ui));
}

TEST(MealMasterRoundTrip, ReadsAnExportFileRecipeByRecipe) {
  // A recipe the writer stopped in (a quantity too long for the layout)
  // ends at the next recipe's header line, with the lines written before.
  PortableRecipe stopped = Bare("Stopped Early");
  // The second quantity has 8 characters, one more than the writer allows, so the writer stops
  // this recipe after the milk line.
  stopped.recipe.ingredients = {{"1", "cup", "milk", "", {}}, {"12345678", "", "sugar", "", {}}};
  test::ScriptedUi ui;
  const std::string text = Export({Bare("Plain Water"), Tart(), stopped, Bare("Last One")}, ui);
  // There is exactly one message, for the over-long quantity. The other three recipes export
  // without warnings.
  ASSERT_EQ(ui.messages.size(), 1u);

  const std::vector<MmRead> reads = ReadMealMasterText(text);
  ASSERT_EQ(reads.size(), 4u) << text;
  for (const MmRead& read : reads) EXPECT_EQ(read.result.outcome, ReadOutcome::kRecipe);

  const Recipe& water = reads[0].result.recipe.recipe;
  EXPECT_EQ(water.title, "Plain Water");
  EXPECT_EQ(water.yield, "1");
  EXPECT_TRUE(reads[0].result.recipe.categories.empty());
  // A recipe without ingredients reads back with one placeholder line: quantity "1", unit "x",
  // text "no ingredients".
  EXPECT_EQ(water.ingredients, (std::vector<IngredientLine>{{"1", "x", "no ingredients", "", {}}}));
  EXPECT_EQ(JoinDirections(reads[0].result.recipe.directions), "");

  EXPECT_EQ(reads[1].result.recipe.recipe.title, Tart().recipe.title);
  // Only the milk line survives, because sugar was never written.
  EXPECT_EQ(reads[2].result.recipe.recipe.ingredients,
            (std::vector<IngredientLine>{{"1", "cup", "milk", "", {}}}));
  EXPECT_EQ(reads[3].result.recipe.recipe.title, "Last One");
}

}  // namespace
}  // namespace mj
