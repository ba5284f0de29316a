/*
 * Tests the spell checker and the code that runs it over a recipe. FakeSpellEngine knows a word
 * list and records every word asked in `asked`, and EveryWordEngine accepts all words so tests can
 * see how a text is split. ScriptedSpellDialog plays the user: it answers each question from a
 * queue and records what the question showed. SpellCheck returns the corrected text, or nullopt on
 * cancel. SpellCheckDirections and SpellCheckRecipe add the completion message, and
 * SpellCheckRecipe checks the name, contributor, ingredient lines and directions in that order.
 */
#include "recipe/spell_check.h"

#include <gtest/gtest.h>

#include <deque>

#include "recipe/ingredient_list_line.h"
#include "support/fake_spell_engine.h"
#include "support/scripted_ui.h"

namespace mj {
namespace {

using test::FakeSpellEngine;

// The user's side of the check: answers from a queue (Ignore once it runs
// out) and keeps what each question showed.
class ScriptedSpellDialog : public SpellDialog {
 public:
  // Each record holds its own copies of what the question showed, so later corrections to the text
  // leave earlier records as they were.
  struct Asked {
    std::string text;
    std::size_t start;
    std::string word;
    std::vector<std::string> suggestions;
  };

  // Answers are taken front first. Once the queue is empty every question is answered with Ignore,
  // so unscripted questions never stop a check.
  SpellDecision Decide(const SpellQuery& query) override {
    asked.push_back(
        {std::string(query.text), query.start, std::string(query.Word()), query.suggestions});
    if (answers.empty()) return {SpellAction::kIgnore, ""};
    SpellDecision next = answers.front();
    answers.pop_front();
    return next;
  }
  // Gives the asked words in question order, for comparing whole sequences.
  std::vector<std::string> Words() const {
    std::vector<std::string> words;
    for (const Asked& a : asked) words.push_back(a.word);
    return words;
  }

  std::deque<SpellDecision> answers;
  std::vector<Asked> asked;
};

SpellDecision Replace(std::string by) {
  return {SpellAction::kReplace, std::move(by)};
}
const SpellDecision kIgnore{SpellAction::kIgnore, ""};
const SpellDecision kIgnoreAll{SpellAction::kIgnoreAll, ""};
const SpellDecision kCancel{SpellAction::kCancel, ""};

// An engine that knows every word, to see which words a text is made of.
class EveryWordEngine : public FakeSpellEngine {
 public:
  // The engine starts with an empty word list. The base call still records each word, then true is
  // returned, so the dialog is never asked.
  EveryWordEngine() : FakeSpellEngine({}) {}
  bool IsCorrect(const std::string& word) override {
    FakeSpellEngine::IsCorrect(word);
    return true;
  }
};

// Tokens that contain digits, such as "350F", "9x13" and "2nd", are skipped whole. Hyphens,
// slashes, brackets and "&" split words. Each case checks both that the text is returned unchanged
// and the exact sequence of words sent to the engine.
TEST(SpellCheckTest, WordsAreLettersAndApostrophesButNotNumbers) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"", {}},
      {"Beat 2 eggs; add 1/2 cup.", {"Beat", "eggs", "add", "cup"}},
      {"Bake at 350F in a 9x13 pan, 2nd rack", {"Bake", "at", "in", "a", "pan", "rack"}},
      {"low-cal sauces/dips (salt & pepper)", {"low", "cal", "sauces", "dips", "salt", "pepper"}},
      // Apostrophes inside a word belong to it; quoting ones do not.
      {"don't stir the cooks' 'best' pot", {"don't", "stir", "the", "cooks", "best", "pot"}},
      {"it\x92s done", {"it\x92s", "done"}},
      // Windows-1252 accented letters, and the signs beside them that are none.
      {"cr\xE8me br\xFBl\xE9"
       "e, \x8C"
       "ufs \xE0 la neige",
       {"cr\xE8me",
        "br\xFBl\xE9"
        "e",
        "\x8C"
        "ufs",
        "\xE0", "la", "neige"}},
      {"\xBD c. \xD7"
       "2 \xB0"
       "F",
       {"c", "F"}},
      {"line one\r\n\r\nline two", {"line", "one", "line", "two"}},
  };
  for (const Case& c : cases) {
    EveryWordEngine engine;
    ScriptedSpellDialog dialog;
    EXPECT_EQ(SpellCheck(engine, c.text, dialog), c.text) << c.text;
    EXPECT_EQ(engine.asked, c.words) << c.text;
    EXPECT_TRUE(dialog.asked.empty());
  }
}

