// Recipes printed as their full-view text, on the printer and into a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "print/print_engine.h"
#include "print/print_recipe_text.h"
#include "store/cookbook.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"
#include "support/recording_print_device.h"
#include "support/sample_recipes.h"

namespace mj::test {
namespace {

// Fixture: a cookbook of four sample recipes in a temporary session folder, one-inch margins and
// 10-point Courier New, and a print engine over a recording printer.
class PrintRecipeTextTest : public ::testing::Test {
 protected:
  PrintRecipeTextTest() {
    // These keys are set to yes before the cookbook is made; the expected output below includes
    // the By, Yield and Prep Time lines.
    for (const char* key : {"FVContrib", "FVYield", "FVPrepTime"})
      session.state.settings.Set(key, "yes");
    Settings& settings = session.state.settings;
    settings.Set("MarginUnit", "in");
    for (const char* key : {"LeftMargin", "TopMargin", "BottomMargin"}) settings.Set(key, "1");
    settings.Set("FontName", "Courier New");
    settings.Set("FontSize", "10");
    if (!CreateCookbook(session.ctx, session.dir.File("book.qkf"), Show::kNoShow, ""))
      ADD_FAILURE() << "no cookbook";
    RecipeAppender appender(session.state, session.ui);
    for (int n = 1; n <= 3; ++n) {
      // Recipe 2 gets 60 ingredients against 2 for the others, so printing recipes 1 and 2 runs
      // onto a second page.
      Recipe recipe = SampleRecipe(n, n == 2 ? 60 : 2);
      appender.Append(recipe, SampleDirections(n));
    }
    Recipe withBreaks = SampleRecipe(4, 1);
    // Recipe 4's directions hold an empty paragraph between two CR-LF breaks, used by the
    // line-break test.
    appender.Append(withBreaks, {"Mix well.\r\n\r\nBake."});
    EXPECT_TRUE(appender.Finish());
    engine.InitPrinterFont();
    // Messages from building the cookbook are dropped, so tests see only what printing reports.
    session.ui.messages.clear();
  }

  CoreSession session;
  RecordingPrintDevice printer;
  PrintEngine engine{session.state.settings, session.ui, session.clock, &printer};
};

TEST_F(PrintRecipeTextTest, RecipesRunOnAcrossPagesAndTheDocumentIsSent) {
  ASSERT_TRUE(PrintRecipesAsFullView(session.state, engine, {1, 2}, session.ui));
  ASSERT_EQ(printer.sent.size(), 1u);
  const auto& pages = printer.sent[0];
  ASSERT_EQ(pages.size(), 2u);
  // Heading, then recipe 1's name.
  EXPECT_EQ(pages[0][1].text, " Recipe 1");
  EXPECT_EQ(pages[0][2].text, " By:  Cook 1");
  // Quantity, unit and ingredient stand at columns 1, 11 and 31.
  EXPECT_EQ(pages[0][4].text, "  1 1/2   ");
  EXPECT_EQ(pages[0][5].text, "cups                ");
  // 1440 is the one-inch left margin in twips and each character is 120 twips wide, so column 11
  // stands ten characters in: 1440 + 1200 = 2640.
  EXPECT_EQ(pages[0][5].x, 1440 + 10 * 120);
  EXPECT_EQ(pages[0][6].text, "ingredient 1 of 1; chopped");
  EXPECT_EQ(pages[0][6].x, 1440 + 30 * 120);
  // The ingredient shares the quantity's y, so the three column items form one printed line.
  EXPECT_EQ(pages[0][6].y, pages[0][4].y);
  EXPECT_EQ(pages[1][0].text, "Page 2");
  // Page 2 ends with recipe 2's prep time, so both recipes went out in one document of two pages.
  EXPECT_EQ(pages[1].back().text, " Prep Time:  0:45");
  EXPECT_TRUE(session.ui.messages.empty());
}

TEST_F(PrintRecipeTextTest, PrintFileHoldsTheSameLinesWithoutPageBreaks) {
  const std::string path = session.dir.File("recipes.txt");
  ASSERT_TRUE(engine.OpenPrintFileAt(path));
  ASSERT_TRUE(PrintRecipesAsFullView(session.state, engine, {3}, session.ui));
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(),
            "RECIPES:\r\n\r\n Recipe 3\r\n By:  Cook 3\r\n \r\n"
            "  1 1/2   cups                ingredient 1 of 3; chopped\r\n"
            "  2 1/2   cups                ingredient 2 of 3; chopped\r\n \r\n"
            " Step 1 of recipe 3.\r\n Step 2 of recipe 3.\r\n \r\n Yield:  4 servings\r\n"
            " Prep Time:  0:45\r\n");
  // Printing into a file sends nothing to the printer.
  EXPECT_TRUE(printer.sent.empty());
  EXPECT_EQ(session.ui.MessageTexts(),
            std::vector<std::string>{"Print-to-file is complete.\r\rOutput file:\r\r" + path});
}

TEST_F(PrintRecipeTextTest, LineBreaksOfTheDirectionsStartPrintedLines) {
  ASSERT_TRUE(PrintRecipesAsFullView(session.state, engine, {4}, session.ui));
  std::vector<std::string> texts;
  for (const auto& item : printer.sent.at(0).at(0)) texts.push_back(item.text);
  const std::vector<std::string> directions = {" Mix well.", " ", " Bake."};
  EXPECT_NE(std::search(texts.begin(), texts.end(), directions.begin(), directions.end()),
            texts.end());
  // No printed item keeps a CR or LF: each break in the directions starts a new item, and the
  // empty paragraph prints as a single blank.
  for (const std::string& text : texts) EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
}

TEST_F(PrintRecipeTextTest, PrinterFailureNamesTheRecipe) {
  // The recording printer is set to fail; the expected message names recipe 1, and the call
  // returns false.
  printer.failPrintAt = 3;
  EXPECT_FALSE(PrintRecipesAsFullView(session.state, engine, {1}, session.ui));
  EXPECT_EQ(session.ui.MessageTexts(),
            std::vector<std::string>{"VB Error 482 printing recipe:  Recipe 1\r\rContinuing..."});
}

}  // namespace
}  // namespace mj::test
