/*
 * Prints whole categories of cookbooks through a single RecipePrintJob. Each CookbookCategory
 * names a cookbook path and a category. Its recipes are found in the open cookbook's tables, or in
 * a scratch state into which another cookbook is loaded. They are sorted by name without regard to
 * case and handed to the job in batches under the upper-cased category title. Category entries
 * travel as text of the form "[stem] category\t@path", written by CookbookCategoryText and read
 * back by ParseCookbookCategory. Once a job exists, Finish is called on every return path,
 * including after a failed Begin.
 */
#include "print/cookbook_print.h"

#include <algorithm>

#include "app/app_state.h"
#include "base/cp1252.h"
#include "base/paths.h"
#include "base/text.h"
#include "find/categories.h"
#include "find/recipe_list.h"
#include "platform/ui.h"
#include "print/recipe_print_job.h"
#include "store/cookbook_paths.h"
#include "store/second_cookbook.h"

namespace mj {
namespace {

// Separates the shown "[stem] category" from the cookbook path; the parser splits at its last
// occurrence, so everything after it is the path.
constexpr std::string_view kPathMark = "\t@";
// The recipes of a category print in batches of at most this many.
constexpr std::size_t kBatchSize = 1000;

// What a category's recipes are found in: the open cookbook's tables, or
// those of another cookbook read beside it.
struct CategorySource {
  // These borrow from the AppState the source came from (the open one or the caller's scratch
  // state), so the source is usable only while that state lives.
  const RecipeTable* RT = nullptr;
  const std::vector<std::string>* flags = nullptr;
  const std::vector<std::string>* names = nullptr;
  // The cookbook's recipe count, which CategoryEntries clamps to RT's size.
  int count = 0;
};

// The open cookbook's tables are borrowed as they stand. Another cookbook is loaded into `other`,
// so the returned pointers point into it. nullopt when LoadSecondCookbook fails.
std::optional<CategorySource> SourceOf(AppState& state, AppState& other, const std::string& path,
                                       Ui& ui) {
  if (IsCookbookFile(path, state.cookbook.paths)) {
    const CookbookState& book = state.cookbook;
    return CategorySource{&book.tables.RT, &book.tables.categoryFlags, &book.categoryNames,
                          book.NumRecipe};
  }
  // Copied before loading, since LoadSecondCookbook is handed only `other`.
  other.folders = state.folders;
  other.cookbook.paths = state.cookbook.paths;
  if (!LoadSecondCookbook(other, path, ui)) return std::nullopt;
  const SecondCookbook& book = other.second;
  return CategorySource{&book.tables.RT, &book.tables.categoryFlags, &book.categoryNames,
                        book.count};
}

// The category's recipes in name order (without regard to case); nullopt
// after the message when the cookbook cannot be read or no longer has the
// category.
std::optional<std::vector<RecipePrintEntry>> CategoryEntries(AppState& state,
                                                             const CookbookCategory& category,
                                                             Ui& ui) {
  // A local scratch state, so the caller's own second cookbook is left as it is; it must live
  // until the entries are built from the source's pointers.
  AppState other;
  const std::optional<CategorySource> source = SourceOf(state, other, category.cookbookPath, ui);
  if (!source) return std::nullopt;
  const int k = FindCategory(*source->names, category.category);
  // FindCategory gives 0 for a name it does not find; category numbers start at 1.
  if (k == 0) {
    ui.Message("Category not found:  " + category.category + std::string(kBreak) +
               category.cookbookPath);
    return std::nullopt;
  }
  // Trailing numbers above the smaller of count and RT's size are popped, so EntriesInNameOrder
  // indexes only existing rows: count 5 with {2, 4, 7, 9} leaves {2, 4}.
  const int count = std::min(source->count, static_cast<int>(source->RT->size()));
  std::vector<int> numbers = CategoryRecipes(*source->flags, k);
  while (!numbers.empty() && numbers.back() > count) numbers.pop_back();
  return EntriesInNameOrder(category.cookbookPath, *source->RT, numbers);
}

}  // namespace

// Pairs each recipe with its trimmed, lower-cased name as key, stable-sorts on the key, then drops
// the keys. Numbers are 1-based and index RT[J - 1] unchecked, so callers pass only numbers within
// RT.
std::vector<RecipePrintEntry> EntriesInNameOrder(const std::string& cookbookPath,
                                                 const RecipeTable& RT,
                                                 const std::vector<int>& numbers) {
  std::vector<std::pair<std::string, RecipePrintEntry>> sorted;
  sorted.reserve(numbers.size());
  for (const int J : numbers) {
    std::string name = Trim(RT[static_cast<std::size_t>(J - 1)].name);
    std::string key = LowerCase(name);
    sorted.emplace_back(std::move(key), RecipePrintEntry{cookbookPath, std::move(name), J, 1});
  }
  // "apple pie" as recipe 3 and "Apple Pie" as recipe 8 have equal keys and stay in the order 3,
  // 8.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<RecipePrintEntry> entries;
  entries.reserve(sorted.size());
  for (auto& [key, entry] : sorted) entries.push_back(std::move(entry));
  return entries;
}

// A path "/b/Soups.qkf" with stem "Soups" and category "Cold" gives "[Soups] Cold\t@/b/Soups.qkf".
std::string CookbookCategoryText(const CookbookCategory& entry) {
  return "[" + FileStem(entry.cookbookPath) + "] " + entry.category + std::string(kPathMark) +
         entry.cookbookPath;
}

// The category lies between the first "] " and the last mark, and the path follows the mark. The
// stem itself is not read back. In "[Soups] Cold\t@/b/Soups.qkf", stemEnd is 6 and mark is 12, so
// the category is substr(8, 4) = "Cold" and the path starts at 14.
std::optional<CookbookCategory> ParseCookbookCategory(std::string_view text) {
  const std::size_t stemEnd = text.find("] ");
  const std::size_t mark = text.rfind(kPathMark);
  // A mark right at stemEnd + 2 is accepted and gives an empty category.
  if (text.empty() || text.front() != '[' || stemEnd == std::string_view::npos ||
      mark == std::string_view::npos || mark < stemEnd + 2)
    return std::nullopt;
  return CookbookCategory{std::string(text.substr(mark + kPathMark.size())),
                          std::string(text.substr(stemEnd + 2, mark - stemEnd - 2))};
}

// True only when Begin succeeds, every entry prints, something was printed and Finish succeeds. A
// skipped entry lets the others print; a job failure stops at once.
bool PrintCookbookCategories(AppState& state, PrintEngine& engine,
                             const RecipePrintOptions& options,
                             const std::vector<CookbookCategory>& entries, Ui& ui,
                             const PrintStatus& status) {
  RecipePrintJob job(state, engine, options, ui, status);
  if (!job.Begin()) {
    job.Finish();
    return false;
  }
  bool everything = true;
  bool printedAny = false;
  for (const CookbookCategory& entry : entries) {
    // The entry is skipped with a message naming its cookbook path, and the result becomes false.
    if (Contains(entry.category, "\t")) {
      ui.Message(entry.cookbookPath + std::string(kBreak) + "Cookbook will be skipped.");
      everything = false;
      continue;
    }
    if (status) status("Printing " + FileStem(entry.cookbookPath));
    const std::optional<std::vector<RecipePrintEntry>> recipes = CategoryEntries(state, entry, ui);
    if (!recipes) {
      everything = false;
      continue;
    }
    const std::string title = UpperCase(entry.category) + ":";
    // 2500 recipes print as batches 0–999, 1000–1999 and 2000–2499, each under the same title.
    for (std::size_t first = 0; first < recipes->size(); first += kBatchSize) {
      const auto from = recipes->begin() + static_cast<std::ptrdiff_t>(first);
      const auto to = recipes->begin() +
                      static_cast<std::ptrdiff_t>(std::min(recipes->size(), first + kBatchSize));
      // PrintBatch stands first so it runs even after an earlier failure.
      everything = job.PrintBatch(title, {from, to}) && everything;
      printedAny = true;
      if (job.Failed()) {
        job.Finish();
        return false;
      }
    }
  }
  // An empty category prints nothing without failing, so the empty-queue message comes only when
  // nothing printed and no entry already reported a problem.
  if (!printedAny && everything) {
    ui.Message("No recipe(s) in print queue.");
    everything = false;
  }
  // Finish stands first so the job is ended whatever `everything` holds.
  return job.Finish() && everything;
}

}  // namespace mj
