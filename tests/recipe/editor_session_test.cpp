/*
 * Exercises EditorSession's ingredient list on its own, with no cookbook. Add, Click, Replace,
 * Delete, Up, Down and Clear change the lines, the selection, the entry fields and the prompt, and
 * a refused command leaves a message in the scripted Ui. The fixture's session is a new recipe
 * made with a count of 4, so its number is 5, and the Droplists supply nutrition links for the
 * names they hold. The directions limit and the loading of an existing recipe are checked through
 * the same session type.
 */
#include <gtest/gtest.h>

#include "recipe/droplists.h"
#include "recipe/editor_session.h"
#include "support/sample_recipes.h"
#include "support/scripted_ui.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

class EditorSessionTest : public testing::Test {
 protected:
  // The helper takes the ingredient before the unit, while the entry's field order is quantity,
  // unit, ingredient, preparation.
  bool Add(const std::string& qty, const std::string& ingredient, const std::string& unit = "") {
    session.entry = {qty, unit, ingredient, ""};
    return session.Add(lists, ui);
  }
  Lines Ingredients() const {
    // Parses each stored line back into fields and keeps only the ingredient, so order checks do
    // not depend on the padding.
    Lines names;
    for (const auto& line : session.lines)
      names.push_back(ReadIngredientListLine(line.text).ingredient);
    return names;
  }

  test::ScriptedUi ui;
  Droplists lists;
  EditorSession session = EditorSession::ForNewRecipe(4);
};

TEST_F(EditorSessionTest, NewRecipeStartsEmptyWithItsNumber) {
  EXPECT_EQ(session.J, 5);
  EXPECT_EQ(session.WindowCaption(), "(Unnamed)");
  EXPECT_EQ(session.StatusText(), "New recipe");
  EXPECT_EQ(session.FrameCaption(), "Ingredients:");
  EXPECT_EQ(session.entry.quantity, "1");
  EXPECT_EQ(session.prompt, "Enter new ingredient.");
  EXPECT_FALSE(session.changed);
}

TEST_F(EditorSessionTest, AddTakesTheDroplistLinkAndClearsTheEntry) {
  // flour's droplist link is copied into its line; sugar has no droplist entry and gets the
  // unlinked "M0^00000".
  lists.ingredients.Append("flour", "M20081^00001");
  ASSERT_TRUE(Add("2", "flour", "cups"));
  ASSERT_TRUE(Add("1", "sugar"));
  EXPECT_EQ(session.lines[0].link, "M20081^00001");
  EXPECT_EQ(session.lines[1].link, "M0^00000");
  EXPECT_EQ(session.FrameCaption(), "2 Ingredients:");
  // The selection moves to the line just added.
  EXPECT_EQ(session.selected, 1u);
  EXPECT_EQ(session.entry, IngredientFields{});
  EXPECT_TRUE(session.changed);
}

TEST_F(EditorSessionTest, TheHundredAndFirstLineIsRefused) {
  // 100 lines is the limit, and all 100 are accepted.
  for (int i = 1; i <= 100; ++i) ASSERT_TRUE(Add("1", "item " + std::to_string(i)));
  // With the last line (index 99) in the ninth visible row, the top row is 99 - 8 = 91; a low
  // index such as 3 keeps the top row at 0.
  EXPECT_EQ(EditorSession::TopRowFor(99), 91);  // the last line shows in the ninth row
  EXPECT_EQ(EditorSession::TopRowFor(3), 0);
  // Cleared so the check below shows that the refused Add does not set it.
  session.changed = false;
  EXPECT_FALSE(Add("1", "item 101"));
  EXPECT_EQ(ui.MessageTexts(), Lines{"# ingredients exceed 100 (max)."});
  EXPECT_EQ(session.lines.size(), 100u);
  EXPECT_EQ(session.entry.ingredient, "item 101");  // the entry stays for the user to see
  EXPECT_FALSE(session.changed);
}

TEST_F(EditorSessionTest, ClickThenReplaceKeepsTheLinePlaceAndLinkAndClearsTheEntry) {
  lists.ingredients.Append("butter", "U7^00002");
  ASSERT_TRUE(Add("1", "butter"));
  ASSERT_TRUE(Add("2", "eggs"));
  // Clicking loads the line into the entry and makes Replace the default action.
  session.Click(0);
  EXPECT_EQ(session.prompt, "Modify ingredient:");
  EXPECT_TRUE(session.replaceIsDefault);
  EXPECT_EQ(session.entry, (IngredientFields{"1", "", "butter", ""}));
  session.entry.preparation = "softened";
  ASSERT_TRUE(session.Replace(ui));
  EXPECT_EQ(ReadIngredientListLine(session.lines[0].text).preparation, "softened");
  EXPECT_EQ(session.lines[0].link, "U7^00002");
  // butter is already in the list, but it is the line being replaced, so no question is asked.
  EXPECT_TRUE(ui.questions.empty());  // no repeated-ingredient question
  // The entry is a new line's again: the next Enter adds, it does not
  // overwrite the replaced line once more.
  EXPECT_EQ(session.entry, IngredientFields{});
  EXPECT_EQ(session.prompt, "Enter new ingredient.");
  EXPECT_FALSE(session.replaceIsDefault);
}

