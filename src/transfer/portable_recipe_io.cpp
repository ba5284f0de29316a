#include "transfer/portable_recipe_io.h"

#include "app/app_state.h"
#include "base/text.h"
#include "find/categories.h"

namespace mj {
namespace {

// The names of the categories the flags mark, in category-list order.
std::vector<std::string> CategoryNamesOf(const std::vector<std::string>& names,
                                         const std::string& flags) {
  std::vector<std::string> marked;
  for (std::size_t k = 1; k <= names.size(); ++k) {
    if (!InCategory(flags, static_cast<int>(k))) continue;
    std::string name = Trim(names[k - 1]);
    // A flag left on a slot whose category is gone names nothing.
    if (!name.empty()) marked.push_back(std::move(name));
  }
  return marked;
}

}  // namespace

bool LoadPortableRecipe(const RecipeReader& reader, AppState& state, Rtx which, int J,
                        PortableRecipe& out, Ui& ui) {
  // The directions first: their reader reports a number out of range, which
  // the recipe reader passes over silently.
  if (!reader.ReadDirections(state, J, which, out.directions, ui) ||
      !reader.ReadaRecipe(state, J, which, out.recipe, ui))
    return false;
  const bool second = which == Rtx::kRT2;
  const RecipeTables& tables = second ? state.second.tables : state.cookbook.tables;
  const std::vector<std::string>& names =
      second ? state.second.categoryNames : state.cookbook.categoryNames;
  const auto n = static_cast<std::size_t>(J - 1);
  out.recipe.title = Trim(tables.RT[n].name);
  static const std::string kUnassigned;
  const std::string& flags =
      n < tables.categoryFlags.size() ? tables.categoryFlags[n] : kUnassigned;
  out.categories = CategoryNamesOf(names, flags);
  return true;
}

bool LoadPortableRecipe(AppState& state, Rtx which, int J, PortableRecipe& out, Ui& ui) {
  const std::string& path = which == Rtx::kRT2 ? state.second.paths.qkf : state.cookbook.paths.qkf;
  const auto reader = RecipeReader::Open(path, ui);
  return reader && LoadPortableRecipe(*reader, state, which, J, out, ui);
}

}  // namespace mj
