/*
 * Deletes list files the user picks. FileDelete runs a fixed sequence: a multi-select file dialog,
 * one Yes/No question for the whole selection, then DeleteOne for each path. Its three outcomes
 * decide whether the loop goes on: the open file is skipped with a message and the loop continues,
 * while a wrong extension, a missing file or a failed removal ends it.
 */
#include "shop/file_delete.h"

#include <vector>

#include "app/dialogs.h"
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"

namespace mj {
namespace {

std::vector<std::string> ChooseFilesToDelete(const FileDeleteRequest& request, Ui& ui) {
  FileDialogRequest dialog;
  dialog.title = "Select " + request.kind + " to Delete";
  dialog.folder = request.folder;
  dialog.defaultExtension = request.extension;
  // The preset name makes the dialog list only files with this extension.
  dialog.presetName = "*." + request.extension;
  dialog.filter = "MJT " + request.kind + "s (*." + request.extension + ")|*." + request.extension;
  dialog.multiSelect = true;
  const FileDialogResult chosen = ui.ChooseFile(dialog);
  std::vector<std::string> paths;
  // kClear empties `paths` before the dialog's names are split into it; a cancelled dialog yields
  // none, and FileDelete then returns without asking.
  if (!chosen.cancelled) DlgFiles2List(ListFill::kClear, chosen.name, paths);
  return paths;
}

bool Confirmed(const std::vector<std::string>& paths, const std::string& kindWord, Ui& ui) {
  const std::string b(kBreak);
  // One file is named by its path; more get a count, as in "3 shopping lists."
  const std::string what = paths.size() == 1 ? "the " + kindWord + ":" + b + paths.front()
                                             : std::to_string(paths.size()) + " " + kindWord + "s.";
  return ui.AskYesNo("You are about to delete " + what + b + "Are you sure?") == Answer::kYes;
}

enum class Step { kDeleted, kSkipped, kStopped };

Step DeleteOne(const std::string& chosen, const FileDeleteRequest& request,
               const std::string& kindWord, Ui& ui) {
  const std::string b(kBreak);
  const std::string path = Trim(chosen);
  // Both sides are trimmed before this exact comparison.
  if (path == Trim(request.openPath)) {
    ui.Message("Cannot delete open " + kindWord + ":" + b + path);
    return Step::kSkipped;
  }
  // The extension check ignores case.
  if (!EndsWithNoCase(path, "." + request.extension)) {
    ui.Message("File selected is not a ." + request.extension + " file:" + b + path);
    return Step::kStopped;
  }
  if (!FileExists(path)) {
    ui.Message("File does not exist:" + b + path);
    return Step::kStopped;
  }
  try {
    RemoveFile(path);
    return Step::kDeleted;
  } catch (const FileError& e) {
    ui.Message(e.number() == kErrFileNotFound
                   ? "Error in FileDelete: File not found."
                   : "Error in FileDelete: " + std::to_string(e.number()) + b + path);
    return Step::kStopped;
  }
}

}  // namespace

bool FileDelete(const FileDeleteRequest& request, Ui& ui) {
  const std::vector<std::string> paths = ChooseFilesToDelete(request, ui);
  if (paths.empty()) return false;
  const std::string kindWord = LowerCase(request.kind);
  if (!Confirmed(paths, kindWord, ui)) return false;
  bool allDeleted = true;
  for (const std::string& path : paths) {
    const Step step = DeleteOne(path, request, kindWord, ui);
    // Any skip or stop makes the result false; files after a stop are not tried, while those
    // before it are already gone.
    allDeleted &= step == Step::kDeleted;
    if (step == Step::kStopped) break;
  }
  return allDeleted;
}

}  // namespace mj
