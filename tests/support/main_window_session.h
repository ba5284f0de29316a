#pragma once
// The main window started on a fresh user folder, for window tests that go
// through its menus.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include "app/app_state.h"
#include "app/folders.h"
#include "nutrition/nutrition_build.h"
#include "support/recording_shell.h"
#include "support/scripted_ui.h"
#include "ui/frm_qkmdi.h"

namespace mj::test {

struct MainWindowSession {
  MainWindowSession() {
    state.folders = ResolveFolders("", dir.filePath("user").toStdString());
    // "mjt.ver" goes beside the user folder, not into the source tree.
    state.folders.programOutput = dir.path().toStdString();
  }
  // The main nutrition database is there, as after the program's first
  // start, so that the start shows nothing of building it.
  bool Start() {
    ScriptedUi quiet;
    BuildMainDatabaseAtStart(state.folders, quiet);
    return main.startUp(nullptr);
  }
  QAction* Item(const char* name) const { return main.findChild<QAction*>(name); }
  QMdiArea* Area() const { return main.findChild<QMdiArea*>(); }
  // The child windows of one class that are open.
  template <typename Window>
  QList<QMdiSubWindow*> Windows() const {
    QList<QMdiSubWindow*> found;
    for (QMdiSubWindow* window : Area()->subWindowList())
      if (qobject_cast<Window*>(window->widget()) != nullptr) found << window;
    return found;
  }

  QTemporaryDir dir;
  AppState state;
  ScriptedUi ui;
  FixedClock clock;
  frmQKMDI main{state, ui, clock};
};

}  // namespace mj::test
