#pragma once
// The categories of one recipe: every category of the cookbook with a tick
// on those the recipe is in. "&Save" gives the recipe the ticked ones.
#include <QWidget>
#include <string>
#include <vector>

class QCloseEvent;
class QLabel;
class QListWidget;
class QPushButton;

#include "ui/open_window_mark.h"

namespace mj {

struct Context;

class frmShowCats : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  enum class Save {
    kWriteIndex,  // opened from the recipe list: the index is written at once
    kInMemory,    // the recipe's own save writes it later
  };
  frmShowCats(Context& ctx, Save save, QWidget* parent = nullptr);

  // Shows the categories of recipe J, after offering to keep the changes
  // made to the recipe shown before.
  void showRecipe(int J);
  // Shows the categories of the recipe being entered in the recipe editor,
  // which is not in the cookbook yet: "&Save" hands the flags back.
  void showNewRecipe(const std::string& name, const std::string& flags);
  int recipe() const { return recipe_; }
  QSize sizeHint() const override;

 signals:
  void categoriesSaved();
  // The new recipe's flags (200 "0"/"1") as ticked.
  void newRecipeCategoriesSaved(const std::string& flags);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void save();
  // Asks whether to keep unsaved ticks and saves them on Yes.
  void offerToKeepChanges();
  void showTicks(const QString& name, const std::vector<bool>& ticks);

  Context& ctx_;
  Save save_;
  int recipe_ = 0;
  // The cookbook the recipe number belongs to: ticks are never saved into
  // another one.
  std::string cookbook_;
  bool changed_ = false;
  bool newRecipe_ = false;
  QLabel* lblRecipe_;
  QListWidget* lstCategories_;
  QPushButton* cmdCancel_;
};

}  // namespace mj
