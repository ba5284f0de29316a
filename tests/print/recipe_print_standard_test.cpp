// The standard page layout of printed recipes: where a recipe starts, what
// its lines say and where they stand, the print-file text, pictures.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/text_file.h"
#include "print/recipe_print_fixture.h"
#include "print/recipe_print_source.h"
#include "print/recipe_print_standard.h"
#include "store/image_library.h"

namespace mj::test {
namespace {

// A recipe with its directions made in memory, printed directly by the layout without reading any
// cookbook.
PrintedRecipe Printed(int n, int ingredients, int directionLines) {
  return {SampleRecipe(n, ingredients), SampleDirections(n, directionLines), "/books/book.qkf", 1};
}

class StandardLayoutTest : public RecipePrintTest {};

// Recipe 2 needs 59 lines. With 59 left it stays on page 1; with 58 it moves to page 2.
TEST_F(StandardLayoutTest, ARecipeStartsOnANewPageWhenItsLinesWouldNotFit) {
  // 40 ingredient lines, 10 direction records and 9 more lines: 59.
  const struct {
    int linesLeft;
    int page;
  } cases[] = {{58, 2}, {59, 1}};
  for (const auto& c : cases) {
    // Each case starts with no sent documents, so Find reads only this case's document.
    printer.sent.clear();
    ASSERT_TRUE(engine.StartPage("RECIPES:"));
    StandardRecipeLayout layout(engine, session.state.settings, RecipePrintOptions{}, session.ui);
    // Recipe 1 is printed first so that recipe 2 follows another recipe on the page.
    layout.Print(Printed(1, 1, 1), "");
    // The remaining line count is forced just before recipe 2, so the fit decision depends on it
    // alone.
    engine.SetLinesLeft(c.linesLeft);
    layout.Print(Printed(2, 40, 10), "");
    ASSERT_TRUE(engine.EndDocument());
    int page = 0;
    ASSERT_NE(Find("RECIPE 2", &page), nullptr);
    EXPECT_EQ(page, c.page) << c.linesLeft << " lines left";
  }
}

TEST_F(StandardLayoutTest, LinesOfARecipeInTheirFontsAndColumns) {
  // Printed at scale 2: "1.50" becomes 3, "2.0" becomes 4, and the 4-serving yield becomes 8. The
  // empty preparation drops the "; " part of the line.
  Recipe recipe = SampleRecipe(1, 2);
  recipe.ingredients[0].quantity = "1.50";
  recipe.ingredients[1].quantity = "2.0";
  recipe.ingredients[1].preparation = "";
  Cookbook("book", {recipe});
  ASSERT_TRUE(Print({}, {Entry(1, 2)}));
  const std::vector<std::string> texts = SentTexts();
  const std::vector<std::string> expected = {
      "RECIPE 1",
      "By: Cook 1",
      "Cookbook: " + CookbookShortId(session.state.cookbook.paths.qkf),
      "3",
      "cups",
      "ingredient 1 of 1; chopped",
      "4",
      "cups",
      "ingredient 2 of 1",
      "Step 1 of recipe 1.",
      "Step 2 of recipe 1.",
      "Yield:  8 servings",
      "Preparation Time (hh:mm):  0:45",
      "Scale factor:  2"};
  // After the heading line.
  ASSERT_GE(texts.size(), expected.size() + 1);
  // Index 0 holds the page heading, so the comparison starts at index 1.
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.end()), expected);

  const PrintedText* name = Find("RECIPE 1");
  EXPECT_DOUBLE_EQ(name->font.size, 12);
  const PrintedText* quantity = Find("3");
  const PrintedText* unit = Find("cups");
  const PrintedText* ingredient = Find("ingredient 1 of 1; chopped");
  EXPECT_EQ(quantity->x, kMargin);
  // Per the fixture's column rule, the unit starts in column 11 and the ingredient in column 31.
  EXPECT_EQ(unit->x, kMargin + 10 * kColumn);
  EXPECT_EQ(ingredient->x, kMargin + 30 * kColumn);
  EXPECT_EQ(unit->y, quantity->y);
  EXPECT_TRUE(quantity->font.bold && ingredient->font.bold);
  EXPECT_FALSE(Find("Step 1 of recipe 1.")->font.bold);
  EXPECT_DOUBLE_EQ(Find("Step 1 of recipe 1.")->font.size, 10);
}

TEST_F(StandardLayoutTest, LinesLeftOutByTheSettingsAndTheRecipe) {
  Recipe recipe = SampleRecipe(1, 1);
  // A contributor of "UnKnown" is dropped like "unknown", so the check ignores letter case.
  recipe.contributor = "UnKnown";
  recipe.prepTime = "00:00";
  recipe.yield = "";
  Cookbook("book", {recipe});
  // OmitCBID drops the "Cookbook:" line. At scale 1 no scale factor line is printed either.
  session.state.settings.Set("OmitCBID", "yes");
  ASSERT_TRUE(Print({}, {Entry(1)}));
  const std::vector<std::string> texts = SentTexts();
  for (const std::string& text : texts)
    for (const char* left : {"By: ", "Cookbook: ", "Yield:", "Preparation Time", "Scale factor"})
      EXPECT_EQ(text.find(left), std::string::npos) << text;
  // With every optional line gone, the last direction ends the recipe.
  EXPECT_EQ(texts.back(), "Step 2 of recipe 1.");
}

