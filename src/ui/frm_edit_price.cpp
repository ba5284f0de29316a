/*
 * Edits either the price list or the aisle list, as chosen by PriceMode. A PriceEditor holds the
 * grid of items, units and per-store cells, and this window shows that grid in a table and passes
 * each cell edit back to it. Commands that change rows or stores end in showGrid, which rebuilds
 * the whole table. filling_ stays set during the rebuild, so the cellChanged signals it raises are
 * not sent back as edits. Price mode adds the shopping list and recipe update commands, the File
 * menu appears only when the EnablePriceListMgt setting is yes, and closing asks the editor
 * whether unsaved changes may be dropped.
 */
#include "ui/frm_edit_price.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "shop/price_list_text.h"
#include "shop/price_print.h"
#include "ui/child_window.h"
#include "ui/droplist_combo.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/table_fit.h"

namespace mj {
namespace {

// Column 0 holds the row number, 1 the item, 2 the unit, and each store takes one column from 3
// on.
constexpr int kFirstStoreColumn = 3;  // " #", "Item:", "Unit:", then the stores

QAction* AddItem(QMenu* menu, const char* name, const char* caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

}  // namespace

// printer may be null; then Print is disabled and print() returns at once. openStores runs from
// "&Edit Stores...".
frmEditPrice::frmEditPrice(Context& ctx, PriceMode mode, PrintEngine* printer,
                           std::function<void()> openStores, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, mode == PriceMode::kPrices ? "frmEditPrice" : "frmEditAisle"),
      ctx_(ctx),
      editor_(ctx.state, mode),
      printer_(printer),
      openStores_(std::move(openStores)) {
  const bool prices = mode == PriceMode::kPrices;
  const Droplists& lists = ctx.state.droplists;
  auto* fraAdd = new QGroupBox(prices ? "Add Item to Price List" : "Add Item to Aisle List", this);
  fraAdd->setObjectName("fraAdd");
  cboIngred_ = new DroplistCombo(ctx.state.settings, lists.ingredients, "cboIngred", fraAdd);
  cboMisc_ = new DroplistCombo(ctx.state.settings, lists.miscItems, "cboMisc", fraAdd);
  cboUnit_ = new DroplistCombo(ctx.state.settings, lists.units, "cboUnit", fraAdd);
  auto* cmdAdd = AddButton(fraAdd, "cmdAdd", "&Add");
  auto* cmdClear = AddButton(fraAdd, "cmdClear", "&Clear");
  auto* entry = new QHBoxLayout(fraAdd);
  // Each combo sits under its label in its own column, and all three columns get equal stretch.
  for (auto [caption, box] :
       {std::pair{"ingredient:", cboIngred_}, {"misc item:", cboMisc_}, {"unit:", cboUnit_}}) {
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(caption, fraAdd));
    column->addWidget(box);
    entry->addLayout(column, 1);
  }
  entry->addWidget(cmdAdd);
  entry->addWidget(cmdClear);

  lblCount_ = AddLabel(this, "lblCount", "");
  grdPrices_ = new QTableWidget(this);
  grdPrices_->setObjectName(prices ? "grdPrices" : "grdAisles");
  grdPrices_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdPrices_->setSelectionMode(QAbstractItemView::SingleSelection);
  grdPrices_->verticalHeader()->hide();
  // Lets eventFilter see the table's key presses, so Delete removes a row.
  grdPrices_->installEventFilter(this);
  lblStatus_ = AddLabel(this, "lblStatus", "");

  auto* commands = new QHBoxLayout;
  auto* cmdDelete = AddButton(this, "cmdDelete", "&Delete");
  commands->addWidget(cmdDelete);
  if (prices) {
    auto* cmdShop = AddButton(this, "cmdShop", "Add to &Shopping List");
    auto* cmdUpdate = AddButton(this, "cmdUpdate", "&Update Using Recipes");
    commands->addWidget(cmdShop);
    commands->addWidget(cmdUpdate);
    connect(cmdShop, &QPushButton::clicked, this, &frmEditPrice::addToShoppingList);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmEditPrice::updateFromRecipes);
    // A double-click adds the current row, not the clicked cell's coordinates, since the slot
    // takes no arguments.
    connect(grdPrices_, &QTableWidget::cellDoubleClicked, this, &frmEditPrice::addToShoppingList);
  }
  auto* cmdSave = AddButton(this, "cmdSave", "&Save Changes");
  auto* cmdStores = AddButton(this, "cmdStores", "&Edit Stores...");
  cmdCancel_ = AddButton(this, "cmdCancel", "&Cancel");
  commands->addWidget(cmdSave);
  commands->addWidget(cmdStores);
  commands->addWidget(cmdCancel_);

  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(buildMenus());
  layout->addWidget(fraAdd);
  layout->addWidget(lblCount_);
  layout->addWidget(grdPrices_, 1);
  layout->addLayout(commands);
  layout->addWidget(lblStatus_);

