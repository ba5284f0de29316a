// marjolet-cli salvage: the recipes of a damaged cookbook that read whole go
// into a new cookbook; the ones left behind are listed.
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/context.h"
#include "cli/verbs.h"
#include "store/salvage.h"

namespace mj::cli {
namespace {

int Salvage(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 1) return kExitUsage;
  const std::string& path = args.operands[0];
  // Without --out, the new cookbook's path comes from DefaultSalvagePath(path).
  const std::string out = args.Has("--out") ? args.Value("--out") : DefaultSalvagePath(path);
  const std::optional<SalvageResult> result = SalvageCookbook(path, out, ctx.state.folders, ctx.ui);
  if (!result) return kExitFailed;
  PrintLine("salvaged " + std::to_string(result->salvaged) + " into " + result->path);
  // The count adds the listed records to the recipes whose head records are lost. For example, two
  // listed and three lost heads print "left behind 5".
  PrintLine("left behind " + std::to_string(result->leftBehind.size() +
                                            static_cast<std::size_t>(result->lostHeads)));
  for (const LeftBehind& left : result->leftBehind)
    PrintLine("record " + std::to_string(left.record) + ": " + left.title + ": " + left.reason);
  if (result->lostHeads > 0)
    PrintLine(std::to_string(result->lostHeads) +
              " recipes that the cookbook counts have lost their head records");
  // The verb fails whenever complete() reports that some recipe was not salvaged, even if a new
  // cookbook was written.
  return result->complete() ? kExitOk : kExitFailed;
}

}  // namespace

std::vector<Verb> SalvageVerbs() {
  return {
      {"salvage",
       "salvage PATH [--out NEW]",
       "copy every recipe of a damaged cookbook that reads whole into a new cookbook "
       "(PATH's name + \"-salvaged\" beside it unless --out) and list the recipes left behind",
       {"--out"},
       Salvage},
  };
}

}  // namespace mj::cli
