/*
 * Runs the housekeeping tools over a list of cookbook files and keeps a FolderRun with one outcome
 * per file, marked done only when every step for that file succeeded. Killing duplicates takes two
 * passes through an order set by DupeLoser. The first pass removes each cookbook's own duplicates
 * and has each keeping cookbook write a comparison file of its survivors; the second loads each
 * losing cookbook again and deletes the recipes found in its keepers' files. OpenCookbookKeeper
 * closes the cookbook windows at the start and reopens the original cookbook at the end, and
 * DupeRun removes the comparison files before that reopening. Untagging changes the open
 * cookbook's tags in memory and other cookbooks' tag files by path, while defragging loads each
 * cookbook in turn.
 */
#include "store/duplicates_folder.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "app/app_state.h"
#include "app/context.h"
#include "base/file_error.h"
#include "base/number_format.h"
#include "base/paths.h"
#include "base/text.h"
#include "find/tags.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "store/cookbook.h"
#include "store/cookbook_check.h"
#include "store/cookbook_file.h"
#include "store/duplicates_file.h"
#include "store/recipe_delete.h"

namespace mj {
namespace {

std::uintmax_t SizeOf(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // An unreadable file counts as size 0, so in the kLarger order it comes last.
  return ec ? 0 : size;
}

// Puts the cookbook that was open before the run back in place.
class OpenCookbookKeeper {
 public:
  // The path of the cookbook open now is taken before any load in the run replaces it.
  explicit OpenCookbookKeeper(Context& ctx) : ctx_(ctx), path_(ctx.state.cookbook.paths.qkf) {
    ctx_.shell.CloseCookbookWindows();
  }
  ~OpenCookbookKeeper() {
    // Reopens only when the file still exists and another cookbook is open now; an empty path
    // means no cookbook was open. CookbookOpened is called in every case.
    if (!path_.empty() && FileExists(path_) && ctx_.state.cookbook.paths.qkf != path_)
      LoadCookbook(ctx_, ListMode::kNoList, path_, Show::kShow);
    ctx_.shell.CookbookOpened();
  }
  OpenCookbookKeeper(const OpenCookbookKeeper&) = delete;
  OpenCookbookKeeper& operator=(const OpenCookbookKeeper&) = delete;

 private:
  Context& ctx_;
  std::string path_;
};

// Opens the cookbook for a change: false (after the message) when it cannot
// be read or its structures are damaged.
bool LoadForChange(Context& ctx, const std::string& path) {
  // The cookbook is loaded without being shown. The writing check then refuses a cookbook whose
  // structures are damaged.
  if (!LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow)) return false;
  try {
    return CheckCookbookForWriting(ctx.state.cookbook, ctx.ui);
  } catch (const FileError& e) {
    ctx.ui.Message("VB Error " + std::to_string(e.number()) + " reading cookbook in path " +
                   std::string(kBreak) + path);
    return false;
  }
}

FolderRun StartRun(const std::vector<std::string>& paths) {
  FolderRun run;
  for (const std::string& path : paths) {
    CookbookOutcome outcome;
    outcome.path = path;
    run.cookbooks.push_back(outcome);
  }
  return run;
}

// "2/5": the cookbook's place in the run.
std::string Position(std::size_t i, const FolderRun& run) {
  return std::to_string(i + 1) + "/" + std::to_string(run.cookbooks.size());
}

// Returns true once the user has asked to stop, after marking the run interrupted and showing the
// message.
bool Interrupted(FolderRun& run, Progress& progress, Ui& ui, const char* message) {
  if (!progress.InterruptRequested()) return false;
  run.interrupted = true;
  ui.Message(message, Icon::kInformation);
  return true;
}

// The order of the duplicate run: by file size, largest first, or the open
// cookbook first.
std::vector<std::string> DupeOrder(std::vector<std::string> paths, DupeLoser loser,
                                   const std::string& open) {
  if (loser == DupeLoser::kLarger) {
    // The sort is stable, so files of equal size keep their listed order. SizeOf is read afresh on
    // each comparison.
    std::stable_sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) {
      return SizeOf(a) > SizeOf(b);
    });
    return paths;
  }
  // Every listed copy of the open path is removed, then one copy is put first. This way `open`
  // joins the run even when the list lacks it.
  paths.erase(std::remove(paths.begin(), paths.end(), open), paths.end());
  paths.insert(paths.begin(), open);
  return paths;
}

