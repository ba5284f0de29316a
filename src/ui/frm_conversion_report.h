#pragma once
// "Recipe Conversion Report": what an import run did with each recipe, from
// its status lists, with the source and the failed-import file a click away
// in the text editor, and the list on paper.
#include <QWidget>
#include <string>
#include <vector>

#include "transfer/import_run.h"
#include "ui/open_window_mark.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace mj {

struct Context;
class PrintEngine;

class frmConversionReport : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // `printEngine` may be null: "&Print" is then disabled.
  frmConversionReport(Context& ctx, ImportRun run, PrintEngine* printEngine,
                      QWidget* parent = nullptr);

 private:
  bool FailedListShown() const;
  void ShowList();
  void EditListedFile();
  void Print();

  Context& ctx_;
  ImportRun run_;
  PrintEngine* printEngine_;
  std::vector<std::string> lines_;
  QRadioButton* optFailed_;
  QListWidget* lstRecipes_;
  QLabel* lblCount_;
  QLabel* lblStatus_;
};

}  // namespace mj
