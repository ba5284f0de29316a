/*
 * Checks MayCloseWithChanges over a table: it asks "Save changes?" only when there are changes,
 * saves on yes and allows closing only if saving works, closes unsaved on no, and refuses on
 * cancel.
 */
#include "app/unsaved_changes.h"

#include <gtest/gtest.h>

#include "support/scripted_ui.h"

namespace mj {
namespace {

TEST(MayCloseWithChangesTest, AsksOnlyWhileChangesAreUnsaved) {
  struct Case {
    bool changed;
    Answer answer;
    bool saveWorks;
    bool mayClose;
    int saves;
  };
  const Case cases[] = {
      {false, Answer::kYes, true, true, 0},    {true, Answer::kYes, true, true, 1},
      {true, Answer::kYes, false, false, 1},   {true, Answer::kNo, true, true, 0},
      {true, Answer::kCancel, true, false, 0},
  };
  for (const auto& c : cases) {
    test::ScriptedUi ui;
    ui.answers.push_back(c.answer);
    int saves = 0;
    // The callback counts its calls, so each case checks how often saving ran.
    const bool mayClose = MayCloseWithChanges(c.changed, ui, [&] {
      ++saves;
      return c.saveWorks;
    });
    EXPECT_EQ(mayClose, c.mayClose);
    EXPECT_EQ(saves, c.saves);
    EXPECT_EQ(ui.questions,
              c.changed ? std::vector<std::string>{"Save changes?"} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace mj