// Whether cookbook i of the order is compared against as the keeping side.
bool IsKeeper(std::size_t i, DupeLoser loser) {
  // Example with the order A, B, C: under kLarger and kOpen, B and C write comparison files; under
  // kOthers, only A does.
  switch (loser) {
    case DupeLoser::kLarger:
    case DupeLoser::kOpen:
      return i > 0;
    case DupeLoser::kOthers:
      return i == 0;
  }
  return false;
}

// The cookbooks that cookbook j loses its duplicates to.
std::vector<std::size_t> KeepersOf(std::size_t j, std::size_t count, DupeLoser loser) {
  std::vector<std::size_t> keepers;
  if (loser == DupeLoser::kLarger) {
    // Under kLarger, each cookbook loses to every one after it, that is, to every smaller file.
    // With A > B > C, A loses to B and C, B loses to C, and C loses to none.
    for (std::size_t k = j + 1; k < count; ++k) keepers.push_back(k);
  } else if (loser == DupeLoser::kOpen) {
    // Under kOpen, the open cookbook, first in the order, loses to all the others. Under kOthers,
    // every other cookbook loses to it.
    if (j == 0)
      for (std::size_t k = 1; k < count; ++k) keepers.push_back(k);
  } else if (j > 0) {
    keepers.push_back(0);
  }
  return keepers;
}

class DupeRun {
 public:
  DupeRun(Context& ctx, std::vector<std::string> order, DupeCheck check, DupeLoser loser)
      : ctx_(ctx), run_(StartRun(order)), check_(check), loser_(loser) {
    progress_ = ctx.ui.StartProgress("Kill Duplicate Recipes Across Cookbooks",
                                     "One moment please...", true);
  }
  ~DupeRun() {
    for (const std::string& file : comparisonFiles_) {
      try {
        // Errors in removal are swallowed here, since a destructor must not throw.
        RemoveFile(file);
      } catch (const FileError&) {
      }
    }
  }
  DupeRun(const DupeRun&) = delete;
  DupeRun& operator=(const DupeRun&) = delete;

  FolderRun Run() {
    // Every cookbook is prepared before any is compared, so each keeper's comparison file exists
    // before the second pass reads it.
    for (std::size_t i = 0; i < run_.cookbooks.size(); ++i)
      if (Stopped() || !Prepare(i)) return run_;
    // An interrupt ends the second pass and leaves each outcome as it stands.
    for (std::size_t j = 0; j < run_.cookbooks.size(); ++j)
      if (Stopped() || !KillAgainstKeepers(j)) return run_;
    return run_;
  }

 private:
  bool Stopped() { return Interrupted(run_, *progress_, ctx_.ui, "Dupe check interrupted!"); }
  CookbookOutcome& Outcome(std::size_t i) { return run_.cookbooks[i]; }

  // Step one for a cookbook: its own duplicates go, and a keeper writes its
  // comparison file. Gives false only when the run must end.
  bool Prepare(std::size_t i) {
    CookbookOutcome& outcome = Outcome(i);
    progress_->SetStatus(FileStem(outcome.path) + ":  checking for duplicates...");
    // A cookbook that cannot be loaded, read or cleaned stays not done. The second pass skips it,
    // and the run goes on.
    if (!LoadForChange(ctx_, outcome.path)) return true;
    std::optional<std::vector<DupeKey>> keys =
        ReadSortedDupeKeys(ctx_.state.cookbook, check_, ctx_.ui);
    if (!keys) return true;
    // After this, *keys are renumbered to the recipes that stayed, so the comparison file lists
    // survivors only.
    const std::optional<int> local = RemoveLocalDuplicates(ctx_.state, *keys, check_, ctx_.ui);
    if (!local) return true;
    outcome.count += *local;
    run_.total += *local;
    if (IsKeeper(i, loser_)) {
      const std::string file = ComparisonFilePath(outcome.path);
      try {
        // The file is listed before it is written, so the destructor removes even a file that
        // failed partway.
        comparisonFiles_.push_back(file);
        WriteComparisonFile(file, *keys, check_);
      } catch (const FileError& e) {
        ShowKillDupesError(e);
        return true;
      }
      // Only a file written in full is recorded here, and only recorded files are compared
      // against.
      keeperFiles_[i] = file;
    }
    outcome.done = true;
    return true;
  }

