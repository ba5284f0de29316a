#pragma once
// "QuickView Recipe": a recipe of a recipe list as list lines, and two arrow
// buttons that step through that list, wrapping at its ends.
#include <QWidget>

#include "ui/open_window_mark.h"
#include "ui/recipe_viewing.h"

class QListWidget;

namespace mj {

struct Context;

class frmViewRecipe : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  explicit frmViewRecipe(Context& ctx, QWidget* parent = nullptr);

  // Shows the recipe at the position of the list it was opened from.
  void showList(ListPosition position);
  // The recipe number shown; 0 for none.
  int recipe() const { return position_.Recipe(); }

 private:
  void step(int step);
  void showRecipe();

  Context& ctx_;
  ListPosition position_;
  QListWidget* lstView_;
};

}  // namespace mj
