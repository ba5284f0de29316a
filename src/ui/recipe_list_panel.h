#pragma once
// The pieces the recipe list window and the assignment window share: the
// four range options with their category drop-down, and a recipe list with
// its count label and its display window of 1000 lines ("+" and "-"). The
// search results show their lines in the same list.
//
// The list shows each recipe's name only; the whole recipe-list line, with
// the number behind the name, rides along in the item's Qt::UserRole as the
// core's bytes, so every command takes the numbers from the list.
#include <QWidget>
#include <string>
#include <vector>

#include "find/recipe_list.h"

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace mj {

class Ui;

// The four range options and the category drop-down.
class RecipeRangeChooser : public QWidget {
  Q_OBJECT

 public:
  explicit RecipeRangeChooser(QWidget* parent = nullptr);

  // Fills the drop-down in name order; the category option is disabled
  // without categories.
  void setCategories(const std::vector<std::string>& names);
  // Shows a range as chosen without reporting it. A category range names
  // its category; one that is not in the drop-down shows all recipes.
  void select(ListRange range, const std::string& category);
  ListRange range() const;
  // The category of the drop-down ("" when none is chosen).
  std::string category() const;

 signals:
  // The user chose a range (picking a category also chooses its range).
  void rangeChosen();

 private:
  void chooseOption(ListRange range);
  QRadioButton* option(ListRange range) const;

  std::vector<std::string> names_;  // as the drop-down shows them
  QRadioButton* optAll_;
  QRadioButton* optUnassigned_;
  QRadioButton* optCategory_;
  QRadioButton* optTagged_;
  QComboBox* cboCategory_;
};

// The object names of one list's controls.
struct RecipeListNames {
  const char* list;
  const char* count;
  const char* page;
  const char* back;
  const char* forward;
};

// A list of recipe-list lines with its count label and its display window's
// label and "-" and "+" commands. What fills it decides which lines a page
// holds; the "-" and "+" commands only ask for another page.
class RecipeLineList : public QWidget {
  Q_OBJECT

 public:
  explicit RecipeLineList(const RecipeListNames& names, QWidget* parent = nullptr);

  // Shows a page: each line by the text before its recipe number, the count
  // and the display window's label with "-" and "+" where it has them.
  void showPage(const RecipePage& page);
  // Empties the list and its labels.
  void clear();

  // The selected recipe-list lines, from the top.
  std::vector<std::string> selectedLines() const;
  QListWidget* list() const { return lstRecipes_; }

  // The recipe-list line an item stands for.
  static std::string LineOf(const QListWidgetItem* item);

 signals:
  // A recipe line was clicked.
  void lineClicked(const std::string& line);
  void pageBackRequested();
  void pageForwardRequested();

 private:
  void showPaging(bool visible);

  QListWidget* lstRecipes_;
  QLabel* lblCount_;
  QLabel* lblPage_;
  QPushButton* cmdPageBack_;
  QPushButton* cmdPageForward_;
};

// A recipe list of the open cookbook with its count and display window.
class PagedRecipeList : public RecipeLineList {
  Q_OBJECT

 public:
  PagedRecipeList(AppState& state, Ui& ui, const RecipeListNames& names, QWidget* parent = nullptr);

  // Gathers a range and shows entries 1..1000 of it.
  void show(ListRange range, const std::string& category);
  // Gathers the same range again after recipes or their marks changed; the
  // display window and the scroll position stay where they were.
  void refresh();
  // Empties the list (nothing to show, e.g. no category chosen).
  void clear();

  const RecipeListView& view() const { return view_; }

 private:
  void fill();
  void pageBack();
  void pageForward();

  Ui& ui_;
  RecipeListView view_;
  bool shown_ = false;
};

}  // namespace mj
