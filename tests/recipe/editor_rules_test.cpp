/*
 * Tests the editor's text rules: CapCase capitalisation, CheckIllegalChars, and ingredient entry
 * checks that build a fixed-column list line. It also covers reading that line back and
 * FormatDir's wrapping of directions. Results are reported through the scripted UI, so each case
 * takes a fresh one and compares the messages it recorded.
 */
#include <gtest/gtest.h>

#include "recipe/format_dir.h"
#include "recipe/ingredient_entry.h"
#include "recipe/text_rules.h"
#include "support/scripted_ui.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

// A letter after a blank, hyphen, slash, ampersand or opening parenthesis is capitalised and the
// others are lowered. Surrounding blanks are trimmed, and an empty string stays empty.
TEST(CapCaseTest, CapitalisesEachWordAfterItsSeparator) {
  const std::pair<std::string, std::string> cases[] = {
      {"main dish", "Main Dish"},
      {"low-cal", "Low-Cal"},
      {"sauces/dips", "Sauces/Dips"},
      {"salt & pepper", "Salt & Pepper"},
      {"  SOUPS (HOT)  ", "Soups (Hot)"},
      {"ends with-", "Ends With-"},
      {"", ""},
      {"cr\xC8"
       "ME br\xDB"
       "l\xC9"
       "e",
       "Cr\xE8"
       "me Br\xFB"
       "l\xE9"
       "e"},  // Windows-1252 accents
  };
  for (const auto& [in, out] : cases) {
    std::string text = in;
    CapCase(text);
    EXPECT_EQ(text, out) << in;
  }
}

TEST(CapCaseTest, SeparatorsFromPosition1000OnAreNotLookedAt) {
  std::string text = std::string(997, 'a') + " b c";  // blanks at positions 998 and 1000
  CapCase(text);
  // The tail from index 996 is two a's, then B capitalised after the first blank, while c after
  // the second blank stays lower case.
  EXPECT_EQ(text.substr(996), "a B c");
}

// With several reserved characters present, the message names the one that comes first in the
// checker's order, not the first in the text. So "*#" reports #, and "6\" pan*" reports the quote,
// with a leading blank in that message.
TEST(CheckIllegalCharsTest, ReportsTheFirstReservedCharacterInItsOrder) {
  const std::pair<std::string, std::string> cases[] = {
      {"*#", "# is an illegal character in:  *#"},
      {"a@b^", "@ is an illegal character in:  a@b^"},
      {"x^", "^ is an illegal character in:  x^"},
      {"6\" pan*", " \" is an illegal character in:  6\" pan*"},
      {"2*3", "* is an illegal character in:  2*3"},
  };
  for (const auto& [text, message] : cases) {
    test::ScriptedUi ui;
    EXPECT_FALSE(CheckIllegalChars(text, ui)) << text;
    EXPECT_EQ(ui.MessageTexts(), Lines{message});
  }
  test::ScriptedUi ui;
  // Commas, hyphens, parentheses, ampersand, slash and percent are all accepted.
  EXPECT_TRUE(CheckIllegalChars("flour, all-purpose (sifted) & 1/2 %", ui));
  EXPECT_TRUE(ui.messages.empty());
}

// One entry case: the expected list line, or nullopt when the entry is refused, plus the messages
// shown and where focus goes.
struct EntryCase {
  const char* what;
  IngredientFields entry;
  std::optional<std::string> line;
  Lines messages;
  EntryFocus focus = EntryFocus::kNone;
};

TEST(CheckIngredientEntryTest, BuildsTheLineOrRefusesWithItsMessage) {
  // The ingredient column holds 35 characters, so this entry loses its last four characters,
  // "LOST".
  const std::string longIngredient = std::string(35, 'i') + "LOST";
  // Columns are quantity 8, unit 18, ingredient 35 and preparation 25 characters wide, each padded
  // with blanks. The first three are each followed by a tab; for example, "1 1/2" plus three
  // blanks fills 8. The "---- ICING ----" heading gets a blank quantity and no character checks. A
  // quote is an illegal character in the ingredient or unit but gets its own message in the
  // preparation.
  const EntryCase cases[] = {
      {"plain line",
       {"1 1/2", "cups", "flour", "sifted"},
       "1 1/2   \tcups              \tflour                              \tsifted                  "
       " ",
       {}},
      {"40-character ingredient keeps 35",
       {"2", "", longIngredient, ""},
       "2       \t                  \t" + std::string(35, 'i') + "\t" + std::string(25, ' '),
       {}},
      {"heading loses its quantity and skips the checks",
       {"2", "", "---- ICING ----", ""},
       "        \t                  \t---- ICING ----" + std::string(20, ' ') + "\t" +
           std::string(25, ' '),
       {}},
      {"quote in ingredient is an illegal character",
       {"1", "", "6\" tortilla", ""},
       std::nullopt,
       {" \" is an illegal character in:  6\" tortilla"}},
      {"illegal unit",
       {"1", "#10 can", "tomatoes", ""},
       std::nullopt,
       {"# is an illegal character in:  #10 can"}},
      {"quote in preparation",
       {"1", "", "tortilla", "cut in 2\" strips"},
       std::nullopt,
       {"Quotes not allowed in ingredient, unit, preparation entries."}},
      {"blank ingredient",
       {"1", "cup", "   ", ""},
       std::nullopt,
       {"No ingredient entered."},
       EntryFocus::kIngredient},
      {"bad quantity", {"two", "cup", "milk", ""}, std::nullopt, {}, EntryFocus::kQuantity},
      {"blank quantity is fine",
       {"", "", "salt", "to taste"},
       "        \t                  \tsalt" + std::string(31, ' ') + "\tto taste" +
           std::string(17, ' '),
       {}},
  };
  for (const EntryCase& c : cases) {
    test::ScriptedUi ui;
    const EntryCheck check = CheckIngredientEntry(EntryMode::kAdd, c.entry, {}, ui);
    EXPECT_EQ(check.line, c.line) << c.what;
    EXPECT_EQ(check.focus, c.focus) << c.what;
    // The quantity message comes from ValidQty, so only its count is checked here; focus goes back
    // to the quantity box.
    if (std::string(c.what) == "bad quantity") {
      EXPECT_EQ(ui.MessageTexts().size(), 1u) << c.what;  // ValidQty's own message
    } else {
      EXPECT_EQ(ui.MessageTexts(), c.messages) << c.what;
    }
  }
}

