#pragma once
// The recipe editor, "Edit Recipe (Dish)": a recipe's name, contributor,
// yield and preparation time, its ingredient list in fixed columns with the
// entry fields that add and change lines, and the commands around it
// (save, new, previous and next through the recipe list, tag, categories,
// directions, picture, full view, fraction toggle, unit system, scaling,
// shopping list, spelling).
// The rules are the EditorSession's; the window shows it and passes the
// user's commands on.
#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "recipe/editor_list.h"
#include "recipe/editor_session.h"
#include "recipe/unit_system.h"
#include "ui/open_window_mark.h"
#include "ui/speller.h"

class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mj {

struct Context;
class DroplistCombo;
class frmBrowseGIF;
class frmDirections;
class frmFullViewDish;
class frmScaleRecipe;
class frmShowCats;

class frmEditDish : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  explicit frmEditDish(Context& ctx, QWidget* parent = nullptr);
  ~frmEditDish() override;

  // Starts a new recipe; `listLines` are the recipe list's lines, which
  // previous and next step through. False when the recipe on show could not
  // be left (its unsaved changes were not dealt with).
  bool newRecipe(std::vector<std::string> listLines);
  // Opens the recipe of line `row` of the recipe list.
  bool openRecipe(std::vector<std::string> listLines, int row);

  const EditorSession& session() const { return session_; }
  // The editor's link command: the selected ingredient line's nutrition
  // link in the nutrition database window.
  void linkSelectedIngredient();
  Speller& speller() { return speller_; }

 signals:
  // A window this one opens belongs in the main window.
  void childWindowRequested(QWidget* window);
  // The recipe was written into the cookbook; `wasNew` when it was added.
  void recipeSaved(bool wasNew);
  // The recipe's tag changed in the tag file.
  void tagChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* buildFields();
  QGroupBox* buildIngredients();
  QWidget* buildCommands();
  void connectCommands();

  // The entry fields and recipe fields into the session, and back.
  void takeFields();
  void showSession();
  void showList(std::optional<int> topRow = std::nullopt);
  void showEntry();
  void focusEntry(EntryFocus focus);
  void focusWholeText(QWidget* box);
  void setStatus(const std::string& text);

  // Runs a core step that may save the recipe, and follows a save: the
  // list the editor steps through, the recipe list window, the captions.
  template <typename Step>
  auto saving(Step step);
  bool sameCookbook();
  // Closes the windows that stand for the recipe on show and deals with
  // its unsaved changes; false when it stays.
  bool leaveRecipe();
  void loadRecipe(int J);
  void step(bool forward);

  void add();
  void replace();
  void remove();
  void moveLine(bool up);
  void clearEntry();
  void lineClicked(int row);
  void runDefault();
  void save();
  void startNew();
  void toggleTag();
  void toggleFractions();
  void toggleUnitSystem();
  void openScale();
  void showScaled();
  void openDirections();
  void openCategories();
  void view();
  void openImage();
  void addToShoppingList();
  // The editor's "&Nutrition" > "&Analysis...".
  void analyseNutrition();
  void spell();

  Context& ctx_;
  EditorSession session_;
  EditorList list_;
  // The cookbook the recipe belongs to: it is never saved into another.
  std::string cookbook_;
  bool savedOnce_ = false;
  Speller speller_;
  // The unit-system flag, from the units of the recipe as it was opened.
  UnitSystem unitSystem_;

  QLineEdit* txtName_;
  QLineEdit* txtContrib_;
  QLineEdit* txtYield_;
  QLineEdit* txtPrepTime_;
  QGroupBox* fraIngred_;
  QListWidget* lstIngred_;
  QLabel* lblPrompt_;
  QLineEdit* txtQty_;
  DroplistCombo* cboUnit_;
  DroplistCombo* cboIngred_;
  DroplistCombo* cboPrep_;
  QPushButton* cmdAdd_;
  QPushButton* cmdReplace_;
  QPushButton* cmdTag_;
  QPushButton* cmdFraction_;
  QPushButton* cmdSI_;
  QPushButton* cmdImage_;
  QPushButton* cmdPrevious_;
  QPushButton* cmdNext_;
  QPushButton* cmdCancel_;
  QLabel* lblRecipeStatus_;
  QLabel* lblProgress_;

  QPointer<frmDirections> directions_;
  QPointer<frmShowCats> categories_;
  QPointer<frmBrowseGIF> image_;
  QPointer<frmFullViewDish> fullView_;
  QPointer<frmScaleRecipe> scale_;
};

}  // namespace mj
