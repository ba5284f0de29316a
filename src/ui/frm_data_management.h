#pragma once
// "Data Management Tools": housekeeping of the open cookbook (defrag, index
// rebuild, the image library), the salvage of a damaged cookbook, and the
// tools that act on every cookbook of a folder.
#include <QWidget>

#include "ui/open_window_mark.h"

namespace mj {

struct Context;

class frmDataManagement : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  frmDataManagement(Context& ctx, QWidget* parent = nullptr);

 private:
  QWidget* CookbooksTab();
  QWidget* NutritionTab();
  void RefindIngredientDroplistLinks();

  Context& ctx_;
};

}  // namespace mj
