#pragma once
// The coupon editor ("Edit Coupons") over "coupon.lst". The rules live in
// CouponEditor; the window holds the controls.
#include <QWidget>

#include "recipe/droplists.h"
#include "shop/coupons_editor.h"
#include "ui/open_window_mark.h"

class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTableWidget;

namespace mj {

struct Context;
class DroplistCombo;
class PrintEngine;

class frmEditCoupons : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // `editor` has read the coupon file; `printer` may be null.
  frmEditCoupons(Context& ctx, CouponEditor editor, PrintEngine* printer,
                 QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMenuBar* buildMenus();
  QWidget* buildEntryFrame();
  QLayout* buildCommands();
  void showRows(std::optional<std::size_t> selectRow = std::nullopt);
  void add();
  void clearEntry();
  void deleteRow();
  void deleteExpired();
  void sortBy(CouponOrder order);
  void addToShoppingList();
  bool save();
  void cellEdited(int row, int column);
  void openCalendar();
  void print();
  void setStatus(const QString& text);
  CalendarDate today() const;

  Context& ctx_;
  CouponEditor editor_;
  PrintEngine* printer_;
  // The item box offers the ingredients and the misc items.
  Droplist itemChoices_;
  bool filling_ = false;
  QComboBox* cboAmount_;
  DroplistCombo* cboItem_;
  DroplistCombo* cboBrand_;
  DroplistCombo* cboUnit_;
  QLineEdit* txtExpires_;
  QTableWidget* grdCoupons_;
  QLabel* lblCount_;
  QLabel* lblStatus_;
  QPushButton* cmdCancel_;
};

}  // namespace mj
