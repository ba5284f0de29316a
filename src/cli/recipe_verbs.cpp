// marjolet-cli verbs on the recipes of a cookbook: list, show, delete, defrag.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "base/text.h"
#include "cli/maintenance_verbs.h"
#include "cli/verbs.h"
#include "find/recipe_list.h"
#include "platform/ui.h"
#include "store/cookbook.h"
#include "store/defrag.h"
#include "store/recipe_delete.h"
#include "store/recipe_reader.h"

namespace mj::cli {

// Loads the cookbook without showing a list or a recipe, as every command-line verb here needs.
bool Load(Context& ctx, const std::string& path) {
  return LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow);
}

// Operand 0 is the cookbook path, so the numbers start at operand 1. The first bad operand stops
// the whole call after its message. With no number operands, the result is an empty vector.
std::optional<std::vector<int>> RecipeNumbers(const Context& ctx, const Arguments& args) {
  std::vector<int> numbers;
  for (std::size_t i = 1; i < args.operands.size(); ++i) {
    char* end = nullptr;
    const long n = std::strtol(args.operands[i].c_str(), &end, 10);
    // strtol must use the whole operand and give a value from 1 to NumRecipe. "3x" fails on the
    // trailing x, and an empty operand parses as 0, so both are rejected. "07" is accepted as 7.
    if (*end != '\0' || n < 1 || n > ctx.state.cookbook.NumRecipe) {
      ctx.ui.Message("No recipe number " + args.operands[i] + " in this cookbook (1 to " +
                     std::to_string(ctx.state.cookbook.NumRecipe) + ").");
      return std::nullopt;
    }
    numbers.push_back(static_cast<int>(n));
  }
  return numbers;
}

// Only the first recipe number is read. ShowRecipe and Scale allow exactly one number operand
// before calling this.
std::optional<WholeRecipe> LoadRecipeOperand(Context& ctx, const Arguments& args) {
  const std::string& path = args.operands[0];
  if (!Load(ctx, path)) return std::nullopt;
  const auto numbers = RecipeNumbers(ctx, args);
  if (!numbers) return std::nullopt;
  WholeRecipe read;
  read.J = numbers->front();
  // Half a recipe would pass for the whole one.
  if (!ReadaRecipe(ctx.state, path, read.J, Rtx::kRT, read.recipe, ctx.ui) ||
      !ReadDirections(ctx.state, path, read.J, Rtx::kRT, read.directions, ctx.ui))
    return std::nullopt;
  return read;
}

// One reader is opened for the whole batch. A number stays in the result only if both its recipe
// and its directions read. The order and any duplicates of `numbers` are kept. If the reader
// cannot be opened, the result is empty, so every number counts as left out.
std::vector<int> ReadableRecipes(Context& ctx, const std::vector<int>& numbers) {
  const std::unique_ptr<RecipeReader> reader =
      RecipeReader::Open(ctx.state.cookbook.paths.qkf, ctx.ui);
  if (!reader) return {};
  std::vector<int> readable;
  for (const int J : numbers) {
    Recipe recipe;
    DirectionLines directions;
    if (reader->ReadaRecipe(ctx.state, J, Rtx::kRT, recipe, ctx.ui) &&
        reader->ReadDirections(ctx.state, J, Rtx::kRT, directions, ctx.ui))
      readable.push_back(J);
  }
  return readable;
}

