#pragma once
// "Scale Recipe": the factor that scales the recipe on show in the editor,
// as the yield wanted against the yield it makes, or as a multiplier.
#include <QWidget>

#include "recipe/scale.h"
#include "ui/open_window_mark.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace mj {

struct Context;
struct EditorSession;

class frmScaleRecipe : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // Scales `session`, which must outlive the window (the editor closes it
  // before it lets its recipe go).
  frmScaleRecipe(Context& ctx, EditorSession& session, QWidget* parent = nullptr);

 signals:
  // The recipe's quantities and yield were scaled.
  void recipeScaled();

 private:
  void scale();
  void showMode();

  Context& ctx_;
  EditorSession& session_;
  QRadioButton* optYield_;
  QRadioButton* optMultiplier_;
  QLineEdit* txtFrom_;
  QLineEdit* txtTo_;
  QLineEdit* txtFactor_;
};

}  // namespace mj
