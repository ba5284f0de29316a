// marjolet-cli verbs that look after whole cookbooks: copies, renames,
// notes, removal, duplicates and the folder-wide housekeeping.
#include "cli/maintenance_verbs.h"

#include "app/app_state.h"
#include "app/context.h"
#include "base/cp1252.h"
#include "base/paths.h"
#include "base/text.h"
#include "find/keyword_search.h"
#include "platform/ui.h"
#include "store/cookbook_maintenance.h"
#include "store/duplicates.h"
#include "store/duplicates_folder.h"

namespace mj::cli {
namespace {

// Maps a done or not-done result onto the exit status (0 or 1).
int Status(bool done) {
  return done ? kExitOk : kExitFailed;
}

int Copy(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 2) return kExitUsage;
  if (!Load(ctx, args.operands[0])) return kExitFailed;
  // The source cookbook is loaded first, and the copy is then saved from that loaded state under
  // the new name.
  return Status(SaveCBAs(ctx, args.operands[1], Chooser::kDialog));
}

int Rename(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 2) return kExitUsage;
  // On success the rename yields the resulting path, which is printed. nullopt exits 1 with
  // nothing printed.
  const auto renamed = RenameCookbook(ctx, args.operands[0], args.operands[1], Chooser::kDialog);
  if (renamed) PrintLine(*renamed);
  return Status(renamed.has_value());
}

int Annotate(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 2) return kExitUsage;
  // The note is converted to CP-1252 before it is written.
  return Status(AnnotateCookbook(ctx, args.operands[0], ExternalToCp1252(args.operands[1])));
}

int Remove(Context& ctx, const Arguments& args) {
  if (args.operands.empty()) return kExitUsage;
  // nullopt is a failure with no count printed. Otherwise the verb exits 0 only if every named
  // cookbook was deleted: for example, 3 named and 2 deleted prints 2 and exits 1.
  const std::optional<int> deleted = DeleteCookbooks(ctx, args.operands);
  if (!deleted) return kExitFailed;
  PrintLine("cookbooks deleted: " + std::to_string(*deleted));
  return Status(*deleted == static_cast<int>(args.operands.size()));
}

// The folder's cookbooks; nullopt after the message when it has none.
std::optional<std::vector<std::string>> FolderCookbooks(Context& ctx, const Arguments& args) {
  // The folder comes from --all-in. A missing folder and an empty folder each get their own
  // message before nullopt.
  const std::string folder = args.Value("--all-in");
  if (!FolderExists(folder)) {
    ctx.ui.Message("Path not found." + std::string(kBreak) + folder);
    return std::nullopt;
  }
  std::vector<std::string> paths = CookbooksInFolder(folder);
  if (paths.empty()) {
    ctx.ui.Message("No cookbooks in list.");
    return std::nullopt;
  }
  return paths;
}

// One line per cookbook ("path<TAB>what was done"), then the exit status.
int Report(const FolderRun& run, bool sizes) {
  for (const CookbookOutcome& outcome : run.cookbooks)
    PrintLine(outcome.path + "\t" + OutcomeText(outcome, sizes));
  // The total line is printed only for the forms without sizes; the defrag form reports sizes on
  // each line instead.
  if (!sizes) PrintLine("total\t" + std::to_string(run.total));
  return Status(run.AllDone());
}

std::optional<DupeLoser> LoserOption(const Arguments& args) {
  // Without --from the loser is the larger cookbook. Any value other than the three names is a
  // usage error.
  const std::string from = args.Has("--from") ? args.Value("--from") : "larger";
  if (from == "larger") return DupeLoser::kLarger;
  if (from == "open") return DupeLoser::kOpen;
  if (from == "others") return DupeLoser::kOthers;
  return std::nullopt;
}

int DedupeAllIn(Context& ctx, const Arguments& args, DupeCheck check) {
  const std::optional<DupeLoser> loser = LoserOption(args);
  // The folder form takes the folder from --all-in, so operands are not allowed.
  if (!loser || !args.operands.empty()) return kExitUsage;
  const std::string open = args.Value("--open");
  // --open is required exactly when --from is "open" or "others". Giving "--from larger --open X",
  // or "--from open" without --open, is a usage error.
  if ((*loser == DupeLoser::kLarger) != open.empty()) return kExitUsage;
  // The named cookbook is loaded before the folder is scanned, so the cross-folder pass starts
  // with it open.
  if (!open.empty() && !Load(ctx, open)) return kExitFailed;
  const auto paths = FolderCookbooks(ctx, args);
  if (!paths) return kExitFailed;
  return Report(KillDuplicatesAcross(ctx, *paths, check, *loser, open), false);
}

int Dedupe(Context& ctx, const Arguments& args) {
  // --name-only compares recipes by name alone. The default compares more than the name.
  const DupeCheck check = args.Has("--name-only") ? DupeCheck::kNameOnly : DupeCheck::kMoreThanName;
  if (args.Has("--all-in")) return DedupeAllIn(ctx, args, check);
  // The single-cookbook form takes one operand and rejects the options that belong to the folder
  // form.
  if (args.operands.size() != 1 || args.Has("--from") || args.Has("--open")) return kExitUsage;
  if (!Load(ctx, args.operands[0])) return kExitFailed;
  const std::optional<int> deleted = RemoveLocalDuplicates(ctx.state, check, ctx.ui);
  if (!deleted) return kExitFailed;
  PrintLine(DuplicatesReport(*deleted, check));
  return kExitOk;
}

}  // namespace

// Folder-wide untag. It takes no operands, only the folder given by --all-in, and reports without
// sizes.
int UntagAllIn(Context& ctx, const Arguments& args) {
  if (!args.operands.empty()) return kExitUsage;
  const auto paths = FolderCookbooks(ctx, args);
  if (!paths) return kExitFailed;
  return Report(UntagAcross(ctx, *paths), false);
}

// Folder-wide defrag. Each cookbook's line reports sizes, and no total line is printed.
int DefragAllIn(Context& ctx, const Arguments& args) {
  if (!args.operands.empty()) return kExitUsage;
  const auto paths = FolderCookbooks(ctx, args);
  if (!paths) return kExitFailed;
  return Report(DefragAcross(ctx, *paths), true);
}

std::vector<Verb> MaintenanceVerbs() {
  return {
      {"copy", "copy COOKBOOK NEW", "copy a cookbook's whole file set to a new name", {}, Copy},
      {"rename",
       "rename COOKBOOK NEW",
       "rename a cookbook's whole file set in its folder (NEW: the name without folder)",
       {},
       Rename},
      {"annotate", "annotate COOKBOOK TEXT", "write a cookbook's note", {}, Annotate},
      {"remove",
       "remove COOKBOOK...",
       "delete cookbooks with all their files (asks first: --yes)",
       {},
       Remove},
      {"dedupe",
       "dedupe COOKBOOK [--name-only] | dedupe --all-in DIR [--name-only] "
       "[--from larger|open|others --open COOKBOOK]",
       "delete duplicate recipes in a cookbook, or across the cookbooks of a folder (from the "
       "larger cookbook of each pair, from the open one, or from the others)",
       {"--all-in", "--from", "--open"},
       Dedupe},
  };
}

}  // namespace mj::cli