namespace {

// Wraps text at blanks to lines of at most `width` characters.
std::vector<std::string> Wrap(const std::string& text, std::size_t width) {
  // Splitting on single blanks leaves empty words where blanks repeat, and those are skipped. A
  // word longer than `width` gets a line of its own and is not cut. With width 10, "aaa bbb cccc"
  // gives "aaa bbb" (7) and then "cccc", because 7 + 1 + 4 = 12 is more than 10.
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& word : Split(text, ' ')) {
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Pads with blanks and never truncates. Column("1/2", 8) gives "1/2" plus five blanks, and a
// 10-character text comes back unchanged.
std::string Column(const std::string& text, std::size_t width) {
  std::string out = text;
  out.resize(std::max(width, text.size()), ' ');
  return out;
}

// The range a list asks for; nullopt when more than one is named.
std::optional<ListRange> RangeOf(const Arguments& args) {
  // Each bool counts as 0 or 1, so `named` is the number of range options given.
  const int named = args.Has("--category") + args.Has("--unassigned") + args.Has("--tagged");
  if (named > 1) return std::nullopt;
  if (args.Has("--category")) return ListRange::kCategory;
  if (args.Has("--unassigned")) return ListRange::kUnassigned;
  if (args.Has("--tagged")) return ListRange::kTagged;
  return ListRange::kAll;
}

// Only the cookbook path is allowed as an operand. A --category range fails if FindCategoryOption
// cannot resolve the name.
int List(Context& ctx, const Arguments& args) {
  const std::optional<ListRange> range = RangeOf(args);
  if (args.operands.size() != 1 || !range) return kExitUsage;
  if (!Load(ctx, args.operands[0])) return kExitFailed;
  std::string category;
  if (range == ListRange::kCategory && !FindCategoryOption(ctx, args, category)) return kExitFailed;
  RecipeListView view(ctx.state);
  view.Show(*range, category, ctx.ui);
  const RecipeTable& RT = ctx.state.cookbook.tables.RT;
  const RecipePager& pager = view.Pager();
  // Pager positions run from 1 to Count(). NumberAt gives the 1-based recipe number, so its name
  // is at RT[n - 1].
  for (int i = 1; i <= pager.Count(); ++i) {
    const int n = pager.NumberAt(i);
    PrintLine(std::to_string(n) + "\t" + RT[static_cast<std::size_t>(n - 1)].name);
  }
  return kExitOk;
}

int ShowRecipe(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 2) return kExitUsage;
  const std::optional<WholeRecipe> read = LoadRecipeOperand(ctx, args);
  if (!read) return kExitFailed;
  const Recipe& recipe = read->recipe;
  const DirectionLines& directions = read->directions;
  PrintLine(recipe.title);
  // The underline has as many '=' characters as the title has bytes.
  PrintLine(std::string(recipe.title.size(), '='));
  if (!recipe.contributor.empty()) PrintLine("Contributor: " + recipe.contributor);
  if (!recipe.yield.empty()) PrintLine("Yield: " + recipe.yield);
  if (!recipe.prepTime.empty()) PrintLine("Preparation time: " + recipe.prepTime);
  PrintLine("");
  for (const IngredientLine& line : recipe.ingredients) {
    // Quantity and unit are padded to 8 and 12 columns, so the ingredient starts at column 22
    // unless a longer field pushes it right.
    std::string text =
        Column(line.quantity, 8) + " " + Column(line.unit, 12) + " " + line.ingredient;
    if (!line.preparation.empty()) text += " -- " + line.preparation;
    // A line with all fields empty would be 22 blanks, so it is printed as an empty line.
    PrintLine(Trim(text).empty() ? "" : text);
  }
  PrintLine("");
  // All direction lines are joined and rewrapped to at most 75 characters a line.
  for (const std::string& line : Wrap(JoinDirections(directions), 75)) PrintLine(line);
  return kExitOk;
}

int Delete(Context& ctx, const Arguments& args) {
  if (args.operands.size() < 2) return kExitUsage;
  if (!Load(ctx, args.operands[0])) return kExitFailed;
  auto numbers = RecipeNumbers(ctx, args);
  if (!numbers) return kExitFailed;
  // A recipe named twice is deleted once, and counted once.
  std::sort(numbers->begin(), numbers->end());
  numbers->erase(std::unique(numbers->begin(), numbers->end()), numbers->end());
  // After the deletion, NumRecipe holds the count that is left. So "delete PATH 3 3 5" with 10
  // recipes prints "deleted 2, 8 recipes left".
  if (!DeleteRecipes(ctx.state, *numbers, ctx.ui)) return kExitFailed;
  PrintLine("deleted " + std::to_string(numbers->size()) + ", " +
            std::to_string(ctx.state.cookbook.NumRecipe) + " recipes left");
  return kExitOk;
}

int Defrag(Context& ctx, const Arguments& args) {
  // --all-in is handled before the operand check, so DefragAllIn checks its own arguments.
  if (args.Has("--all-in")) return DefragAllIn(ctx, args);
  if (args.operands.size() != 1) return kExitUsage;
  if (!Load(ctx, args.operands[0])) return kExitFailed;
  const auto sizes = DefragCookbook(ctx, false, DefragMode::kQuiet);
  if (!sizes) return kExitFailed;
  // Sizes print in MB with two decimals. The 80-byte buffer holds the fixed text plus both
  // numbers.
  char line[80];
  std::snprintf(line, sizeof line, "size before: %.2f MB, after: %.2f MB", sizes->before,
                sizes->after);
  PrintLine(line);
  return kExitOk;
}

}  // namespace

// delete and defrag name no lock mode, so they take the Verb default instead of kShared.
std::vector<Verb> RecipeVerbs() {
  return {
      {"list",
       "list PATH [--category NAME | --unassigned | --tagged]",
       "print the number and name of every recipe, or of those of one category, of none, or "
       "tagged",
       {"--category"},
       List,
       LockMode::kShared},
      {"show", "show PATH N", "print recipe N as text", {}, ShowRecipe, LockMode::kShared},
      {"delete", "delete PATH N...", "delete recipes by number", {}, Delete},
      {"defrag",
       "defrag PATH | defrag --all-in DIR",
       "compact a cookbook, or every cookbook in a folder, removing the space of deleted recipes",
       {"--all-in"},
       Defrag},
  };
}

// A droplist is loaded only when its file exists in the user folder, and a missing file is skipped
// without failing. The first load that fails stops the loop, so later kinds stay unloaded.
bool LoadUserDroplists(Context& ctx, std::initializer_list<DroplistKind> kinds) {
  for (const DroplistKind kind : kinds) {
    const std::string file = ctx.state.folders.InUser(std::string(InfoOf(kind).fileName));
    if (FileExists(file) &&
        !LoadDroplist(ctx.state.folders, kind, ctx.state.droplists.Of(kind), ctx.ui))
      return false;
  }
  return true;
}

// Scale loads these three droplists before it saves an edited recipe.
bool LoadRecipeDroplists(Context& ctx) {
  return LoadUserDroplists(
      ctx, {DroplistKind::kIngredients, DroplistKind::kUnits, DroplistKind::kPreparations});
}

}  // namespace mj::cli
