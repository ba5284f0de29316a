/*
 * Carries out Save As, Rename, Annotate and Delete on a cookbook's file set. Each command checks
 * names and existence first and then takes the cookbook's lock. Save As holds a shared lock while
 * it copies; Rename and Delete hold an exclusive one through LockForMaintenance, which also runs
 * RecoverCookbook; Annotate writes its header through a CookbookChange. After a rename, the
 * start-up setting, the last loaded and opened paths and the open cookbook's paths follow the new
 * name. Failures end in a message and a false or nullopt.
 */
#include "store/cookbook_maintenance.h"

#include <filesystem>
#include <memory>

#include "app/app_state.h"
#include "app/context.h"
#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "store/cookbook.h"
#include "store/cookbook_browser.h"
#include "store/cookbook_change.h"
#include "store/cookbook_copy.h"
#include "store/cookbook_file.h"
#include "store/cookbook_lock.h"
#include "store/cookbook_maintenance_files.h"
#include "store/cookbook_names.h"

namespace mj {
namespace {

const std::string kBr(kBreak);

// Two spellings of one file (a relative path, a link) are the same cookbook.
bool SameFile(const std::string& a, const std::string& b) {
  // An empty path never matches, not even another empty one. Errors from equivalent, such as a
  // missing file, give false through `ec` instead of throwing.
  if (a.empty() || b.empty()) return false;
  if (a == b) return true;
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec);
}

std::string SaveAsFailureMessage(const FileError& e) {
  // Each known error adds its own advice; any other error adds the failing path.
  std::string text = "VB Error " + std::to_string(e.number()) + " in SaveCBAs." + kBr;
  switch (e.number()) {
    case kErrDiskFull:
      return text + "Disk full.";
    case kErrPathFileAccess:
    case kErrPermissionDenied:
      return text + "Path/file access error." + kBr +
             "If you are running MJT over a network, you must have read AND write access (see "
             "your network administrator).";
    case kErrPathNotFound:
      return text + "Path not found.";
    default:
      return text + e.path();
  }
}

std::string WithoutQkf(const std::string& name) {
  // Case is ignored, so "Soup.QKF" gives "Soup"; only one extension goes, so "a.qkf.qkf" gives
  // "a.qkf".
  return EndsWithNoCase(name, ".qkf") ? name.substr(0, name.size() - 4) : name;
}

// The new name's stem as the chooser's rules give it; nullopt after the
// message.
std::optional<std::string> RenameStem(const std::string& newName, Chooser chooser, Ui& ui) {
  const std::string stem = WithoutQkf(Trim(newName));
  if (stem.empty()) {
    ui.Message("New cookbook filename is blank.");
    return std::nullopt;
  }
  // Browser names go through ShortCookbookName, which may give a different stem or nullopt. Dialog
  // names are checked as long names and kept as typed.
  if (chooser == Chooser::kBrowser) return ShortCookbookName(stem, ui);
  if (!CheckCookbookName(NameMode::kLong, stem, ui)) return std::nullopt;
  return stem;
}

// The cookbook, locked against every other program and with a change that
// was cut short undone; nullptr after the message.
std::unique_ptr<CookbookLock> LockForMaintenance(const CookbookPaths& paths, Ui& ui) {
  std::unique_ptr<CookbookLock> lock = CookbookLock::Acquire(paths.qkf, LockMode::kExclusive, ui);
  // Recovery runs only once the exclusive lock is held. If recovery fails, the lock is released
  // when `lock` goes out of scope.
  if (!lock || !RecoverCookbook(paths, ui)) return nullptr;
  return lock;
}

void FollowRenamedStartCookbook(Context& ctx, const std::string& oldPath,
                                const std::string& newPath) {
  // The setting is compared exactly with oldPath, so a setting written another way is left as it
  // was.
  if (ctx.state.settings.Get("StartCookBook") != oldPath) return;
  ctx.state.StoreSetting("StartCookBook", newPath, ctx.ui);
  ctx.ui.Message(
      "You have renamed the StartupCookbook. Preferences have been updated to reflect new name.",
      Icon::kInformation);
}

void FollowRenamedOpenCookbook(Context& ctx, const std::string& oldPath,
                               const std::string& newPath) {
  AppState& state = ctx.state;
  if (state.lastLoadedCookbook == oldPath) state.lastLoadedCookbook = newPath;
  if (state.lastOpenedCookbook == oldPath) state.lastOpenedCookbook = newPath;
  // The paths and the shown name change only when the renamed cookbook is the open one; the name
  // shown is the stem fitted to 40 characters.
  if (state.cookbook.paths.qkf != oldPath) return;
  state.cookbook.paths = SetCookbookPaths(newPath);
  ctx.shell.ShowCookbookName(FitText(FileStem(newPath), 40));
}

std::string DeleteQuestion(std::size_t count) {
  // Example: a count of 1 gives "a cookbook (recipe database).", and 3 gives "3 cookbooks (recipe
  // databases)."
  const std::string what = count == 1 ? std::string("a cookbook (recipe database).")
                                      : std::to_string(count) + " cookbooks (recipe databases).";
  return "You are about to delete " + what + kBr + "Are you sure?";
}

// Whether the cookbook may go, after the messages and question that say why
// not.
bool MayDelete(Context& ctx, const std::string& path) {
  // SameFile refuses the open cookbook under any spelling of its path. This check comes before the
  // existence check. Only the start-up cookbook gets the second question, whose default answer is
  // No.
  if (SameFile(path, ctx.state.cookbook.paths.qkf)) {
    ctx.ui.Message("You cannot delete the currently open cookbook." + kBr + path + kBr +
                   "will not be deleted.");
    return false;
  }
  if (!FileExists(path)) {
    ctx.ui.Message("File not found:  " + kBr + path + kBr + "It will not be deleted.");
    return false;
  }
  if (!SameFile(path, ctx.state.settings.Get("StartCookBook"))) return true;
  return ctx.ui.AskYesNo("You are about to delete the Startup Cookbook: " + kBr + path + kBr +
                             "You will have to specify one when you restart MJT." + kBr +
                             "Are you sure you want to delete it?",
                         Answer::kNo, Icon::kWarning) == Answer::kYes;
}

bool DeleteOne(const std::string& path, Ui& ui) {
  const CookbookPaths paths = SetCookbookPaths(path);
  // Nothing is removed unless the exclusive lock was had and any interrupted change was undone.
  // The lock is held until the removal ends, when `lock` leaves scope.
  const std::unique_ptr<CookbookLock> lock = LockForMaintenance(paths, ui);
  if (!lock) return false;
  try {
    RemoveCookbookFiles(paths);
  } catch (const FileError& e) {
    ui.Message(WriteFailureMessage(e, "mnuFileDeleteCook_Click"));
    return false;
  }
  return true;
}

}  // namespace

