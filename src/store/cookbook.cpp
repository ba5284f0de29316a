#include "store/cookbook.h"

#include "app/app_state.h"
#include "app/context.h"
#include "app/file_filters.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "find/categories.h"
#include "find/tags.h"
#include "platform/clock.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "store/companion_write.h"
#include "store/cookbook_change.h"
#include "store/cookbook_file.h"
#include "store/cookbook_lock.h"
#include "store/cookbook_names.h"
#include "store/defrag.h"
#include "store/image_library.h"
#include "store/recipe_index.h"
#include "store/recipe_tables_io.h"

namespace mj {
namespace {

// A path inside the folder where new cookbooks are proposed: the open
// cookbook's folder, or the user folder when that folder is gone.
std::string ProposalAnchor(const Context& ctx) {
  const std::string& current = ctx.state.cookbook.paths.qkf;
  if (!current.empty() && FolderExists(DirOnly(current))) return current;
  return ctx.state.folders.InUser("cook.qkf");
}

// Companion files left by an earlier cookbook of the same stem would be read
// as the new cookbook's own.
void RemoveStaleCompanions(const CookbookPaths& paths) {
  for (const std::string* p :
       {&paths.idx, &paths.cdx, &paths.cli, &paths.tag, &paths.imx, &paths.ima})
    RemoveFile(*p);
}

// Backups and new copies that a finished change could not remove, and the
// work folder of a defrag cut short. Whoever holds the lock, shared or not,
// knows that no change is under way.
void DropChangeLeftovers(const CookbookPaths& paths) {
  try {
    RemoveChangeLeftovers(paths);
  } catch (const FileError&) {
    // They are removed at the next change.
  }
  RemoveDefragWorkFolder(paths.qkf);
}

std::string ReadOnlyOpenMessage(const std::string& path) {
  return "You may not write the cookbook" + std::string(kBreak) + path + std::string(kBreak) +
         "so it is open read-only: its recipes can be read, printed and exported, not changed.";
}

}  // namespace

bool LoadCookbook(Context& ctx, ListMode mode, std::string path, Show show) {
  const CookbookPaths paths = SetCookbookPaths(path);
  // A cookbook the user may not write is opened for reading, whatever this
  // program would otherwise do with it.
  const bool readOnly = FileExists(path) && !MayWriteCookbook(path);
  const LockMode lockMode = readOnly ? LockMode::kShared : ctx.state.cookbookLockMode;
  std::unique_ptr<CookbookLock> lock;
  if (FileExists(path)) {
    lock = CookbookLock::Acquire(path, lockMode, ctx.ui);
    if (!lock || !RecoverCookbook(paths, ctx.ui)) return false;
  }
  const std::optional<int> count = ReadRecipeCount(path, ctx.ui);
  if (!count) return false;
  if (!readOnly) DropChangeLeftovers(paths);
  CookbookState& book = ctx.state.cookbook;
  book = CookbookState{};
  book.paths = paths;
  book.lock = std::move(lock);
  book.readOnly = readOnly;
  book.NumRecipe = *count;
  if (book.NumRecipe > 0) {
    if (FileExists(book.paths.idx))
      LoadRecipeIndex(book.paths.idx, book.NumRecipe, book.tables.RT, ctx.ui);
    else
      ctx.ui.Message(book.paths.idx + " not read!");
    if (FileExists(book.paths.cdx)) {
      Getcdx(book, ctx.state.folders, ctx.ui);
    } else {
      // Every recipe starts unassigned, and where this program may write
      // the cookbook the index is there again for the next recipe appended.
      ctx.ui.Message(book.paths.cdx + " not read!");
      book.tables.categoryFlags.assign(static_cast<std::size_t>(book.NumRecipe),
                                       std::string(kCategoryRecordLength, '0'));
      if (MayRepairCompanions(book)) Putcdx(book, ctx.ui);
    }
    GetTag(book, ctx.ui);
    GetImx(book, ctx.ui);
  }
  Getclist(book, ctx.state.folders, ctx.ui);
  if (show == Show::kNoShow) return true;
  if (readOnly) ctx.ui.Message(ReadOnlyOpenMessage(path), Icon::kInformation);
  ctx.state.recent.Add(path);
  ctx.shell.RecentListChanged();
  ctx.shell.ShowRecipeCount(book.NumRecipe);
  ctx.shell.ShowCookbookName(FitText(FileStem(path), 40));
  const bool listBusy = ctx.state.IsOpen("frmCategories") || ctx.state.IsOpen("frmMerge") ||
                        ctx.state.IsOpen("frmPrintRecipes") || ctx.state.IsOpen("frmEditMenu");
  if (!listBusy && mode == ListMode::kList && ctx.state.settings.IsYes("StartWithRecipeList"))
    ctx.shell.ShowRecipeList();
  return true;
}

bool WriteEmptyCookbook(const std::string& path, const std::string& note, const Folders& folders,
                        Ui& ui) {
  if (FileExists(path) || FolderExists(path)) {
    ui.Message("That filename is already in use.");
    return false;
  }
  try {
    RemoveStaleCompanions(SetCookbookPaths(path));
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) +
               " writing header on new cookbook in path " + std::string(kBreak) + path);
    return false;
  }
  if (!WriteNewCookHeader(path, note, ui)) return false;
  // The category list (the user's default categories) and the index exist
  // from the start.
  try {
    const CookbookPaths paths = SetCookbookPaths(path);
    WriteCategoryNames(paths.cli, LoadDefaultCategories(folders, ui).names);
    WriteCategoryFlags(paths.cdx, {});
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) +
               " writing header on new cookbook in path " + std::string(kBreak) + path);
    return false;
  }
  return true;
}

