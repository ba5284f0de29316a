// Index cards: the tagged card file's blocks, the slots a recipe takes on a
// sheet, and the sheets on the printer.
#include <gtest/gtest.h>

#include <cmath>

#include "print/recipe_cards_file.h"
#include "print/recipe_cards_layout.h"
#include "print/recipe_print_fixture.h"
#include "print/recipe_print_source.h"

namespace mj::test {
namespace {

// Wrapping at width 33: runs of blanks collapse to one, each "N." step starts a line, and a long
// line is cut after the last blank that fits, keeping it ("Simmer the peas for an hour with " is
// exactly 33).
TEST(CardDirectionLinesTest, NumberedStepsStartLinesAndTheRestIsCutToTheWidth) {
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"1. Mix well. 2. Bake.", {"1. Mix well.", "2. Bake."}},
      {"1. Mix well.   2.  Bake at 350. 3. Serve.",
       {"1. Mix well.", "2. Bake at 350.", "3. Serve."}},
      // Single line breaks are blanks; a paragraph break stays.
      {"Stir.\r\nServe  hot.\r\n\r\nKeeps a day.", {"Stir. Serve hot.", "", "Keeps a day."}},
      {"Simmer the peas for an hour with the onions, then serve.",
       {"Simmer the peas for an hour with ", "the onions, then serve."}},
  };
  for (const auto& c : cases) EXPECT_EQ(CardDirectionLines(c.text, 33), c.lines) << c.text;
}

// Directions at the kMaxDirectionChars limit, followed by one 200-character word.
TEST(CardDirectionLinesTest, FifteenThousandCharactersEndInLinesOfTheWidth) {
  std::string text;
  while (text.size() < kMaxDirectionChars) text += "stir ";
  // This word must be split, since no line may pass 33 characters.
  text += std::string(200, 'x');  // a word longer than any line
  const std::vector<std::string> lines = CardDirectionLines(text, 33);
  std::size_t characters = 0;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 33u);
    characters += line.size();
  }
  // Only one character per line may go missing (the blank where a line is cut), so no other text
  // is lost.
  EXPECT_GE(characters, text.size() - lines.size());
}

TEST(CardBlockLinesTest, RecipeBetweenItsMarkers) {
  PrintedRecipe printed;
  printed.recipe.title = "Pea Soup";
  printed.recipe.yield = "6 servings";
  printed.recipe.prepTime = "1:30";
  printed.recipe.ingredients = {{"1.50", "cups", "split peas", "rinsed", {}},
                                {"2", "", "onions", "", {}}};
  printed.directions = {"1. Soak the peas overnight. 2. Simmer them for an hour with the onions."};
  // Scale 2 adds a blank line and "Scale factor:  2"; "1.50" prints as 1.5, and an empty unit
  // leaves two blanks in "2  onions".
  printed.scale = 2;
  EXPECT_EQ(CardBlockLines(printed, 33),
            (std::vector<std::string>{
                "=qk==start of recipe==qk=", "Pea Soup",
                "=qk--start of ingredients--qk=", "1.5 cups split peas; rinsed", "2  onions",
                "=qk--start of directions--qk=", "1. Soak the peas overnight.",
                "2. Simmer them for an hour with ", "the onions.", "Yield:  6 servings",
                "Prep Time:  1:30", "", "Scale factor:  2", "=qk==end of recipe==qk="}));
}

// A recipe's block in the card file with `lines` lines of ingredients.
std::vector<std::string> Block(const std::string& title, int lines) {
  // The block carries no directions text, so the directions marker comes straight before the end
  // marker.
  std::vector<std::string> block = {std::string(kCardRecipeStart), title,
                                    std::string(kCardIngredientsStart)};
  for (int i = 1; i <= lines; ++i) block.push_back(title + " line " + std::to_string(i));
  block.emplace_back(kCardDirectionsStart);
  block.emplace_back(kCardRecipeEnd);
  return block;
}

// Each slot of a sheet as "title:lines"; "" for an empty slot.
using SheetSummary = std::vector<std::string>;

