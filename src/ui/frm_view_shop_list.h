#pragma once
// The current shopping list shown read-only ("View Shopping List:  " and its
// name), sorted as the editor sorts it, with "&Print".
#include <QWidget>
#include <string>

#include "ui/open_window_mark.h"

class QLabel;

namespace mj {

struct Context;
class PrintEngine;

class frmViewShopList : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // `printEngine` may be null: the window then does not print.
  frmViewShopList(Context& ctx, PrintEngine* printEngine, QWidget* parent = nullptr);

 private:
  void print();

  Context& ctx_;
  PrintEngine* printEngine_;
  std::string path_;
  QLabel* lblStatus_;
};

}  // namespace mj
