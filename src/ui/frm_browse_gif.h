#pragma once
// The picture window of the recipe editor: shows a saved recipe's picture
// and adds, replaces, edits or removes it.
#include <QString>
#include <QWidget>
#include <string>

class QLabel;
class QPushButton;

#include "ui/open_window_mark.h"

namespace mj {

struct Context;

class frmBrowseGIF : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  frmBrowseGIF(Context& ctx, int recipeNumber, QWidget* parent = nullptr);

 private:
  void Browse();
  void Accept();
  void Remove();
  void Edit();
  // Puts the picture file on display; "" clears the picture area.
  void ShowPicture(const std::string& file);
  void SetPending(bool pending);

  Context& ctx_;
  int recipe_;
  std::string shown_;   // the file on display
  std::string chosen_;  // a picture chosen but not yet stored
  bool removed_ = false;
  QLabel* picImage_;
  QLabel* lblFrag_;
  QPushButton* cmdAccept_;
  QPushButton* cmdRemove_;
  QPushButton* cmdEdit_;
};

}  // namespace mj
