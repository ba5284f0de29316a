#pragma once
// The verbs of marjolet-cli. Each verb lives in the file of its subject and
// registers here; main dispatches by name.
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "recipe/droplists.h"
#include "store/cookbook_lock.h"
#include "store/recipe.h"

namespace mj {
struct Context;
}

namespace mj::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

struct Verb {
  std::string name;
  std::string usage;    // "new PATH [--note TEXT]"
  std::string summary;  // one line for --help
  std::vector<std::string> optionsWithValue;
  int (*run)(Context& ctx, const Arguments& args);
  // How the verb locks the cookbooks it opens: shared when it only reads
  // them, so that readers may run side by side.
  LockMode cookbookLock = LockMode::kExclusive;
};

const std::vector<Verb>& Verbs();
std::vector<Verb> CookbookVerbs();
std::vector<Verb> RecipeVerbs();
std::vector<Verb> CategoryVerbs();
std::vector<Verb> SearchVerbs();
std::vector<Verb> TransferVerbs();
std::vector<Verb> PrintVerbs();
std::vector<Verb> ExportVerbs();
std::vector<Verb> ImportVerbs();
std::vector<Verb> SalvageVerbs();
std::vector<Verb> ShopVerbs();
std::vector<Verb> ConversionVerbs();
std::vector<Verb> PriceVerbs();
std::vector<Verb> CategorizeVerbs();
std::vector<Verb> MaintenanceVerbs();
std::vector<Verb> CouponVerbs();
std::vector<Verb> ScaleVerbs();
std::vector<Verb> ReportVerbs();
std::vector<Verb> NutritionVerbs();
// The subverbs of "nutrition": the databases', and the analysis's.
std::vector<Verb> NutritionDatabaseVerbs();
std::vector<Verb> NutritionAnalysisVerbs();

// Opens the cookbook at the path without any window update. False after the
// message.
bool Load(Context& ctx, const std::string& path);
// Recipe numbers from the operands after the path; nullopt (after the
// message) for a word that is no number in range.
std::optional<std::vector<int>> RecipeNumbers(const Context& ctx, const Arguments& args);
// Recipe N (the second operand) of the cookbook at the first operand,
// opened and read whole with its directions; nullopt after the message.
struct WholeRecipe {
  int J = 0;
  Recipe recipe;
  DirectionLines directions;
};
std::optional<WholeRecipe> LoadRecipeOperand(Context& ctx, const Arguments& args);
// The recipes among `numbers` that can be read whole, in their order; the
// reader has reported each of the others.
std::vector<int> ReadableRecipes(Context& ctx, const std::vector<int>& numbers);
// The category named by --category (UTF-8 on the command line) as the open
// cookbook lists it; false after the message when it has no such category.
bool FindCategoryOption(Context& ctx, const Arguments& args, std::string& category);

// The droplists a save may add words to, read from the user folder so that
// the save writes them whole; a missing file starts an empty list. False
// after the message.
bool LoadUserDroplists(Context& ctx, std::initializer_list<DroplistKind> kinds);
// Those of a recipe save: ingredients, units and preparations.
bool LoadRecipeDroplists(Context& ctx);

// Prints to stdout in UTF-8.
void PrintLine(const std::string& coreText);

}  // namespace mj::cli
