#pragma once
// Recipe lists: the four ranges of a cookbook's recipes (all, unassigned, one
// category, tagged) and the display window of at most 1000 lines that the
// "+" and "-" commands move. A window holds one RecipeListView per recipe
// list and only lays out what it gives.
//
// Typical use by a window:
//   RecipeListView view(ctx.state);             // or Rtx::kRT2 for the second cookbook
//   view.Show(ListRange::kCategory, "soups", ctx.ui);
//   RecipePage page = view.ShowPage();          // lines, labels, "+"/"-" visibility
//   if (view.PageForward()) page = view.ShowPage();
#include <string>
#include <string_view>
#include <vector>

#include "store/recipe_index.h"
#include "store/recipe_reader.h"  // Rtx

namespace mj {

struct AppState;
class Ui;

enum class ListRange { kAll, kUnassigned, kCategory, kTagged };
// "all", "unassigned", "category", "tagged": the words the range is kept as.
std::string_view RangeWord(ListRange range);
ListRange RangeOfWord(std::string_view word);  // kAll for an unknown word

// `SetSearchRange`: records the range that keyword search works in
// (AppState::searchRange). The search window shows it in its caption.
void SetSearchRange(AppState& state, ListRange range);

// The recipes of a range, as ascending recipe numbers, from a cookbook's
// tables (`flags`: one record per recipe; `categoryCount`: the categories in
// use, 1..n).
std::vector<int> CategoryRecipes(const std::vector<std::string>& flags, int category);
std::vector<int> UnassignedRecipes(const std::vector<std::string>& flags, int categoryCount);

// A display window over a list of recipe numbers. Entries are numbered from
// 1; the window starts at 1..1000.
class RecipePager {
 public:
  // The list: `numbers` (a sub-list), or every recipe 1..count when the
  // numbers are the entry numbers themselves.
  void SetNumbers(std::vector<int> numbers);
  void SetAll(int count);
  void Reset();  // back to 1..1000

  int Count() const { return count_; }
  int First() const { return first_; }
  int Last() const { return last_; }
  // The recipe number of entry i (1-based).
  int NumberAt(int i) const;
  // The recipe numbers of entries First()..Last(), stopping at Count().
  std::vector<int> PageNumbers() const;

  // "(first-last) ", e.g. "(1001-2000) ".
  std::string WindowLabel() const;
  // The label and the "+" and "-" commands are shown only above 1000 entries.
  bool PagingVisible() const;
  // `PageBack` / `PageForward`: move the window by 1000 entries; true when it
  // moved (the list must be filled again). Back stops at 1, forward at the
  // last window that still has entries.
  bool PageBack();
  bool PageForward();
  // After the list changed (a refresh): keeps the window while its first
  // entry still exists, otherwise starts again at 1..1000.
  void KeepWindow();

 private:
  std::vector<int> numbers_;  // empty when the entries are 1..count
  bool all_ = true;
  int count_ = 0;
  int first_ = 1;
  int last_ = 1000;
};

// What a window shows for the current page.
struct RecipePage {
  std::vector<std::string> lines;  // recipe-list lines (or names alone)
  std::string windowLabel;         // "(1-1000) "; empty when paging is hidden
  bool pagingVisible = false;      // the label and the "+" and "-" commands
  std::string countLabel;          // "2500 recipe(s):"
};

// One recipe list of a window: its range, its sub-list and its display window.
class RecipeListView {
 public:
  explicit RecipeListView(AppState& state, Rtx which = Rtx::kRT);

  // Gathers the range and starts at 1..1000. `category` names the category
  // of ListRange::kCategory (exact, trimmed name; an unknown name gives an
  // empty list). For the open cookbook the range is recorded as the search
  // range and a category as the one last shown. A damaged category index or
  // recipe index is reported as designed (categories rebuilt for the open
  // cookbook).
  void Show(ListRange range, const std::string& category, Ui& ui);
  // Gathers the same range again after recipes or their marks changed; the
  // window stays while its first entry still exists.
  void Refresh(Ui& ui);

  ListRange Range() const { return range_; }
  const std::string& Category() const { return category_; }
  Rtx Which() const { return which_; }
  const RecipePager& Pager() const { return pager_; }
  int Count() const { return pager_.Count(); }

  // `ShowPage`: the lines of the current window (recipe-list lines, or the
  // 60-character names alone) with the labels.
  RecipePage ShowPage(bool withNumbers = true) const;
  std::string CountLabel() const;  // "N recipe(s):"
  bool PageBack() { return pager_.PageBack(); }
  bool PageForward() { return pager_.PageForward(); }
  // "&Untag" while the tagged recipes are shown, "&Tag" otherwise.
  std::string TagCommandCaption() const;

 private:
  void Gather(Ui& ui);
  AppState& state_;
  Rtx which_;
  ListRange range_ = ListRange::kAll;
  std::string category_;
  RecipePager pager_;
};

// The "N recipe(s):" count label.
std::string CountLabel(int count);

}  // namespace mj
