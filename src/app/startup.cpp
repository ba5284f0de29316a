/*
 * Runs the program's start-up and shut-down steps. On first use it seeds the user folder; at each
 * start it reads settings, window sizes and colours, then picks and loads the start-up cookbook;
 * at exit it saves state. StartupInit puts the start-up cookbook path into the shared state, and
 * LoadStartupCookbook reads that path, so StartupInit must run first. The settings in the shared
 * state are written back to mjt.ini along the way.
 */
#include "app/startup.h"

#include <memory>

#include "app/app_state.h"
#include "app/context.h"
#include "app/file_filters.h"
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "nutrition/nutrition_build.h"
#include "platform/clock.h"
#include "platform/launcher.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "recipe/droplists.h"
#include "shop/startup_price_list.h"
#include "store/cookbook.h"
#include "store/cookbook_file.h"
#include "transfer/import_files.h"
#include "transfer/import_run.h"

namespace mj {
namespace {

constexpr const char* kStartupCookbookName = "recipes.qkf";
constexpr const char* kStarterRecipes = "starter.mmf";

// An "mjt.ini" with all three sections, for a program folder that has none.
std::vector<std::string> DefaultIniLines() {
  std::vector<std::string> lines;
  std::string_view section;
  for (const auto& key : SettingKeys()) {
    // The section view starts empty, so the first key always opens a section. Because the table
    // keeps each section's keys together, this gives one header each for [Paths], [Settings] and
    // [Printing].
    if (key.section != section) lines.emplace_back(section = key.section);
    lines.push_back(std::string(key.key) + "=" + std::string(key.defaultValue));
  }
  return lines;
}

void WriteVersionFile(const AppState& state, Ui& ui) {
  // Goes to the output folder, which is beside the user folder when the program folder is not
  // writable; a failure is only reported.
  const std::string path = JoinPath(state.folders.programOutput, "mjt.ver");
  try {
    WriteTextLinesAtomic(path, {VersionFileLine(ExecutablePath())});
  } catch (const FileError& e) {
    ui.Message("Error " + std::to_string(e.number()) + " writing " + path);
  }
}

// The start-up cookbook when it exists, else the one the user picks; empty
// when neither can be had.
std::string ChooseStartupCookbook(Context& ctx) {
  AppState& s = ctx.state;
  const std::string path = StartupCookbookPath(s.settings, s.folders);
  // A bare file name from the ini is stored back as its full path in the user folder.
  if (path != s.settings.Get("StartCookBook")) s.StoreSetting("StartCookBook", path, ctx.ui);
  if (FileExists(path)) return path;
  ctx.ui.Message("Startup Cookbook " + path +
                 " specified in your \\user\\mjt.ini file does not exist.  Select another in "
                 "next window!");
  FileDialogRequest request;
  request.title = "Specify Startup Cookbook";
  request.folder = s.folders.user;
  request.defaultExtension = "qkf";
  request.filter = kCookbookFilter;
  request.mustExist = true;
  const FileDialogResult answer = ctx.ui.ChooseFile(request);
  // A cancelled or vanished choice returns empty, which LoadStartupCookbook treats as a failed
  // load.
  if (answer.cancelled || !FileExists(answer.name)) return "";
  s.StoreSetting("StartCookBook", answer.name, ctx.ui);
  return answer.name;
}

// Creates an empty cookbook, opens it and makes it the start-up cookbook.
void CreateReplacementCookbook(Context& ctx) {
  ctx.ui.Message("Problem finding a cookbook... creating an empty one.");
  const std::optional<std::string> path = FileNewCook(ctx, Show::kShow, false);
  // When no cookbook was made, the setting is left as it was.
  if (!path) return;
  ctx.state.StoreSetting("StartCookBook", *path, ctx.ui);
  ctx.ui.Message("MJT has created a new StartupCookbook:  " + std::string(kBreak) + *path,
                 Icon::kInformation);
}

// A new user's first cookbook holds the program's own recipes, so that the
// windows show what they do before anything is imported. The recipes are
// imported from a copy in the user folder: the program folder may not be
// writable, and the import writes its lists beside the file it reads.
void FillStarterCookbook(const Folders& folders, const std::string& cookbook, const Clock& clock,
                         Ui& ui) {
  const std::string shipped = folders.InProgram(kStarterRecipes);
  if (!FileExists(shipped)) return;
  const std::string copy = folders.InUser(kStarterRecipes);
  // The load and the import run on a local state that holds only the folders; that state is
  // discarded on return.
  AppState state;
  state.folders = folders;
  Shell quiet;
  ProcessLauncher launcher;
  Context ctx{state, ui, quiet, clock, launcher};
  try {
    CopyFile(shipped, copy);
    if (LoadCookbook(ctx, ListMode::kNoList, cookbook, Show::kNoShow)) {
      const std::unique_ptr<Progress> progress =
          ui.StartProgress("Marjolet", "Setting up your first cookbook...", false);
      // The files listed by the import run are removed once it finishes.
      RemoveImportFiles(ImportTextFile(ctx, copy, *progress).files);
    }
    RemoveFile(copy);
  } catch (const FileError&) {
    // The cookbook stays as it is, empty or filled; the user can import.
  }
}

}  // namespace

void ChooseMenuAndShoppingList(AppState& s) {
  const std::string& menu = s.settings.Get("LastMenu");
  // A remembered menu counts only if its file still exists.
  s.menuPlanPath = !menu.empty() && FileExists(menu) ? menu : "";
  const std::string latest = s.folders.InUser("latest.shp");
  s.shoppingListPath = FileExists(latest) ? latest : "";
  // The menu's shopping list takes precedence over latest.shp: "/x/week.mnu" gives "/x/week.shp"
  // whether or not that file exists.
  if (!s.menuPlanPath.empty()) s.shoppingListPath = WithExtension(s.menuPlanPath, "shp");
}

std::string StartupCookbookPath(const Settings& settings, const Folders& folders) {
  const std::string& path = settings.Get("StartCookBook");
  // A value without "/" is taken as a name in the user folder, so "recipes.qkf" becomes
  // <user>/recipes.qkf; an empty value also goes through the user folder.
  return path.empty() || !Contains(path, "/") ? folders.InUser(path) : path;
}

bool SeedUserFolder(const Folders& folders, const Clock& clock, Ui& ui) {
  const std::string ini = folders.Ini();
  // Decided before anything is created: only a missing mjt.ini marks a first start.
  const bool firstStart = !FileExists(ini);
  try {
    MakeFolders(folders.user);
    if (firstStart) {
      const std::string shippedIni = folders.InProgram("mjt.ini");
      if (FileExists(shippedIni)) {
        CopyFile(shippedIni, ini);
      } else {
        // When no mjt.ini is shipped, one is built from the settings table's defaults.
        WriteTextLinesAtomic(ini, DefaultIniLines());
      }
    }
    // Every start: a list the program has come to ship since the folder was
    // seeded is given too; the user's own lists are never replaced.
    for (const SeededFile& seeded : SeededFiles()) {
      const std::string shipped = folders.InProgram(seeded.shipped);
      const std::string own = folders.InUser(seeded.user);
      if (FileExists(shipped) && !FileExists(own)) CopyFile(shipped, own);
    }
  } catch (const FileError& e) {
    ui.Message("Error " + std::to_string(e.number()) + " creating the user folder" +
               std::string(kBreak) + folders.user);
    // Returns false only when the folder or one of its files could not be created.
    return false;
  }
  // Later starts leave the cookbook and the StartCookBook line alone.
  if (!firstStart) return true;
  const std::string cookbook = folders.InUser(kStartupCookbookName);
  if (!FileExists(cookbook)) {
    if (!WriteEmptyCookbook(cookbook, NewCookbookNote(clock.Now()), folders, ui))
      return true;  // start-up then asks for a cookbook as it does for a missing one
    FillStarterCookbook(folders, cookbook, clock, ui);
  }
  // Points StartCookBook at the full path, even when a cookbook of that name already existed.
  SetIniValue(ini, "[Paths]", "StartCookBook=", cookbook, "", ui);
  return true;
}

std::span<const SeededFile> SeededFiles() {
  // The keywords keep their defaults under another name, so that the user
  // can go back to them.
  static constexpr SeededFile kSeeded[] = {
      {"ingred.lst", "ingred.lst"},     {"units.lst", "units.lst"},
      {"prep.lst", "prep.lst"},         {"brand.lst", "brand.lst"},
      {"miscitem.lst", "miscitem.lst"}, {"catlist.def", "catlist.def"},
      {"unitcvrt.lst", "unitcvrt.lst"}, {"price.lst", "price.lst"},
      {"autokeys.def", "autokeys.lst"}};
  return kSeeded;
}

std::string NormalizeToolbarStyle(const std::string& value) {
  return value == "activity" || value == "none" ? value : "classic";
}

std::string ChangeToolbarStyle(AppState& state, Ui& ui, const std::string& value) {
  const std::string style = NormalizeToolbarStyle(value);
  state.StoreSetting("Toolbar", style, ui);
  return style;
}

std::string VersionFileLine(const std::string& executablePath) {
  std::string line = LowerCase(Trim(FileNameOnly(executablePath)));
  line += kVersionText.front();
  // Example: executable "/usr/bin/Marjolet" with version "5.19" gives "marjolet519", the lowered
  // name followed by the version's first character and last two.
  line += kVersionText.substr(kVersionText.size() - 2);
  return line;
}

void StartupInit(Context& ctx) {
  AppState& s = ctx.state;
  // Starts from the defaults, so only keys present in mjt.ini override them.
  s.settings = Settings();
  ReadSettings(s.folders.Ini(), s.settings, ctx.ui);
  s.windows.Read(s.folders.InUser("windim.lst"), ctx.ui);
  // Any value but "yes" becomes "no", in memory only.
  if (!s.settings.IsYes("EnableCost")) s.settings.Set("EnableCost", "no");
  // Writes TBSplash's current value back to its line, and adds the line without a message when it
  // is missing.
  s.StoreSetting("TBSplash", s.settings.Get("TBSplash"), ctx.ui, false);
  const std::string& toolbar = s.settings.Get("Toolbar");
  // Only a value that normalizing changes is written back.
  if (NormalizeToolbarStyle(toolbar) != toolbar) ChangeToolbarStyle(s, ctx.ui, toolbar);
  s.glossaryPath = s.folders.InUser("main.glx");
  s.glossaryIndexPath = s.folders.InUser("main.gls");
  WriteVersionFile(s, ctx.ui);
  s.colors.Read(s.folders.InUser("colors.lst"), ctx.ui);
  ChooseMenuAndShoppingList(s);
  ChooseStartupPriceList(s, ctx.ui);
  // Runs last because it may show a message and a file dialog; an empty result makes
  // LoadStartupCookbook create a replacement.
  s.cookbook.paths.qkf = ChooseStartupCookbook(ctx);
}

void LoadStartupCookbook(Context& ctx) {
  AppState& s = ctx.state;
  ctx.shell.SplashStatus("loading startup cookbook...");
  const std::string path = s.cookbook.paths.qkf;
  // An empty path and a failed load both lead to an empty replacement cookbook.
  if (!path.empty() && LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow)) {
    s.lastLoadedCookbook = s.lastOpenedCookbook = path;
  } else {
    s.cookbook.paths.qkf.clear();
    CreateReplacementCookbook(ctx);
  }
  ctx.shell.SplashStatus("loading droplists...");
  LoadDroplists(s.folders, s.droplists, ctx.ui);
  ctx.shell.ShowCookbookName(FitText(FileStem(s.cookbook.paths.qkf), 40));
  if (s.settings.IsYes("StartWithRecipeList")) ctx.shell.ShowRecipeList();
  s.recent.Read(s.folders.InUser("mrucb.lst"), ctx.ui);
  // The list is read after the load so that the loaded cookbook can be moved to its front.
  if (!s.cookbook.paths.qkf.empty()) s.recent.Add(s.cookbook.paths.qkf);
  ctx.shell.RecentListChanged();
}

void BuildNutritionDatabaseAtStart(Context& ctx) {
  const WaitCursor wait(ctx.ui);
  BuildMainDatabaseAtStart(ctx.state.folders, ctx.ui);
}

void ShutdownSaveState(Context& ctx) {
  AppState& s = ctx.state;
  // With UseLastCookBook set to "yes", the cookbook open at exit becomes the next start-up
  // cookbook.
  if (s.settings.IsYes("UseLastCookBook") && !s.cookbook.paths.qkf.empty())
    s.StoreSetting("StartCookBook", s.cookbook.paths.qkf, ctx.ui);
  s.recent.Write(s.folders.InUser("mrucb.lst"), ctx.ui);
}

void ShutdownSaveWindows(Context& ctx) {
  AppState& s = ctx.state;
  if (s.settings.IsYes("RememberWinPos")) s.windows.Write(s.folders.InUser("windim.lst"), ctx.ui);
}

}  // namespace mj
