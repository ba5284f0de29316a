// The "&Go" run: every unassigned recipe's name and ingredient texts go once
// through one automaton of all keywords, and the rows it finds decide the
// categories.
#include "find/auto_assign.h"

#include <algorithm>
#include <map>
#include <memory>

#include "app/app_state.h"
#include "base/cp1252.h"
#include "base/text.h"
#include "find/keyword_automaton.h"
#include "find/recipe_line.h"
#include "find/recipe_list.h"
#include "platform/ui.h"
#include "store/recipe_reader.h"
#include "store/recipe_tables_io.h"
#include "store/record_layout.h"

namespace mj {
namespace {

// The keywords of the paired rows, each row's category string included and
// its exclusions and blank keywords left out (a blank keyword would be in
// every text). Tells, for one recipe at a time, which rows were found.
class RowMatcher {
 public:
  // rowsOf_ is declared before automaton_, so it already exists when Keywords fills it while the
  // automaton is built. foundIn_ starts at 0 and recipe_ at 0, so no row counts as found until
  // NextRecipe has been called.
  RowMatcher(const AutoKeys& rows, const std::vector<AutoKeyPair>& pairs)
      : automaton_(Keywords(rows, pairs)), foundIn_(rows.size(), 0) {}

  // Raising the counter clears every row's found mark at once, with no pass over foundIn_.
  void NextRecipe() { ++recipe_; }
  void Scan(std::string_view text, std::size_t width) {
    // The callback gets the number of each keyword hit and marks every row that holds that keyword
    // as found for the current recipe.
    automaton_.Scan(text, width, [this](std::int32_t keyword) {
      for (const int row : rowsOf_[static_cast<std::size_t>(keyword)])
        foundIn_[static_cast<std::size_t>(row)] = recipe_;
    });
  }
  bool Found(int row) const { return foundIn_[static_cast<std::size_t>(row)] == recipe_; }

 private:
  // Each row is taken once, however many categories it pairs with. Keywords are lower-cased and
  // numbered once, so one automaton keyword maps to all its rows. For example, rows 2 and 5 both
  // holding "Apple" give keyword "apple" with rowsOf_ {2, 5}.
  std::vector<std::string> Keywords(const AutoKeys& rows, const std::vector<AutoKeyPair>& pairs) {
    std::map<std::string, std::size_t> numberOf;
    std::vector<std::string> keywords;
    std::vector<bool> taken(rows.size(), false);
    for (const AutoKeyPair& pair : pairs) {
      if (taken[static_cast<std::size_t>(pair.row)]) continue;
      taken[static_cast<std::size_t>(pair.row)] = true;
      for (const std::string& entry : rows[static_cast<std::size_t>(pair.row)]) {
        if (StartsWith(entry, "-") || TrimView(entry).empty()) continue;
        const auto [it, added] = numberOf.emplace(LowerCase(entry), keywords.size());
        if (added) {
          keywords.push_back(it->first);
          rowsOf_.emplace_back();
        }
        auto& rowsOfKeyword = rowsOf_[it->second];
        // A row's entries are handled one after another, so checking the last row alone stops a
        // row being listed twice when it repeats a keyword, say "egg" and "Egg".
        if (rowsOfKeyword.empty() || rowsOfKeyword.back() != pair.row)
          rowsOfKeyword.push_back(pair.row);
      }
    }
    return keywords;
  }

