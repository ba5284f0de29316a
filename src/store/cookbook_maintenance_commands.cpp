/*
 * Menu commands for whole-cookbook maintenance, together with their cookbook-browser counterparts.
 * With the CBAnnotation setting on, each menu command opens the browser in a named mode instead.
 * Otherwise it asks through file dialogs and input boxes and passes the answers to SaveCBAs,
 * RenameCookbook, AnnotateCookbook or DeleteCookbooks. The Browsed functions turn the browser's
 * folder and bare names into .qkf paths for those same calls.
 */
#include "store/cookbook_maintenance_commands.h"

#include <optional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/context.h"
#include "app/dialogs.h"
#include "app/file_filters.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "store/cookbook_browser.h"
#include "store/cookbook_copy.h"
#include "store/cookbook_file.h"
#include "store/cookbook_maintenance.h"

namespace mj {
namespace {

bool AnnotationMode(const Context& ctx) {
  return ctx.state.settings.IsYes("CBAnnotation");
}

// The dialog opens in the browser's folder with a *.qkf preset and requires an existing file;
// callers change only the fields they need.
FileDialogRequest CookbookDialog(const Context& ctx, const std::string& title) {
  FileDialogRequest request;
  request.title = title;
  request.folder = CookbookBrowserFolder(ctx.state);
  request.defaultExtension = "qkf";
  request.filter = std::string(kCookbookFilter);
  request.presetName = "*.qkf";
  request.mustExist = true;
  return request;
}

// The chosen cookbook; nullopt when cancelled or missing (after saying so).
std::optional<std::string> ChooseCookbook(Context& ctx, const std::string& title) {
  const FileDialogResult answer = ctx.ui.ChooseFile(CookbookDialog(ctx, title));
  if (answer.cancelled) return std::nullopt;
  // The name is checked again after the dialog, and a missing file ends the choice with a message.
  if (!FileExists(answer.name)) {
    ctx.ui.Message("File not found:  " + std::string(kBreak) + answer.name);
    return std::nullopt;
  }
  return answer.name;
}

}  // namespace

void SaveCookbookAsCommand(Context& ctx) {
  if (AnnotationMode(ctx)) {
    ctx.shell.ShowCookbookBrowser("saveCBas");
    return;
  }
  const std::string& open = ctx.state.cookbook.paths.qkf;
  FileDialogRequest request = CookbookDialog(ctx, "Save Current Cookbook As...");
  request.presetName = FileNameOnly(open);
  request.save = true;
  request.mustExist = false;
  request.pathMustExist = true;
  // The dialog reopens after each name that is in use, so the user can pick another without
  // starting the command again.
  for (;;) {
    const FileDialogResult answer = ctx.ui.ChooseFile(request);
    if (answer.cancelled) return;
    // The open cookbook's own name gets SaveCBAs' own answer.
    if (FileExists(answer.name) && answer.name != open) {
      ctx.ui.Message("That filename is already in use.");
      continue;
    }
    SaveCBAs(ctx, answer.name, Chooser::kDialog);
    return;
  }
}

void RenameCookbookCommand(Context& ctx) {
  if (AnnotationMode(ctx)) {
    ctx.shell.ShowCookbookBrowser("renameCB");
    return;
  }
  const std::optional<std::string> path = ChooseCookbook(ctx, "Select Cookbook to Rename");
  if (!path) return;
  const std::optional<std::string> name = ctx.ui.InputBox(
      "New name (omit file extension -- \".qkf\" will be added by MJT):", "Rename Cookbook File",
      StemAsWritten(*path));
  if (!name) return;
  RenameCookbook(ctx, *path, *name, Chooser::kDialog);
}

void AnnotateCookbookCommand(Context& ctx) {
  if (AnnotationMode(ctx)) {
    ctx.shell.ShowCookbookBrowser("annotateCB");
    return;
  }
  const std::optional<std::string> path = ChooseCookbook(ctx, "Select Cookbook to Annotate");
  if (!path) return;
  // The header is read only to prefill the note; an unreadable header ends the command after its
  // message.
  const std::optional<CookbookHeader> header = ReadFullCookHeader(*path, ctx.ui);
  if (!header) return;
  const std::optional<std::string> note = ctx.ui.InputBox(
      "Notes about this cookbook (63 chr. max):", "Annotate Cookbook", Trim(header->note));
  if (!note) return;
  AnnotateCookbook(ctx, *path, *note);
}

void DeleteCookbooksCommand(Context& ctx) {
  if (AnnotationMode(ctx)) {
    ctx.shell.ShowCookbookBrowser("deleteCB");
    return;
  }
  FileDialogRequest request = CookbookDialog(ctx, "Select Cookbook(s) to Delete");
  request.multiSelect = true;
  const FileDialogResult answer = ctx.ui.ChooseFile(request);
  if (answer.cancelled) return;
  std::vector<std::string> paths;
  // DlgFiles2List, with kClear, turns the multi-select answer into the list of paths.
  DlgFiles2List(ListFill::kClear, answer.name, paths);
  DeleteCookbooks(ctx, paths);
}

bool SaveBrowsedCookbookAs(Context& ctx, const std::string& folder, const std::string& name) {
  // Browser names are cut to short names first; a refused name ends here after its message.
  const std::optional<std::string> stem = ShortCookbookName(name, ctx.ui);
  if (!stem) return false;
  const std::string path = JoinPath(folder, *stem + ".qkf");
  // Here the path is compared as a string with the open cookbook, and the open cookbook's own name
  // is left for SaveCBAs to refuse.
  if (FileExists(path) && path != ctx.state.cookbook.paths.qkf) {
    ctx.ui.Message("That filename is already in use.");
    return false;
  }
  return SaveCBAs(ctx, path, Chooser::kBrowser);
}

bool RenameBrowsedCookbook(Context& ctx, const std::string& folder, const std::string& chosen,
                           const std::string& newName, const std::string& note) {
  if (Trim(chosen).empty()) {
    ctx.ui.Message("No cookbook selected.");
    return false;
  }
  // A blank choice is refused here; otherwise the bare name gets its folder and ".qkf" back.
  return RenameCookbook(ctx, JoinPath(folder, chosen + ".qkf"), newName, Chooser::kBrowser, note)
      .has_value();
}

bool AnnotateBrowsedCookbook(Context& ctx, const std::string& folder, const std::string& chosen,
                             const std::string& note) {
  // A blank choice passes an empty path, so AnnotateCookbook shows its "select a cookbook"
  // message.
  return AnnotateCookbook(ctx, Trim(chosen).empty() ? "" : JoinPath(folder, chosen + ".qkf"), note);
}

bool DeleteBrowsedCookbooks(Context& ctx, const std::string& folder,
                            const std::vector<std::string>& chosen) {
  std::vector<std::string> paths;
  for (const std::string& name : chosen) paths.push_back(JoinPath(folder, name + ".qkf"));
  const std::optional<int> deleted = DeleteCookbooks(ctx, paths);
  // True only when at least one cookbook was deleted; a No, an empty list, or deletions that all
  // failed give false.
  return deleted.value_or(0) > 0;
}

}  // namespace mj
