#pragma once
// The Options window: the settings a user sets, tab by tab. Changes stay in
// the window until Save writes every key it shows to "mjt.ini".
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

#include "ui/open_window_mark.h"

namespace mj {

struct Context;
struct FlagOption;
struct PathOption;

class frmOptions : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  frmOptions(Context& ctx, QWidget* parent = nullptr);

 signals:
  // The settings were written: the main window applies the toolbar, the cost
  // commands and the annotation command.
  void settingsSaved();
  // The user asked for the window colours.
  void colorsRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* CookbooksTab();
  QWidget* RecipesTab();
  QWidget* ImportExportTab();
  QWidget* ShoppingTab();
  QWidget* ExternalAppsTab();
  QWidget* PrintingTab();
  QWidget* DisplayTab();
  QWidget* NutritionTab();
  // A button that runs its command at once, with what it does beside it.
  void AddCommand(QVBoxLayout* layout, const char* name, const char* caption,
                  const char* explanation, const std::function<void()>& run);
  void AddFlag(QVBoxLayout* layout, const FlagOption& flag);
  void AddFlagFrame(QVBoxLayout* layout, const char* title,
                    std::initializer_list<FlagOption> flags);
  QPushButton* AddPath(QVBoxLayout* layout, const PathOption& option);
  // A read-only field showing a path key's value.
  QLineEdit* AddPathField(const char* key);
  void AddChoice(QVBoxLayout* layout, const char* name, const char* caption, const char* key,
                 const char* value);

  void SetValue(const std::string& key, const std::string& value);
  void ChoosePath(const PathOption& option);
  std::optional<std::string> AskPath(const std::string& preset, const PathOption& option);
  void ChooseZipPrograms();
  void ApplyDependencies();
  bool Save();

  Context& ctx_;
  std::map<std::string, std::string> values_;  // every key the window shows
  std::map<std::string, QCheckBox*> flags_;
  std::map<std::string, QLineEdit*> paths_;
  bool loading_ = true;
  bool changed_ = false;
  QPushButton* cmdStartupPriceList_ = nullptr;
  QPushButton* cmdZipUnzipPrograms_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

}  // namespace mj
