// A nutrition link chosen for an editor line reaches that line even when
// the lines moved while the link window was open, and is refused with a
// message once the line is gone.
#include <gtest/gtest.h>

#include "recipe/editor_link.h"
#include "recipe/editor_session.h"
#include "recipe/ingredient_list_line.h"
#include "support/scripted_ui.h"

namespace mj {
namespace {

// Builds a listed ingredient from a one-cup line for the given ingredient. The default link is the
// one that flour and sugar share in Session().
ListedIngredient Line(const std::string& ingredient, const std::string& link = "M0^00000") {
  return {FormIngredientListLine({"1", "cup", ingredient, ""}), link};
}

// Recipe 3 with three lines: flour and sugar carry the default link and butter its own, so a test
// can tell which line received a link.
EditorSession Session() {
  EditorSession session = EditorSession::ForNewRecipe(3);
  session.lines = {Line("flour"), Line("sugar"), Line("butter", "M2^01001")};
  return session;
}

TEST(StoreChosenLinkTest, StoresTheLinkWithItsLine) {
  test::ScriptedUi ui;
  EditorSession session = Session();
  const ListedIngredient flour = session.lines[0];
  EXPECT_TRUE(StoreChosenLink(session, flour, 0, "M4^20081", ui));
  EXPECT_EQ(session.lines[0].link, "M4^20081");
  EXPECT_TRUE(session.changed);
  EXPECT_TRUE(ui.messages.empty());
}

// Butter sat at index 2 when the link was chosen but is at index 1 after the swap. The link must
// land on index 1 by matching the line, and sugar, now at index 2, keeps its default link.
TEST(StoreChosenLinkTest, FollowsALineThatMoved) {
  test::ScriptedUi ui;
  EditorSession session = Session();
  const ListedIngredient butter = session.lines[2];
  std::swap(session.lines[1], session.lines[2]);
  EXPECT_TRUE(StoreChosenLink(session, butter, 2, "M0^00000", ui));
  EXPECT_EQ(session.lines[1].link, "M0^00000");
  EXPECT_EQ(session.lines[2].link, "M0^00000");
  EXPECT_EQ(session.lines[2].text, Line("sugar").text);
  EXPECT_TRUE(session.changed);
}

// Storing the link a line already has succeeds but leaves the session unchanged.
TEST(StoreChosenLinkTest, TheSameLinkChangesNothing) {
  test::ScriptedUi ui;
  EditorSession session = Session();
  EXPECT_TRUE(StoreChosenLink(session, session.lines[2], 2, "M2^01001", ui));
  EXPECT_FALSE(session.changed);
}

// Once sugar is erased, no line matches it, so the call fails. Butter, now at index 1, keeps its
// link, and the message names the missing line.
TEST(StoreChosenLinkTest, ALineThatWentIsReported) {
  test::ScriptedUi ui;
  EditorSession session = Session();
  const ListedIngredient sugar = session.lines[1];
  session.lines.erase(session.lines.begin() + 1);
  EXPECT_FALSE(StoreChosenLink(session, sugar, 1, "M9^19335", ui));
  EXPECT_EQ(session.lines[1].link, "M2^01001");
  EXPECT_FALSE(session.changed);
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"The ingredient line is no longer in the recipe:\r\rsugar"
                                     "\r\rNutrition link not created."});
}

}  // namespace
}  // namespace mj