  void ShowKillDupesError(const FileError& e) {
    ctx_.ui.Message("VB Error " + std::to_string(e.number()) + " in KillDupes." +
                    std::string(kBreak) + e.path());
  }

  bool KillAgainstKeepers(std::size_t j) {
    CookbookOutcome& outcome = Outcome(j);
    std::vector<std::size_t> keepers;
    for (std::size_t k : KeepersOf(j, run_.cookbooks.size(), loser_))
      if (keeperFiles_.count(k) > 0) keepers.push_back(k);
    // A cookbook that failed its first step, or that has no keepers, is not changed here.
    if (!outcome.done || keepers.empty()) return true;
    // Reloaded because preparing later cookbooks opened others in its place. A failure now turns
    // the outcome back into skipped.
    if (!LoadForChange(ctx_, outcome.path)) {
      outcome.done = false;
      return true;
    }
    std::vector<int> marked;
    try {
      // The keys are read afresh, so they reflect the local deletions made in the first pass.
      const std::vector<DupeKey> keys = SortedDupeKeys(ctx_.state.cookbook, check_);
      for (std::size_t k : keepers) {
        // An interrupt between keepers ends the whole run before anything in this cookbook is
        // deleted.
        if (Stopped()) return false;
        ShowPair(j, k, keys.size());
        const std::vector<int> found =
            DuplicatesAgainst(keys, ReadComparisonFile(keeperFiles_[k]), check_);
        marked.insert(marked.end(), found.begin(), found.end());
      }
    } catch (const FileError& e) {
      ShowKillDupesError(e);
      outcome.done = false;
      return true;
    }
    std::sort(marked.begin(), marked.end());
    // The same recipe may match several keepers, so repeats are dropped and each number is deleted
    // once.
    marked.erase(std::unique(marked.begin(), marked.end()), marked.end());
    if (marked.empty()) return true;
    progress_->SetStatus("killing dupes in " + FileStem(outcome.path));
    if (!DeleteRecipes(ctx_.state, marked, ctx_.ui)) {
      ctx_.ui.Message("Recipe delete routine returned an error. Continuing...");
      outcome.done = false;
      return true;
    }
    outcome.count += static_cast<int>(marked.size());
    run_.total += static_cast<int>(marked.size());
    return true;
  }

  void ShowPair(std::size_t j, std::size_t k, std::size_t count) {
    std::string text = FileStem(Outcome(j).path) + " vs " + FileStem(Outcome(k).path);
    // For more than 100 keys, the count is added to the status, as in "A vs B:  250/250".
    if (count > 100) text += ":  " + std::to_string(count) + "/" + std::to_string(count);
    progress_->SetStatus(text);
  }

  Context& ctx_;
  FolderRun run_;
  DupeCheck check_;
  DupeLoser loser_;
  std::unique_ptr<Progress> progress_;
  std::map<std::size_t, std::string> keeperFiles_;
  std::vector<std::string> comparisonFiles_;
};

// The untagged count of one cookbook; nullopt after the message.
std::optional<int> UntagCookbook(Context& ctx, const std::string& path) {
  CookbookState& book = ctx.state.cookbook;
  // The open cookbook is changed through its in-memory tags, which PutTag writes. If that write
  // fails, the old tags are put back so memory matches the file.
  if (path == book.paths.qkf) {
    const auto tagged =
        static_cast<int>(std::count(book.tables.RTag.begin(), book.tables.RTag.end(), '1'));
    // With nothing tagged, this returns 0 and writes nothing.
    if (tagged == 0) return 0;
    std::string before = book.tables.RTag;
    std::replace(book.tables.RTag.begin(), book.tables.RTag.end(), '1', '0');
    if (PutTag(book, ctx.ui)) return tagged;
    book.tables.RTag = before;
    return std::nullopt;
  }
  // Any other cookbook's tags are read and written by path, without loading the cookbook.
  const std::optional<int> count = ReadRecipeCount(path, ctx.ui);
  if (!count) return std::nullopt;
  std::string tags;
  if (!GetTag(Rtx::kRT2, tags, *count, SetCookbookPaths(path).tag, ctx.ui)) return std::nullopt;
  const auto tagged = static_cast<int>(std::count(tags.begin(), tags.end(), '1'));
  if (tagged == 0) return 0;
  std::replace(tags.begin(), tags.end(), '1', '0');
  if (!PutTag(SetCookbookPaths(path), Rtx::kRT2, tags, *count, ctx.ui)) return std::nullopt;
  return tagged;
}