  connect(cmdAdd, &QPushButton::clicked, this, &frmEditPrice::add);
  connect(cmdClear, &QPushButton::clicked, this, [this] {
    cboIngred_->setEditText({});
    cboMisc_->setEditText({});
    cboUnit_->setEditText({});
  });
  connect(cmdDelete, &QPushButton::clicked, this, &frmEditPrice::deleteRow);
  connect(cmdSave, &QPushButton::clicked, this, &frmEditPrice::save);
  connect(cmdStores, &QPushButton::clicked, this, [this] { openStores_(); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  connect(grdPrices_, &QTableWidget::cellChanged, this, &frmEditPrice::cellEdited);
  // Reads the list and builds the table once all widgets and connections exist.
  reload();
}

QMenuBar* frmEditPrice::buildMenus() {
  auto* bar = new QMenuBar(this);
  bar->setObjectName("mnuBar");
  if (ctx_.state.settings.IsYes("EnablePriceListMgt")) {
    QMenu* file = bar->addMenu("&File");
    file->setObjectName("mnuFile");
    connect(AddItem(file, "mnuFileNew", "&New Price List"), &QAction::triggered, this,
            [this] { runFileCommand(&PriceEditor::New); });
    connect(AddItem(file, "mnuFileOpen", "&Open Price List..."), &QAction::triggered, this,
            [this] { runFileCommand(&PriceEditor::OpenOther); });
    connect(AddItem(file, "mnuFileSave", "&Save Price List"), &QAction::triggered, this,
            &frmEditPrice::save);
    connect(AddItem(file, "mnuFileSaveAs", "Save Price List &As..."), &QAction::triggered, this,
            [this] { runFileCommand(&PriceEditor::SaveAs); });
    connect(AddItem(file, "mnuFileDelete", "&Delete Price List..."), &QAction::triggered, this,
            [this] { editor_.DeletePriceListFile(ctx_.ui); });
    connect(AddItem(file, "mnuFileMerge", "&Merge Price List(s)..."), &QAction::triggered, this,
            [this] { runFileCommand(&PriceEditor::Merge); });
  }
  QMenu* text = bar->addMenu("&Text");
  text->setObjectName("mnuText");
  connect(
      AddItem(text, "mnuTextExport", "&Export Price List to Text..."), &QAction::triggered, this,
      [this] { WritePLToText(editor_.path(), DirOnly(ctx_.state.cookbook.paths.qkf), ctx_.ui); });
  connect(AddItem(text, "mnuTextImport", "&Import Price List from Text..."), &QAction::triggered,
          this, [this] { ReadPLFromText(DirOnly(ctx_.state.cookbook.paths.qkf), ctx_.ui); });
  QAction* print = bar->addAction("&Print");
  print->setObjectName("mnuPrint");
  print->setEnabled(printer_ != nullptr);
  connect(print, &QAction::triggered, this, &frmEditPrice::print);
  return bar;
}

void frmEditPrice::reload() {
  setStatus("Reading list...");
  editor_.Load(ctx_.ui);
  setStatus({});
  showGrid();
}

void frmEditPrice::showTitle() {
  setWindowTitle(FromCore(editor_.Title()));
  lblCount_->setText(FromCore(editor_.CountText()));
}

void frmEditPrice::showGrid(std::optional<std::size_t> selectRow) {
  const PriceGrid& grid = editor_.grid();
  // Set for the whole rebuild: setItem raises cellChanged, and cellEdited drops those signals.
  filling_ = true;
  grdPrices_->clear();
  // Example: two stores give 3 + 2 = 5 columns.
  grdPrices_->setColumnCount(kFirstStoreColumn + static_cast<int>(grid.stores.size()));
  grdPrices_->setRowCount(static_cast<int>(grid.rows.size()));
  QStringList headings{" #", "Item:", "Unit:"};
  for (const std::string& store : grid.stores) headings << FromCore(store);
  grdPrices_->setHorizontalHeaderLabels(headings);
  for (int r = 0; r < grdPrices_->rowCount(); ++r) {
    const PriceGridRow& row = grid.rows[static_cast<std::size_t>(r)];
    // Row numbers are 1-based and cannot be edited, which is why cellEdited ignores column 0.
    auto* number = new QTableWidgetItem(QString::number(r + 1));
    number->setFlags(number->flags() & ~Qt::ItemIsEditable);
    grdPrices_->setItem(r, 0, number);
    grdPrices_->setItem(r, 1, new QTableWidgetItem(FromCore(row.item)));
    grdPrices_->setItem(r, 2, new QTableWidgetItem(FromCore(row.unit)));
    // A row with fewer cells than stores leaves the remaining store columns without items.
    for (std::size_t k = 0; k < row.cells.size(); ++k)
      grdPrices_->setItem(r, kFirstStoreColumn + static_cast<int>(k),
                          new QTableWidgetItem(FromCore(row.cells[k])));
  }
  filling_ = false;
  FitTableToContents(grdPrices_);
  if (selectRow) {
    // selectRow is a grid row index, and grid rows map one-to-one onto table rows.
    grdPrices_->selectRow(static_cast<int>(*selectRow));
    grdPrices_->scrollToItem(grdPrices_->item(static_cast<int>(*selectRow), 1));
  }
  showTitle();
}

void frmEditPrice::add() {
  setStatus(editor_.mode() == PriceMode::kPrices ? "Updating price list..."
                                                 : "Adding item to Aisle list...");
  const auto row = editor_.Add(ToCore(cboIngred_->currentText()), ToCore(cboMisc_->currentText()),
                               ToCore(cboUnit_->currentText()), ctx_.ui);
  setStatus({});
  // When Add gives no row, the table is left as it was.
  if (row) showGrid(row);
}

void frmEditPrice::deleteRow() {
  const int row = grdPrices_->currentRow();
  // With no current row, nothing is deleted.
  if (row < 0) return;
  editor_.DeleteRow(static_cast<std::size_t>(row));
  showGrid();
}

void frmEditPrice::addToShoppingList() {
  const int row = grdPrices_->currentRow();
  if (row >= 0) editor_.AddToShoppingList(static_cast<std::size_t>(row), ctx_.ui);
}

void frmEditPrice::updateFromRecipes() {
  editor_.UpdateFromRecipes(
      ctx_.ui, [this](std::size_t count) { lblCount_->setText(FromCore(ItemCountText(count))); });
  showGrid();
}

bool frmEditPrice::save() {
  setStatus("Saving list...");
  const bool saved = editor_.Save(ctx_.ui);
  setStatus({});
  if (saved) cmdCancel_->setText("&Close");
  // The title and count are refreshed whether or not the save succeeded.
  showTitle();
  return saved;
}

void frmEditPrice::cellEdited(int row, int column) {
  // Column - 1 maps a table column to the editor's column. Example: the first store column, 3,
  // becomes SetCell(row, 2), with the item at 0 and the unit at 1.
  if (filling_ || column < 1) return;
  editor_.SetCell(static_cast<std::size_t>(row), static_cast<std::size_t>(column - 1),
                  ToCore(grdPrices_->item(row, column)->text()));
}

void frmEditPrice::print() {
  if (printer_ == nullptr || !printer_->ChoosePrinter()) return;
  // Nothing prints unless a printer is chosen; the printed list is built from the editor's current
  // grid.
  PrintPriceList(*printer_, ListFromGrid(editor_.grid(), ctx_.ui), editor_.mode(), ctx_.ui);
}

void frmEditPrice::runFileCommand(bool (PriceEditor::*command)(Ui&)) {
  (editor_.*command)(ctx_.ui);
  showGrid();
}

// A cell being edited has its own editor, which takes the Delete key itself.
bool frmEditPrice::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grdPrices_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    deleteRow();
    // Returning true keeps the table from handling the same Delete key press as well.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmEditPrice::closeEvent(QCloseEvent* event) {
  // The close goes ahead only when MayDiscard agrees.
  if (editor_.MayDiscard(ctx_.ui))
    event->accept();
  else
    event->ignore();
}

void frmEditPrice::setStatus(const QString& text) {
  lblStatus_->setText(text);
  // Repaints at once, so the status shows during the long step that follows each setStatus call.
  lblStatus_->repaint();
}

}  // namespace mj
