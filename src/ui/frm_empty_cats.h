#pragma once
// "Show Empty Categories": the categories of the category editor that hold no
// recipe. "&Delete" takes the selected ones out of both lists.
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/open_window_mark.h"

class QListWidget;

namespace mj {

struct Context;
class frmEditCate;

class frmEmptyCats : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  frmEmptyCats(Context& ctx, frmEditCate& editor, const std::vector<std::string>& empty,
               QWidget* parent = nullptr);

 private:
  void remove();

  QPointer<frmEditCate> editor_;
  QListWidget* lstEmpty_;
};

}  // namespace mj
