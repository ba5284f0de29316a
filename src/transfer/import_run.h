#pragma once
// The run over one recipe text file (`ImprtGo2` for a text file): the
// readers take turns recipe by recipe, each by the kind of its start line;
// the run checks for duplicates, stores what passed into the open cookbook,
// writes the status lists and the failed-import file, and counts.
#include <functional>
#include <string>

#include "transfer/import_files.h"

namespace mj {

struct Context;
class Progress;
class Settings;

struct ImportCounters {
  int passed = 0;      // converted or duplicate
  int failed = 0;      // not converted, or left out of a full cookbook
  int duplicates = 0;  // passed but not stored
  int stored = 0;
  // Failed: read whole while the cookbook held the most recipes it can.
  int cookbookFull = 0;
  // Failed: text a reader passed over between two recipes, neither blank
  // nor a mail or archive header.
  int textOutside = 0;
  bool operator==(const ImportCounters&) const = default;
};

struct ImportRun {
  std::string source;  // the import file
  std::string target;  // the cookbook that received the recipes
  ImportFilePaths files;
  bool dupeCheck = true;
  ImportCounters counters;
  bool started = false;      // the run's files were created and reading began
  bool interrupted = false;  // the user stopped it; what was stored stays
  // The file was read to its end and the cookbook holds what was counted
  // as stored: no interrupt, no failure to read or to store.
  bool completed = false;
};

// Every recipe of the file is in the cookbook or was there already: the run
// completed, found at least one recipe and none failed.
bool EveryRecipeTaken(const ImportRun& run);

// The duplicate check is on unless `ImpExpDupeCheck` is "no".
bool ImportDupeCheck(const Settings& settings);

// Shown after every recipe read.
using ShowCountersFn = std::function<void(const ImportCounters&)>;

// Opens an import file, a status list or the failed-import file in the
// user's text editor; false after the message when it cannot be started.
bool OpenImportFileInEditor(Context& ctx, const std::string& path);

// Imports the recipes of the text file at `path` into the open cookbook.
// `progress` shows the share of the file read and is asked for an interrupt
// after every 10th recipe. Once the cookbook is full the rest of the file is
// still read: its recipes are counted and go to the failed-import file, to
// be imported into another cookbook. When nothing was stored the user is
// offered the file in the text editor.
ImportRun ImportTextFile(Context& ctx, const std::string& path, Progress& progress,
                         const ShowCountersFn& showCounters = {});

}  // namespace mj
