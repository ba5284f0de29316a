#pragma once
// "Select Recipe(s) to Print": the open cookbook's recipes by range on the
// right, the print queue on the left, and the command that prints the queue.
// Search results of the window's search join the queue too.
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "print/print_queue.h"
#include "ui/open_window_mark.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace mj {

struct Context;
class PagedRecipeList;
class PrintEngine;
class RecipeRangeChooser;
class frmKeyWordSearch;

class frmPrintSelect : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // "&Print..." needs the engine's printer.
  frmPrintSelect(Context& ctx, const PrintEngine& engine, QWidget* parent = nullptr);
  ~frmPrintSelect() override;

  // When another cookbook was opened since the list was shown, the window
  // lists that one now (true); the queue keeps what it holds.
  bool followOpenCookbook();

 signals:
  // The queue in print order; the queue is emptied once it has gone.
  void printRequested(const std::vector<mj::RecipePrintEntry>& entries);
  // A window this one opens belongs in the main window.
  void childWindowRequested(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showCookbook();
  void chooseRange();
  void showChosenRange();
  void addSelected();
  void addLines(const std::vector<std::string>& lines, const std::string& listCookbook);
  void deleteSelected();
  void showQueue();
  void tagSelected();
  void openSearch();
  void print();

  Context& ctx_;
  // The cookbook whose recipes the list shows.
  std::string listCookbook_;
  PrintQueue queue_;
  RecipeRangeChooser* ranges_;
  PagedRecipeList* recipes_;
  QListWidget* lstQueue_;
  QLabel* lblQueueCount_;
  QPushButton* cmdTag_;
  QPushButton* cmdCancel_;
  QPointer<frmKeyWordSearch> search_;
};

}  // namespace mj
