#pragma once
// The cookbook browser of annotation mode: the cookbooks of one folder with
// their recipe counts and notes, a name and a note field. Its "newCB" role
// creates cookbooks, its "openCB" role opens one; "saveCBas", "renameCB",
// "annotateCB" and "deleteCB" copy, rename, annotate and delete them.
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "store/cookbook_browser.h"
#include "ui/open_window_mark.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mj {

struct Context;

class frmCookbookBrowser : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // `role`: "newCB", "openCB", "saveCBas", "renameCB", "annotateCB" or "deleteCB".
  frmCookbookBrowser(Context& ctx, const QString& role, QWidget* parent = nullptr);

 private:
  bool Creating() const { return role_ == QLatin1String("newCB"); }
  void FillList();
  void ChooseLine(int row);
  void ProposeName();
  void Ok();
  bool MaintainCookbook();

  Context& ctx_;
  QString role_;
  std::string folder_;
  std::vector<CookbookListing> cookbooks_;
  QListWidget* lstCookbooks_;
  QLabel* lblSummary_;
  QLineEdit* txtName_;
  QLineEdit* txtNote_;
};

}  // namespace mj
