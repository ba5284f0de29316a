/*
 * Checks which program OpenInTextEditor starts: the LongFileEditor setting when it holds non-space
 * text, else the VISUAL variable, else xdg-open. The file path is always passed as one argument.
 * Also checks that ProcessLauncher::Start reports failure for a program that does not exist.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/settings.h"
#include "app/text_editor.h"
#include "platform/launcher.h"
#include "support/recording_launcher.h"

namespace mj {
namespace {

TEST(TextEditor, UsesTheEditorSetElseTheDesktopsEditorElseItsChoice) {
  struct Case {
    std::string setting;
    const char* visual;  // the desktop's graphical editor, nullptr when none
    std::string program;
  };
  // A setting of two spaces counts as empty, and a set editor wins over VISUAL.
  for (const Case& c : {Case{"", nullptr, "xdg-open"}, Case{"  ", nullptr, "xdg-open"},
                        Case{"/usr/bin/kate", nullptr, "/usr/bin/kate"}, Case{"", "gedit", "gedit"},
                        Case{"/usr/bin/kate", "gedit", "/usr/bin/kate"}}) {
    if (c.visual != nullptr)
      ::setenv("VISUAL", c.visual, 1);
    else
      ::unsetenv("VISUAL");
    Settings settings;
    settings.Set("LongFileEditor", c.setting);
    test::RecordingLauncher launcher;
    ASSERT_TRUE(OpenInTextEditor(settings, launcher, "/tmp/a b.txt"));
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, c.program);
    // The space in the path stays inside a single argument.
    EXPECT_EQ(launcher.started[0].arguments, std::vector<std::string>{"/tmp/a b.txt"});
  }
  ::unsetenv("VISUAL");
}

TEST(ProcessLauncher, ReportsWhetherTheProgramStarted) {
  ProcessLauncher launcher;
  EXPECT_TRUE(launcher.Start("true", {}));
  EXPECT_FALSE(launcher.Start("/nonexistent/marjolet-editor", {"x"}));
}

}  // namespace
}  // namespace mj
