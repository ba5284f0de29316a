// The "Search" command: the checks of the request, the cookbooks to look
// in, the range of each, and the cookbook that was open before.
#include "find/keyword_search.h"

#include <algorithm>
#include <filesystem>
#include <numeric>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "base/text.h"
#include "find/categories.h"
#include "find/keyword_search_scan.h"
#include "find/tags.h"
#include "platform/ui.h"
#include "store/cookbook.h"

namespace mj {
namespace {

// The tables of a cookbook a search looks at: the open cookbook's or the
// second cookbook's.
struct SearchedTables {
  const std::string& qkf;
  int count;
  RecipeTables& tables;
  const std::vector<std::string>& categoryNames;
};

SearchedTables TablesOf(AppState& state, Rtx which) {
  if (which == Rtx::kRT)
    return {state.cookbook.paths.qkf, state.cookbook.NumRecipe, state.cookbook.tables,
            state.cookbook.categoryNames};
  return {state.second.paths.qkf, state.second.count, state.second.tables,
          state.second.categoryNames};
}

// The recipes of the range in this cookbook; nullopt when it has no
// category of the range's name.
std::optional<std::vector<int>> RangeRecipes(const SearchedTables& book, ListRange range,
                                             const std::string& category) {
  const std::vector<std::string>& flags = book.tables.categoryFlags;
  switch (range) {
    case ListRange::kUnassigned:
      return UnassignedRecipes(flags, static_cast<int>(book.categoryNames.size()));
    case ListRange::kCategory: {
      const int k = FindCategory(book.categoryNames, category);
      if (k == 0) return std::nullopt;
      return CategoryRecipes(flags, k);
    }
    case ListRange::kTagged:
      return TaggedRecipes(book.tables.RTag);
    case ListRange::kAll:
      break;
  }
  std::vector<int> all(static_cast<std::size_t>(std::max(book.count, 0)));
  std::iota(all.begin(), all.end(), 1);
  return all;
}

std::string MissingCookbookMessage(const std::string& path) {
  return "Error... " + path + " not found. Will not be opened!";
}

// One search run: its tests, its progress window and the lines found.
struct SearchRun {
  const SearchRequest& request;
  KeywordMatcher matcher;
  std::unique_ptr<Progress> progress;
  std::vector<std::string> lines;
  bool interrupted = false;
  int skipped = 0;
};

// Searches one cookbook whose tables are loaded and collects its results
// (with the "[name] " prefix when `prefixed`). A cookbook that is gone or
// damaged is reported, skipped and counted; one without the range's
// category has nothing in the range and is passed over silently.
void SearchTables(SearchRun& run, const SearchedTables& book, bool prefixed, Ui& ui) {
  if (!FileExists(book.qkf)) {
    ui.Message(MissingCookbookMessage(book.qkf));
    ++run.skipped;
    return;
  }
  if (static_cast<int>(book.tables.RT.size()) < book.count) {
    ui.Message(NotSearchedMessage("Its index does not list every recipe of cookbook:", book.qkf));
    ++run.skipped;
    return;
  }
  const std::optional<std::vector<int>> recipes =
      RangeRecipes(book, run.request.range, Trim(run.request.category));
  if (!recipes) return;
  run.progress->SetStatus("Starting search...");
  const std::string name = SearchCookbookName(book.qkf);
  const ScanEnd end = SearchCookbook({book.qkf, name, book.tables.RT, *recipes}, run.matcher,
                                     *run.progress, book.tables.searchFlags, ui);
  if (end == ScanEnd::kDamaged) {
    ++run.skipped;
    return;
  }
  CollectResults(prefixed ? name : "", book.tables.RT, book.tables.searchFlags, run.lines);
  run.interrupted = end == ScanEnd::kInterrupted;
}

// Every cookbook of the open cookbook's folder, the open one first (it needs
// no opening), each other one opened quietly in turn; the open one is opened
// again at the end, with what the session kept of it.
void SearchAllCookbooks(SearchRun& run, Context& ctx) {
  CookbookState& book = ctx.state.cookbook;
  const std::string original = book.paths.qkf;
  const std::string selectedCategory = book.selectedCategory;
  if (original.empty()) return;
  run.progress->SetStatus("Finding cookbooks...");
  std::vector<std::string> cookbooks = {original};
  for (std::string& path : CookbooksInFolder(DirOnly(original)))
    if (path != original) cookbooks.push_back(std::move(path));
  std::string originalFlags;
  for (std::size_t i = 0; i < cookbooks.size() && !run.interrupted; ++i) {
    const std::string& path = cookbooks[i];
    if (path != book.paths.qkf) {
      if (!FileExists(path)) {
        ctx.ui.Message(MissingCookbookMessage(path));
        ++run.skipped;
        continue;
      }
      if (!LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow)) {
        ++run.skipped;
        continue;
      }
    }
    SearchTables(run, TablesOf(ctx.state, Rtx::kRT), true, ctx.ui);
    if (i == 0) originalFlags = book.tables.searchFlags;
    run.progress->SetPercent(static_cast<int>(100 * (i + 1) / cookbooks.size()));
    if (!run.interrupted && run.progress->InterruptRequested()) run.interrupted = true;
  }
  if (book.paths.qkf == original) return;
  run.progress.reset();
  if (!LoadCookbook(ctx, ListMode::kNoList, original, Show::kNoShow)) return;
  book.selectedCategory = selectedCategory;
  book.tables.searchFlags = originalFlags;
}

std::string CapCaseWord(std::string_view word) {
  std::string text(word);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

}  // namespace

std::vector<std::string> CookbooksInFolder(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (EndsWithNoCase(name, ".qkf") && entry.is_regular_file(ec)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  std::vector<std::string> paths;
  for (const std::string& name : names) paths.push_back(JoinPath(folder, name));
  return paths;
}

std::string SearchWindowCaption(ListRange range, std::string_view category) {
  std::string caption = "Search Range:  ";
  switch (range) {
    case ListRange::kAll:
      return caption + "All Recipes";
    case ListRange::kUnassigned:
      return caption + "Unassigned Recipes";
    case ListRange::kCategory:
      return caption + "Recipes in Category [" + std::string(category) + "]";
    case ListRange::kTagged:
      return caption + "Tagged Recipes";
  }
  return caption;
}

std::string SearchProgressCaption(ListRange range) {
  return "Searching " + CapCaseWord(RangeWord(range)) + " Recipes";
}

SearchResults RunKeywordSearch(Context& ctx, const SearchRequest& request) {
  SearchResults results;
  Ui& ui = ctx.ui;
  const IngredientCountFilter ingredientCount = ParseIngredientCount(request.ingredientCount);
  if (!ingredientCount.valid) {
    ui.Message("You have entered a non-numeric # of ingredients.");
    return results;
  }
  if (!request.fields.AnyTicked()) {
    ui.Message("You must check 'name', 'ingredients', 'directions', or 'contributor'.");
    return results;
  }
  ParsedKeywords parsed = ParseKeywords(request.showParsing, request.searchString, ui);
  if (!parsed.go) return results;
  if (request.unsavedAssignments) {
    if (ui.AskYesNo("Changes you have made in category assignments will be saved prior to this "
                    "search.  Continue?") != Answer::kYes ||
        !Putcdx(ctx.state.cookbook, ui))
      return results;
    results.assignmentsSaved = true;
  }
  results.started = true;

  SearchRun run{
      request,
      KeywordMatcher({std::move(parsed.keywords), request.mode, request.fields,
                      ingredientCount.count, NormalizeSearchString(request.searchString).empty()}),
      ui.StartProgress(SearchProgressCaption(request.range), "One moment please...", true),
      {},
      false};
  if (request.scope == SearchScope::kAllCookbooks) {
    SearchAllCookbooks(run, ctx);
  } else {
    SearchTables(run, TablesOf(ctx.state, request.which), false, ui);
    run.progress->SetPercent(100);
  }
  run.progress.reset();
  if (run.interrupted) ui.Message("Search interrupted!", Icon::kInformation);
  SortResults(run.lines);
  if (run.lines.empty()) ui.Message("No recipes found.", Icon::kInformation);
  results.lines = std::move(run.lines);
  results.interrupted = run.interrupted;
  results.skippedCookbooks = run.skipped;
  return results;
}

}  // namespace mj