TEST(CheckIngredientEntryTest, AsksAboutARepeatedIngredientOnlyWhenAdding) {
  // The list holds the line built for one cup of flour. Adding flour again asks first: Yes builds
  // the line, and No refuses with focus on the quantity. Replacing never asks.
  const Lines list{*CheckIngredientEntry(EntryMode::kAdd, {"1", "cup", "flour", ""}, {},
                                         *std::make_unique<test::ScriptedUi>())
                        .line};
  const IngredientFields again{"2", "tbsp", "flour", "for dusting"};
  for (Answer answer : {Answer::kYes, Answer::kNo}) {
    test::ScriptedUi ui;
    ui.answers.push_back(answer);
    const EntryCheck check = CheckIngredientEntry(EntryMode::kAdd, again, list, ui);
    EXPECT_EQ(ui.questions, Lines{"That ingredient is already in recipe. Continue?"});
    EXPECT_EQ(check.line.has_value(), answer == Answer::kYes);
    EXPECT_EQ(check.focus, answer == Answer::kNo ? EntryFocus::kQuantity : EntryFocus::kNone);
  }
  test::ScriptedUi ui;
  EXPECT_TRUE(CheckIngredientEntry(EntryMode::kReplace, again, list, ui).line);
  EXPECT_TRUE(ui.questions.empty());
}

// Every field fills its column, giving 8+1+18+1+35+1+25 = 89 characters with tabs at 8, 27 and 63.
// The tab typed inside the ingredient becomes a blank. Reading the line back returns the same
// fields, and a short line leaves the missing fields empty.
TEST(IngredientListLineTest, FieldsSurviveTheColumnsAndTabsBecomeBlanks) {
  const IngredientFields fields =
      FromEntryBoxes({"12 11/16", std::string(18, 'u'), "pepper\tflakes", std::string(25, 'p')});
  EXPECT_EQ(fields.ingredient, "pepper flakes");
  const std::string line = FormIngredientListLine(fields);
  EXPECT_EQ(line.size(), 89u);
  EXPECT_EQ(line[8], '\t');
  EXPECT_EQ(line[27], '\t');
  EXPECT_EQ(line[63], '\t');
  EXPECT_EQ(ReadIngredientListLine(line), fields);
  EXPECT_EQ(ReadIngredientListLine("2"), (IngredientFields{"2", "", "", ""}));
}

// Seventy a's plus the next word would run past 75 characters, so the break comes before
// bbbbbbbbbb. An 80-character word with no blank is cut at 75, and a lone CR also ends a line. The
// blank line between paragraphs is kept, while trailing empty or blank-only lines are dropped.
TEST(FormatDirTest, WrapsBetweenWordsKeepsParagraphsAndDropsTrailingBlankLines) {
  test::ScriptedUi ui;
  const std::string words = std::string(70, 'a') + " bbbbbbbbbb cc";
  const std::string text = words + "\r\n\r\n" + std::string(80, 'x') + "\rlast\n\r\n  \r\n";
  EXPECT_EQ(FormatDir(text, ui), (Lines{std::string(70, 'a'), "bbbbbbbbbb cc", "",
                                        std::string(75, 'x'), "xxxxx", "last"}));
  EXPECT_TRUE(ui.messages.empty());
}

// Input of 201 lines shows one warning and keeps the first 200.
TEST(FormatDirTest, KeepsTwoHundredLinesAfterTheWarning) {
  test::ScriptedUi ui;
  std::string text;
  for (int i = 1; i <= 201; ++i) text += "line " + std::to_string(i) + "\r\n";
  const Lines lines = FormatDir(text, ui);
  ASSERT_EQ(lines.size(), 200u);
  EXPECT_EQ(lines.back(), "line 200");
  EXPECT_EQ(ui.MessageTexts(),
            Lines{"In FormatDir, #lines exceeds limit (200 max.). Truncating..."});
}

}  // namespace
}  // namespace mj
