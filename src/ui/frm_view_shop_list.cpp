/*
 * Shows the current shopping list read-only. The constructor lays out a ShopGrid above a status
 * label and the Print and Cancel buttons, then reads and sorts the list file once through
 * SortedEntries. It trims each item and unit to the grid's limits and fills the grid. The path is
 * copied from the shared state when the window opens, so a later change of list does not reach an
 * open window. print() sends that same path and the coupon file to the print engine, showing
 * progress in the status label.
 */
#include "ui/frm_view_shop_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"
#include "print/print_engine.h"
#include "shop/coupons.h"
#include "shop/shopping_list.h"
#include "shop/shopping_list_file.h"
#include "shop/shopping_list_report.h"
#include "shop/shopping_order.h"
#include "ui/child_window.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/shop_grid.h"

namespace mj {
namespace {

// The entries of the list file, sorted; none for no list or a missing file.
std::vector<ShoppingItem> SortedEntries(const std::string& path, Ui& ui) {
  // A blank or missing path gives an empty list with no message; only a failed read below is
  // reported.
  if (Trim(path).empty() || !FileExists(path)) return {};
  try {
    std::vector<ShoppingItem> entries = ReadShoppingListFile(path);
    SortShoppingList(entries);
    return entries;
  } catch (const FileError& e) {
    // Only the not-found error number adds the file line and a break before the error number; any
    // other error shows just its number.
    const std::string notFound = e.number() == kErrFileNotFound
                                     ? "File:  " + path + " not found." + std::string(kBreak)
                                     : "";
    ui.Message(notFound + "Error " + std::to_string(e.number()) + " reading shopping list.");
    return {};
  }
}

}  // namespace

frmViewShopList::frmViewShopList(Context& ctx, PrintEngine* printEngine, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, "frmViewShopList"),
      ctx_(ctx),
      printEngine_(printEngine),
      path_(ctx.state.shoppingListPath) {
  setWindowTitle(FromCore("View Shopping List:  " + FileStem(path_)));
  auto* grid = new ShopGrid(this);
  grid->setObjectName("grdShopList");
  auto* cmdPrint = AddButton(this, "cmdPrint", "&Print");
  // Print needs both an engine and a named list, and print() uses printEngine_ without a null
  // check, so it relies on this button state.
  cmdPrint->setEnabled(printEngine_ != nullptr && !Trim(path_).empty());
  auto* cmdCancel = AddButton(this, "cmdCancel", "&Cancel");
  lblStatus_ = AddLabel(this, "lblStatus", "Reading, sorting shopping list...");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblStatus_, 1);
  buttons->addWidget(cmdPrint);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid, 1);
  layout->addLayout(buttons);

  std::vector<ShoppingItem> entries = SortedEntries(path_, ctx_.ui);
  for (ShoppingItem& entry : entries) {
    // substr cuts longer text to at most kMaxShoppingItemChars or kMaxShoppingUnitChars characters
    // and leaves shorter text as it is.
    entry.item = entry.item.substr(0, kMaxShoppingItemChars);
    entry.unit = entry.unit.substr(0, kMaxShoppingUnitChars);
  }
  grid->showRows(entries, -1);
  // Viewing only: the table takes no keys.
  grid->setFocusPolicy(Qt::NoFocus);
  lblStatus_->clear();
  connect(cmdPrint, &QPushButton::clicked, this, &frmViewShopList::print);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
}

void frmViewShopList::print() {
  // A cancelled printer choice prints nothing and leaves the status line as it is.
  if (!printEngine_->ChoosePrinter()) return;
  lblStatus_->setText("Sending list to printer...");
  // repaint() paints the label at once, because the print call below runs before control goes back
  // to the event loop.
  lblStatus_->repaint();
  PrintShoppingList(*printEngine_, path_, CouponFilePath(ctx_.state.folders), ctx_.ui);
  lblStatus_->clear();
}

}  // namespace mj