// Feeds each recipe's block line by line into a CardSheetBuilder for the named format, and records
// every sheet its callback receives as one summary string per slot.
std::vector<SheetSummary> LayOut(const std::string& code,
                                 const std::vector<std::pair<std::string, int>>& recipes,
                                 std::size_t* sentBeforeEnd = nullptr) {
  std::vector<SheetSummary> sheets;
  // The callback runs whenever the builder sends a sheet, either during Add or from Finish.
  CardSheetBuilder builder(*FindRecipePrintFormat(code), [&](const CardSheet& sheet) {
    SheetSummary summary;
    for (const CardSlot& slot : sheet.slots)
      summary.push_back(slot.title.empty() && slot.lines.empty()
                            ? ""
                            : slot.title + ":" + std::to_string(slot.lines.size()));
    sheets.push_back(summary);
  });
  for (const auto& [title, lines] : recipes)
    for (const std::string& line : Block(title, lines)) builder.Add(line);
  // The count taken before Finish shows which sheets went out while lines were still being added.
  if (sentBeforeEnd != nullptr) *sentBeforeEnd = sheets.size();
  builder.Finish();
  return sheets;
}

// Counted lines are ingredient lines plus one for the directions marker, without the title: A with
// 20 ingredients takes 21 lines, 15 in the left column and 6 in the right, with no title repeated
// there. Each new recipe starts on a fresh card.
TEST(CardSheetBuilderTest, SlotsARecipeTakes) {
  // On "3x5" a column holds 15 lines; the directions marker is one empty line.
  const struct {
    const char* name;
    std::vector<std::pair<std::string, int>> recipes;
    // Slots are listed card by card, left column then right, so a 3x5 sheet of four cards has
    // eight entries.
    std::vector<SheetSummary> sheets;
  } cases[] = {
      {"two short recipes on two cards",
       {{"A", 2}, {"B", 2}},
       {{"A:3", "", "B:3", "", "", "", "", ""}}},
      {"on into the right column without a title",
       {{"A", 20}},
       {{"A:15", ":6", "", "", "", "", "", ""}}},
      {"on to the next card under the title again",
       {{"A", 35}, {"B", 1}},
       {{"A:15", ":15", "A:6", "", "B:2", "", "", ""}}},
      {"a recipe ending in the last card sends the sheet",
       {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 20}, {"E", 1}},
       {{"A:2", "", "B:2", "", "C:2", "", "D:15", ":6"}, {"E:2", "", "", "", "", "", "", ""}}},
      {"a recipe past the sheet goes on under its title",
       {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 40}},
       {{"A:2", "", "B:2", "", "C:2", "", "D:15", ":15"}, {"D:11", "", "", "", "", "", "", ""}}},
  };
  // In the last case, D's 41 lines fill both columns of the fourth card (30 lines), and the
  // remaining 11 go to the next sheet under D's title.
  for (const auto& c : cases) EXPECT_EQ(LayOut("3x5", c.recipes), c.sheets) << c.name;
}

// 4x6 has two cards per sheet: with A and B, B ends in the last card and the sheet goes out during
// Add; with A alone, only Finish sends it.
TEST(CardSheetBuilderTest, SheetGoesOutAsSoonAsARecipeEndsInItsLastCard) {
  std::size_t sent = 0;
  LayOut("4x6", {{"A", 1}, {"B", 1}}, &sent);
  EXPECT_EQ(sent, 1u);
  LayOut("4x6", {{"A", 1}}, &sent);
  EXPECT_EQ(sent, 0u);
}

