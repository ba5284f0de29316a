#pragma once
// "Kill Duplicate Recipes in Cookbook": removes the open cookbook's repeated
// recipes, comparing names only or names and ingredient counts.
#include <QWidget>

#include "ui/open_window_mark.h"

class QRadioButton;

namespace mj {

struct Context;

class frmKillDupesLocal : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  explicit frmKillDupesLocal(Context& ctx, QWidget* parent = nullptr);

 private:
  void Run();

  Context& ctx_;
  QRadioButton* optNameOnly_;
};

}  // namespace mj
