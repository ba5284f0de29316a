#pragma once
// "MJT Data Stats": the counts of the open cookbook and the droplists, and a
// "Did you know?" tip.
#include <QWidget>

#include "app/tips.h"

class QLabel;

namespace mj {

struct Context;

class frmDataStats : public QWidget {
  Q_OBJECT

 public:
  frmDataStats(Context& ctx, QWidget* parent = nullptr);
  ~frmDataStats() override;

 private:
  void ShowTip();

  Context& ctx_;
  TipCycle tips_;
  QLabel* lblTip_;
};

}  // namespace mj
