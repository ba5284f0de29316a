#pragma once
// "Assign Recipes To Categories": the cookbook's recipes in one of four
// ranges on one side; the categories and the recipes of the chosen category
// on the other. Assignments stay in memory until "&Save".
#include <QPointer>
#include <QWidget>
#include <string>

class QCheckBox;
class QCloseEvent;
class QLabel;
class QListWidget;
class QPushButton;

#include "ui/open_window_mark.h"

namespace mj {

struct Context;
class PagedRecipeList;
class frmAutoKeys;
class frmKeyWordSearch;
class frmViewRecipe;
class RecipeRangeChooser;

class frmCategories : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  explicit frmCategories(Context& ctx, QWidget* parent = nullptr);
  ~frmCategories() override;

  // Another cookbook is open: its categories and recipes are shown; what was
  // changed in memory went with the cookbook that was open.
  void cookbookOpened();

 signals:
  // A window this one opens belongs in the main window.
  void childWindowRequested(QWidget* window);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void loadCookbook();
  void showChosenRange();
  void showCategory();
  // The chosen category's number (1-based); 0 when none is chosen.
  int category() const;
  void assign(const std::vector<std::string>& lines);
  void unassign(const std::vector<std::string>& lines);
  void unassignAll();
  void save();
  void markSaved();
  void openSearch();
  // "&Go": the unassigned recipes are sorted into categories by keywords.
  void autoAssign();
  void openKeywords();
  // Shows the clicked recipe of a list in the QuickView, which steps
  // through that list.
  void quickView(const PagedRecipeList* list);
  void setAssignMode(bool on);
  // The lists that depend on the assignments are gathered again.
  void assignmentsChanged();

  Context& ctx_;
  RecipeRangeChooser* ranges_;
  PagedRecipeList* recipes_;
  PagedRecipeList* catRecipes_;
  QListWidget* lstCategories_;
  QPushButton* cmdAssign_;
  QPushButton* cmdMode_;
  QPushButton* cmdCancel_;
  QLabel* lblStatus_;
  QPointer<frmKeyWordSearch> search_;
  QPointer<frmAutoKeys> keywords_;
  QCheckBox* chkName_;
  QCheckBox* chkIngred_;
  QPointer<frmViewRecipe> quickView_;
  bool assignMode_ = false;
  bool changed_ = false;
};

}  // namespace mj