// The start offset counts from the text shown. "Add " is 4 characters, and "Add the salt and " is
// 17, so the second "teh" starts at 17.
TEST(SpellCheckTest, ReplaceCorrectsTheWordAndGoesOnAfterIt) {
  FakeSpellEngine engine({"Add", "the", "salt", "and", "pepper"}, {{"teh", {"the", "ten"}}});
  ScriptedSpellDialog dialog;
  dialog.answers = {Replace("the"), kIgnore};
  EXPECT_EQ(SpellCheck(engine, "Add teh salt and teh pepper", dialog),
            "Add the salt and teh pepper");
  ASSERT_EQ(dialog.asked.size(), 2u);
  EXPECT_EQ(dialog.asked[0].text, "Add teh salt and teh pepper");
  EXPECT_EQ(dialog.asked[0].start, 4u);
  EXPECT_EQ(dialog.asked[0].suggestions, (std::vector<std::string>{"the", "ten"}));
  // The second question shows the text with the first correction made.
  EXPECT_EQ(dialog.asked[1].text, "Add the salt and teh pepper");
  EXPECT_EQ(dialog.asked[1].start, 17u);
  EXPECT_EQ(dialog.asked[1].word, "teh");
}

// Each replacement is kept as typed and checking goes on after it: "a lot" is never split or asked
// about. Replacing "xx" with an empty string leaves two blanks in a row.
TEST(SpellCheckTest, AReplacementOfAnotherLengthIsNotCheckedAgain) {
  FakeSpellEngine engine({"of", "sugar"});
  ScriptedSpellDialog dialog;
  dialog.answers = {Replace("a lot"), Replace(""), Replace("brown")};
  EXPECT_EQ(SpellCheck(engine, "alot of xx sugar, brwn", dialog), "a lot of  sugar, brown");
  EXPECT_EQ(engine.asked, (std::vector<std::string>{"alot", "of", "xx", "sugar", "brwn"}));
}

// Ignore applies only to the occurrence shown. Ignore All adds the exact spelling to the
// IgnoredWords passed in, so "Teh" is still asked.
TEST(SpellCheckTest, IgnoreAsksAgainButIgnoreAllDoesNot) {
  const std::string text = "teh cat, Teh dog, teh hen";
  {
    FakeSpellEngine engine({"cat", "dog", "hen"});
    ScriptedSpellDialog dialog;
    dialog.answers = {kIgnore, kIgnore, kIgnore};
    EXPECT_EQ(SpellCheck(engine, text, dialog), text);
    EXPECT_EQ(dialog.Words(), (std::vector<std::string>{"teh", "Teh", "teh"}));
  }
  {
    // Ignore All is for the word as spelt, letter case included.
    FakeSpellEngine engine({"cat", "dog", "hen"});
    ScriptedSpellDialog dialog;
    dialog.answers = {kIgnoreAll, kIgnore};
    IgnoredWords ignored;
    EXPECT_EQ(SpellCheck(engine, text, dialog, ignored), text);
    EXPECT_EQ(dialog.Words(), (std::vector<std::string>{"teh", "Teh"}));
    EXPECT_EQ(ignored, IgnoredWords{"teh"});
  }
}

