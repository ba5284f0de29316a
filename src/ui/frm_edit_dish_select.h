#pragma once
// The recipe list window: the open cookbook's recipes in one of four ranges,
// 1000 at a time, and the commands that act on the selected recipes (from
// its toolbar, by tool identifier) and tag or untag them.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>

class QLabel;
class QPushButton;
class QToolBar;

#include "ui/open_window_mark.h"

namespace mj {

struct Context;
class PagedRecipeList;
class RecipeRangeChooser;
class frmCopyDish;
class frmEditDish;
class frmFullViewDish;
class frmKeyWordSearch;
class frmShowCats;

class frmEditDishSelect : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  explicit frmEditDishSelect(Context& ctx, QWidget* parent = nullptr);
  ~frmEditDishSelect() override;

  // Another cookbook is open: its categories, the caption naming it, and all
  // recipes (a large cookbook starts on its first category).
  void cookbookOpened();
  // What a toolbar button runs, by its identifier.
  void runTool(const QString& id);
  // Opens recipe J of the open cookbook in the editor (a search result).
  void openRecipe(int J);

 signals:
  // A window this one opens belongs in the main window.
  void childWindowRequested(QWidget* window);

 private:
  QToolBar* buildToolbar();
  void showChosenRange();
  // The row of the first selected line; -1 when none is selected.
  int firstSelectedRow() const;
  void openSelected();
  void newRecipe();
  // The recipe editor, opened the first time it is wanted.
  frmEditDish* editor();
  // A recipe the editor saved: a changed one is shown again in the range
  // on show, a new one in all recipes.
  void recipeSaved(bool wasNew);
  void copySelected();
  void deleteSelected();
  // The windows that name a recipe by number close before recipes are
  // deleted, which renumbers them; false when one stays open.
  bool closeRecipeWindows();
  void printSelected();
  void assignSelected();
  void moveSelected();
  void tagSelected();
  void openSearch();
  void showCategoriesOf(const std::string& line);
  void setStatus(const std::string& text);

  Context& ctx_;
  RecipeRangeChooser* ranges_;
  PagedRecipeList* recipes_;
  QPushButton* cmdTag_;
  QLabel* lblStatus_;
  QPointer<frmShowCats> showCats_;
  QPointer<frmKeyWordSearch> search_;
  QPointer<frmFullViewDish> fullView_;
  QPointer<frmCopyDish> copy_;
  QPointer<frmEditDish> editor_;
};

}  // namespace mj
