#pragma once
// The droplist editors: one window per droplist, each showing its list
// sorted with an entry field, "&Add", "&Delete", "&Save" and "&Cancel"; the
// lists recipes use also gather words with "&Update Using Recipes", and the
// ingredient editor shows all, only the linked or only the unlinked
// ingredients. Changes stay in the window until "&Save".
#include <QWidget>
#include <optional>
#include <vector>

#include "recipe/droplist_editor.h"
#include "ui/open_window_mark.h"

class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mj {

struct Context;

class frmEditDroplist : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  DroplistKind kind() const { return editor_.kind(); }
  // Opens the nutrition link of the ingredient chosen in the list (the
  // ingredient editor only); "No ingredient selected." when none is.
  void linkChosenIngredient();

 protected:
  frmEditDroplist(Context& ctx, DroplistKind kind, QWidget* parent);
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* buildFilter();
  // Fills the list box with the entries the filter shows and scrolls to
  // `entry` (an index into the editor's list) when it is one of them.
  void showList(std::optional<std::size_t> entry = std::nullopt);
  void showCount(int count);
  void add();
  void remove();
  bool save();
  void updateFromRecipes();
  void setFilter(LinkFilter filter);
  void openLink(std::size_t entry);
  void storeLink(const std::string& ingredient, const std::string& link);
  void setStatus(const QString& text);

  Context& ctx_;
  DroplistEditor editor_;
  // The editor's list index of each row of the list box.
  std::vector<std::size_t> rows_;
  QListWidget* lstEntries_;
  QLineEdit* txtEntry_;
  QLabel* lblCount_;
  QLabel* lblStatus_;
  QPushButton* cmdCancel_;
};

class frmEditIngred : public frmEditDroplist {
  Q_OBJECT
 public:
  explicit frmEditIngred(Context& ctx, QWidget* parent = nullptr);
};

class frmEditUnits : public frmEditDroplist {
  Q_OBJECT
 public:
  explicit frmEditUnits(Context& ctx, QWidget* parent = nullptr);
};

class frmEditPrep : public frmEditDroplist {
  Q_OBJECT
 public:
  explicit frmEditPrep(Context& ctx, QWidget* parent = nullptr);
};

class frmEditBrand : public frmEditDroplist {
  Q_OBJECT
 public:
  explicit frmEditBrand(Context& ctx, QWidget* parent = nullptr);
};

class frmEditMisc : public frmEditDroplist {
  Q_OBJECT
 public:
  explicit frmEditMisc(Context& ctx, QWidget* parent = nullptr);
};

// A new editor window of the kind.
frmEditDroplist* NewDroplistEditor(Context& ctx, DroplistKind kind);

}  // namespace mj
