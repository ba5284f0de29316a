// marjolet-cli verb that writes recipes to a Meal-Master or generic text file.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "app/app_state.h"
#include "app/context.h"
#include "base/file_error.h"
#include "base/text.h"
#include "cli/verbs.h"
#include "find/categories.h"
#include "find/recipe_list.h"
#include "platform/ui.h"
#include "store/recipe_reader.h"
#include "transfer/export_settings.h"
#include "transfer/generic_writer.h"
#include "transfer/mm_writer.h"
#include "transfer/portable_recipe_io.h"

namespace mj::cli {
namespace {

enum class Layout { kMealMaster, kGeneric };

constexpr std::size_t kBlockSize = 1 << 20;

// The recipes named by numbers, --all or --category; nullopt after the
// message when a number or the category is not in the cookbook.
std::optional<std::vector<int>> ChosenRecipes(Context& ctx, const Arguments& args) {
  const CookbookState& book = ctx.state.cookbook;
  if (args.Has("--all")) {
    std::vector<int> all(static_cast<std::size_t>(book.NumRecipe));
    std::iota(all.begin(), all.end(), 1);
    return all;
  }
  if (args.Has("--category")) {
    std::string category;
    if (!FindCategoryOption(ctx, args, category)) return std::nullopt;
    return CategoryRecipes(book.tables.categoryFlags, FindCategory(book.categoryNames, category));
  }
  return RecipeNumbers(ctx, args);
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec);
}

int Export(Context& ctx, const Arguments& args) {
  const std::string format = args.Value("--format");
  const bool numbered = args.operands.size() > 1;
  const int choices = numbered + args.Has("--all") + args.Has("--category");
  if (args.operands.empty() || (format != "mm" && format != "generic") || !args.Has("--out") ||
      choices != 1 || (format == "mm" && args.Has("--no-line-breaks")))
    return kExitUsage;
  const Layout layout = format == "mm" ? Layout::kMealMaster : Layout::kGeneric;
  const std::string& path = args.operands[0];
  const std::string out = args.Value("--out");
  if (!Load(ctx, path)) return kExitFailed;
  if (SameFile(path, out)) {
    ctx.ui.Message(std::string("MJT and ") + (layout == Layout::kMealMaster ? "MM" : "Generic") +
                   " file paths must be different!");
    return kExitFailed;
  }
  const auto numbers = ChosenRecipes(ctx, args);
  if (!numbers) return kExitFailed;
  if (numbers->empty()) {
    ctx.ui.Message("No recipe(s) in transfer list.");
    return kExitFailed;
  }
  const auto reader = RecipeReader::Open(ctx.state.cookbook.paths.qkf, ctx.ui);
  if (!reader) return kExitFailed;
  std::ofstream file(out,
                     std::ios::binary | (args.Has("--append") ? std::ios::app : std::ios::trunc));
  if (!file) {
    ctx.ui.Message("Error opening" + std::string(kBreak) + out + std::string(kBreak) +
                   "It may be in use by" + std::string(kCr) + "another application.");
    return kExitFailed;
  }
  const ExportSettings settings = ReadExportSettings(ctx.state.settings);
  const bool noLineBreaks = args.Has("--no-line-breaks");
  PortableRecipe recipe;
  std::string text;
  int written = 0;
  for (const int J : *numbers) {
    if (!LoadPortableRecipe(*reader, ctx.state, Rtx::kRT, J, recipe, ctx.ui)) continue;
    if (layout == Layout::kMealMaster)
      CvrtQK2MM(recipe, settings, ctx.ui, text);
    else
      CvrtQK2Gen(recipe, settings, noLineBreaks, ctx.ui, text);
    ++written;
    // Recipes go out in large blocks: one write per recipe would cost a
    // system call each.
    if (text.size() >= kBlockSize) {
      file.write(text.data(), static_cast<std::streamsize>(text.size()));
      text.clear();
    }
  }
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.close();
  if (!file) {
    ctx.ui.Message("mnuFileMerg: Error " + std::to_string(ErrorNumberFromErrno(errno)) +
                   " in ConvertQK2MMF" + std::string(kBreak) + out);
    return kExitFailed;
  }
  PrintLine("exported " + std::to_string(written) + " of " + std::to_string(numbers->size()) +
            " recipe(s) to " + out);
  return written == static_cast<int>(numbers->size()) ? kExitOk : kExitFailed;
}

}  // namespace

std::vector<Verb> ExportVerbs() {
  return {
      {"export",
       "export PATH --format mm|generic --out FILE [--append] [--no-line-breaks] "
       "(N...|--all|--category NAME)",
       "write recipes to a Meal-Master or generic text file (replacing it unless --append)",
       {"--format", "--out", "--category"},
       Export},
  };
}

}  // namespace mj::cli
