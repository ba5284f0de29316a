/*
 * Gathers the recipe numbers of a list range from the open cookbook (Rtx::kRT) or the second one,
 * and pages them in windows of kListWindowSize entries. RecipeListView::Show records the range,
 * calls Gather and resets the pager, while Refresh gathers again and keeps the window. Gather
 * reads one ListSource and fills the RecipePager either with SetAll, where entry positions are the
 * recipe numbers, or with SetNumbers for a sub-list. ShowPage then asks the pager for the current
 * window and turns each number into a line. ShowPage before any Show gives an empty page.
 */
#include "find/recipe_list.h"

#include <algorithm>

#include "app/app_state.h"
#include "base/text.h"
#include "find/categories.h"
#include "find/recipe_line.h"
#include "find/tags.h"
#include "platform/ui.h"
#include "store/limits.h"

namespace mj {
namespace {

// The order must match the ListRange enumerators, because RangeWord indexes this array with the
// enum's value.
constexpr std::string_view kRangeWords[] = {"all", "unassigned", "category", "tagged"};

// The error number a table shorter than the cookbook gives (subscript out of
// range).
constexpr int kErrSubscript = 9;

// The tables of the cookbook a list is drawn from.
struct ListSource {
  // The members are references into AppState, so a ListSource is only valid while that state is.
  const RecipeTables& tables;
  const std::vector<std::string>& categoryNames;
  int count;
};

ListSource SourceOf(const AppState& state, Rtx which) {
  if (which == Rtx::kRT)
    return {state.cookbook.tables, state.cookbook.categoryNames, state.cookbook.NumRecipe};
  // Every value other than kRT reads the second cookbook.
  return {state.second.tables, state.second.categoryNames, state.second.count};
}

bool IsUnassigned(const std::string& flags, int categoryCount) {
  // Only the first categoryCount flags count, clamped to 0 and to the record's length. With flags
  // "0010" and categoryCount 2, the range is "00" and the recipe is unassigned.
  const auto end = flags.begin() + std::min<std::size_t>(std::max(categoryCount, 0), flags.size());
  return std::find(flags.begin(), end, '1') == end;
}

// Gathering the unassigned recipes of a large cookbook shows its progress.
std::vector<int> UnassignedWithProgress(const std::vector<std::string>& flags, int categoryCount,
                                        int count, Ui& ui) {
  // Lists of up to 500 recipes skip the progress display.
  if (count <= 500) return UnassignedRecipes(flags, categoryCount);
  const auto progress =
      ui.StartProgress("Finding Unassigned Recipes", "One moment please...", false);
  std::vector<int> numbers;
  int shown = -1;
  // Indexes flags[i - 1] for i up to count, which relies on the caller having checked that flags
  // has at least count records.
  for (int i = 1; i <= count; ++i) {
    // Checks every 20th recipe and redraws only when the percentage changed. With a count of 2000,
    // i = 20 shows 1%.
    if (i % 20 == 0 && 100 * i / count != shown) progress->SetPercent(shown = 100 * i / count);
    if (IsUnassigned(flags[static_cast<std::size_t>(i - 1)], categoryCount)) numbers.push_back(i);
  }
  return numbers;
}

}  // namespace

std::string_view RangeWord(ListRange range) {
  // No bounds check: the range must be one of the four enumerators.
  return kRangeWords[static_cast<int>(range)];
}

ListRange RangeOfWord(std::string_view word) {
  // Exact, case-sensitive comparison, so "All" falls through to kAll.
  for (int i = 0; i < 4; ++i)
    if (kRangeWords[i] == word) return static_cast<ListRange>(i);
  return ListRange::kAll;
}

void SetSearchRange(AppState& state, ListRange range) {
  state.searchRange = std::string(RangeWord(range));
}

std::vector<int> CategoryRecipes(const std::vector<std::string>& flags, int category) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (InCategory(flags[i], category)) numbers.push_back(static_cast<int>(i) + 1);
  return numbers;
}

