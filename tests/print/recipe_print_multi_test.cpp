// Printing a list of recipes: entries found again or left out, other
// cookbooks read without opening them, the card checks and what a job puts
// back when it ends.
#include <gtest/gtest.h>

#include "base/paths.h"
#include "print/recipe_print_fixture.h"
#include "print/recipe_print_standard.h"

namespace mj::test {
namespace {

// Adds nothing: each test prints lists of RecipePrintEntry through the base fixture's Print.
class PrintMultiRecipesTest : public RecipePrintTest {};

TEST_F(PrintMultiRecipesTest, ARecipeNoLongerInItsCookbookIsNamedAndTheRestPrinted) {
  const std::string book = SampleCookbook("book", 3);
  // This entry keeps number 2 but names a recipe the cookbook lacks, so it cannot be found at all.
  RecipePrintEntry gone = Entry(2);
  gone.name = "Recipe 9";
  // Its number now holds another recipe: it is found by its name.
  RecipePrintEntry moved = Entry(3);
  moved.number = 1;
  // One missing entry makes Print return false, yet one document is still sent with the entries
  // that were found.
  EXPECT_FALSE(Print({}, {Entry(1), gone, moved}));
  // The cookbook appears by its short id: the path's first nine characters, "...", and the name in
  // capitals.
  EXPECT_EQ(session.ui.MessageTexts(),
            std::vector<std::string>{
                "Recipe 9\r\r is no longer in cookbook:  " + book.substr(0, 9) + "...BOOK"});
  ASSERT_EQ(printer.sent.size(), 1u);
  EXPECT_NE(Find("RECIPE 1"), nullptr);
  EXPECT_NE(Find("RECIPE 3"), nullptr);
  EXPECT_EQ(Find("RECIPE 2"), nullptr);
}

TEST_F(PrintMultiRecipesTest, RecipesOfAnotherCookbookLeaveTheOpenOneAsItWas) {
  // Entry(2) is taken while "other" is open. SampleCookbook then opens "book", so the entry points
  // at a closed cookbook.
  SampleCookbook("other", 2);
  const RecipePrintEntry fromOther = Entry(2);
  const std::string book = SampleCookbook("book", 1);
  EXPECT_TRUE(Print({}, {Entry(1), fromOther}));
  // The open cookbook's path, recipe count and table are the same after the job, though another
  // cookbook was read for it.
  EXPECT_EQ(session.state.cookbook.paths.qkf, book);
  EXPECT_EQ(session.state.cookbook.NumRecipe, 1);
  EXPECT_EQ(session.state.cookbook.tables.RT.size(), 1u);
  EXPECT_NE(Find("RECIPE 2"), nullptr);
  EXPECT_NE(Find("Cookbook: " + CookbookShortId(fromOther.cookbookPath)), nullptr);
  EXPECT_TRUE(session.ui.messages.empty());
}

TEST_F(PrintMultiRecipesTest, AVanishedCookbookIsReportedOnceAndTheRestPrinted) {
  const std::string other = SampleCookbook("other", 2);
  const std::vector<RecipePrintEntry> fromOther = {Entry(1), Entry(2)};
  SampleCookbook("book", 2);
  // All six files of the cookbook are removed, so none of its tables can be read.
  for (const char* extension : {"qkf", "idx", "cdx", "cli", "tag", "imx"})
    RemoveFile(WithExtension(other, extension));
  EXPECT_FALSE(Print({}, {Entry(1), fromOther[0], fromOther[1], Entry(2)}));
  // Two entries point at the vanished cookbook but only one message is shown. The open cookbook's
  // entries on either side still print.
  EXPECT_EQ(session.ui.messages.size(), 1u);
  EXPECT_NE(Find("RECIPE 1"), nullptr);
  EXPECT_NE(Find("RECIPE 2"), nullptr);
}

TEST_F(PrintMultiRecipesTest, ScaledEntryPrintsScaledQuantitiesYieldAndItsFactor) {
  // Two ingredients; the second is set to 0.5. At factor 3 that is 1.5, found below as "1 1/2".
  // The yield of 4 servings becomes 12.
  Recipe recipe = SampleRecipe(1, 2);
  recipe.ingredients[1].quantity = "0.5";
  Cookbook("book", {recipe});
  ASSERT_TRUE(Print({}, {Entry(1, 3)}));
  // "1 1/2" shows fractions: every quantity is scaled as a fraction.
  EXPECT_NE(Find("4 1/2"), nullptr);
  EXPECT_NE(Find("1 1/2"), nullptr);
  EXPECT_NE(Find("Yield:  12 servings"), nullptr);
  EXPECT_NE(Find("Scale factor:  3"), nullptr);
}

TEST_F(PrintMultiRecipesTest, RefusalsBeforeAnythingIsPrinted) {
  SampleCookbook("book", 1);
  const struct {
    const char* format;
    PageOrientation orientation;
    const char* fontSize;
    const char* message;   // "" for none
    const char* question;  // answered No; "" for none
  } cases[] = {
      {"5.5x8.5", PageOrientation::kLandscape, "10",
       "You must use Print Setup... to change your printer orientation to Portrait before using "
       "this print option.",
       ""},
      {"3x5", PageOrientation::kPortrait, "10",
       "You must use Print Setup... to change your printer orientation to Landscape before "
       "using this print option.",
       ""},
      {"4x6", PageOrientation::kPortrait, "12", "",
       "Printing index cards with FontSize > 10 is not recommended.\r\rContinue anyway?"},
      {"3x5A5388", PageOrientation::kPortrait, "9", "",
       "Printing index cards with FontSize < 10 is not recommended.\r\rContinue anyway?"},
      {"9x9", PageOrientation::kPortrait, "10",
       "Bad error in PrintMultiRecipes. PMRType invalid. PMRType=9x9", ""},
  };
  // A copy of the settings, so the loop can check that a refused job leaves the changed keys as
  // they were.
  const Settings before = session.state.settings;
  for (const auto& c : cases) {
    session.ui.messages.clear();
    session.ui.questions.clear();
    // A No answer to the font-size question stops the job just as the orientation messages do.
    session.ui.answers = {Answer::kNo};
    printer.orientation = c.orientation;
    session.state.settings.Set("FontSize", c.fontSize);
    // The engine reads the font from the settings only here, so each case's FontSize takes effect.
    engine.InitPrinterFont();
    RecipePrintOptions options;
    options.format = c.format;
    EXPECT_FALSE(Print(options, {Entry(1)})) << c.format;
    EXPECT_EQ(session.ui.MessageTexts(),
              *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.format;
    EXPECT_EQ(session.ui.questions,
              *c.question ? std::vector<std::string>{c.question} : std::vector<std::string>{})
        << c.format;
    EXPECT_TRUE(printer.sent.empty()) << c.format;
    for (const char* key : {"OmitMJTHeader", "MarginUnit", "LeftMargin", "TopMargin"})
      EXPECT_EQ(session.state.settings.Get(key), before.Get(key)) << c.format << " " << key;
  }
}

TEST_F(PrintMultiRecipesTest, CardJobPrintsWithoutHeadingInTheCardMarginsAndPutsThemBack) {
  SampleCookbook("book", 2);
  const Settings before = session.state.settings;
  // The 3x5 format needs landscape, as the refusal cases show, so the job can proceed.
  printer.orientation = PageOrientation::kLandscape;
  RecipePrintOptions options;
  options.format = "3x5";
  ASSERT_TRUE(Print(options, {Entry(1), Entry(2)}));
  const PrintedText* title = Find("Recipe 1");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->font.italic);
  // 1 cm margins.
  EXPECT_EQ(title->x, 567);
  EXPECT_EQ(title->y, 567);
  for (const std::string& text : SentTexts()) EXPECT_EQ(text.find("MARJOLET"), std::string::npos);
  // Margin and header settings changed for the card job are put back once it ends.
  for (const char* key : {"OmitMJTHeader", "MarginUnit", "LeftMargin", "TopMargin", "BottomMargin"})
    EXPECT_EQ(session.state.settings.Get(key), before.Get(key)) << key;
  // The card file stays behind for the next job to replace.
  EXPECT_TRUE(FileExists(session.dir.File("j1z3x7qv.txt")));
}

TEST_F(PrintMultiRecipesTest, MarginsTheCardsOrLinesCannotFitInStopWithAMessage) {
  SampleCookbook("book", 1);
  const struct {
    const char* format;
    PageOrientation orientation;
    const char* top;
    const char* bottom;
    const char* message;
  } cases[] = {
      {"std", PageOrientation::kPortrait, "5", "6",
       "VB Error 6 during print operation. L=3b\r\rYou may want to try increasing your margin "
       "settings (use File...Print Setup...)."},
      {"3x5", PageOrientation::kLandscape, "4", "1",
       "The cards do not fit on the page with these margins.\r\rMake the margins smaller (use "
       "File...Print Setup...), or use the MJT defaults."},
  };
  for (const auto& c : cases) {
    session.ui.messages.clear();
    printer.orientation = c.orientation;
    session.state.settings.Set("TopMargin", c.top);
    session.state.settings.Set("BottomMargin", c.bottom);
    RecipePrintOptions options;
    options.format = c.format;
    // With cardMargins off, the job works within the margins set just above, so those margins
    // decide the outcome.
    options.cardMargins = false;
    EXPECT_FALSE(Print(options, {Entry(1)})) << c.format;
    EXPECT_EQ(session.ui.MessageTexts(), std::vector<std::string>{c.message}) << c.format;
    EXPECT_TRUE(printer.sent.empty()) << c.format;
  }
}

TEST_F(PrintMultiRecipesTest, AnEmptyListPrintsNothing) {
  SampleCookbook("book", 1);
  EXPECT_FALSE(Print({}, {}));
  EXPECT_EQ(session.ui.MessageTexts(),
            std::vector<std::string>{"Menu has no recipes. Nothing to print."});
  EXPECT_TRUE(printer.sent.empty());
}

TEST_F(PrintMultiRecipesTest, APrinterFailureIsReportedAndEndsTheJob) {
  SampleCookbook("book", 2);
  // The recording printer fails on its third print call. The job then reports the printer error
  // and returns false.
  printer.failPrintAt = 3;
  EXPECT_FALSE(Print({}, {Entry(1), Entry(2)}));
  EXPECT_EQ(session.ui.MessageTexts(),
            std::vector<std::string>{
                "PrintMultiRecipes: VB Error 482(PM=9) Printer error.  Make sure your printer is "
                "operational; then check your default printer setting."});
}

TEST(PrintEntryTextTest, EntriesReadBackAsWritten) {
  const RecipePrintEntry entries[] = {
      {"/home/ann/book.qkf", "Pea Soup", 12, 1},
      {"/home/ann/book.qkf", "Salad [green]", 3, 1},
      {"/home/ann/[old]/book.qkf", "Stew", 7, 2.5},
  };
  for (const RecipePrintEntry& entry : entries) {
    const std::string text = PrintEntryText(entry);
    EXPECT_EQ(ParsePrintEntry(text), entry) << text;
  }
  // Format: the path in brackets, the name, four tabs, the number, and "@" with the scale. The
  // second and first entries round-trip without the "@" part, as checked above. Brackets inside
  // the path survive.
  EXPECT_EQ(PrintEntryText(entries[2]), "[/home/ann/[old]/book.qkf]Stew\t\t\t\t7@2.5");
  // Refused: no bracketed path, no number field, a number that is not numeric, number 0, scale 0.
  for (const char* text : {"Pea Soup\t\t\t\t12", "[/a.qkf]Soup", "[/a.qkf]Soup\t\t\t\tx",
                           "[/a.qkf]Soup\t\t\t\t0", "[/a.qkf]Soup\t\t\t\t3@0"})
    EXPECT_EQ(ParsePrintEntry(text), std::nullopt) << text;
}

}  // namespace
}  // namespace mj::test
