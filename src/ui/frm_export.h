#pragma once
// "Export Recipes": where the recipes go (another cookbook, a Meal-Master
// file or a generic text file) and how. "&Export..." asks for the target;
// the recipe selection then chooses the recipes.
#include <QWidget>

#include "transfer/transfer_engine.h"
#include "ui/open_window_mark.h"

class QCheckBox;
class QRadioButton;

namespace mj {

struct Context;

class frmExport : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  explicit frmExport(Context& ctx, QWidget* parent = nullptr);

 signals:
  // The target is chosen and checked: the recipe selection takes over.
  void selectionRequested(const mj::TransferJob& job);

 private:
  void chooseKind();
  void exportRecipes();

  Context& ctx_;
  QRadioButton* optCookbook_;
  QRadioButton* optMealMaster_;
  QRadioButton* optGeneric_;
  QCheckBox* chkFast_;
  QCheckBox* chkNoLineBreaks_;
};

}  // namespace mj
