#pragma once
// "Kill Duplicate Recipes Across Cookbooks": the cookbooks of the open
// cookbook's folder in a list the user may change, and one of three tools
// run over them: killing duplicates, untagging, defragging. After a run each
// cookbook's line shows what was done to it.
#include <QWidget>
#include <string>

#include "ui/open_window_mark.h"

class QListWidget;
class QPushButton;
class QRadioButton;

namespace mj {

struct Context;
struct FolderRun;

class frmKillDupes : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  enum class Role { kDuplicates, kUntag, kDefrag };
  frmKillDupes(Context& ctx, Role role, QWidget* parent = nullptr);

 private:
  QWidget* DuplicateOptions();
  void FillList(const std::string& folder);
  void AddCookbooks();
  void RemoveCookbooks();
  std::vector<std::string> ListedPaths() const;
  void Run();
  FolderRun RunTool(const std::vector<std::string>& paths);
  void ShowOutcomes(const FolderRun& run);
  // While a run works the menus and this window's buttons rest.
  void SetWorking(bool working);

  Context& ctx_;
  Role role_;
  QListWidget* lstCookbooks_;
  QPushButton* cmdAdd_;
  QPushButton* cmdRemove_;
  QPushButton* cmdRun_;
  QPushButton* cmdClose_;
  QRadioButton* optLarger_ = nullptr;
  QRadioButton* optOpen_ = nullptr;
  QRadioButton* optOthers_ = nullptr;
  QRadioButton* optNameOnly_ = nullptr;
};

}  // namespace mj
