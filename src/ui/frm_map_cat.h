#pragma once
// "Map To": the categories the recipes of one category can be mapped onto.
// "&OK" maps them onto the selected ones after the user confirms.
#include <QWidget>
#include <vector>

#include "ui/open_window_mark.h"

class QListWidget;

namespace mj {

struct Context;

class frmMapCat : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // Maps category `source` (1-based) of the open cookbook.
  frmMapCat(Context& ctx, int source, QWidget* parent = nullptr);

 signals:
  // Recipes were put in more categories; the index is not yet written.
  void mapped();

 private:
  void map();

  Context& ctx_;
  int source_;
  // The category number of each row of the list.
  std::vector<int> targets_;
  QListWidget* lstMapTo_;
};

}  // namespace mj