TEST_F(StandardLayoutTest, OneRecipePerPage) {
  SampleCookbook("book", 3);
  RecipePrintOptions options;
  options.onePerPage = true;
  ASSERT_TRUE(Print(options, {Entry(1), Entry(2), Entry(3)}));
  const auto& pages = printer.sent.back();
  ASSERT_EQ(pages.size(), 3u);
  for (int page = 1; page <= 3; ++page) {
    int found = 0;
    ASSERT_NE(Find("RECIPE " + std::to_string(page), &found), nullptr);
    EXPECT_EQ(found, page);
  }
  // Each page after the first starts with its page number.
  EXPECT_EQ(SentTexts(2).front(), "Page 2");
}

TEST_F(StandardLayoutTest, PrintFileHoldsTheGoldenText) {
  Recipe first = SampleRecipe(1, 3);
  first.ingredients[0].quantity = "1.50";
  first.ingredients[1].quantity = "2.0";
  // An ingredient line with only a dashed text in the ingredient field: a section heading among
  // the ingredients.
  first.ingredients[2] = {"", "", "---- for the sauce ----", "", {}};
  Recipe second = SampleRecipe(2, 1);
  second.contributor = "unknown";
  second.prepTime = "00:00";
  Cookbook("book", {first, second},
           {*CutDirections("Mix the flour and the butter.\r\n\r\nBake for an hour, then let it "
                           "cool on a rack before you cut it into slices of the same width.",
                           session.ui),
            SampleDirections(2)});
  std::string text;
  // Recipe 2 is printed at half scale. The whole print file is compared with the stored text.
  ASSERT_TRUE(PrintToFile({}, {Entry(1), Entry(2, 0.5)}, text));
  EXPECT_EQ(text, ReadWholeFile(std::string(MARJOLET_FIXTURES) + "/print/recipes/standard.txt"));
  // Printing to a file sends nothing to the printer device.
  EXPECT_TRUE(printer.sent.empty());
}

TEST(CookbookShortIdTest, FolderAndNameOrTheStartOfALongPath) {
  const struct {
    const char* path;
    const char* id;
  } cases[] = {{"/home/ann/soups.qkf", "/home/ann/...SOUPS"},
               {"/home/ann/recipes/family/soups.qkf", "/home/ann/recipes/...SOUPS"},
               // A name that leaves no room for the path stands alone.
               {"/home/ann/recipes/a_very_long_cookbook_name_here.qkf",
                "...A_VERY_LONG_COOKBOOK_NAME_HERE"}};
  for (const auto& c : cases) EXPECT_EQ(CookbookShortId(c.path), c.id) << c.path;
}

TEST_F(StandardLayoutTest, PictureBelowTheNameWhenAskedForAndReadable) {
  const std::string book = SampleCookbook("book", 3);
  const std::string picture = session.dir.File("photo.png");
  WriteFileAtomic(picture, std::string(RecordingPrintDevice::kPictureMark) + " of recipe 1");
  ASSERT_TRUE(AddImage(session.ctx, 1, picture));
  const std::string other = session.dir.File("other.png");
  // Content without the picture mark: the device cannot read it, so the recipe prints without it
  // and with no message.
  WriteFileAtomic(other, "no picture the printer can read");
  ASSERT_TRUE(AddImage(session.ctx, 2, other));
  // Recipe 3's entry in the image index reaches past the library's end.
  session.state.cookbook.tables.MT.at(2) = {4000, 3};
  session.ui.messages.clear();

  RecipePrintOptions options;
  options.images = true;
  ASSERT_TRUE(Print(options, {Entry(1), Entry(2), Entry(3)}));
  ASSERT_EQ(printer.pictures.size(), 1u);
  const PrintedPicture& shown = printer.pictures.front();
  // The library keeps whole blocks: the file's bytes come first.
  const std::string file = std::string(RecordingPrintDevice::kPictureMark) + " of recipe 1";
  // Only the prefix is compared, because whole blocks may hold bytes past the file's end.
  EXPECT_EQ(shown.bytes.substr(0, file.size()), file);
  // The lines after it stand below it.
  const PrintedText* cookbookLine = nullptr;
  for (const PrintedText& item : printer.sent.back().front())
    if (item.text.rfind("Cookbook: ", 0) == 0) {
      cookbookLine = &item;
      break;
    }
  ASSERT_NE(cookbookLine, nullptr);
  EXPECT_EQ(shown.y, cookbookLine->y + 240);
  // The picture's top measured from the page origin, used below to size a picture that just
  // overflows.
  const int pictureTop = shown.y - printer.originY;
  EXPECT_GE(Find("1 1/2")->y, shown.y + RecordingPrintDevice::kPictureHeight);
  for (const char* name : {"RECIPE 2", "RECIPE 3"}) EXPECT_NE(Find(name), nullptr) << name;
  EXPECT_TRUE(session.ui.messages.empty());

  // Without the option no picture is read.
  printer.pictures.clear();
  ASSERT_TRUE(Print({}, {Entry(1)}));
  EXPECT_TRUE(printer.pictures.empty());

  // A picture too tall for what is left of the page starts the next page,
  // below its page number.
  printer.pictureHeight = engine.UsablePageHeight() - pictureTop + 1;
  ASSERT_TRUE(Print(options, {Entry(1)}));
  ASSERT_EQ(printer.pictures.size(), 1u);
  EXPECT_EQ(printer.pictures.front().page, 2);
  EXPECT_LE(printer.pictures.front().y - printer.originY + printer.pictureHeight,
            engine.UsablePageHeight());
}

}  // namespace
}  // namespace mj::test