std::vector<int> UnassignedRecipes(const std::vector<std::string>& flags, int categoryCount) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (IsUnassigned(flags[i], categoryCount)) numbers.push_back(static_cast<int>(i) + 1);
  return numbers;
}

std::string CountLabel(int count) {
  return std::to_string(count) + " recipe(s):";
}

// --- RecipePager -----------------------------------------------------------

void RecipePager::SetNumbers(std::vector<int> numbers) {
  numbers_ = std::move(numbers);
  all_ = false;
  // The window is left as it was, so callers follow with Reset or KeepWindow.
  count_ = static_cast<int>(numbers_.size());
}

void RecipePager::SetAll(int count) {
  numbers_.clear();
  all_ = true;
  // A negative count becomes an empty list.
  count_ = std::max(count, 0);
}

void RecipePager::Reset() {
  first_ = 1;
  last_ = kListWindowSize;
}

int RecipePager::NumberAt(int i) const {
  // i must lie in 1..count_. In the all case entry i is recipe i.
  return all_ ? i : numbers_[static_cast<std::size_t>(i - 1)];
}

std::vector<int> RecipePager::PageNumbers() const {
  std::vector<int> numbers;
  // Stops at count_, so the last window can be short: with 2500 entries the window 2001..3000
  // yields 500 numbers.
  for (int i = first_; i <= last_ && i <= count_; ++i) numbers.push_back(NumberAt(i));
  return numbers;
}

std::string RecipePager::WindowLabel() const {
  // Shows last_ as stored. After Reset that is the full window size even for a shorter list.
  return "(" + std::to_string(first_) + "-" + std::to_string(last_) + ") ";
}

bool RecipePager::PagingVisible() const {
  return count_ > kListWindowSize;
}

bool RecipePager::PageBack() {
  // From 1001 the window moves back to 1. From 1 it stays and reports false. last_ is not clipped
  // to the count here.
  const int first = std::max(first_ - kListWindowSize, 1);
  const bool moved = first != first_;
  first_ = first;
  last_ = first_ + kListWindowSize - 1;
  return moved;
}

bool RecipePager::PageForward() {
  int first = first_ + kListWindowSize;
  // A step past the end is undone: with 2500 entries and first_ 2001, 3001 exceeds the count and
  // first_ stays 2001, not moved.
  if (first > count_) first -= kListWindowSize;
  const bool moved = first != first_;
  first_ = first;
  last_ = std::min(first_ + kListWindowSize - 1, count_);
  return moved;
}

void RecipePager::KeepWindow() {
  // A refresh that removed the window's first entry starts again at the first window.
  if (first_ > count_) {
    Reset();
    return;
  }
  // Clips last_ at the larger of count_ and the window size. A first window stays 1..1000 even for
  // a short list, while 1001.. with 1500 entries ends at 1500.
  last_ = std::min(first_ + kListWindowSize - 1, std::max(count_, kListWindowSize));
}

// --- RecipeListView --------------------------------------------------------

RecipeListView::RecipeListView(AppState& state, Rtx which) : state_(state), which_(which) {}

void RecipeListView::Show(ListRange range, const std::string& category, Ui& ui) {
  range_ = range;
  // The category is trimmed before it is compared with the category names.
  category_ = Trim(category);
  // Only the open cookbook's list updates the search range and the selected category. The second
  // cookbook's list leaves AppState alone.
  if (which_ == Rtx::kRT) {
    SetSearchRange(state_, range);
    if (range == ListRange::kCategory) state_.cookbook.selectedCategory = category_;
  }
  Gather(ui);
  // Reset comes after Gather here. Refresh keeps the window through KeepWindow instead.
  pager_.Reset();
}

void RecipeListView::Refresh(Ui& ui) {
  Gather(ui);
  pager_.KeepWindow();
}