  std::vector<std::vector<int>> rowsOf_;  // by keyword number
  KeywordAutomaton automaton_;
  std::vector<unsigned> foundIn_;  // by row: the last recipe it was found for
  unsigned recipe_ = 0;
};

// The flag table covers every recipe, so that a table read short never
// cuts an assignment off.
void CoverEveryRecipe(CookbookState& book) {
  // Pads with all-'0' records up to NumRecipe and never shrinks the table.
  auto& flags = book.tables.categoryFlags;
  const auto count = static_cast<std::size_t>(std::max(book.NumRecipe, 0));
  if (flags.size() < count) flags.resize(count, std::string(kCategoryRecordLength, '0'));
}

// Counts only the first `looked` recipes, so an interrupted run counts just those it reached. The
// flags are read after the exclusions, and since these recipes had no category before the run,
// each '1' was set by it.
void CountAssignments(const CookbookState& book, const std::vector<int>& recipes,
                      AutoAssignResult& result) {
  result.perCategory.assign(book.categoryNames.size(), 0);
  for (int i = 0; i < result.looked; ++i) {
    const std::string& flags =
        book.tables
            .categoryFlags[static_cast<std::size_t>(recipes[static_cast<std::size_t>(i)] - 1)];
    bool any = false;
    for (std::size_t k = 0; k < result.perCategory.size() && k < flags.size(); ++k) {
      if (flags[k] != '1') continue;
      ++result.perCategory[k];
      any = true;
    }
    if (any) ++result.assigned;
  }
}

}  // namespace

AutoAssignResult AutoAssign(AppState& state, AutoAssignRequest request, Ui& ui) {
  AutoAssignResult result;
  // With neither box checked, the result stays empty and incomplete.
  if (!request.names && !request.ingredients) {
    ui.Message("You must check at least one box (recipe name, ingredients).");
    return result;
  }
  CookbookState& book = state.cookbook;
  CoverEveryRecipe(book);
  const int categoryCount =
      std::min(static_cast<int>(book.categoryNames.size()), static_cast<int>(kMaxCategories));
  std::vector<int> recipes = UnassignedRecipes(book.tables.categoryFlags, categoryCount);
  // Numbers past NumRecipe or the recipe table are dropped, so RT[J - 1] and the flag record both
  // exist for each J that is left.
  std::erase_if(recipes, [&](int J) {
    return J > book.NumRecipe || J > static_cast<int>(book.tables.RT.size());
  });
  result.unassigned = static_cast<int>(recipes.size());
  result.perCategory.assign(book.categoryNames.size(), 0);
  // Nothing to do counts as complete.
  if (recipes.empty()) {
    ui.Message("No unassigned recipes.");
    result.complete = true;
    return result;
  }

  AutoKeys rows;
  const bool keywordsRead = GetAutoKeys(state.folders.InUser(kAutoKeysFile), rows, ui);
  const auto progress = ui.StartProgress("Auto-Assigning Recipes", "One moment please...", true);
  const std::vector<AutoKeyPair> pairs = PairRowsWithCategories(rows, book.categoryNames);
  RowMatcher matcher(rows, pairs);
  std::unique_ptr<RecipeReader> reader;
  // The reader is opened only for ingredient searches. If it cannot be opened, the run ends with
  // nothing looked at and no exclusions applied.
  if (request.ingredients && !(reader = RecipeReader::Open(book.paths.qkf, ui))) return result;

  // Progress and the interrupt check come every 5 recipes when ingredients are read, every 50 for
  // names alone. For example, at 10 of 40 the percentage shows 25.
  const int every = request.ingredients ? 5 : 50;
  bool allRead = true;
  Recipe recipe;
  for (const int J : recipes) {
    matcher.NextRecipe();
    if (request.names)
      matcher.Scan(book.tables.RT[static_cast<std::size_t>(J - 1)].name, kRecipeNameWidth);
    if (reader) {
      if (reader->ReadaRecipe(state, J, Rtx::kRT, recipe, ui))
        for (const IngredientLine& line : recipe.ingredients)
          matcher.Scan(line.ingredient, kIngredientWidth);
      else
        allRead = false;
    }
    std::string& flags = book.tables.categoryFlags[static_cast<std::size_t>(J - 1)];
    for (const AutoKeyPair& pair : pairs)
      if (matcher.Found(pair.row)) flags[static_cast<std::size_t>(pair.category - 1)] = '1';
    if (++result.looked % every != 0) continue;
    progress->SetStatus("Auto-categorizing... " + std::to_string(result.looked) + "/" +
                        std::to_string(result.unassigned));
    progress->SetPercent(100 * result.looked / result.unassigned);
    if (progress->InterruptRequested()) {
      ui.Message("Auto-assign interrupted!");
      result.interrupted = true;
      break;
    }
  }
  // Exclusions run even after an interrupt or an unread recipe, over every recipe of the cookbook.
  result.excluded = ApplyExclusions(state, rows, pairs);
  CountAssignments(book, recipes, result);
  // Keywords that were not read or a recipe that was not read do not stop the run; they only mark
  // it incomplete.
  result.complete = keywordsRead && allRead && !result.interrupted;
  return result;
}

}  // namespace mj
