/*
 * Tests editor helpers: tidying direction text, the keep-changes question when leaving the
 * directions, the tag toggle, and saving a recipe before viewing it. The fixture creates a
 * cookbook in the test directory and appends one sample recipe, so recipe 1 exists before each
 * TEST_F body runs. The tag and save tests depend on that. Each test drives a scripted UI: answers
 * are queued beforehand, and the questions and messages it recorded are compared afterwards.
 */
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "recipe/editor_extras.h"
#include "store/cookbook.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"
#include "support/sample_recipes.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

// Runs of blanks collapse and ends are trimmed. A single line break inside a paragraph becomes one
// blank, whether it is CRLF or a bare LF. A break of two or more CRLFs is kept exactly, as the
// fourth and fifth cases show.
TEST(TidyDirectionsTest, JoinsLinesOfAParagraphAndKeepsParagraphBreaks) {
  const std::pair<std::string, std::string> cases[] = {
      {"  Mix   well.  ", "Mix well."},
      {"Mix the flour\r\nand the salt.", "Mix the flour and the salt."},
      {"Mix the flour \r\n  and the salt.", "Mix the flour and the salt."},
      {"Mix.\r\n\r\nBake.", "Mix.\r\n\r\nBake."},
      {"Mix.\r\n\r\n\r\nBake\nslowly.", "Mix.\r\n\r\n\r\nBake slowly."},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(TidyDirections(in), out) << in;
}

TEST(LeaveDirectionsTest, AsksToKeepChangesOnlyWhenThereAreSome) {
  // Runs once per answer. Leaving with no edits must ask nothing. After an edit, Yes keeps "Stir."
  // and marks the session changed, while No drops the text back to empty. Either way the
  // directions-text flag ends cleared.
  for (Answer answer : {Answer::kYes, Answer::kNo}) {
    test::ScriptedUi ui;
    EditorSession s = EditorSession::ForNewRecipe(0);
    ASSERT_TRUE(LeaveDirections(s, ui));
    EXPECT_TRUE(ui.questions.empty());
    s.DirectionsEdited("Stir.", ui);
    ui.answers.push_back(answer);
    ASSERT_TRUE(LeaveDirections(s, ui));
    EXPECT_EQ(ui.questions, Lines{"Keep changes to directions?"});
    EXPECT_EQ(JoinDirections(s.directions), answer == Answer::kYes ? "Stir." : "");
    EXPECT_EQ(s.changed, answer == Answer::kYes);
    EXPECT_FALSE(s.directionsTextChanged);
  }
}

class EditorExtrasTest : public testing::Test, protected test::CoreSession {
 protected:
  EditorExtrasTest() {
    EXPECT_TRUE(CreateCookbook(ctx, dir.File("book.qkf"), Show::kNoShow, "book"));
    Recipe r = test::SampleRecipe(1);
    EXPECT_TRUE(AppendRecipe(state, r, test::SampleDirections(1), ui));
  }
};

// Each toggle returns the caption for the next action and rewrites the tag file with the recipe's
// flag. Tagging gives "Un&tag" and a file line of 1; untagging gives "&Tag" and 0.
TEST_F(EditorExtrasTest, TagCommandFlipsTheTagAndWritesTheFile) {
  EXPECT_EQ(ToggleEditorTag(state, 1, ui), "Un&tag");
  EXPECT_EQ(ReadTextLines(state.cookbook.paths.tag), Lines{"1"});
  EXPECT_EQ(ToggleEditorTag(state, 1, ui), "&Tag");
  EXPECT_EQ(ReadTextLines(state.cookbook.paths.tag), Lines{"0"});
  EXPECT_EQ(EditorTagCaption(true), "Un&tag");
}

// With no name, SaveBeforeView refuses and shows a message. Once named, the changed new recipe is
// appended as recipe 2, after the fixture's recipe 1, and s.J is expected to equal that count.
TEST_F(EditorExtrasTest, ViewSavesAChangedRecipeThatHasAName) {
  EditorSession s = EditorSession::ForNewRecipe(1);
  s.changed = true;
  EXPECT_FALSE(SaveBeforeView(ctx, s));
  EXPECT_EQ(ui.MessageTexts(), Lines{"You must provide a recipe name before viewing it."});
  s.name = "Tea";
  EXPECT_TRUE(SaveBeforeView(ctx, s));
  EXPECT_EQ(state.cookbook.NumRecipe, 2);
  EXPECT_EQ(s.J, 2);
}

}  // namespace
}  // namespace mj