bool SaveCBAs(Context& ctx, std::string target, Chooser chooser) {
  target = Trim(target);
  // A target that is only a folder, or only ".qkf", has an empty stem and is refused as no path.
  if (target.empty() || WithoutQkf(FileNameOnly(target)).empty()) {
    ctx.ui.Message("No path entered.");
    return false;
  }
  if (chooser == Chooser::kBrowser)
    target = JoinPath(DirOnly(target), WithoutQkf(FileNameOnly(target)).substr(0, 8) + ".qkf");
  const CookbookPaths source = ctx.state.cookbook.paths;
  // The open cookbook is checked before the existence test, so saving onto itself gets its own
  // message.
  if (SameFile(target, source.qkf)) {
    ctx.ui.Message("That filename already exists." + std::string(kCr) + "Save it as another name.");
    return false;
  }
  if (FileExists(target) || FolderExists(target)) {
    ctx.ui.Message("That filename is already in use.");
    return false;
  }
  const CookbookPaths copy = SetCookbookPaths(target);
  {
    WaitCursor wait(ctx.ui);
    // Readers may go on reading; no change may begin while the files are copied.
    const std::unique_ptr<CookbookLock> lock =
        CookbookLock::Acquire(source.qkf, LockMode::kShared, ctx.ui);
    // The copy's place is cleared while the source is still locked; either failure has already
    // shown its message.
    if (!lock || !ClearPlaceForCookbook(copy, "SaveCBAs", ctx.ui)) return false;
    try {
      CopyCookbookFiles(source, copy);
    } catch (const FileError& e) {
      ctx.ui.Message(SaveAsFailureMessage(e));
      return false;
    }
  }
  // lastLoadedCookbook changes only when the copy has loaded.
  if (!LoadCookbook(ctx, ListMode::kNoList, target, Show::kShow)) return false;
  ctx.state.lastLoadedCookbook = target;
  return true;
}

