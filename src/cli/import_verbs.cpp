// marjolet-cli verb that imports recipe text files (and whole cookbooks)
// into a cookbook: import.
#include <memory>

#include "app/app_state.h"
#include "app/context.h"
#include "base/file_error.h"
#include "cli/verbs.h"
#include "platform/ui.h"
#include "transfer/export_commands.h"
#include "transfer/import_commands.h"
#include "transfer/transfer_engine.h"

namespace mj::cli {
namespace {

// The run's summary for scripts; the status lists are not kept, the
// failed-import file is when it holds failed recipes.
void PrintSummary(const ImportRun& run) {
  // The optional lines (text between recipes, cookbook full, duplicates) are printed only when
  // they apply. The other lines are printed for every run.
  const ImportCounters& counts = run.counters;
  PrintLine("file: " + run.source);
  PrintLine("passed: " + std::to_string(counts.passed));
  PrintLine("failed: " + std::to_string(counts.failed));
  if (counts.textOutside > 0)
    PrintLine("of them text between recipes: " + std::to_string(counts.textOutside));
  if (counts.cookbookFull > 0)
    PrintLine("not stored, cookbook full: " + std::to_string(counts.cookbookFull));
  // The duplicates count is shown only when the run checked for duplicates, so a run with
  // --no-dupe-check omits the line.
  if (run.dupeCheck) PrintLine("duplicates: " + std::to_string(counts.duplicates));
  PrintLine("stored: " + std::to_string(counts.stored));
  if (!run.completed) PrintLine("stopped before the end of the file");
  if (counts.failed > 0) PrintLine("failed recipes: " + run.files.failedRecipes);
}

int Import(Context& ctx, const Arguments& args) {
  // operands[0] is the target cookbook and each later operand is a file to import, so at least one
  // file is required.
  if (args.operands.size() < 2) return kExitUsage;
  if (!Load(ctx, args.operands[0])) return kExitFailed;
  const bool fast = args.Has("--no-dupe-check");
  // Turns off the duplicate check through the loaded settings for text imports. The same flag is
  // also passed as the fast option for cookbook-to-cookbook transfers.
  if (fast) ctx.state.settings.Set("ImpExpDupeCheck", "no");
  bool stopped = false;
  // Whether the file being imported gave all its recipes.
  bool fileTaken = false;
  ImportFrontEnd frontEnd;
  // Callback for text files. The summary is printed only for a run that started, and the run's
  // import files are removed right after it.
  frontEnd.importText = [&](const std::string& path) {
    std::unique_ptr<Progress> progress = ctx.ui.StartProgress("Import", path, true);
    ImportRun run = ImportTextFile(ctx, path, *progress);
    if (run.started) PrintSummary(run);
    RemoveImportFiles(run.files);
    fileTaken = EveryRecipeTaken(run);
    return run;
  };
  // A cookbook gives all its recipes.
  frontEnd.selectRecipes = [&](const TransferJob& job) {
    // Every transfer job is copied so that fast can be set without touching the job it was given.
    TransferJob all = job;
    all.fast = fast;
    const TransferResult result = RunTransfer(ctx, all, AllRecipesOf(ctx.state, Rtx::kRT2));
    PrintLine("file: " + job.source);
    PrintLine("added: " + std::to_string(result.added));
    fileTaken = !result.stopped;
    // stopped only ever goes from false to true, so once a transfer stops, the stop sticks for the
    // rest of the loop.
    stopped = stopped || result.stopped;
  };
  bool allTaken = true;
  for (std::size_t i = 1; i < args.operands.size(); ++i) {
    const std::string& path = args.operands[i];
    // Reset for each file, so a file whose callback never ran (unknown kind or file error) counts
    // as not fully taken.
    fileTaken = false;
    try {
      const ImportFileKind kind = RecogniseImportFile(path);
      if (kind == ImportFileKind::kUnknown) {
        ctx.ui.Message("The import file:\r\r" + path +
                       "\r\ris not in a recipe format recognized by MJT.");
      } else {
        const std::optional<ImportRun> run = ImprtGo2(ctx, frontEnd, path, kind);
        // Only an interrupted run counts as a stop. A run that returns nullopt or completes does
        // not.
        stopped = stopped || (run && run->interrupted);
      }
    } catch (const FileError& e) {
      // A file error is reported with the file's path, and the loop goes on with the next file.
      ctx.ui.Message("ImportClick2: VB Error " + std::to_string(e.number()) + "\r\r" + path);
    }
    allTaken = allTaken && fileTaken;
    // A stop ends the verb at once, and the remaining files are not imported.
    if (stopped) return kExitFailed;
  }
  // Exit 0 only when every file's callback reported all of its recipes taken.
  return allTaken ? kExitOk : kExitFailed;
}

}  // namespace

std::vector<Verb> ImportVerbs() {
  return {
      {"import",
       "import PATH FILE... [--no-dupe-check]",
       "import the recipes of Meal-Master, MasterCook and generic text files (or of other "
       "cookbooks) into cookbook PATH; prints each file's passed, failed, duplicate and stored "
       "counts (recipes left out of a full cookbook count as failed) and the file holding the "
       "failed recipes; exit 1 unless every recipe of every file was stored or found to be a "
       "duplicate",
       {},
       Import},
  };
}

}  // namespace mj::cli
