#pragma once
// "Print Cookbook Recipes": whole categories of one or more cookbooks
// gathered into a list and printed, each category's recipes by name.
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "print/recipe_print.h"
#include "ui/open_window_mark.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace mj {

struct Context;
class PrintEngine;
class frmPrintFormat;

class frmPrintCookbook : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  frmPrintCookbook(Context& ctx, PrintEngine& engine, QWidget* parent = nullptr);

  // Another cookbook is open: its categories are offered, and those already
  // listed for printing stay.
  void cookbookOpened();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void addSelected();
  void removeSelected();
  void print();
  std::vector<CookbookCategory> listedCategories() const;
  void showCommands();
  void showStatus(const std::string& text);

  Context& ctx_;
  PrintEngine& engine_;
  // The cookbook whose categories are offered.
  std::string categoriesOf_;
  QListWidget* lstCategories_;
  QListWidget* lstPrint_;
  QPushButton* cmdAdd_;
  QPushButton* cmdDelete_;
  QPushButton* cmdPrint_;
  QPushButton* cmdCancel_;
  QLabel* lblStatus_;
  QPointer<frmPrintFormat> format_;
};

}  // namespace mj