bool CreateCookbook(Context& ctx, const std::string& path, Show show, const std::string& note,
                    bool fromRecipeList) {
  WaitCursor wait(ctx.ui);
  if (show == Show::kShow) ctx.shell.ShowCookbookName("");
  if (!WriteEmptyCookbook(path, note, ctx.state.folders, ctx.ui)) return false;
  if (!LoadCookbook(ctx, ListMode::kNoList, path, show)) return false;
  ctx.state.lastLoadedCookbook = path;
  if (!fromRecipeList) ctx.shell.CloseRecipeList();
  return true;
}

std::optional<std::string> FileNewCook(Context& ctx, Show show, bool ask) {
  const std::optional<std::string> proposal =
      GetUniqueFNam("cook", 8, ProposalAnchor(ctx), ".qkf", ctx.ui);
  if (!proposal) return std::nullopt;
  std::string path = *proposal;
  if (ask) {
    if (ctx.state.settings.IsYes("CBAnnotation")) {
      ctx.shell.ShowCookbookBrowser("newCB");
      return std::nullopt;
    }
    FileDialogRequest request;
    request.title = "Enter New Cookbook Name";
    request.folder = DirOnly(*proposal);
    request.defaultExtension = "qkf";
    request.filter = kCookbookFilter;
    request.presetName = FileNameOnly(*proposal);
    request.save = true;
    request.pathMustExist = true;
    for (;;) {
      const FileDialogResult answer = ctx.ui.ChooseFile(request);
      if (answer.cancelled) return std::nullopt;
      path = answer.name;
      if (FileExists(path)) {
        ctx.ui.Message("That filename is already in use.");
        continue;
      }
      if (!CheckCookbookName(NameMode::kLong, FileNameOnly(path), ctx.ui)) continue;
      break;
    }
  }
  if (!CreateCookbook(ctx, path, show, NewCookbookNote(ctx.clock.Now()))) return std::nullopt;
  return path;
}

bool OpenCookbook(Context& ctx, const std::string& path) {
  if (!CheckFileChoice("cookbook", path, ctx.state.cookbook.paths.qkf, "qkf", ctx.ui)) return false;
  // The editor closes while its cookbook is still open, so that a recipe
  // whose changes the user keeps is saved where it belongs.
  ctx.shell.CloseRecipeEditor();
  {
    WaitCursor wait(ctx.ui);
    if (!LoadCookbook(ctx, ListMode::kList, path, Show::kShow)) return false;
  }
  ctx.state.lastLoadedCookbook = path;
  ctx.state.lastOpenedCookbook = path;
  ctx.shell.CookbookOpened();
  return true;
}

void OpenCookbookCommand(Context& ctx) {
  if (ctx.state.settings.IsYes("CBAnnotation")) {
    ctx.shell.ShowCookbookBrowser("openCB");
    return;
  }
  FileDialogRequest request;
  request.title = "Open Cookbook (Recipe Database)";
  request.folder = DirOnly(ProposalAnchor(ctx));
  request.defaultExtension = "qkf";
  request.filter = kCookbookFilter;
  request.presetName = "*.qkf";
  const FileDialogResult answer = ctx.ui.ChooseFile(request);
  if (answer.cancelled) return;
  OpenCookbook(ctx, answer.name);
}

}  // namespace mj