TEST_F(EditorSessionTest, CommandsWithNothingToWorkOnSayWhy) {
  // On an empty list, Replace fails with a message of its own.
  EXPECT_FALSE(session.Replace(ui));
  ASSERT_TRUE(Add("1", "milk"));
  // With one line but no selection, each command refuses; Up's message has no final period and
  // Down's has one.
  session.selected.reset();
  EXPECT_FALSE(session.Replace(ui));
  EXPECT_FALSE(session.Delete(ui));
  EXPECT_FALSE(session.Up(ui));
  EXPECT_FALSE(session.Down(ui));
  EXPECT_EQ(ui.MessageTexts(), (Lines{"No ingredients to replace.",
                                      "Click an ingredient, then edit it and press Replace.",
                                      "Click an ingredient, then press Delete.",
                                      "No ingredient selected", "No ingredient selected."}));
  EXPECT_EQ(session.lines.size(), 1u);
}

TEST_F(EditorSessionTest, LinesMoveWithTheirLinksAndStopAtTheEnds) {
  lists.ingredients.Append("a", "M1^00001");
  for (const char* name : {"a", "b", "c"}) ASSERT_TRUE(Add("1", name));
  session.Click(0);
  ASSERT_TRUE(session.Down(ui));
  ASSERT_TRUE(session.Down(ui));
  // Down on the last line returns true and moves nothing.
  ASSERT_TRUE(session.Down(ui));  // at the bottom: nothing happens
  EXPECT_EQ(Ingredients(), (Lines{"b", "c", "a"}));
  // The link moves with its line: "a" keeps its droplist link at the bottom.
  EXPECT_EQ(session.lines[2].link, "M1^00001");
  EXPECT_EQ(session.selected, 2u);
  ASSERT_TRUE(session.Up(ui));
  EXPECT_EQ(Ingredients(), (Lines{"b", "a", "c"}));
  session.Click(1);
  ASSERT_TRUE(session.Delete(ui));
  EXPECT_EQ(Ingredients(), (Lines{"b", "c"}));
  // "b" never had a droplist link.
  EXPECT_EQ(session.lines[0].link, "M0^00000");
  EXPECT_EQ(session.FrameCaption(), "2 Ingredients:");
}

TEST_F(EditorSessionTest, ARefusedEntryLeavesTheListAsItWas) {
  ASSERT_TRUE(Add("1", "milk"));
  const auto before = session.lines;
  session.changed = false;
  // Three refused entries: a double quote in the name, a blank ingredient, and a quantity that is
  // not a number.
  for (const IngredientFields& bad :
       {IngredientFields{"1", "", "say \"cheese\"", ""}, IngredientFields{"1", "cup", "", ""},
        IngredientFields{"x/y", "cup", "water", ""}}) {
    session.entry = bad;
    EXPECT_FALSE(session.Add(lists, ui));
  }
  // The refused entries change neither the lines nor the changed flag.
  EXPECT_EQ(session.lines, before);
  EXPECT_FALSE(session.changed);
}

TEST_F(EditorSessionTest, ClearRestoresTheEntryPrompt) {
  ASSERT_TRUE(Add("1", "milk"));
  session.Click(0);
  session.Clear();
  // Clear restores the new-line entry, with quantity "1" and the other fields empty, and the add
  // prompt.
  EXPECT_EQ(session.entry, (IngredientFields{"1", "", "", ""}));
  EXPECT_EQ(session.prompt, "Enter new ingredient.");
  EXPECT_FALSE(session.replaceIsDefault);
}

TEST_F(EditorSessionTest, DirectionsOverTheLimitWarnAndAreNotStored) {
  // "Mix." is stored first, so the test can see it survive the refused text.
  session.StoreDirections("Mix.", ui);
  session.changed = false;
  const std::string tooLong(15001, 'd');
  // Editing warns at once that the text is over the limit; StoreDirections then refuses with a
  // second message.
  session.DirectionsEdited(tooLong, ui);
  EXPECT_FALSE(session.StoreDirections(tooLong, ui));
  EXPECT_EQ(
      ui.MessageTexts(),
      (Lines{"Recipe directions exceed MJT limit (15,000 characters) with your changes.\r\r"
             "#characters in your directions = 15001",
             "Recipe directions exceed MJT limit (15,000 characters), so changes not saved.\r\r"
             "#characters in your directions = 15001"}));
  EXPECT_EQ(JoinDirections(session.directions), "Mix.");
  EXPECT_FALSE(session.changed);
}

TEST_F(EditorSessionTest, LoadedRecipeFillsTheListInOrder) {
  Recipe r = test::SampleRecipe(3, 2);
  r.ingredients[1].link = NutritionLink{"U", 12, "00003"};
  const EditorSession loaded = EditorSession::ForRecipe(3, r, test::SampleDirections(3));
  EXPECT_TRUE(loaded.existing);
  EXPECT_EQ(loaded.WindowCaption(), "Recipe 3");
  EXPECT_EQ(loaded.StatusText(), "Existing recipe");
  ASSERT_EQ(loaded.lines.size(), 2u);
  EXPECT_EQ(ReadIngredientListLine(loaded.lines[1].text),
            (IngredientFields{"2 1/2", "cups", "ingredient 2 of 3", "chopped"}));
  EXPECT_EQ(loaded.lines[1].link, "U12^00003");
  // The quantity "2 1/2" holds a slash, so the loaded session shows fractions.
  EXPECT_TRUE(loaded.fractionMode.fractionsShown);
}

}  // namespace
}  // namespace mj
