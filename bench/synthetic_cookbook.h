/*
 * Shared helpers for the benchmarks. QuietUi answers every question with its default and aborts on
 * any message, and Session bundles that Ui with the application state and a Context over them.
 * BenchFolder makes the per-process folder and its default category list. SyntheticCookbook then
 * creates a cookbook there and fills it through one RecipeAppender from SyntheticRecipe and
 * SyntheticDirections, building it once per count. Benchmarks that change a cookbook work on a
 * copy made by CopyCookbook, so the cached one stays as built.
 */
#pragma once
// Large synthetic cookbooks for the benchmarks: recipes of 10 ingredient lines
// and 8 direction lines, written through the store's own appender.
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app_state.h"
#include "app/context.h"
#include "platform/launcher.h"
#include "platform/clock.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "store/cookbook.h"
#include "store/limits.h"
#include "store/recipe_tables_io.h"
#include "store/recipe_writer.h"

namespace mj::bench {

// A Ui that answers every question with its default and fails loudly on a message.
class QuietUi : public Ui {
 public:
  // Aborting ends the whole process at the first message; subclasses let expected messages through
  // by overriding this and passing the rest on.
  void Message(const std::string& text, Icon, const std::string&) override {
    std::fprintf(stderr, "unexpected message: %s\n", text.c_str());
    std::abort();
  }
  Answer AskYesNo(const std::string&, Answer d, Icon, const std::string&) override { return d; }
  Answer AskYesNoCancel(const std::string&, Answer d, Icon, const std::string&) override {
    return d;
  }
  // The prompt's initial text comes back unchanged, as if the user had accepted it.
  std::optional<std::string> InputBox(const std::string&, const std::string&,
                                      const std::string& initial) override {
    return initial;
  }
  // The progress sink shows nothing and never reports an interrupt, so long operations run to
  // their end.
  std::unique_ptr<Progress> StartProgress(const std::string&, const std::string&, bool) override {
    class None : public Progress {
      void SetStatus(const std::string&) override {}
      void SetPercent(int) override {}
      bool InterruptRequested() override { return false; }
    };
    return std::make_unique<None>();
  }
  FileDialogResult ChooseFile(const FileDialogRequest&) override { return {}; }
  void SetWaitCursor(bool) override {}
};

inline Recipe SyntheticRecipe(int n) {
  Recipe r;
  r.title = "Synthetic recipe number " + std::to_string(n);
  r.contributor = "Bench Cook";
  r.yield = "6 servings";
  r.prepTime = "1:15";
  static const char* const kFoods[] = {"flour", "butter", "sugar",  "eggs",     "milk",
                                       "salt",  "onion",  "garlic", "tomatoes", "basil"};
  // Quantities cycle through i % 3 + 1, so the lines read "1 1/2", "2 1/2", "3 1/2", "1 1/2", and
  // so on; for example i = 4 gives "2 1/2".
  for (int i = 0; i < 10; ++i)
    r.ingredients.push_back({std::to_string(i % 3 + 1) + " 1/2", "cups", kFoods[i], "chopped", {}});
  return r;
}

inline DirectionLines SyntheticDirections(int n) {
  DirectionLines d;
  for (int i = 1; i <= 8; ++i) {
    std::string line = "Step " + std::to_string(i) + " of recipe " + std::to_string(n) +
                       ": stir well, then simmer gently until done and season.";
    // Every direction line is exactly 75 characters, padded with spaces or cut, whatever the
    // digits of n add to its length.
    line.resize(75, ' ');
    d.push_back(line);
  }
  return d;
}

struct Session {
  QuietUi ui;
  Shell shell;
  SystemClock clock;
  AppState state;
  ProcessLauncher launcher;
  // Members are built in declaration order, so ctx comes last and everything handed to it already
  // exists.
  Context ctx{state, ui, shell, clock, launcher};
};

// The benchmarks' folder, also their user folder: it holds a default
// category list of 200 names, so that new cookbooks start full.
inline std::string BenchFolder() {
  // The process id keeps concurrent runs apart, while every call in one process returns the same
  // folder.
  const auto dir =
      std::filesystem::temp_directory_path() / ("marjolet-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string defaults = (dir / "catlist.def").string();
  // The category list is written only on the first call; later calls find the file and reuse it.
  if (!std::filesystem::exists(defaults)) {
    std::vector<std::string> names;
    for (int k = 1; k <= kMaxCategories; ++k) names.push_back("category " + std::to_string(k));
    WriteCategoryNames(defaults, names);
  }
  return dir.string();
}

// Creates (once per process) a cookbook of `count` synthetic recipes.
inline std::string SyntheticCookbook(int count) {
  // The cache is keyed by recipe count, so a second request for the same count returns the stored
  // path without building the cookbook again.
  static std::map<int, std::string> made;
  if (auto it = made.find(count); it != made.end()) return it->second;
  const std::string path = BenchFolder() + "/synthetic" + std::to_string(count) + ".qkf";
  Session s;
  s.state.folders.user = BenchFolder();
  CreateCookbook(s.ctx, path, Show::kNoShow, "synthetic");
  RecipeAppender appender(s.state, s.ui);
  for (int n = 1; n <= count; ++n) {
    Recipe r = SyntheticRecipe(n);
    appender.Append(r, SyntheticDirections(n));
  }
  return made[count] = path;
}

// Copies a cookbook's file set under another stem.
inline std::string CopyCookbook(const std::string& path, const std::string& stem) {
  const std::filesystem::path from(path);
  const std::filesystem::path to = from.parent_path() / (stem + ".qkf");
  // These six files make up the cookbook's set; copy_file throws if one is missing, and
  // overwrite_existing lets a stem be reused, as BM_Delete1000 does on every iteration.
  for (const char* ext : {".qkf", ".idx", ".cdx", ".cli", ".tag", ".imx"}) {
    std::filesystem::copy_file(std::filesystem::path(from).replace_extension(ext),
                               std::filesystem::path(to).replace_extension(ext),
                               std::filesystem::copy_options::overwrite_existing);
  }
  return to.string();
}

inline double PeakRssMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes.
  return usage.ru_maxrss / 1024.0;
}

}  // namespace mj::bench