// Cancel discards even the earlier replacement. The answer after it is never used, and "xyz" is
// never asked.
TEST(SpellCheckTest, CancelMidWayGivesNoText) {
  FakeSpellEngine engine({"and"});
  ScriptedSpellDialog dialog;
  dialog.answers = {Replace("the"), kCancel, Replace("never")};
  EXPECT_EQ(SpellCheck(engine, "teh and hte and xyz", dialog), std::nullopt);
  EXPECT_EQ(dialog.Words(), (std::vector<std::string>{"teh", "hte"}));
}

TEST(SpellCheckTest, AccentedWordsReachTheDictionaryAndTheUserWhole) {
  FakeSpellEngine engine({"cr\xE8me"}, {{"fra\xEE"
                                         "che",
                                         {"fra\xEE"
                                          "che"}}});
  ScriptedSpellDialog dialog;
  dialog.answers = {
      Replace("fra\xEE"
              "che")};
  EXPECT_EQ(SpellCheck(engine,
                       "cr\xE8me fra\xEE"
                       "che",
                       dialog),
            "cr\xE8me fra\xEE"
            "che");
  EXPECT_EQ(dialog.Words(), std::vector<std::string>{"fra\xEE"
                                                     "che"});
}

// Only a check that reaches the end shows "Spell check complete!", and a cancelled one returns
// nullopt with no message.
TEST(SpellCheckDirectionsTest, CompleteIsShownOnlyWhenTheCheckRanToItsEnd) {
  struct Case {
    SpellDecision answer;
    std::optional<std::string> result;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {Replace("Stir"), "Stir well.", {"Spell check complete!"}},
      {kCancel, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    FakeSpellEngine engine({"well"});
    ScriptedSpellDialog dialog;
    dialog.answers = {c.answer};
    test::ScriptedUi ui;
    EXPECT_EQ(SpellCheckDirections(engine, "Stri well.", dialog, ui), c.result);
    EXPECT_EQ(ui.MessageTexts(), c.messages);
  }
}

class SpellCheckRecipeTest : public ::testing::Test {
 protected:
  // Ingredient lines are built as the editor forms them, so the expected texts keep its column
  // layout.
  static std::string Line(std::string quantity, std::string unit, std::string ingredient,
                          std::string preparation = "") {
    return FormIngredientListLine({quantity, unit, ingredient, preparation});
  }

  RecipeSpellFields fields_{"Chiken Soup",
                            "Grandma Smiht",
                            {Line("1", "qt", "chiken broth"), Line("", "", "---- GARNISH ----"),
                             Line("2", "tbs", "parsley", "choped")},
                            "Simmer the chiken.\r\n\r\nServe hot."};
  // The engine lacks "tbs" and the misspellings, so those are the only words asked about. Numbers
  // are never sent to it.
  FakeSpellEngine engine_{
      {"Soup", "Grandma", "qt", "broth", "GARNISH", "parsley", "Simmer", "the", "Serve", "hot"}};
  ScriptedSpellDialog dialog_;
  test::ScriptedUi ui_;
};

// The six answers go in field order: name, contributor, the first ingredient line, "tbs",
// "choped", then the directions.
TEST_F(SpellCheckRecipeTest, ChecksEachFieldInTurnAndEndsWithComplete) {
  dialog_.answers = {Replace("Chicken"),     Replace("Smith"),   Replace("chicken"),
                     Replace("tablespoons"), Replace("chopped"), Replace("chicken")};
  const SpellOutcome outcome = SpellCheckRecipe(engine_, dialog_, fields_, ui_);
  EXPECT_FALSE(outcome.cancelled);
  EXPECT_TRUE(outcome.changed);
  ASSERT_EQ(dialog_.asked.size(), 6u);
  EXPECT_EQ(dialog_.asked[0].text, "Chiken Soup");
  EXPECT_EQ(dialog_.asked[1].text, "Grandma Smiht");
  EXPECT_EQ(dialog_.asked[2].text, Line("1", "qt", "chiken broth"));
  EXPECT_EQ(dialog_.asked[3].text, Line("2", "tbs", "parsley", "choped"));
  // The line is corrected as a whole before it goes back into its columns.
  // Within a line the words after a correction are asked in the corrected
  // line; it goes back into its columns only at the end.
  EXPECT_EQ(dialog_.asked[4].text,
            Line("2", "tbs", "parsley", "choped").replace(9, 3, "tablespoons"));
  EXPECT_EQ(dialog_.asked[5].text, "Simmer the chiken.\r\n\r\nServe hot.");

  EXPECT_EQ(fields_.name, "Chicken Soup");
  EXPECT_EQ(fields_.contributor, "Grandma Smith");
  EXPECT_EQ(
      fields_.ingredientLines,
      (std::vector<std::string>{Line("1", "qt", "chicken broth"), Line("", "", "---- GARNISH ----"),
                                Line("2", "tablespoons", "parsley", "chopped")}));
  EXPECT_EQ(fields_.directions, "Simmer the chicken.\r\n\r\nServe hot.");
  EXPECT_EQ(ui_.MessageTexts(), std::vector<std::string>{"Spell check complete!"});
}

// Both Ignore All answers are given for the name and the first ingredient line. "tbs" and "choped"
// fall to the default Ignore, and with nothing replaced the outcome is unchanged.
TEST_F(SpellCheckRecipeTest, IgnoreAllHoldsForTheRestOfTheRecipe) {
  // "chiken" ignored in the ingredients is not asked again in the
  // directions; "Chiken" of the name is another spelling.
  dialog_.answers = {kIgnoreAll, kIgnore, kIgnoreAll};
  const SpellOutcome outcome = SpellCheckRecipe(engine_, dialog_, fields_, ui_);
  EXPECT_EQ(dialog_.Words(),
            (std::vector<std::string>{"Chiken", "Smiht", "chiken", "tbs", "choped"}));
  EXPECT_FALSE(outcome.changed);
  EXPECT_FALSE(outcome.cancelled);
  EXPECT_EQ(ui_.MessageTexts(), std::vector<std::string>{"Spell check complete!"});
}

// Cancel answers the "tbs" question, so the third ingredient line and the directions are never
// written back, and no completion message is shown.
TEST_F(SpellCheckRecipeTest, CancelEndsAtOnceKeepingEarlierCorrections) {
  dialog_.answers = {Replace("Chicken"), Replace("Smith"), Replace("chicken"), kCancel};
  const RecipeSpellFields before = fields_;
  const SpellOutcome outcome = SpellCheckRecipe(engine_, dialog_, fields_, ui_);
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_TRUE(outcome.changed);
  EXPECT_EQ(fields_.name, "Chicken Soup");
  EXPECT_EQ(fields_.contributor, "Grandma Smith");
  EXPECT_EQ(fields_.ingredientLines[0], Line("1", "qt", "chicken broth"));
  // The line being checked, and everything after it, stay as they were.
  EXPECT_EQ(fields_.ingredientLines[2], before.ingredientLines[2]);
  EXPECT_EQ(fields_.directions, before.directions);
  EXPECT_EQ(engine_.asked.back(), "tbs");
  EXPECT_TRUE(ui_.messages.empty());
}

// Forty x's replace "chiken", which pushes the rest of the ingredient past its 35-character
// column. Only 35 x's survive there, while the quantity, unit and preparation keep their columns.
TEST_F(SpellCheckRecipeTest, ACorrectedLineIsCutToItsColumns) {
  fields_ = {"Soup", "", {Line("2", "qt", "chiken broth", "hot")}, ""};
  dialog_.answers = {Replace(std::string(40, 'x'))};
  SpellCheckRecipe(engine_, dialog_, fields_, ui_);
  EXPECT_EQ(fields_.ingredientLines,
            std::vector<std::string>{Line("2", "qt", std::string(35, 'x'), "hot")});
}

}  // namespace
}  // namespace mj
