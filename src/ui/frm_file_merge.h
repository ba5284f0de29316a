#pragma once
// The recipe selection of an import, export or conversion: the source
// cookbook's recipes by range on one side, the transfer list on the other,
// and the command that runs the transfer.
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "find/recipe_list.h"
#include "transfer/transfer_engine.h"
#include "transfer/transfer_queue.h"
#include "ui/open_window_mark.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace mj {

struct Context;
class RecipeLineList;
class RecipeRangeChooser;
class frmKeyWordSearch;

class frmFileMerge : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // An import lists the second cookbook (loaded by ImportFromCookbook); the
  // other jobs list the open one.
  frmFileMerge(Context& ctx, TransferJob job, QWidget* parent = nullptr);
  ~frmFileMerge() override;

  // Queue entries of recipe-list lines (search results among them).
  void addLines(const std::vector<std::string>& lines);

 signals:
  void childWindowRequested(QWidget* window);
  // The transfer ran; the open cookbook may hold more recipes.
  void transferred(const mj::TransferResult& result);

 private:
  void showChosenRange();
  void showPage();
  void addSelected();
  void addAllListed();
  void chooseGroup();
  void removeSelected();
  void clearQueue();
  void showQueue();
  void tagSelected();
  void openSearch();
  void runTransfer();
  std::vector<std::string> ListedLines() const;

  Context& ctx_;
  TransferJob job_;
  RecipeListView view_;
  TransferQueue queue_;
  // "<<<": the whole range shown is taken instead of the list.
  bool group_ = false;
  RecipeRangeChooser* ranges_;
  RecipeLineList* recipes_;
  QListWidget* lstFileMergeInto_;
  QLabel* lblQueueCount_;
  QPushButton* cmdTag_;
  QPointer<frmKeyWordSearch> search_;
};

}  // namespace mj