std::optional<std::string> RenameCookbook(Context& ctx, const std::string& oldPath,
                                          const std::string& newName, Chooser chooser,
                                          const std::optional<std::string>& note) {
  if (!FileExists(oldPath)) {
    ctx.ui.Message("File not found:  " + kBr + oldPath);
    return std::nullopt;
  }
  const std::optional<std::string> stem = RenameStem(newName, chooser, ctx.ui);
  if (!stem) return std::nullopt;
  // The new cookbook stays in the old one's folder; the dialog and the browser word the same
  // refusal differently.
  const std::string newPath = JoinPath(DirOnly(oldPath), *stem + ".qkf");
  if (FileExists(newPath) || FolderExists(newPath) || SameFile(newPath, oldPath)) {
    ctx.ui.Message(chooser == Chooser::kBrowser ? "That filename is already in use."
                                                : "That filename already exists.");
    return std::nullopt;
  }
  {
    WaitCursor wait(ctx.ui);
    const CookbookPaths from = SetCookbookPaths(oldPath);
    const CookbookPaths to = SetCookbookPaths(newPath);
    // The old set is locked and recovered before the new set's place is cleared, and both happen
    // before any file moves.
    const std::unique_ptr<CookbookLock> lock = LockForMaintenance(from, ctx.ui);
    if (!lock || !ClearPlaceForCookbook(to, "mnuFileRenameCook_Click", ctx.ui)) return std::nullopt;
    try {
      MoveCookbookFiles(from, to);
    } catch (const FileError& e) {
      ctx.ui.Message(WriteFailureMessage(e, "mnuFileRenameCook_Click"));
      return std::nullopt;
    }
  }
  // The settings follow only a rename that happened.
  FollowRenamedStartCookbook(ctx, oldPath, newPath);
  FollowRenamedOpenCookbook(ctx, oldPath, newPath);
  // The rename has already happened when the note is written, so nullopt here means only that the
  // note failed.
  if (note && !AnnotateCookbook(ctx, newPath, *note)) return std::nullopt;
  return newPath;
}

bool AnnotateCookbook(Context& ctx, const std::string& path, const std::string& note) {
  if (Trim(path).empty()) {
    ctx.ui.Message("Please select a cookbook before adding notes!");
    return false;
  }
  if (!FileExists(path)) {
    ctx.ui.Message("File not found:  " + kBr + path);
    return false;
  }
  const std::unique_ptr<CookbookChange> change =
      CookbookChange::BeginFiles(SetCookbookPaths(path), ctx.ui);
  if (!change) return false;
  std::optional<CookbookHeader> header = ReadFullCookHeader(path, ctx.ui);
  if (!header) return false;
  // A note longer than kNoteWidth keeps only its first kNoteWidth characters.
  header->note = note.substr(0, kNoteWidth);
  try {
    FixedRecordFile qkf(path, kRecordLength, FixedRecordFile::Mode::kReadWrite);
    change->Write(qkf, 1, Pack(*header));
    change->Commit();
  } catch (const FileError& e) {
    change->RollBack(ctx.ui);
    ctx.ui.Message("VB Error " + std::to_string(e.number()) +
                   " writing header on cookbook in path " + kBr + path);
    return false;
  }
  return true;
}

std::optional<int> DeleteCookbooks(Context& ctx, const std::vector<std::string>& paths) {
  if (paths.empty()) {
    ctx.ui.Message("No cookbook(s) selected.");
    // An empty selection gives 0, not nullopt, so callers can tell "nothing chosen" from the
    // user's No.
    return 0;
  }
  if (ctx.ui.AskYesNo(DeleteQuestion(paths.size()), Answer::kNo, Icon::kWarning) != Answer::kYes)
    return std::nullopt;
  int deleted = 0;
  // Each path is judged and deleted on its own, and a refusal or failure moves on to the next
  // path. Only deletions that succeeded are counted.
  for (const std::string& path : paths)
    if (MayDelete(ctx, path) && DeleteOne(path, ctx.ui)) ++deleted;
  return deleted;
}

}  // namespace mj
