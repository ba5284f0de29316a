// marjolet-cli verbs that sort recipes into categories by keywords.
#include "app/app_state.h"
#include "app/context.h"
#include "cli/verbs.h"
#include "find/auto_assign.h"
#include "find/categories.h"

namespace mj::cli {
namespace {

// What "&Go" does in the assignment window, with its two boxes as options
// (the names alone when neither is given), and the index saved at once.
int Categorize(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 1) return kExitUsage;
  if (!Load(ctx, args.operands[0])) return kExitFailed;
  AutoAssignRequest request{args.Has("--names"), args.Has("--ingredients")};
  if (!request.names && !request.ingredients) request.names = true;
  const AutoAssignResult result = AutoAssign(ctx.state, request, ctx.ui);
  CookbookState& book = ctx.state.cookbook;
  if ((result.assigned > 0 || result.excluded > 0) && !Putcdx(book, ctx.ui)) return kExitFailed;
  for (std::size_t k = 0; k < result.perCategory.size(); ++k)
    if (result.perCategory[k] > 0)
      PrintLine(book.categoryNames[k] + "\t" + std::to_string(result.perCategory[k]));
  PrintLine("assigned " + std::to_string(result.assigned) + " of " +
            std::to_string(result.unassigned) + " unassigned recipe(s)");
  if (result.excluded > 0)
    PrintLine("taken out of a category by exclusions " + std::to_string(result.excluded));
  return result.complete ? kExitOk : kExitFailed;
}

}  // namespace

std::vector<Verb> CategorizeVerbs() {
  return {
      {"categorize",
       "categorize PATH [--names] [--ingredients]",
       "put the unassigned recipes into categories by the keywords of autokeys.lst found in "
       "their names (the default) and/or ingredients; prints how many went to each category",
       {},
       Categorize},
  };
}

}  // namespace mj::cli
