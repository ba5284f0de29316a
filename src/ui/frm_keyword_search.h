#pragma once
// The keyword search window: the search string, how its words combine, the
// recipe fields to look in, an exact number of ingredient lines and the
// cookbooks to search, within the range the calling window shows. What it
// finds goes to the results window.
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "find/keyword_search_types.h"
#include "find/recipe_list.h"
#include "ui/frm_cb_srch.h"
#include "ui/open_window_mark.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace mj {

struct Context;

// What the window that opens the search offers it.
struct SearchCaller {
  // Whether it holds category assignments that must be saved before a
  // search (the assignment window); empty: never.
  std::function<bool()> unsavedAssignments;
  // The search saved them.
  std::function<void()> assignmentsSaved;
  // Where the results window's "&Apply" sends the selected results.
  ApplyResults apply;
};

class frmKeyWordSearch : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  frmKeyWordSearch(Context& ctx, SearchCaller caller, QWidget* parent = nullptr);

  // The range the calling window shows, which the search looks in; the
  // caption names it.
  void showRange(const RecipeListView& list);
  // Another cookbook is open: the "open cookbook" option names it.
  void cookbookOpened();

 signals:
  // The results window belongs in the main window.
  void childWindowRequested(QWidget* window);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void chooseMode(SearchMode mode);
  SearchMode mode() const;
  SearchFields fields() const;
  void browse();
  void search();

  Context& ctx_;
  SearchCaller caller_;
  QLineEdit* txtSearch_;
  std::array<QRadioButton*, 4> optModes_;  // in the order of ModeCaptions()
  QCheckBox* chkName_;
  QCheckBox* chkIngredients_;
  QCheckBox* chkDirections_;
  QCheckBox* chkContributor_;
  QComboBox* cboIngred_;
  QCheckBox* chkShowParsing_;
  QRadioButton* optOpenCookbook_;
  QRadioButton* optAllCookbooks_;
  ListRange range_ = ListRange::kAll;
  std::string category_;
  QPointer<frmCBSrch> results_;
};

}  // namespace mj
