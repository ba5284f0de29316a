#pragma once
// "Search Results": the recipes a keyword search found, 1000 at a time, with
// the commands that tag them, take them out of the results or hand them to
// the window that started the search.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "find/recipe_list.h"
#include "ui/open_window_mark.h"

class QPushButton;

namespace mj {

struct Context;
class RecipeLineList;

// What "&Apply" does with the selected result lines (at most 1000): the
// window that started the search takes them. Empty when that window takes
// none.
using ApplyResults = std::function<void(const std::vector<std::string>& lines)>;

class frmCBSrch : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  frmCBSrch(Context& ctx, ApplyResults apply, QWidget* parent = nullptr);

  // The result lines of a new search, shown from the first 1000.
  void showResults(std::vector<std::string> lines);
  const std::vector<std::string>& results() const { return lines_; }

 private:
  void showPage();
  void openSelected();
  void tagSelected();
  void removeSelected();
  void printSelected();
  void applySelected();

  Context& ctx_;
  ApplyResults apply_;
  std::vector<std::string> lines_;
  RecipePager pager_;
  RecipeLineList* lstResults_;
};

}  // namespace mj
