/*
 * Builds the line lists of the recipe-names and categories reports from a CookbookListing: trimmed
 * recipe names, their category flag strings and the category names. A listing comes from the open
 * cookbook's tables, from another cookbook loaded into a scratch AppState, or from a category list
 * file that has no recipes. Both reports start with the same three heading lines and sort names on
 * a stable lower-case key.
 */
#include "print/list_report_cookbook.h"

#include <algorithm>
#include <utility>

#include "app/app_state.h"
#include "base/cp1252.h"
#include "base/text.h"
#include "find/categories.h"
#include "find/category_order.h"
#include "platform/ui.h"
#include "store/second_cookbook.h"
#include "transfer/transfer_queue.h"

namespace mj {
namespace {

// The column of a recipe name listed under its category.
constexpr int kRecipeNameColumn = 5;

// Stops at count or at RT's end, whichever comes first: count 5 with 3 rows gives 3 names, recipe
// n at n - 1.
std::vector<std::string> TrimmedNames(const RecipeTable& RT, int count) {
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(count));
  for (int n = 1; n <= count && static_cast<std::size_t>(n) <= RT.size(); ++n)
    names.push_back(Trim(RT[static_cast<std::size_t>(n - 1)].name));
  return names;
}

CookbookListing OpenCookbookListing(const CookbookState& book) {
  return {book.paths.qkf, true, TrimmedNames(book.tables.RT, book.NumRecipe),
          book.tables.categoryFlags, book.categoryNames};
}

// Read as the second cookbook is, in a state of its own, so that a second
// cookbook another window holds stays as it is.
std::optional<CookbookListing> OtherCookbookListing(const AppState& state, const std::string& path,
                                                    Ui& ui) {
  // Empty but for the folders; its tables are moved into the listing because the state ends with
  // this call.
  AppState scratch;
  scratch.folders = state.folders;
  if (!LoadSecondCookbook(scratch, path, ui)) return std::nullopt;
  SecondCookbook& book = scratch.second;
  return CookbookListing{path, true, TrimmedNames(book.tables.RT, book.count),
                         std::move(book.tables.categoryFlags), std::move(book.categoryNames)};
}

// Stable, so that names differing only in case keep the cookbook's order.
void SortWithoutCase(std::vector<std::string>& texts) {
  // Each text is moved into its pair and moved back in sorted order, so every slot of `texts` is
  // refilled.
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(texts.size());
  for (std::string& text : texts) keyed.emplace_back(LowerCase(text), std::move(text));
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = std::move(keyed[i].second);
}

std::vector<PrintLine> HeadingLines(const CookbookListing& book) {
  // The label and the path at column 1, then an empty line that prints blank.
  return {{{1, book.isCookbook ? "Cookbook:" : "Category list:"}}, {{1, book.path}}, {}};
}

// The names of each category's recipes (categories 1..n at 0..n-1), in one
// pass over the recipes.
std::vector<std::vector<std::string>> RecipesPerCategory(const CookbookListing& book) {
  // One slot per category name. A recipe is tested against every category, so a recipe in
  // categories 2 and 5 lands in both lists. Recipes past either vector's end are left out.
  std::vector<std::vector<std::string>> members(book.categoryNames.size());
  for (std::size_t i = 0; i < book.recipeNames.size() && i < book.categoryFlags.size(); ++i)
    for (std::size_t k = 1; k <= members.size(); ++k)
      if (InCategory(book.categoryFlags[i], static_cast<int>(k)))
        members[k - 1].push_back(book.recipeNames[i]);
  return members;
}

std::string CountText(std::size_t count) {
  return "  (" + std::to_string(count) + (count == 1 ? " recipe)" : " recipes)");
}

}  // namespace

std::optional<CookbookListing> ReadCookbookListing(const AppState& state, const std::string& source,
                                                   Ui& ui) {
  const std::string& open = state.cookbook.paths.qkf;
  // Another cookbook is read when `source` names a file that SameFile does not match to the open
  // one. This happens before the open-cookbook check, so another cookbook can be listed with none
  // open.
  if (!source.empty() && !SameFile(source, open)) return OtherCookbookListing(state, source, ui);
  if (open.empty()) {
    ui.Message("No cookbook is open.");
    return std::nullopt;
  }
  return OpenCookbookListing(state.cookbook);
}

bool IsCategoryListSource(const AppState& state, const std::string& source) {
  // "catlist.def" counts as a list; "Soups.QKF" does not, because the extension is compared
  // without case.
  return !source.empty() && !SameFile(source, state.cookbook.paths.qkf) &&
         !EndsWithNoCase(source, ".qkf");
}

CookbookListing ReadCategoryListing(const std::string& path) {
  CookbookListing list;
  list.path = path;
  list.isCookbook = false;
  // Only the names are kept. With no recipes, CategoryLines prints each name alone.
  list.categoryNames = ReadCategoryList(path).names;
  return list;
}

std::vector<PrintLine> RecipeNameLines(const CookbookListing& book) {
  std::vector<PrintLine> lines = HeadingLines(book);
  // Copied so that the listing itself stays in cookbook order.
  std::vector<std::string> names = book.recipeNames;
  SortWithoutCase(names);
  lines.reserve(lines.size() + names.size());
  for (std::string& name : names) lines.push_back({{1, std::move(name)}});
  return lines;
}

std::vector<PrintLine> CategoryLines(const CookbookListing& book, bool recipeNames) {
  std::vector<PrintLine> lines = HeadingLines(book);
  std::vector<std::vector<std::string>> members = RecipesPerCategory(book);
  // The display order gives 1-based category numbers, hence k - 1.
  for (const int k : CategoryDisplayOrder(book.categoryNames)) {
    const std::string& name = book.categoryNames[static_cast<std::size_t>(k - 1)];
    std::vector<std::string>& recipes = members[static_cast<std::size_t>(k - 1)];
    if (!book.isCookbook) {
      lines.push_back({{1, name}});
      continue;
    }
    // For example "Soups  (3 recipes)".
    lines.push_back({{1, name + CountText(recipes.size())}});
    if (!recipeNames) continue;
    SortWithoutCase(recipes);
    for (std::string& recipe : recipes) lines.push_back({{kRecipeNameColumn, std::move(recipe)}});
    // The blank line follows a category's recipe names only when the names are listed.
    lines.emplace_back();
  }
  return lines;
}

}  // namespace mj
