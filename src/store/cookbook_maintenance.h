#pragma once
// The commands on whole cookbooks: Save Cookbook As, Rename, Annotate and
// Delete. Each acts on the whole file set and holds the cookbook's lock
// while it does; see store/cookbook_maintenance_files.h for what a failure
// or a kill in the middle leaves.
#include <optional>
#include <string>
#include <vector>

namespace mj {

struct Context;

// Where a command took its names from: the file dialogs and windows, or the
// cookbook browser of annotation mode (short names, its own messages).
enum class Chooser { kDialog, kBrowser };

// `SaveCBAs`: copies the open cookbook's file set to `target` (in the
// browser, a stem longer than eight characters is cut to eight) and opens
// the copy. False after the message.
bool SaveCBAs(Context& ctx, std::string target, Chooser chooser);

// Renames the cookbook at `oldPath` to `newName` (no folder, no extension)
// in its folder. `note`: the browser's note, written into the header of the
// renamed cookbook. Gives the new path; nullopt after the message.
std::optional<std::string> RenameCookbook(Context& ctx, const std::string& oldPath,
                                          const std::string& newName, Chooser chooser,
                                          const std::optional<std::string>& note = std::nullopt);

// Writes the note (cut to 63 characters) into the cookbook's header, as one
// change of the cookbook. False after the message.
bool AnnotateCookbook(Context& ctx, const std::string& path, const std::string& note);

// Asks, then deletes each cookbook that may go (never the open one; the
// start-up cookbook only after a second Yes). Gives the number deleted;
// nullopt when the user said No to the first question.
std::optional<int> DeleteCookbooks(Context& ctx, const std::vector<std::string>& paths);

}  // namespace mj
