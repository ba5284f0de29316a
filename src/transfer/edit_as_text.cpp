#include "transfer/edit_as_text.h"

#include <system_error>
#include <utility>

#include "app/app_state.h"
#include "app/context.h"
#include "app/text_editor.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/launcher.h"
#include "platform/ui.h"
#include "transfer/transfer_queue.h"

namespace mj {
namespace {

// The number of the error an editor that cannot be started reports.
constexpr int kEditorNotFound = 53;

// The editor starts in the user folder, where its own file dialogs then
// begin. The desktop's choice of editor goes by a file's kind, so a window
// without a file needs the user's editor.
// The user's editor, started in the user folder; without one, a new empty
// text file there, opened as any text file is.
bool StartEditorAlone(Context& ctx) {
  const std::string editor = Trim(ctx.state.settings.Get("LongFileEditor"));
  if (!editor.empty()) return ctx.launcher.Start(editor, {}, ctx.state.folders.user);
  std::string blank = JoinPath(ctx.state.folders.user, "new text.txt");
  for (int n = 2; FileExists(blank); ++n)
    blank = JoinPath(ctx.state.folders.user, "new text " + std::to_string(n) + ".txt");
  try {
    WriteFileAtomic(blank, "");
  } catch (const FileError&) {
    return false;
  }
  return OpenInTextEditor(ctx.state.settings, ctx.launcher, blank);
}

}  // namespace

std::string EditAsTextPrompt(int count) {
  return "You have " + std::to_string(count) +
         " recipe(s) selected.  To open the recipe(s) in a text format, press a format button "
         "below.  To get a blank editor window, press Blank.  To forget the whole thing, press "
         "Cancel/Close.";
}

std::vector<std::string> EntriesOfSelectedLines(const AppState& state,
                                                const std::vector<std::string>& lines) {
  const std::string& qkf = state.cookbook.paths.qkf;
  std::vector<std::string> entries;
  for (const std::string& line : lines)
    if (auto entry = QueueEntryOfLine(qkf, qkf, line)) entries.push_back(*entry);
  return OrderedEntries(std::move(entries));
}

bool EditAsText(Context& ctx, const std::vector<std::string>& entries, TextFormat format) {
  if (entries.empty()) {
    ctx.ui.Message("No recipe(s) selected for conversion.");
    return false;
  }
  TransferJob job;
  job.mode = TransferMode::kConvert;
  job.source = ctx.state.cookbook.paths.qkf;
  job.target = JoinPath(ctx.state.folders.user, kEditAsTextFile);
  job.format = format;
  job.askToEdit = false;
  const TransferResult result = RunTransfer(ctx, job, entries);
  if (result.added == 0) return false;
  return ShowInTextEditor(ctx, job.target);
}

bool ShowInTextEditor(Context& ctx, const std::string& path) {
  if (OpenInTextEditor(ctx.state.settings, ctx.launcher, path)) return true;
  const Answer answer = ctx.ui.AskYesNo(
      "Error... Probably your editor could not be found." + std::string(kCr) +
      " You may need to use Tools... Options... External Apps..." + std::string(kCr) +
      "to tell MJT where to find your editor." + std::string(kBreak) + "Open Notepad instead?");
  // The question keeps its old words; the desktop's own choice for a text
  // file takes the place of that editor.
  if (answer != Answer::kYes) return false;
  if (ctx.launcher.Start("xdg-open", {path})) return true;
  ctx.ui.Message("No program to open text files was found on this desktop." + std::string(kBreak) +
                 "Set your text editor in Tools... Options... External Apps..., then try again.");
  return false;
}

bool OpenBlankEditor(Context& ctx) {
  if (StartEditorAlone(ctx)) return true;
  ctx.ui.Message("VB Error " + std::to_string(kEditorNotFound) + " opening external editor." +
                 std::string(kBreak) +
                 "Use Tools... Options... External Apps... Text Editor... to check the path of "
                 "your editor.");
  return false;
}

bool RunTextEditor(Context& ctx) {
  if (StartEditorAlone(ctx)) return true;
  ctx.ui.Message("Error " + std::to_string(kEditorNotFound) + " opening external editor." +
                 std::string(kBreak) +
                 "Use Tools... Options... External Apps tab... Text Editor button to check the "
                 "path of your editor.");
  return false;
}

}  // namespace mj
