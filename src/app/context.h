#pragma once
// What a user command works with: the process-wide state and the front end's
// services.
namespace mj {

struct AppState;
class Ui;
class Shell;
class Clock;
class Launcher;

struct Context {
  AppState& state;
  Ui& ui;
  Shell& shell;
  const Clock& clock;
  Launcher& launcher;
};

}  // namespace mj
