#pragma once
// What a core command works with, for one test: a fresh folder that is the
// user folder, a scripted Ui, a recording Shell, a fixed clock and the state.
#include <string>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "store/recipe_reader.h"
#include "support/recording_launcher.h"
#include "support/recording_shell.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj::test {

// Gives a user folder the default category list that the first start seeds
// it with, so that new cookbooks start from it without a warning.
inline void SeedDefaultCategories(const std::string& userFolder) {
  CopyFile(std::string(MARJOLET_DATA_DIR) + "/catlist.def", userFolder + "/catlist.def");
}

struct CoreSession {
  CoreSession() {
    state.folders.user = dir.path();
    state.folders.programOutput = dir.path();
    SeedDefaultCategories(dir.path());
  }
  CoreSession(const CoreSession&) = delete;
  CoreSession& operator=(const CoreSession&) = delete;

  // Recipe J of the open cookbook and its directions, as the files hold them.
  Recipe Read(int J) {
    Recipe r;
    ReadaRecipe(state, state.cookbook.paths.qkf, J, Rtx::kRT, r, ui);
    return r;
  }
  DirectionLines Directions(int J) {
    DirectionLines d;
    ReadDirections(state, state.cookbook.paths.qkf, J, Rtx::kRT, d, ui);
    return d;
  }

  TempDir dir;
  ScriptedUi ui;
  RecordingShell shell;
  FixedClock clock;
  AppState state;
  RecordingLauncher launcher;
  Context ctx{state, ui, shell, clock, launcher};
};

}  // namespace mj::test