std::string DupeTotalReport(const FolderRun& run, DupeCheck check) {
  // With no deletions at all, the single-cookbook "none found" text is used.
  if (run.total == 0) return DuplicatesReport(0, check);
  return "# duplicate recipes deleted throughout cookbooks:  " + std::to_string(run.total);
}

}  // namespace

bool FolderRun::AllDone() const {
  // An interrupted run is never all done, even when every cookbook it reached succeeded.
  return !interrupted && std::all_of(cookbooks.begin(), cookbooks.end(),
                                     [](const CookbookOutcome& c) { return c.done; });
}

FolderRun KillDuplicatesAcross(Context& ctx, const std::vector<std::string>& paths, DupeCheck check,
                               DupeLoser loser, const std::string& open) {
  if (paths.empty()) {
    ctx.ui.Message("No cookbooks in list.");
    return {};
  }
  FolderRun run;
  {
    OpenCookbookKeeper keeper(ctx);
    DupeRun dupes(ctx, DupeOrder(paths, loser, open), check, loser);
    run = dupes.Run();
  }
  // An interrupted run has already shown its own message.
  if (!run.interrupted) ctx.ui.Message(DupeTotalReport(run, check), Icon::kInformation);
  return run;
}

FolderRun UntagAcross(Context& ctx, const std::vector<std::string>& paths) {
  if (paths.empty()) {
    ctx.ui.Message("No cookbooks in list.");
    return {};
  }
  FolderRun run = StartRun(paths);
  const std::unique_ptr<Progress> progress =
      ctx.ui.StartProgress("Untag Recipes Across Cookbooks", "One moment please...", true);
  for (std::size_t i = 0; i < run.cookbooks.size(); ++i) {
    CookbookOutcome& outcome = run.cookbooks[i];
    // Checked before each cookbook. The early return skips the total message.
    if (Interrupted(run, *progress, ctx.ui, "Untagging interrupted!")) return run;
    progress->SetStatus(Position(i, run) + ":  untagging in cookbook...");
    const std::optional<int> untagged = UntagCookbook(ctx, outcome.path);
    // A cookbook that fails stays not done, and the rest go on.
    if (!untagged) continue;
    outcome.done = true;
    outcome.count = *untagged;
    run.total += *untagged;
  }
  ctx.ui.Message(run.total == 0
                     ? std::string("No tagged recipe(s) found.")
                     : "#recipes untagged throughout cookbooks:  " + std::to_string(run.total),
                 Icon::kInformation);
  return run;
}

FolderRun DefragAcross(Context& ctx, const std::vector<std::string>& paths) {
  if (paths.empty()) {
    ctx.ui.Message("No cookbooks in list.");
    return {};
  }
  FolderRun run = StartRun(paths);
  // Declared before the progress window, so the window is destroyed first, before the keeper
  // reopens the original cookbook.
  OpenCookbookKeeper keeper(ctx);
  const std::unique_ptr<Progress> progress =
      ctx.ui.StartProgress("Defrag All Cookbooks", "One moment please...", true);
  for (std::size_t i = 0; i < run.cookbooks.size(); ++i) {
    CookbookOutcome& outcome = run.cookbooks[i];
    if (Interrupted(run, *progress, ctx.ui, "Defrag interrupted!")) return run;
    progress->SetStatus(Position(i, run) + ":  defragging: " + FileStem(outcome.path));
    if (!LoadCookbook(ctx, ListMode::kNoList, outcome.path, Show::kNoShow)) continue;
    // Quiet mode asks nothing, and links are not updated.
    const std::optional<DefragSizes> sizes = DefragCookbook(ctx, false, DefragMode::kQuiet);
    if (!sizes) continue;
    outcome.done = true;
    outcome.sizes = *sizes;
  }
  return run;
}

std::string OutcomeText(const CookbookOutcome& outcome, bool sizes) {
  // A cookbook not done shows "skipped" whatever its count or sizes.
  if (!outcome.done) return "skipped";
  if (!sizes) return std::to_string(outcome.count);
  return FormatNumber(outcome.sizes.before, "#0.00") + " MB before, " +
         FormatNumber(outcome.sizes.after, "#0.00") + " MB after";
}

}  // namespace mj
