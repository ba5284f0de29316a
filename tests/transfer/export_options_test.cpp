// The "Export..." settings and what each of them adds to both layouts.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/settings.h"
#include "support/scripted_ui.h"
#include "transfer/export_samples.h"
#include "transfer/generic_writer.h"
#include "transfer/mm_writer.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

// Only the exact text "yes" turns a setting on, so "Yes" and "yes " leave theirs off. Empty
// settings give the default with every field off.
TEST(ExportSettings, CountsOnlyTheExactValueYes) {
  Settings settings;
  settings.Set("ExportContrib", "yes");
  settings.Set("ExportPrep", "Yes");
  settings.Set("ExportYield", "yes ");
  settings.Set("ExportNutri", "yes");
  EXPECT_EQ(ReadExportSettings(settings), (ExportSettings{true, false, false, true}));
  EXPECT_EQ(ReadExportSettings(Settings{}), ExportSettings{});
}

// The lines between the full recipe's directions (and their blank) and the
// layout's last `fromEnd` lines.
Lines OptionalLines(const std::string& text, std::size_t fromEnd) {
  // Adding 2 skips the last direction line and the blank after it.
  const Lines lines = test::CrLfLines(text);
  const auto last = std::find(lines.begin(), lines.end(),
                              "Chill.  Sprinkle with sugar and caramelise under the grill.");
  return Lines(last + 2, lines.end() - static_cast<std::ptrdiff_t>(fromEnd));
}

TEST(ExportSettings, EachSettingAddsItsLinesAndNoOther) {
  struct Case {
    ExportSettings s;
    Lines mm;
    Lines generic;
  };
  // Each link line has five slots, one per ingredient line in order, with M0^00000 for a line
  // without a link. The cream, which is the second line, fills the second slot. The crème fraîche
  // (tenth) fills the fifth slot of the second line, and the lemon juice (eleventh) is alone on
  // the third.
  const std::string links = "  MJT Devudirez: M0^00000,U1234^00012,M0^00000,M0^00000,M0^00000";
  // Yield adds a line only to the generic layout. The generic link block ends with a blank, which
  // the Meal-Master one doesn't.
  for (const Case& c : {
           Case{{}, {}, {}},
           Case{{true, false, false, false},
                {"  Contributor:  Fran\xE7oise Martin", ""},
                {"Contributor:  Fran\xE7oise Martin", ""}},
           Case{{false, true, false, false},
                {"  Preparation Time:  01:30", ""},
                {"Preparation Time:  01:30", ""}},
           Case{{false, false, true, false}, {}, {"Yield: 6 ramekins", ""}},
           Case{{false, false, false, true},
                {links, "  MJT Devudirez: M0^00000,M0^00000,M0^00000,M0^00000,M4601^00100",
                 "  MJT Devudirez: M0^00000"},
                {links, "  MJT Devudirez: M0^00000,M0^00000,M0^00000,M0^00000,M4601^00100",
                 "  MJT Devudirez: M0^00000", ""}},
       }) {
    test::ScriptedUi ui;
    std::string mm, generic;
    // Both writers get the same settings, and OptionalLines drops each layout's last two lines.
    CvrtQK2MM(test::FullRecipe(), c.s, ui, mm);
    CvrtQK2Gen(test::FullRecipe(), c.s, false, ui, generic);
    EXPECT_EQ(OptionalLines(mm, 2), c.mm);
    EXPECT_EQ(OptionalLines(generic, 2), c.generic);
  }
}

TEST(ExportSettings, AContributorOfUnknownInAnyCaseAndAnEmptyTimeSayNothing) {
  // "Unknown" is matched regardless of case and surrounding blanks. The empty contributor is
  // paired with an empty time, so both "00:00" and "" are tested.
  for (const char* contributor : {"unknown", "UNKNOWN", " Unknown ", ""}) {
    PortableRecipe r = test::FullRecipe();
    r.recipe.contributor = contributor;
    r.recipe.prepTime = *contributor == '\0' ? "" : "00:00";
    test::ScriptedUi ui;
    std::string mm, generic;
    CvrtQK2MM(r, {true, true, false, false}, ui, mm);
    CvrtQK2Gen(r, {true, true, false, false}, false, ui, generic);
    EXPECT_EQ(OptionalLines(mm, 2), Lines{}) << contributor;
    EXPECT_EQ(OptionalLines(generic, 2), Lines{}) << contributor;
  }
}

// Even with the setting on, links are written only when there are ingredient lines to hold them.
TEST(ExportSettings, NoDevudirezLinesWithoutIngredientLines) {
  PortableRecipe r = test::FullRecipe();
  r.recipe.ingredients.clear();
  test::ScriptedUi ui;
  std::string mm, generic;
  CvrtQK2MM(r, {false, false, false, true}, ui, mm);
  CvrtQK2Gen(r, {false, false, false, true}, false, ui, generic);
  EXPECT_EQ(mm.find("Devudirez"), std::string::npos);
  EXPECT_EQ(generic.find("Devudirez"), std::string::npos);
}

}  // namespace
}  // namespace mj
