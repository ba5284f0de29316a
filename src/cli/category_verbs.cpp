// marjolet-cli verbs on categories and tags: categories, assign, tag, untag.
#include "app/app_state.h"
#include "app/context.h"
#include "base/cp1252.h"
#include "cli/category_edit_verbs.h"
#include "cli/maintenance_verbs.h"
#include "cli/verbs.h"
#include "find/categories.h"
#include "find/category_assign.h"
#include "find/recipe_line.h"
#include "find/recipe_list.h"
#include "find/tags.h"
#include "platform/ui.h"

namespace mj::cli {

// Sets `category` to the converted --category value, even when the lookup fails, and shows a
// message when no category has that name.
bool FindCategoryOption(Context& ctx, const Arguments& args, std::string& category) {
  category = ExternalToCp1252(args.Value("--category"));
  if (FindCategory(ctx.state.cookbook.categoryNames, category) != 0) return true;
  ctx.ui.Message("No category \"" + category + "\" in this cookbook.");
  return false;
}

namespace {

// The recipe-list lines of the numbered recipes, as a window would hand over
// its selection.
std::vector<std::string> LinesOf(const Context& ctx, const std::vector<int>& numbers) {
  const RecipeTable& RT = ctx.state.cookbook.tables.RT;
  std::vector<std::string> lines;
  for (const int n : numbers)
    lines.push_back(RecipeLine(n <= static_cast<int>(RT.size()) ? RT[n - 1].name : "", n));
  return lines;
}

int ListCategories(Context& ctx, const std::string& path) {
  if (!Load(ctx, path)) return kExitFailed;
  const CookbookState& book = ctx.state.cookbook;
  for (std::size_t k = 0; k < book.categoryNames.size(); ++k) {
    // Categories are numbered from 1, so entry k is category k + 1 when counting its flagged
    // recipes.
    const auto count = CategoryRecipes(book.tables.categoryFlags, static_cast<int>(k) + 1).size();
    PrintLine(std::to_string(k + 1) + "\t" + book.categoryNames[k] + "\t" + std::to_string(count));
  }
  return kExitOk;
}

// "categories PATH" lists; "categories ACTION PATH NAME..." edits.
int Categories(Context& ctx, const Arguments& args) {
  const std::vector<std::string>& operands = args.operands;
  // A single operand is the path to list. Otherwise the first operand is the action, the second
  // the path, and the rest the names.
  if (operands.size() == 1) return ListCategories(ctx, operands[0]);
  if (operands.size() < 2 || !IsCategoryEdit(operands[0])) return kExitUsage;
  return EditCategories(ctx, operands[0], operands[1],
                        std::vector<std::string>(operands.begin() + 2, operands.end()));
}

int Assign(Context& ctx, const Arguments& args) {
  if (args.operands.size() < 2 || !args.Has("--category")) return kExitUsage;
  if (!Load(ctx, args.operands[0])) return kExitFailed;
  std::string category;
  if (!FindCategoryOption(ctx, args, category)) return kExitFailed;
  const auto numbers = RecipeNumbers(ctx, args);
  if (!numbers) return kExitFailed;
  CookbookState& book = ctx.state.cookbook;
  // FindCategoryOption has already shown the name exists; this lookup only gets its number for
  // AddList2Cat.
  const AssignResult result =
      AddList2Cat(book, FindCategory(book.categoryNames, category), LinesOf(ctx, *numbers), ctx.ui);
  // The category index is written only when at least one recipe was newly assigned.
  if (result.assigned > 0 && !Putcdx(book, ctx.ui)) return kExitFailed;
  PrintLine("assigned " + std::to_string(result.assigned) + ", already in category " +
            std::to_string(result.alreadyAssigned));
  return kExitOk;
}

int ChangeTags(Context& ctx, const Arguments& args, TagAction action) {
  if (args.operands.size() < 2) return kExitUsage;
  if (!Load(ctx, args.operands[0])) return kExitFailed;
  const auto numbers = RecipeNumbers(ctx, args);
  if (!numbers) return kExitFailed;
  if (!TagSelected(ctx.state, Rtx::kRT, action, LinesOf(ctx, *numbers), ctx.ui)) return kExitFailed;
  // The count is every tagged recipe in the table after the change, not only the ones just named.
  PrintLine(std::to_string(TaggedRecipes(ctx.state.cookbook.tables.RTag).size()) +
            " recipe(s) tagged");
  return kExitOk;
}

int Tag(Context& ctx, const Arguments& args) {
  return ChangeTags(ctx, args, TagAction::kTag);
}

int Untag(Context& ctx, const Arguments& args) {
  // With --all-in, the folder form takes over and no recipe numbers are read.
  if (args.Has("--all-in")) return UntagAllIn(ctx, args);
  return ChangeTags(ctx, args, TagAction::kUntag);
}

}  // namespace

// "categories" asks for a shared lock. Its editing actions raise that to exclusive in
// EditCategories before loading.
std::vector<Verb> CategoryVerbs() {
  return {
      {"categories",
       "categories PATH | categories add PATH NAME... | categories rename PATH OLD NEW | "
       "categories delete PATH NAME... | categories map PATH FROM TO...",
       "print the number, name and recipe count of every category; or add, rename (the "
       "recipes follow), delete categories, or put the recipes of FROM in the TO categories too",
       {},
       Categories,
       LockMode::kShared},
      {"assign",
       "assign PATH N... --category NAME",
       "put recipes into a category",
       {"--category"},
       Assign},
      {"tag", "tag PATH N...", "tag recipes by number", {}, Tag},
      {"untag",
       "untag PATH N... | untag --all-in DIR",
       "untag recipes by number, or every recipe of every cookbook in a folder",
       {"--all-in"},
       Untag},
  };
}

}  // namespace mj::cli
