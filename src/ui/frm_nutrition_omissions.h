#pragma once
// "Nutritional Analysis - Omission Summary": the ingredient lines an
// analysis left out, each with the reason, and their print.
#include <QWidget>
#include <string>
#include <vector>

#include "ui/open_window_mark.h"

class QListWidget;

namespace mj {

struct Context;
class PrintEngine;

class frmNutritionOmissions : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // `printEngine` may be null: "&Print" is then disabled.
  frmNutritionOmissions(Context& ctx, PrintEngine* printEngine, std::vector<std::string> omissions,
                        QWidget* parent = nullptr);

  // The analysis was run again: its omissions replace those shown.
  void showOmissions(std::vector<std::string> omissions);

 private:
  void print();

  PrintEngine* printEngine_;
  std::vector<std::string> omissions_;
  QListWidget* lstOmissions_;
};

}  // namespace mj
