/*
 * Prepares the transfer jobs for export, move, conversion to text and import between cookbooks,
 * each after the dialogs and checks it needs, and returns the job for the caller to run. ExportMJT
 * and ConvertQK2MMF ask for a target and store it in lastExportTarget, so that StartFolder opens
 * the next dialog there; they then check the open cookbook as the source. ImportFromCookbook
 * checks a chosen source and loads it as the second cookbook before returning its job.
 * AllRecipesOf lists every recipe of either cookbook as queue entries. A nullopt return means the
 * user stopped or a message has already been shown.
 */
#include "transfer/export_commands.h"

#include <filesystem>

#include "app/app_state.h"
#include "app/context.h"
#include "app/file_filters.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"
#include "store/cookbook.h"
#include "store/cookbook_file.h"
#include "store/cookbook_paths.h"
#include "store/limits.h"
#include "store/recipe_index.h"
#include "store/second_cookbook.h"
#include "transfer/transfer_queue.h"

namespace mj {
namespace {

// Where the dialogs start: the folder of the last export target, or of the
// open cookbook when there is none or it has gone.
std::string StartFolder(const AppState& state) {
  // For an empty lastExportTarget, DirOnly gives an empty folder, which the emptiness test rules
  // out before it is used.
  const std::string last = DirOnly(state.lastExportTarget);
  return !state.lastExportTarget.empty() && FolderExists(last) ? last
                                                               : DirOnly(state.cookbook.paths.qkf);
}

// The open cookbook as the source of an export.
bool CheckExportSource(const std::string& qkf, Ui& ui) {
  if (Trim(qkf).empty()) {
    ui.Message("No cookbook selected to export to.");
    return false;
  }
  // Only the case-insensitive ending "qkf" is tested, with no dot required.
  if (!EndsWithNoCase(qkf, "qkf")) {
    ui.Message("File selected does not have a MJT cookbook extension (*.qkf).");
    return false;
  }
  if (!FileExists(qkf)) {
    ui.Message("That cookbook does not exist.");
    return false;
  }
  return true;
}

// Asks for the target cookbook; creates it when the user wants. nullopt when
// the export stops.
std::optional<std::string> ChooseTargetCookbook(Context& ctx, const std::string& word) {
  AppState& state = ctx.state;
  FileDialogRequest request;
  request.title = "Select MJT Cookbook to " + word + " To";
  request.folder = StartFolder(state);
  request.filter = kCookbookFilter;
  request.defaultExtension = "qkf";
  request.save = true;
  const FileDialogResult answer = ctx.ui.ChooseFile(request);
  if (answer.cancelled) return std::nullopt;
  const std::string& chosen = answer.name;
  // A chosen name counts as existing only with the cookbook ending; anything else is treated as a
  // new cookbook.
  const bool exists = EndsWithNoCase(chosen, "qkf") && FileExists(chosen);
  // A new cookbook has the cookbook extension, so that it can be opened.
  const std::string target = exists || EndsWithNoCase(chosen, ".qkf") ? chosen : chosen + ".qkf";
  // Checked before a new cookbook is written: "book" becomes "book.qkf",
  // which may be the open cookbook itself.
  if (IsCookbookFile(target, state.cookbook.paths)) {
    ctx.ui.Message("Target and source cookbooks must be different!");
    return std::nullopt;
  }
  // An existing target is used as it is; only a new one is written, and only after the user
  // agrees.
  if (exists) return target;
  if (ctx.ui.AskYesNo("Target cookbook does not exist!" + std::string(kBreak) +
                      "Create it now for this " + word + "?") != Answer::kYes)
    return std::nullopt;
  // For example, "Moved from /x/a.qkf" for a move, and "Exported from /x/a.qkf" otherwise.
  const std::string note =
      (word == "Move" ? "Move" : "Exporte") + std::string("d from ") + state.cookbook.paths.qkf;
  if (!WriteEmptyCookbook(target, note, state.folders, ctx.ui)) return std::nullopt;
  return target;
}

}  // namespace

bool HasRecipesToExport(const AppState& state, Ui& ui) {
  // With no recipes, the export stops before any dialog.
  if (state.cookbook.NumRecipe > 0) return true;
  ui.Message("Source cookbook:" + std::string(kBreak) + state.cookbook.paths.qkf +
             std::string(kBreak) + "has no recipes to export.");
  return false;
}

// Stops on a missing or zero-length index. The error_code form of file_size does not throw; on
// failure it returns the largest value, which is not 0 and passes as non-empty.
bool CheckSourceIndex(const std::string& idxPath, Ui& ui) {
  const char* fault = nullptr;
  if (!FileExists(idxPath))
    fault = " not found. Cookbook probably has no recipes. Exiting operation.";
  else if (std::error_code ec; std::filesystem::file_size(idxPath, ec) == 0)
    fault = " is empty. Cookbook probably has no recipes. Exiting operation.";
  if (fault == nullptr) return true;
  ui.Message("Cookbook index " + std::string(kBreak) + idxPath + std::string(kBreak) + fault);
  return false;
}

// The cookbook's own .qkf gets the MJT message; CheckNotCookbookFile then guards the cookbook's
// other files.
bool CheckTextTarget(const std::string& target, const CookbookPaths& cookbook, bool mm, Ui& ui) {
  if (SameFile(target, cookbook.qkf)) {
    ui.Message(std::string("MJT and ") + (mm ? "MM" : "Generic") +
               " file paths must be different!");
    return false;
  }
  return CheckNotCookbookFile(target, cookbook, ui);
}

// The target is chosen, and created if wanted, before the source is checked. A target already at
// kMaxRecipes is refused even for a single recipe. The source index is checked only for an export,
// not for a move.
std::optional<TransferJob> ExportMJT(Context& ctx, bool move) {
  const std::string word = move ? "Move" : "Export";
  const std::string& source = ctx.state.cookbook.paths.qkf;
  try {
    const std::optional<std::string> target = ChooseTargetCookbook(ctx, word);
    if (!target) return std::nullopt;
    ctx.state.lastExportTarget = *target;
    if (!CheckExportSource(source, ctx.ui)) return std::nullopt;
    const std::optional<int> count = ReadRecipeCount(*target, ctx.ui);
    if (!count) return std::nullopt;
    if (*count >= kMaxRecipes) {
      ctx.ui.Message(MaxRecipesMessage("Adding another recipe to export file"));
      return std::nullopt;
    }
    if (!move && !CheckSourceIndex(ctx.state.cookbook.paths.idx, ctx.ui)) return std::nullopt;
    TransferJob job;
    job.mode = move ? TransferMode::kMove : TransferMode::kExport;
    job.source = source;
    job.target = *target;
    // Only the exact value "no" skips the duplicate check.
    job.fast = ctx.state.settings.Get("ImpExpDupeCheck") == "no";
    return job;
  } catch (const FileError& e) {
    // Any FileError from the dialogs, the creation or the count read ends here with its number.
    ctx.ui.Message(e.number() == kErrFileNotFound
                       ? "ExportMJT: File not found."
                       : "ExportMJT: VB Error " + std::to_string(e.number()));
    return std::nullopt;
  }
}

std::optional<TransferJob> ConvertQK2MMF(Context& ctx, std::string_view toType, bool noLineBreaks) {
  // Only "MM" and "Gen" are accepted; any other type stops with a message before any dialog.
  const bool mm = toType == "MM";
  if (!mm && toType != "Gen") {
    ctx.ui.Message("Error in ConvertMJT2MM... no ToType specified in call.");
    return std::nullopt;
  }
  const std::string& source = ctx.state.cookbook.paths.qkf;
  try {
    FileDialogRequest request;
    request.title = std::string("Provide ") + (mm ? "MM" : "a") + " File Name For Exported Recipes";
    request.filter = mm ? kMealMasterExportFilter : kGenericExportFilter;
    request.defaultExtension = mm ? "mmf" : "txt";
    request.presetName = mm ? "*.mmf" : "*.txt";
    request.save = true;
    std::string target;
    // The dialog is shown again until a target passes CheckTextTarget, and its start folder is
    // worked out again each round; cancelling stops the conversion.
    for (;;) {
      request.folder = StartFolder(ctx.state);
      const FileDialogResult answer = ctx.ui.ChooseFile(request);
      if (answer.cancelled) return std::nullopt;
      target = answer.name;
      if (CheckTextTarget(target, ctx.state.cookbook.paths, mm, ctx.ui)) break;
    }
    ctx.state.lastExportTarget = target;
    TransferJob job;
    job.mode = TransferMode::kConvert;
    job.source = source;
    job.target = target;
    job.format = mm ? TextFormat::kMealMaster : TextFormat::kGeneric;
    // Line breaks can be dropped only in the generic format.
    job.noLineBreaks = !mm && noLineBreaks;
    // For an existing target, Yes appends, No (the default) replaces and Cancel stops.
    if (FileExists(target)) {
      const Answer answer =
          ctx.ui.AskYesNoCancel("Target file already exists.  Do you want to APPEND to it?" +
                                    std::string(kBreak) + "Yes=APPEND       No=REPLACE",
                                Answer::kNo);
      if (answer == Answer::kCancel) return std::nullopt;
      job.append = answer == Answer::kYes;
    }
    // The source is checked only after every dialog, so a missing index is reported after the
    // target was chosen.
    if (!CheckExportSource(source, ctx.ui) ||
        !CheckSourceIndex(ctx.state.cookbook.paths.idx, ctx.ui))
      return std::nullopt;
    return job;
  } catch (const FileError& e) {
    ctx.ui.Message(e.number() == kErrFileNotFound
                       ? "ConvertQK2MMF: File not found."
                       : "mnuFileMerg: Error " + std::to_string(e.number()) + " in ConvertQK2MMF");
    return std::nullopt;
  }
}

std::optional<TransferJob> ImportFromCookbook(Context& ctx, const std::string& sourcePath) {
  Ui& ui = ctx.ui;
  const std::string& current = ctx.state.cookbook.paths.qkf;
  if (Trim(sourcePath).empty()) {
    ui.Message("No cookbook selected.");
    return std::nullopt;
  }
  if (SameFile(sourcePath, current)) {
    ui.Message("Target and source cookbooks must be different!");
    return std::nullopt;
  }
  if (!EndsWithNoCase(sourcePath, "qkf")) {
    ui.Message("File selected does not have a MJT file extension (*.qkf).");
    return std::nullopt;
  }
  if (!FileExists(sourcePath)) {
    ui.Message("That cookbook does not exist.");
    return std::nullopt;
  }
  // The index is checked before LoadSecondCookbook replaces state.second, so an empty source
  // leaves the previous second cookbook loaded.
  if (!CheckSourceIndex(SetCookbookPaths(sourcePath).idx, ui)) return std::nullopt;
  if (!LoadSecondCookbook(ctx.state, sourcePath, ui)) {
    ui.Message("Error opening cookbook: " + sourcePath);
    return std::nullopt;
  }
  TransferJob job;
  job.mode = TransferMode::kImport;
  job.source = sourcePath;
  job.target = current;
  job.fast = ctx.state.settings.Get("ImpExpDupeCheck") == "no";
  return job;
}

// Numbers run from 1 to the count, so a count of 3 gives 1, 2, 3, grouped as queue entries under
// that cookbook's .qkf path; a count of 0 gives no numbers.
std::vector<std::string> AllRecipesOf(const AppState& state, Rtx which) {
  const bool second = which == Rtx::kRT2;
  const RecipeTable& index = second ? state.second.tables.RT : state.cookbook.tables.RT;
  const int count = second ? state.second.count : state.cookbook.NumRecipe;
  std::vector<int> numbers;
  for (int J = 1; J <= count; ++J) numbers.push_back(J);
  return GroupEntries(second ? state.second.paths.qkf : state.cookbook.paths.qkf, index,
                      std::move(numbers));
}

}  // namespace mj
