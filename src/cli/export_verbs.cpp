// marjolet-cli verb that writes recipes to a Meal-Master or generic text file.
#include <numeric>

#include "app/app_state.h"
#include "app/context.h"
#include "cli/verbs.h"
#include "find/categories.h"
#include "find/recipe_list.h"
#include "platform/ui.h"
#include "transfer/export_commands.h"
#include "transfer/transfer_engine.h"
#include "transfer/transfer_queue.h"

namespace mj::cli {
namespace {

// The recipes named by numbers, --all or --category; nullopt after the
// message when a number or the category is not in the cookbook.
std::optional<std::vector<int>> ChosenRecipes(Context& ctx, const Arguments& args) {
  // With --all the choice is 1 to NumRecipe in order. For example, NumRecipe 3 gives {1, 2, 3},
  // and an empty cookbook gives an empty list, which Export reports.
  const CookbookState& book = ctx.state.cookbook;
  if (args.Has("--all")) {
    std::vector<int> all(static_cast<std::size_t>(book.NumRecipe));
    std::iota(all.begin(), all.end(), 1);
    return all;
  }
  if (args.Has("--category")) {
    std::string category;
    if (!FindCategoryOption(ctx, args, category)) return std::nullopt;
    // The recipes are those whose category flags match the category that FindCategoryOption
    // resolved from --category.
    return CategoryRecipes(book.tables.categoryFlags, FindCategory(book.categoryNames, category));
  }
  // With neither option, the recipe numbers come from the operands after the cookbook path.
  return RecipeNumbers(ctx, args);
}

int Export(Context& ctx, const Arguments& args) {
  const std::string format = args.Value("--format");
  // operands[0] is the cookbook, so more than one operand means recipe numbers were given.
  const bool numbered = args.operands.size() > 1;
  // The booleans add up to the number of selection methods used, and exactly one is allowed. For
  // example, "export cb 3 --all" counts 2 and is a usage error.
  const int choices = numbered + args.Has("--all") + args.Has("--category");
  // --no-line-breaks is accepted only with the generic format.
  if (args.operands.empty() || (format != "mm" && format != "generic") || !args.Has("--out") ||
      choices != 1 || (format == "mm" && args.Has("--no-line-breaks")))
    return kExitUsage;
  const bool mm = format == "mm";
  const std::string& path = args.operands[0];
  const std::string out = args.Value("--out");
  if (!Load(ctx, path)) return kExitFailed;
  // The target is checked after loading, because the check needs the loaded cookbook's paths, and
  // before any recipe is chosen or written.
  if (!CheckTextTarget(out, ctx.state.cookbook.paths, mm, ctx.ui)) return kExitFailed;
  const auto numbers = ChosenRecipes(ctx, args);
  if (!numbers) return kExitFailed;
  if (numbers->empty()) {
    ctx.ui.Message("No recipe(s) in transfer list.");
    return kExitFailed;
  }
  // The recipes in the order given, as queue entries for the transfer engine.
  const CookbookState& book = ctx.state.cookbook;
  std::vector<std::string> entries;
  // J is 1-based, so recipe J's name is RT[J-1]. A number beyond the table gets an empty name
  // instead of an out-of-range read.
  for (const int J : *numbers) {
    const auto at = static_cast<std::size_t>(J - 1);
    entries.push_back(QueueEntryText(book.paths.qkf,
                                     at < book.tables.RT.size() ? book.tables.RT[at].name : "", J));
  }
  TransferJob job;
  job.mode = TransferMode::kConvert;
  job.source = book.paths.qkf;
  job.target = out;
  job.format = mm ? TextFormat::kMealMaster : TextFormat::kGeneric;
  job.noLineBreaks = args.Has("--no-line-breaks");
  job.append = args.Has("--append");
  // The transfer runs without stopping to ask for edits, as a console batch.
  job.askToEdit = false;
  const TransferResult result = RunTransfer(ctx, job, entries);
  // The counts are printed even when the transfer stopped early.
  PrintLine("exported " + std::to_string(result.added) + " of " + std::to_string(numbers->size()) +
            " recipe(s) to " + out);
  // Succeeds only when the transfer was not stopped and every chosen recipe was added. For
  // example, "exported 4 of 5" exits 1.
  return !result.stopped && result.added == static_cast<int>(numbers->size()) ? kExitOk
                                                                              : kExitFailed;
}

}  // namespace

std::vector<Verb> ExportVerbs() {
  return {
      {"export",
       "export PATH --format mm|generic --out FILE [--append] [--no-line-breaks] "
       "(N...|--all|--category NAME)",
       "write recipes to a Meal-Master or generic text file (replacing it unless --append); "
       "a recipe that cannot be read is reported and left out (exit 1); a failed write leaves "
       "the file as it was",
       {"--format", "--out", "--category"},
       Export,
       LockMode::kShared},
  };
}

}  // namespace mj::cli
