// Which shopping list is current after start-up: the menu plan's list wins
// over "latest.shp".
#include <gtest/gtest.h>

#include "app/startup.h"
#include "base/text_file.h"
#include "support/core_session.h"

namespace mj {
namespace {

class CurrentShoppingListTest : public testing::Test, protected test::CoreSession {
 protected:
  // Program data comes from the shipped data folder and user files from a temporary folder, seeded
  // before each test.
  CurrentShoppingListTest() {
    state.folders.program = MARJOLET_DATA_DIR;
    state.folders.user = dir.File("user");
    EXPECT_TRUE(SeedUserFolder(state.folders, clock, ui));
  }
  std::string Touch(const std::string& path) {
    WriteFileAtomic(path, "");
    return path;
  }
  // Stores lastMenu as the LastMenu setting, then runs start-up and returns the shopping list it
  // chose.
  std::string CurrentAfterStart(const std::string& lastMenu) {
    EXPECT_TRUE(state.StoreSetting("LastMenu", lastMenu, ui, false));
    StartupInit(ctx);
    return state.shoppingListPath;
  }
};

TEST_F(CurrentShoppingListTest, StartUpRule) {
  const std::string latest = state.folders.InUser("latest.shp");
  const std::string menu = dir.File("week1.mnu");
  struct Case {
    const char* what;
    bool latestExists;
    bool menuExists;
    std::string lastMenu;
    std::string current;
    std::string menuPlan;
  };
  // A LastMenu menu that exists makes the .shp beside it, with the same base name, the current
  // list, even though that file is absent. A LastMenu naming a gone file leaves no menu plan and
  // falls back to latest.shp.
  const Case cases[] = {
      {"nothing", false, false, "", "", ""},
      {"latest only", true, false, "", latest, ""},
      {"menu beats latest", true, true, menu, dir.File("week1.shp"), menu},
      {"menu without latest", false, true, menu, dir.File("week1.shp"), menu},
      {"a menu that is gone", true, false, menu, latest, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both files go first, so each case sees only what it creates.
    RemoveFile(latest);
    RemoveFile(menu);
    if (c.latestExists) Touch(latest);
    if (c.menuExists) Touch(menu);
    EXPECT_EQ(CurrentAfterStart(c.lastMenu), c.current);
    EXPECT_EQ(state.menuPlanPath, c.menuPlan);
  }
}

}  // namespace
}  // namespace mj