void RecipeListView::Gather(Ui& ui) {
  const ListSource source = SourceOf(state_, which_);
  // A negative recipe count is treated as an empty cookbook.
  const int count = std::max(source.count, 0);
  const std::vector<std::string>& flags = source.tables.categoryFlags;
  const bool openCookbook = which_ == Rtx::kRT;
  switch (range_) {
    case ListRange::kAll: {
      // The all range covers only the entries the index holds, with a message when it holds fewer
      // than the count.
      const int entries = std::min(count, static_cast<int>(source.tables.RT.size()));
      if (entries < count)
        ui.Message("Cookbook index may be corrupt or non-existent." + std::string(kBreak) +
                   "NumRecipe=" + std::to_string(count) +
                   "  index entries=" + std::to_string(source.tables.RT.size()));
      pager_.SetAll(entries);
      return;
    }
    case ListRange::kUnassigned:
      // The count is checked against kMaxRecipes before anything is gathered.
      if (count > kMaxRecipes) {
        ui.Message("# recipes exceeds 32,000 (max)...can't fill unassigned recipe list!");
        pager_.SetNumbers({});
        return;
      }
      // A flags table shorter than the cookbook gives an empty list. The categories are rebuilt
      // only when the list shows the open cookbook.
      if (flags.size() < static_cast<std::size_t>(count)) {
        ui.Message("Error " + std::to_string(kErrSubscript) +
                   ":  Out of memory or category index may be corrupt... rebuilding a default "
                   "category index (you will need to reassign recipes to categories)...");
        if (openCookbook)
          RebuildCategories(state_.cookbook, state_.folders, RebuildWhat::kBoth, ui);
        pager_.SetNumbers({});
        return;
      }
      // The number of category names is the categoryCount used to test each record.
      pager_.SetNumbers(
          UnassignedWithProgress(flags, static_cast<int>(source.categoryNames.size()), count, ui));
      return;
    case ListRange::kCategory: {
      const int k = FindCategory(source.categoryNames, category_);
      // A category index of 0 (no match) gives an empty list without a message.
      if (k == 0) {
        pager_.SetNumbers({});
        return;
      }
      if (flags.size() < static_cast<std::size_t>(count)) {
        ui.Message("VB Error " + std::to_string(kErrSubscript) +
                   ": Category index is corrupt... rebuilding default categories.  You will need "
                   "to reassign recipes to categories (use Auto command button in Meal...Assign "
                   "Recipes...)");
        if (openCookbook)
          RebuildCategories(state_.cookbook, state_.folders, RebuildWhat::kBoth, ui);
        pager_.SetNumbers({});
        return;
      }
      std::vector<int> numbers = CategoryRecipes(flags, k);
      while (!numbers.empty() && numbers.back() > count) numbers.pop_back();
      pager_.SetNumbers(std::move(numbers));
      return;
    }
    case ListRange::kTagged: {
      // The tagged numbers are trimmed to the count the same way.
      std::vector<int> numbers = TaggedRecipes(source.tables.RTag);
      while (!numbers.empty() && numbers.back() > count) numbers.pop_back();
      pager_.SetNumbers(std::move(numbers));
      return;
    }
  }
}

RecipePage RecipeListView::ShowPage(bool withNumbers) const {
  const RecipeTable& RT = SourceOf(state_, which_).tables.RT;
  RecipePage page;
  const std::vector<int> numbers = pager_.PageNumbers();
  page.lines.reserve(numbers.size());
  for (const int n : numbers) {
    // A number past the index gets an empty name, still padded to a blank line.
    const std::string_view name = n <= static_cast<int>(RT.size())
                                      ? std::string_view(RT[static_cast<std::size_t>(n - 1)].name)
                                      : std::string_view();
    page.lines.push_back(withNumbers ? RecipeLine(name, n) : PaddedRecipeName(name));
  }
  // The window label is filled only when paging is shown and is otherwise left empty.
  page.pagingVisible = pager_.PagingVisible();
  if (page.pagingVisible) page.windowLabel = pager_.WindowLabel();
  page.countLabel = CountLabel();
  return page;
}

std::string RecipeListView::CountLabel() const {
  return mj::CountLabel(pager_.Count());
}

std::string RecipeListView::TagCommandCaption() const {
  // The caption depends only on whether the tagged range is the one shown.
  return TagCaption(range_ == ListRange::kTagged);
}

}  // namespace mj