// At 1440 twips per inch, the vertical offsets are 3 inches (4320), 4 inches (5760) or 5.5 inches
// (7920); formats with a card on the right add a second pair of tabs.
TEST(CardPlacesTest, EachFormatsCardsOnTheSheet) {
  const struct {
    const char* code;
    std::vector<CardPlace> places;
  } cases[] = {
      {"3x5", {{1, 41, 0}, {1, 41, 4320}, {84, 125, 0}, {84, 125, 4320}}},
      {"4.25x5.5", {{1, 41, 0}, {1, 41, 5760}, {86, 127, 0}, {86, 127, 5760}}},
      {"3x5A5388", {{1, 42, 0}, {1, 42, 4320}, {1, 42, 8640}}},
      {"4x6", {{1, 49, 0}, {1, 49, 5760}}},
      {"5.5x8.5", {{1, 59, 0}, {1, 59, 7920}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CardPlaces(*FindRecipePrintFormat(c.code)), c.places) << c.code;
}

// Cards(code) sets the recording printer to the format's own orientation and returns options
// naming that format.
class CardPrintTest : public RecipePrintTest {
 protected:
  RecipePrintOptions Cards(const char* code) {
    const RecipePrintFormat& format = *FindRecipePrintFormat(code);
    printer.orientation = format.orientation;
    RecipePrintOptions options;
    options.format = code;
    return options;
  }
};

TEST_F(CardPrintTest, CardsStandInTheirRowsAndColumnsSheetBySheet) {
  // Recipe 2's 20 ingredient lines of 36 characters take 40 card lines.
  Cookbook("book", {SampleRecipe(1, 1), SampleRecipe(2, 20), SampleRecipe(3, 1), SampleRecipe(4, 1),
                    SampleRecipe(5, 1)});
  ASSERT_TRUE(Print(Cards("3x5"), {Entry(1), Entry(2), Entry(3), Entry(4), Entry(5)}));
  // Courier-like 10-point text is too wide for two columns of a 3 x 5 card:
  // the cards print in a smaller size.
  const CardSpread spread =
      CardSpreadFor(*FindRecipePrintFormat("3x5"), RecordingPrintDevice::kLetterHeight - 567, 120);
  ASSERT_LT(spread.fontScale, 1);
  // One line is 24 twips per point of the scaled font size: 1.2 times the size, at 20 twips per
  // point.
  const int line = static_cast<int>(10 * spread.fontScale * 24);
  const auto x = [&](int tab) {
    // Tabs are 1-based: tab 1 sits at the 567 margin, and tab n sits n-1 scaled column widths to
    // its right.
    return 567 + static_cast<int>(std::lround((tab - 1) * spread.columnTwips));
  };

  // Sheet 1: recipe 1 on the first card, recipe 2 from the second card on
  // (both columns), into the third card under its title again; recipe 3 on
  // the fourth.
  int page = 0;
  const PrintedText* first = Find("Recipe 1", &page);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(page, 1);
  EXPECT_EQ(first->x, x(1));
  EXPECT_EQ(first->y, 567);
  EXPECT_DOUBLE_EQ(first->font.size, 10 * spread.fontScale);
  const auto& sheet = printer.sent.back().at(0);
  std::vector<const PrintedText*> titles;
  for (const PrintedText& item : sheet)
    if (item.font.italic) titles.push_back(&item);
  ASSERT_EQ(titles.size(), 4u);
  EXPECT_EQ(titles[1]->text, "Recipe 2");
  EXPECT_EQ(titles[1]->x, x(1));
  // The second card is the lower left one, 4320 twips down; the third is the upper right one at
  // tab 84.
  EXPECT_EQ(titles[1]->y, 567 + 4320);
  EXPECT_EQ(titles[2]->text, "Recipe 2");
  EXPECT_EQ(titles[2]->x, x(84));
  EXPECT_EQ(titles[2]->y, 567);
  EXPECT_EQ(titles[3]->text, "Recipe 3");
  EXPECT_EQ(titles[3]->x, x(84));
  EXPECT_EQ(titles[3]->y, 567 + 4320);
  // The right column of the second card, level with its left column.
  const PrintedText* rightTop = nullptr;
  const PrintedText* leftTop = nullptr;
  for (const PrintedText& item : sheet) {
    // This row lies two lines below the card's top, under the title and a blank line.
    if (item.y != 567 + 4320 + 2 * line) continue;
    if (item.x == x(41)) rightTop = &item;
    if (item.x == x(1)) leftTop = &item;
  }
  ASSERT_NE(rightTop, nullptr);
  ASSERT_NE(leftTop, nullptr);
  EXPECT_EQ(leftTop->text, "1 1/2 cups ingredient 1 of 2;");
  // The right column carries on the recipe's lines at the left column's height, so its top row
  // here holds the wrapped end of an ingredient line.
  EXPECT_EQ(rightTop->text, "chopped");

  // Sheet 2, a new page without a page number: recipes 4 and 5.
  ASSERT_EQ(printer.sent.back().size(), 2u);
  EXPECT_EQ(SentTexts(2).front(), "Recipe 4");
  // Recipe 5 lands on the second card of sheet 2, 4320 twips down.
  EXPECT_EQ(Find("Recipe 5", &page)->y, 567 + 4320);
  EXPECT_EQ(page, 2);
}

// For each format and several character widths: the font scale never exceeds 1, the right column
// begins at least one text width plus a one-character gap from the left, the text stays within the
// card or its share of the page, and the last column ends within the printable width.
TEST(CardSpreadTest, ColumnsStandApartAndCardsKeepToTheirWidthAndThePage) {
  const struct {
    const char* code;
    int printable;  // letter paper in the format's orientation, less its own margin
    double cardWidth;
  } formats[] = {{"3x5", 15840 - 567, 7200},
                 {"3x5A5388", 12240 - 2556, 7200},
                 {"4.25x5.5", 15840 - 567, 7920},
                 {"4x6", 12240 - 1418, 8640},
                 {"5.5x8.5", 12240 - 1134, 12240}};
  for (const auto& f : formats) {
    const RecipePrintFormat& format = *FindRecipePrintFormat(f.code);
    const std::vector<CardPlace> places = CardPlaces(format);
    // A last card whose left tab is above 1 means two cards stand side by side.
    const int across = places.back().leftTab > 1 ? 2 : 1;
    for (const double charTwips : {80.0, 100.0, 110.0, 150.0}) {
      const CardSpread spread = CardSpreadFor(format, f.printable, charTwips);
      const double text = format.columnWidth * charTwips * spread.fontScale;
      const double gap = charTwips * spread.fontScale;
      const double right = (places.front().rightTab - 1) * spread.columnTwips;
      const double last = (places.back().rightTab - 1) * spread.columnTwips;
      EXPECT_LE(spread.fontScale, 1);
      EXPECT_GE(right + 1e-6, text + gap) << f.code << " " << charTwips;
      EXPECT_LE(right + text, std::min(f.cardWidth, 1.0 * f.printable / across) + 1e-6)
          << f.code << " " << charTwips;
      EXPECT_LE(last + text, f.printable + 1e-6) << f.code << " " << charTwips;
    }
    // Text of a usual width prints in the chosen size.
    EXPECT_EQ(CardSpreadFor(format, f.printable, 80).fontScale, 1) << f.code;
  }
}

// Prints a 30-ingredient recipe in each card format and checks that every item lies on the page,
// allowing 240 twips below each item's top for its height.
TEST_F(CardPrintTest, EveryFormatFitsItsSheetWithItsOwnMargins) {
  Cookbook("book", {SampleRecipe(1, 30)});
  for (const RecipePrintFormat& format : RecipePrintFormats()) {
    // Formats with no cards per sheet are skipped.
    if (format.cardsPerSheet == 0) continue;
    printer.sent.clear();
    ASSERT_TRUE(Print(Cards(std::string(format.code).c_str()), {Entry(1)})) << format.code;
    for (const auto& page : printer.sent.back())
      for (const PrintedText& item : page) {
        EXPECT_LE(item.y + 240, printer.PageHeight()) << format.code << " " << item.text;
        EXPECT_GE(item.x, 0) << format.code;
      }
    EXPECT_TRUE(session.ui.messages.empty()) << format.code;
  }
}

TEST_F(CardPrintTest, LongDirectionsRunOverSheetsToTheirEnd) {
  // 200 direction lines of 75 characters, every other one starting with a sentence; far more text
  // than one 3x5 sheet holds.
  DirectionLines directions(200, std::string(74, 'w') + " ");
  for (std::size_t i = 0; i < directions.size(); i += 2)
    directions[i] = "Stir it. " + std::string(66, 'a');
  Cookbook("book", {SampleRecipe(1, 2)}, {directions});
  ASSERT_TRUE(Print(Cards("3x5"), {Entry(1)}));
  // More than three sheets sent shows the directions ran on instead of stopping at a sheet's end.
  EXPECT_GT(printer.sent.back().size(), 3u);
  EXPECT_TRUE(session.ui.messages.empty());
}

TEST_F(CardPrintTest, CardsInAPrintFileStandInTheirColumns) {
  Cookbook("book", {SampleRecipe(1, 1), SampleRecipe(2, 1)});
  std::string text;
  RecipePrintOptions options = Cards("4x6");
  // In a file, 4x6 cards print one after another: the title, a blank line, ingredients, a blank
  // line for the directions marker, the directions joined on one line, yield, prep time, and a
  // blank line after each card.
  ASSERT_TRUE(PrintToFile(options, {Entry(1), Entry(2)}, text));
  // Two cards, one row each, each followed by a blank line.
  EXPECT_EQ(text,
            "RECIPES:\r\n"
            "Recipe 1\r\n \r\n1 1/2 cups ingredient 1 of 1; chopped\r\n\r\n"
            "Step 1 of recipe 1. Step 2 of recipe 1.\r\nYield:  4 servings\r\n"
            "Prep Time:  0:45\r\n\r\n"
            "Recipe 2\r\n \r\n1 1/2 cups ingredient 1 of 2; chopped\r\n\r\n"
            "Step 1 of recipe 2. Step 2 of recipe 2.\r\nYield:  4 servings\r\n"
            "Prep Time:  0:45\r\n\r\n");
}

}  // namespace
}  // namespace mj::test
