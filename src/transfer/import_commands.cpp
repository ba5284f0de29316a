/*
 * Runs the import command: a file dialog, then each chosen file is classified and handed on.
 * ImportClick2 repeats the dialog, and ImportChosenFile decides per file whether to go on, reopen
 * the dialog or stop. RecogniseImportFile tells a cookbook by its .qkf name, XML by its first
 * bytes and text by a recognised recipe start line. ImprtGo2 passes text to the front end's
 * importText, and cookbooks to ImportFromCookbook and then the front end's recipe selection.
 * `lastFolder` belongs to the caller and is updated so the next dialog opens where the last pick
 * was.
 */
#include "transfer/import_commands.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

#include "app/app_state.h"
#include "app/context.h"
#include "app/dialogs.h"
#include "app/file_filters.h"
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"
#include "store/cookbook_file.h"
#include "store/recipe_index.h"
#include "transfer/export_commands.h"
#include "transfer/import_lines.h"
#include "transfer/recipe_start.h"

namespace mj {
namespace {

// A recipe file shows its first start line early; a file of anything else
// may be of any size and is not read through to say so.
constexpr std::uint64_t kRecognitionBytes = 4 << 20;

// Case-insensitive, so "X.QKF" counts; only the name decides, and the contents are not looked at.
bool IsCookbookName(const std::string& path) {
  return EndsWithNoCase(path, ".qkf");
}

std::string Break() {
  return std::string(kBreak);
}

std::string ClickErrorText(const FileError& e, const std::string& path) {
  switch (e.number()) {
    case kErrFileNotFound:
      return "ImportClick2:" + Break() + path + Break() + "not found";
    case kErrPermissionDenied:
      return "ImportClick2:" + Break() + path + Break() +
             "is probably in use by another application.";
    case kErrPathFileAccess:
      return "ImportClick2: Path/file access error" + Break() + path;
    default:
      return "ImportClick2: VB Error " + std::to_string(e.number()) + Break() + path;
  }
}

FileDialogRequest ImportDialog(const AppState& state, const std::string& lastFolder) {
  FileDialogRequest request;
  request.title =
      "Select Recipe File(s) to Import Into " + UpperCase(FileStem(state.cookbook.paths.qkf));
  // The first dialog opens in the open cookbook's folder, later ones in the folder of the last
  // chosen files.
  request.folder = lastFolder.empty() ? DirOnly(state.cookbook.paths.qkf) : lastFolder;
  request.filter = std::string(kImportFilter);
  request.presetName = "*.qkf;*.mmf;*.txt;*.mxp";
  request.multiSelect = true;
  request.mustExist = true;
  return request;
}

// MasterCook's XML export may carry a byte-order mark and blank lines
// before its first element; an XML file whose text starts later than this
// is taken for no XML.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kXmlHeadBytes = 4096;

// Looks at the file's first bytes as they are, before lines are decoded,
// and leaves the stream at its start again.
bool StartsAsXml(std::istream& in) {
  // For a file shorter than 4096 bytes, gcount shrinks the buffer, e.g. to 100 bytes for a
  // 100-byte file.
  std::string head(kXmlHeadBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  // A short read sets eof and fail; without clear, the seek back to the start would fail and the
  // line reader would get a failed stream.
  in.clear();
  in.seekg(0);
  std::string_view text = head;
  if (StartsWith(text, kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // Leading blanks and empty lines are skipped; a head that is all whitespace counts as no XML.
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return false;
  // Five characters are lowered, so "<?XML" and "<MX2>" both match.
  const std::string opening = LowerCase(text.substr(start, 5));
  return StartsWith(opening, "<?xml") || StartsWith(opening, "<mx2");
}

std::string XmlFileText(const std::string& path) {
  return "The import file:" + Break() + path + Break() +
         "is an XML file (MasterCook *.mx2), not a recipe text format recognized by MJT." +
         Break() + "In MasterCook, export the recipes as text (*.mxp) and import that file.";
}

std::string UnknownFileText(const std::string& path) {
  return "The import file:" + Break() + path + Break() +
         "is not in a recipe format recognized by MJT." + Break();
}

enum class Next { kNextFile, kDialogAgain, kStop };

// One chosen file, as the command's step for it says.
Next ImportChosenFile(Context& ctx, const ImportFrontEnd& frontEnd, const std::string& path,
                      bool last) {
  Ui& ui = ctx.ui;
  ImportFileKind kind;
  try {
    kind = RecogniseImportFile(path);
  } catch (const FileError& e) {
    ui.Message(ClickErrorText(e, path));
    return Next::kStop;
  }
  if (kind == ImportFileKind::kUnknown) {
    // In a multi-selection, an unrecognised file is reported and skipped. Only for the last file
    // does the command offer the editor, and then it stops.
    if (!last) {
      ui.Message(UnknownFileText(path) + "Trying next file you selected...");
      return Next::kNextFile;
    }
    if (ui.AskYesNo(UnknownFileText(path) + "Edit the import file?") == Answer::kYes)
      OpenImportFileInEditor(ctx, path);
    return Next::kStop;
  }
  if (kind == ImportFileKind::kCookbook) {
    const std::optional<CookbookHeader> header = ReadFullCookHeader(path, ui);
    if (!header) return Next::kStop;
    // An empty cookbook reopens the dialog instead of stopping. Cookbooks cannot be
    // multi-selected, so it is the only file chosen.
    if (header->recipeCount <= 0) {
      ui.Message("Source cookbook:" + Break() + path + Break() + "has no recipes to import.");
      return Next::kDialogAgain;
    }
  }
  // Checked before each file, so a multi-file import stops once the open cookbook is full.
  if (ctx.state.cookbook.NumRecipe >= kMaxRecipes) {
    ui.Message(MaxRecipesMessage());
    return Next::kStop;
  }
  const std::optional<ImportRun> run = ImprtGo2(ctx, frontEnd, path, kind);
  // A run with no result (a cookbook, XML, or importText giving nullopt) still goes on to the next
  // file.
  if (run && run->interrupted) {
    ui.Message("Import interrupted!");
    return Next::kStop;
  }
  return Next::kNextFile;
}

}  // namespace

ImportFileKind RecogniseImportFile(const std::string& path) {
  if (IsCookbookName(path)) return ImportFileKind::kCookbook;
  std::ifstream in(path, std::ios::binary);
  // Opening failures leave this function as FileError, which ImportChosenFile turns into a
  // message.
  if (!in) ThrowLastFileError(path);
  if (StartsAsXml(in)) return ImportFileKind::kXml;
  ImportLines lines(in);
  // Reading stops after 4 MiB, so a large file of anything else is not read to its end.
  lines.StopAfter(kRecognitionBytes);
  std::string line;
  while (lines.Next(line))
    if (RecipeStartFormat(line) != RecipeFormat::kNone) return ImportFileKind::kText;
  return ImportFileKind::kUnknown;
}

std::optional<ImportRun> ImprtGo2(Context& ctx, const ImportFrontEnd& frontEnd,
                                  const std::string& path, ImportFileKind kind) {
  if (kind == ImportFileKind::kText) return frontEnd.importText(path);
  if (kind == ImportFileKind::kCookbook) {
    if (std::optional<TransferJob> job = ImportFromCookbook(ctx, path))
      frontEnd.selectRecipes(*job);
    return std::nullopt;
  }
  if (kind == ImportFileKind::kXml) {
    ctx.ui.Message(XmlFileText(path));
    return std::nullopt;
  }
  ctx.ui.Message("Error... File Type=/[unknown]/");
  return std::nullopt;
}

void ImportClick2(Context& ctx, const ImportFrontEnd& frontEnd, std::string& lastFolder) {
  Ui& ui = ctx.ui;
  for (;;) {
    const FileDialogResult chosen = ui.ChooseFile(ImportDialog(ctx.state, lastFolder));
    if (chosen.cancelled) return;
    std::vector<std::string> paths;
    DlgFiles2List(ListFill::kClear, chosen.name, paths);
    if (paths.empty()) {
      ui.Message("Filename not provided. Stopping here.");
      return;
    }
    // A cookbook may only be chosen alone; mixed with other files, the dialog opens again after
    // the message.
    if (paths.size() > 1 && std::any_of(paths.begin(), paths.end(), IsCookbookName)) {
      ui.Message("Only text files (MM, MC, generic) can be multi-selected for import." + Break() +
                 "You should exclude MJT cookbooks (*.qkf) from multi-file imports.");
      continue;
    }
    // Set before importing, so the next dialog opens there even when this import fails.
    lastFolder = DirOnly(paths.front());
    Next next = Next::kNextFile;
    for (std::size_t i = 0; i < paths.size() && next == Next::kNextFile; ++i)
      next = ImportChosenFile(ctx, frontEnd, paths[i], i + 1 == paths.size());
    // Only kDialogAgain goes back to the dialog; finishing all files and kStop both end the
    // command.
    if (next != Next::kDialogAgain) return;
  }
}

}  // namespace mj
