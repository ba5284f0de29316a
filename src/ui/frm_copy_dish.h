#pragma once
// "Copy a Recipe": a recipe of the recipe list saved again under a new name,
// with its categories and picture.
#include <QWidget>

class QLineEdit;

#include "ui/open_window_mark.h"

namespace mj {

struct Context;

class frmCopyDish : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // Copies recipe J of the open cookbook; the copy is tagged when the list
  // it comes from shows the tagged recipes.
  frmCopyDish(Context& ctx, int J, bool tagged, QWidget* parent = nullptr);

  int recipe() const { return J_; }

 signals:
  // The copy is in the cookbook as recipe `J`.
  void recipeCopied(int J);

 private:
  void copy();

  Context& ctx_;
  int J_;
  bool tagged_;
  QLineEdit* txtName_;
};

}  // namespace mj
