#pragma once
// "Edit Unit Conversions": the conversion table in a grid, an entry area to
// add one conversion (for any item, an ingredient or a misc item), and the
// commands to delete, find, print, save, and derive conversions ("Expand
// New" after each add, "Expand All", "Smart Convert All").
#include <QWidget>
#include <optional>

#include "recipe/droplists.h"
#include "shop/conversion_editor.h"
#include "ui/open_window_mark.h"

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace mj {

struct Context;
class DroplistCombo;
class PrintEngine;

class frmEditCvrt : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // Reads the table; when it cannot be read the message has been shown and
  // loaded() is false. `printEngine` may be null: "&Print" is then disabled.
  frmEditCvrt(Context& ctx, PrintEngine* printEngine, QWidget* parent = nullptr);
  bool loaded() const { return loaded_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildItemChoice();
  QWidget* buildConversionEntry();
  QWidget* buildButtons();
  void buildMenus();
  void showTable(std::optional<std::size_t> selectRow = std::nullopt);
  void add();
  void removeSelected();
  void clearEntry();
  bool save();
  void cellEdited(int row, int column);
  void find();
  void print();
  // Runs an expansion-like step: the window stays responsive, and closing
  // it stops the step at its next candidate.
  void runLong(const std::function<void()>& step);
  void setStatus(const std::string& text);

  Context& ctx_;
  PrintEngine* printEngine_;
  // The ingredients as the item box offers them: without their links.
  Droplist ingredients_;
  ConversionEditor editor_;
  bool loaded_ = false;
  bool busy_ = false;
  bool stopRequested_ = false;
  bool closeWhenDone_ = false;
  QTableWidget* grdCvrt_;
  QLabel* lblCount_;
  QLabel* lblStatus_;
  QRadioButton* optGeneric_;
  QRadioButton* optIngredient_;
  QRadioButton* optMiscItem_;
  DroplistCombo* cboIngredient_;
  DroplistCombo* cboMiscItem_;
  DroplistCombo* cboFromUnit_;
  QComboBox* cboFactor_;
  DroplistCombo* cboToUnit_;
  QPushButton* cmdCancel_;
  QAction* mnuExpandNew_;
};

}  // namespace mj
