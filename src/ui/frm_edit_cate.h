#pragma once
// "Edit Recipe Categories": the open cookbook's list of categories (or the
// default list "catlist.def") with an entry field, "&Add", "&Replace",
// "&Delete", "&Print", "&Save" and "&Cancel"; for a cookbook also
// "De&faults...", "&Find Empty..." and "&Map...". The list changes in the window only until
// "&Save"; a mapping changes the assignments in memory until the window is
// left.
#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "find/category_edit.h"
#include "ui/open_window_mark.h"

class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mj {

struct Context;
class PrintEngine;
class frmEmptyCats;
class frmMapCat;

class frmEditCate : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // Without a print engine, or while its printer is unavailable, "&Print"
  // is disabled.
  frmEditCate(Context& ctx, CategoryListKind kind, PrintEngine* printEngine = nullptr,
              QWidget* parent = nullptr);
  ~frmEditCate() override;

  CategoryListKind kind() const { return editor_.kind(); }
  // Deletes the entries showing these names (the empty-categories window's
  // "&Delete"); `typed` is the name that window has chosen, blank when none.
  bool deleteCategories(const std::vector<std::string>& names, const std::string& typed);

 signals:
  // A window this one opens belongs in the main window.
  void childWindowRequested(QWidget* window);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildCookbookCommands(QLayout* commands);
  // Fills the list box from the editor and selects `entry` when given.
  void showList(std::optional<std::size_t> entry = std::nullopt);
  std::vector<std::size_t> selectedEntries() const;
  // The entry the user chose last, while it is selected.
  std::optional<std::size_t> chosenEntry() const;
  void add();
  void replace();
  void remove();
  bool save();
  void restoreDefaults();
  void findEmpty();
  void map();
  // The categories report of the cookbook, or of the default list, as saved.
  void print();
  // The categories changed on disk: the other windows showing them, and the
  // main window's counts, are brought up to date.
  void categoriesSaved();
  // Leaving after a mapping: the index is written, or memory reads it again.
  bool keepOrDropMapping();
  void setStatus(const QString& text);

  Context& ctx_;
  PrintEngine* printEngine_;
  CategoryEditor editor_;
  bool mappingChanged_ = false;
  QListWidget* lstCategories_;
  QLineEdit* txtCategory_;
  QLabel* lblCount_;
  QLabel* lblStatus_;
  QPushButton* cmdCancel_;
  QPointer<frmEmptyCats> emptyCats_;
  QPointer<frmMapCat> mapCat_;
};

}  // namespace mj
