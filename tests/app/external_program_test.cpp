#include <gtest/gtest.h>

#include "app/settings.h"
#include "app/text_editor.h"
#include "platform/launcher.h"
#include "support/recording_launcher.h"

namespace mj {
namespace {

TEST(TextEditor, UsesTheEditorSetElseTheDesktopChoice) {
  struct Case {
    std::string setting;
    std::string program;
  };
  for (const Case& c :
       {Case{"", "xdg-open"}, Case{"  ", "xdg-open"}, Case{"/usr/bin/kate", "/usr/bin/kate"}}) {
    Settings settings;
    settings.Set("LongFileEditor", c.setting);
    test::RecordingLauncher launcher;
    ASSERT_TRUE(OpenInTextEditor(settings, launcher, "/tmp/a b.txt"));
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, c.program);
    EXPECT_EQ(launcher.started[0].arguments, std::vector<std::string>{"/tmp/a b.txt"});
  }
}

TEST(ProcessLauncher, ReportsWhetherTheProgramStarted) {
  ProcessLauncher launcher;
  EXPECT_TRUE(launcher.Start("true", {}));
  EXPECT_FALSE(launcher.Start("/nonexistent/marjolet-editor", {"x"}));
}

}  // namespace
}  // namespace mj
