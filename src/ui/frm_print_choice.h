#pragma once
// "Make Print Selection": what to print, by group (recipes, menu, shopping),
// whether to print to a file, the page setup, and the current menu plan and
// shopping list that the lists print from.
#include <QWidget>

#include "ui/open_window_mark.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;

namespace mj {

struct Context;
class PrintEngine;

class frmPrintChoice : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  frmPrintChoice(Context& ctx, PrintEngine& engine, QWidget* parent = nullptr);

  // Names the current menu plan and shopping list again and offers the cost
  // reports as the settings now allow.
  void refresh();

 signals:
  // The choices that print through a window of their own.
  void recipesRequested();
  void cookbookRequested();
  void listByAisleRequested();
  void printSetupRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* choiceGroup(const char* name, const char* caption, int group);
  QWidget* buttonColumn();
  QWidget* latestFrame();
  void print();
  void printReport(int choice);

  Context& ctx_;
  PrintEngine& engine_;
  // The choices' options, by their place in the choice table.
  QButtonGroup* choices_ = nullptr;
  QCheckBox* chkPrintToFile_ = nullptr;
  QPushButton* cmdPrint_ = nullptr;
  QLabel* lblLatestMenu_ = nullptr;
  QLabel* lblLatestShop_ = nullptr;
};

}  // namespace mj
