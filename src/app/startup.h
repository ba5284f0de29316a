#pragma once
// Start-up and shut-down steps that need no window. The front end runs them
// in order and does the window steps (placement, toolbars, splash) between.
#include <span>
#include <string>

namespace mj {

struct AppState;
struct Context;
struct Folders;
class Clock;
class Settings;
class Ui;

// First start: creates the user folder and seeds it with "mjt.ini" and the
// default lists of the program folder, and creates a start-up cookbook named
// in StartCookBook. Later starts only add default lists the folder lacks.
// False when the folder cannot be made (the message has been shown).
bool SeedUserFolder(const Folders& folders, const Clock& clock, Ui& ui);
// The user's own lists the program folder ships defaults for.
struct SeededFile {
  const char* shipped;  // in the program folder
  const char* user;     // in the user folder
};
std::span<const SeededFile> SeededFiles();

// Settings defaults, "mjt.ini", the window table, the toolbar style, "mjt.ver",
// the colours, the menu plan and shopping list, and the choice of
// the start-up cookbook (asking for one or creating one when it is missing).
void StartupInit(Context& ctx);

// The current menu plan (`LastMenu` while it exists) and shopping list
// (the plan's ".shp", else "latest.shp" of the user folder while it exists).
void ChooseMenuAndShoppingList(AppState& state);
// The cookbook `StartCookBook` names; a bare name is taken in the user folder.
std::string StartupCookbookPath(const Settings& settings, const Folders& folders);

// Loads the chosen start-up cookbook and the recently used list.
void LoadStartupCookbook(Context& ctx);

// After the main window shows: builds the main nutrition database from the
// shipped table when it is missing (or cannot be read), with its messages.
void BuildNutritionDatabaseAtStart(Context& ctx);

// The toolbar styles; any other stored value is taken as "classic".
std::string NormalizeToolbarStyle(const std::string& value);
// Remembers and stores a toolbar style; gives the style in force.
std::string ChangeToolbarStyle(AppState& state, Ui& ui, const std::string& value);

// The text of "mjt.ver": the executable's base name and the version digits.
std::string VersionFileLine(const std::string& executablePath);

// Shut-down, before the windows close: the start-up cookbook when
// UseLastCookBook is "yes", and "mrucb.lst".
void ShutdownSaveState(Context& ctx);
// Shut-down, after the main window recorded its position: "windim.lst".
void ShutdownSaveWindows(Context& ctx);

}  // namespace mj
