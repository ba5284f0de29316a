// Recipe nutrition analysis over the main database built from the shipped
// table and the shipped conversion table: one recipe of 50 linked lines,
// and 1,000 recipes of a cookbook analysed as one selection.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/folders.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "bench/synthetic_cookbook.h"
#include "nutrition/nutrition_analysis_run.h"
#include "nutrition/nutrition_build.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/qty_unit.h"

namespace mj::bench {
namespace {

class SilentUi : public QuietUi {
 public:
  void Message(const std::string&, Icon, const std::string&) override {}
};

std::string ShippedFile(const std::string& name) {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / name).string();
}

// The shipped foods in record order: record k + 1 holds line k.
const std::vector<NutritionItem>& ShippedFoods() {
  static const std::vector<NutritionItem> foods = [] {
    std::vector<NutritionItem> items;
    for (const std::string& line : ReadTextLines(ShippedFile(kNutrientTableName)))
      if (std::optional<NutritionItem> item = ParseNutrientTableLine(line)) items.push_back(*item);
    return items;
  }();
  return foods;
}

// A program and user folder holding the main database and the conversion
// table, made once.
const Folders& AnalysisFolders() {
  static const Folders folders = [] {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("marjolet-analysis-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Folders made;
    made.program = made.user = made.programOutput = dir.string();
    SilentUi ui;
    if (!ReadNutri(NutritionPathsOf(made), ShippedFile(kNutrientTableName), BuildQuestion::kNoAsk,
                   ui))
      std::abort();
    CopyFile(ShippedFile("unitcvrt.lst"), made.InUser("unitcvrt.lst"));
    return made;
  }();
  return folders;
}

NutritionLink LinkTo(std::size_t foodIndex) {
  const NutritionItem& food = ShippedFoods()[foodIndex];
  return {"M", static_cast<std::int32_t>(foodIndex + 2), food.code};
}

// A line linked to the food, in a unit that one of the ways to grams finds:
// its first measure's, a mass, a spoon the conversion table knows, or a can
// with its amount.
IngredientLine LinkedLine(std::size_t foodIndex, int k) {
  const NutritionItem& food = ShippedFoods()[foodIndex];
  SilentUi ui;
  const std::optional<QtyUnit> measure = ParseQtyUnit(food.measure1, ui);
  static const char* const kUnits[] = {"g", "oz", "tsp", "can (16 oz)", "lb"};
  const std::string unit = k % 2 == 0 && measure ? measure->unit : kUnits[k % 5];
  return {std::to_string(k % 4 + 1), unit, food.description.substr(0, 35), "", LinkTo(foodIndex)};
}

Recipe FiftyLineRecipe() {
  Recipe recipe;
  recipe.title = "Fifty ingredients";
  recipe.yield = "8 servings";
  const std::size_t foods = ShippedFoods().size();
  for (int k = 0; k < 50; ++k)
    recipe.ingredients.push_back(LinkedLine(static_cast<std::size_t>(k) * 131 % foods, k));
  return recipe;
}

void BM_AnalyseFiftyIngredientRecipe(benchmark::State& state) {
  const Folders& folders = AnalysisFolders();
  const Recipe recipe = FiftyLineRecipe();
  SilentUi ui;
  std::size_t omitted = 0;
  for (auto _ : state) {
    const std::optional<NutritionAnalysisResult> result =
        AnalyseRecipeNutrition(folders, recipe, AnalysisMode::kPerYieldUnit, ui);
    if (!result) state.SkipWithError("the analysis stopped");
    omitted = result ? result->totals.omissions.size() : 0;
  }
  state.counters["omitted"] = static_cast<double>(omitted);
}
BENCHMARK(BM_AnalyseFiftyIngredientRecipe)->Unit(benchmark::kMillisecond);

// The synthetic recipes with every line linked to its food of the table.
std::string LinkedCookbook(int count) {
  const std::string path = AnalysisFolders().user + "/linked" + std::to_string(count) + ".qkf";
  if (FileExists(path)) return path;
  static const char* const kCodes[] = {"20081", "01001", "19335", "01123", "01077",
                                       "02047", "11282", "11215", "11529", "02044"};
  std::vector<std::size_t> foods;
  for (const char* code : kCodes)
    for (std::size_t i = 0; i < ShippedFoods().size(); ++i)
      if (ShippedFoods()[i].code == code) foods.push_back(i);
  Session s;
  s.state.folders.user = BenchFolder();
  CreateCookbook(s.ctx, path, Show::kNoShow, "linked");
  RecipeAppender appender(s.state, s.ui);
  for (int n = 1; n <= count; ++n) {
    Recipe recipe = SyntheticRecipe(n);
    for (std::size_t i = 0; i < recipe.ingredients.size(); ++i)
      recipe.ingredients[i] = LinkedLine(foods[i % foods.size()], n + static_cast<int>(i));
    appender.Append(recipe, SyntheticDirections(n));
  }
  appender.Finish();
  return path;
}

void BM_AnalyseThousandRecipes(benchmark::State& state) {
  Session s;
  s.state.folders = AnalysisFolders();
  const std::string path = LinkedCookbook(1000);
  if (!LoadCookbook(s.ctx, ListMode::kNoList, path, Show::kNoShow)) {
    state.SkipWithError("the cookbook did not load");
    return;
  }
  std::vector<RecipePrintEntry> entries;
  for (int J = 1; J <= s.state.cookbook.NumRecipe; ++J)
    entries.push_back({path, s.state.cookbook.tables.RT[static_cast<std::size_t>(J - 1)].name, J});
  SilentUi ui;
  double weight = 0;
  for (auto _ : state) {
    const std::optional<NutritionAnalysisResult> result =
        AnalyseSelectionNutrition(s.state, entries, AnalysisMode::kTotal, ui);
    if (!result || result->skipped > 0) state.SkipWithError("a recipe was not analysed");
    weight = result ? result->totals.weight : 0;
  }
  state.counters["recipes"] = static_cast<double>(entries.size());
  state.counters["kg"] = weight / 1000;
}
BENCHMARK(BM_AnalyseThousandRecipes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mj::bench

BENCHMARK_MAIN();
