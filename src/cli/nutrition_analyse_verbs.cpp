// marjolet-cli "nutrition analyse": the nutrition totals of recipes, with
// their shares and the ingredients left out.
#include "app/app_state.h"
#include "app/context.h"
#include "cli/verbs.h"
#include "nutrition/nutrition_analysis_run.h"
#include "nutrition/nutrition_analysis_shares.h"
#include "nutrition/nutrition_print.h"
#include "nutrition/nutrition_print_captions.h"
#include "print/print_engine.h"

namespace mj::cli {
namespace {

// J is 1-based, so recipe J's name is RT[J-1]. Each entry carries the cookbook path, the name and
// the number.
std::vector<RecipePrintEntry> EntriesOf(const CookbookState& book,
                                        const std::vector<int>& numbers) {
  std::vector<RecipePrintEntry> entries;
  for (const int J : numbers)
    entries.push_back({book.paths.qkf, book.tables.RT[static_cast<std::size_t>(J - 1)].name, J});
  return entries;
}

// Each line of the report is rendered as fixed-width text and printed through the console's
// PrintLine, which is a different name from the mj::PrintLine line type.
void PrintLines(const std::vector<mj::PrintLine>& lines) {
  for (const mj::PrintLine& line : lines) PrintLine(FixedWidthText(line));
}

void PrintResult(const NutritionAnalysisResult& result, AnalysisMode mode,
                 const NutrientCaptions& captions) {
  PrintLine(std::string(kNutritionReportTitle));
  PrintLine("");
  PrintLines(NutritionReportLines(AnalysisReport(result.totals, mode), captions));
  // The refuse line is printed only when RefusePercent returns a value for these totals.
  if (const std::optional<std::string> refuse = RefusePercent(result.totals)) {
    PrintLine("");
    PrintLine("%refuse:  " + *refuse);
  }
  PrintLine("");
  PrintLine(std::string(kOmissionReportTitle));
  // The omitted ingredients follow the totals under their own title.
  PrintLines(OmissionReportLines(result.totals.omissions));
}

// Operands: the cookbook and the recipe numbers.
int Analyse(Context& ctx, const Arguments& args) {
  // Needs the cookbook and at least one recipe number.
  if (args.operands.size() < 2) return kExitUsage;
  if (!Load(ctx, args.operands[0])) return kExitFailed;
  const std::optional<std::vector<int>> numbers = RecipeNumbers(ctx, args);
  if (!numbers) return kExitFailed;
  // The nutrient captions are read from the program folder. If they cannot be read, the verb fails
  // before any recipe is analysed.
  const std::optional<NutrientCaptions> captions = ReadNutrientCaptions(
      ctx.state.folders.InProgram(std::string(kNutrientCaptionsFileName)), ctx.ui);
  if (!captions) return kExitFailed;
  // --per-serving divides by each recipe's yield (kPerYieldUnit); without it the plain totals are
  // used.
  const AnalysisMode mode =
      args.Has("--per-serving") ? AnalysisMode::kPerYieldUnit : AnalysisMode::kTotal;
  const std::optional<NutritionAnalysisResult> result =
      AnalyseSelectionNutrition(ctx.state, EntriesOf(ctx.state.cookbook, *numbers), mode, ctx.ui);
  if (!result) return kExitFailed;
  PrintResult(*result, mode, *captions);
  // The totals leave out every recipe that could not be read.
  return result->skipped == 0 ? kExitOk : kExitFailed;
}

}  // namespace

// --per-serving takes no value, so the list of options that take one is empty. The analysis runs
// under a shared cookbook lock.
std::vector<Verb> NutritionAnalysisVerbs() {
  return {
      {"analyse",
       "nutrition analyse COOKBOOK N... [--per-serving]",
       "the nutrition totals of recipes N... of the cookbook, with the shares of mass and "
       "calories and the ingredients left out with the reason; --per-serving divides each "
       "recipe by the number of its yield (\"4 servings\")",
       {},
       Analyse,
       LockMode::kShared},
  };
}

}  // namespace mj::cli
