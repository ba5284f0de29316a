#pragma once
// "MJT Data Stats": the counts of the open cookbook and the droplists, and a
// "Did you know?" tip.
#include <QWidget>
#include <vector>

#include "app/tips.h"
#include "ui/open_window_mark.h"

class QLabel;

namespace mj {

struct Context;

class frmDataStats : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  frmDataStats(Context& ctx, QWidget* parent = nullptr);
  // Shows the counts held in memory now.
  void ShowCounts();

 private:
  struct Count {
    const char* name;
    const char* caption;
    int value;
  };
  std::vector<Count> Counts() const;
  void ShowTip();

  Context& ctx_;
  TipCycle tips_;
  QLabel* lblTip_;
};

}  // namespace mj
