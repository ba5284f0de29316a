// marjolet-cli verb that carries recipes from one cookbook into another:
// transfer.
#include <cstdlib>

#include "app/app_state.h"
#include "app/context.h"
#include "cli/verbs.h"
#include "platform/ui.h"
#include "transfer/export_commands.h"
#include "transfer/transfer_engine.h"
#include "transfer/transfer_queue.h"

namespace mj::cli {
namespace {

// The queue entries of the recipe numbers after SOURCE and TARGET, in the
// order given; nullopt (after the message) for a word that is no number of
// the source.
std::optional<std::vector<std::string>> NumberedEntries(const Context& ctx, const Arguments& args) {
  const SecondCookbook& source = ctx.state.second;
  std::vector<std::string> entries;
  for (std::size_t i = 2; i < args.operands.size(); ++i) {
    char* end = nullptr;
    const long n = std::strtol(args.operands[i].c_str(), &end, 10);
    if (*end != '\0' || n < 1 || n > source.count) {
      ctx.ui.Message("No recipe number " + args.operands[i] + " in the source cookbook (1 to " +
                     std::to_string(source.count) + ").");
      return std::nullopt;
    }
    entries.push_back(QueueEntryText(source.paths.qkf,
                                     source.tables.RT[static_cast<std::size_t>(n - 1)].name,
                                     static_cast<int>(n)));
  }
  return entries;
}

int Transfer(Context& ctx, const Arguments& args) {
  const bool all = args.Has("--all");
  if (args.operands.size() < 2 || (all == (args.operands.size() > 2))) return kExitUsage;
  if (!Load(ctx, args.operands[1])) return kExitFailed;
  std::optional<TransferJob> job = ImportFromCookbook(ctx, args.operands[0]);
  if (!job) return kExitFailed;
  if (args.Has("--fast")) job->fast = true;
  std::optional<std::vector<std::string>> entries =
      all ? AllRecipesOf(ctx.state, Rtx::kRT2) : NumberedEntries(ctx, args);
  if (!entries) return kExitFailed;
  const TransferResult result = RunTransfer(ctx, *job, *entries);
  PrintLine("asked: " + std::to_string(entries->size()));
  PrintLine("added: " + std::to_string(result.added));
  PrintLine("duplicates: " + std::to_string(result.duplicates));
  PrintLine("not read: " + std::to_string(result.unread));
  // Duplicates are left out as asked (--fast takes them too); anything else
  // missing from the target is a failure.
  const bool complete = result.added + result.duplicates == static_cast<int>(entries->size());
  return result.stopped || !complete ? kExitFailed : kExitOk;
}

}  // namespace

std::vector<Verb> TransferVerbs() {
  return {
      {"transfer",
       "transfer SOURCE TARGET [N...|--all] [--fast]",
       "copy recipes N... (or all) of cookbook SOURCE into cookbook TARGET with their "
       "categories and pictures; --fast skips the duplicate-title check; prints the counts "
       "asked, added, duplicates and not read; exit 1 unless every recipe was added or was a "
       "duplicate",
       {},
       Transfer},
  };
}

}  // namespace mj::cli
