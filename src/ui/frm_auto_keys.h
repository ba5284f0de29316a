#pragma once
// "Set Keywords for Auto Assign": the category strings of automatic
// categorising on one side, the keyword strings of the chosen one on the
// other, each with its entry field and commands. Changes stay in the window
// until "&Save"; "&Defaults..." replaces them with the shipped rows at once.
#include <QWidget>

#include "find/auto_keywords_editor.h"
#include "ui/open_window_mark.h"

class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;

namespace mj {

struct Context;

class frmAutoKeys : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  explicit frmAutoKeys(Context& ctx, QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* buildCategoryStrings();
  QWidget* buildKeywords();
  void showCategoryStrings();
  void showKeywords();
  void chooseCategoryString();
  void addCategoryString();
  void replaceCategoryString();
  void deleteCategoryString();
  void addKeyword();
  void replaceKeyword();
  void deleteKeywords();
  bool save();
  void restoreDefaults();
  void setStatus(const QString& text);

  Context& ctx_;
  AutoKeysEditor editor_;
  QListWidget* lstCatStrings_;
  QLineEdit* txtCatString_;
  QListWidget* lstKeywords_;
  QLineEdit* txtKeyword_;
  QLabel* lblKeywordCount_;
  QLabel* lblStatus_;
};

}  // namespace mj
