/*
 * Edits the unit conversion table through a ConversionEditor, which works on the conversions file
 * in the user folder. The constructor lays out an entry column beside a grid, attaches the menus
 * once the window has a layout, then loads the table and fills the grid only if loading succeeded.
 * Add, Expand All and Smart Convert All run through runLong. runLong sets busy_, which makes the
 * other commands refuse to run, and it makes setStatus pump events, so the window stays live
 * during the step. The editor's stop callback reads stopRequested_. closeWhenDone_ holds a close
 * that was asked for during a step until the step ends.
 */
#include "ui/frm_edit_cvrt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "app/unsaved_changes.h"
#include "platform/ui.h"
#include "shop/conversion_report.h"
#include "ui/child_window.h"
#include "ui/droplist_combo.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/table_fit.h"

namespace mj {
namespace {

// These factors are offered in the factor box. The box stays editable, so other values can still
// be typed.
constexpr const char* kFactorChoices[] = {"0.125", "0.25", "0.5", "1",  "2",  "3",  "4",
                                          "5",     "6",    "7",   "8",  "9",  "10", "12",
                                          "16",    "24",   "32",  "48", "72", "144"};
// The grid's first column numbers the rows; the table's columns follow it.
constexpr int kFirstTableColumn = 1;

// Used for the row-number column. cellEdited also ignores column 0.
QTableWidgetItem* ReadOnlyCell(const QString& text) {
  auto* cell = new QTableWidgetItem(text);
  cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
  return cell;
}

}  // namespace

// The editor gets two callbacks on this window: one shows progress through setStatus, the other
// answers whether a stop was requested. The header declares ingredients_ before editor_, so the
// ingredient choices exist before the editor is built.
frmEditCvrt::frmEditCvrt(Context& ctx, PrintEngine* printEngine, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, "frmEditCvrt"),
      ctx_(ctx),
      printEngine_(printEngine),
      ingredients_(IngredientChoices(ctx.state.droplists.ingredients)),
      editor_(ctx.state.folders.InUser(std::string(kConversionsFileName)),
              {[this](const std::string& text) { setStatus(text); },
               [this] { return stopRequested_; }}) {
  setWindowTitle("Edit Unit Conversions");
  lblCount_ = AddLabel(this, "lblCount", {});
  lblStatus_ = AddLabel(this, "lblStatus", {});
  // One column for the row number, followed by the table's kConversionColumns columns.
  grdCvrt_ = new QTableWidget(0, kFirstTableColumn + kConversionColumns, this);
  grdCvrt_->setObjectName("grdCvrt");
  grdCvrt_->setHorizontalHeaderLabels(
      {" #", "For This Item:", "One of These:", "Equals:", "Of These:"});
  grdCvrt_->verticalHeader()->hide();
  // Single cells are selected, not whole rows, so that find can point at the exact cell it hit.
  grdCvrt_->setSelectionBehavior(QAbstractItemView::SelectItems);
  grdCvrt_->setSelectionMode(QAbstractItemView::SingleSelection);
  grdCvrt_->installEventFilter(this);

  auto* entry = new QVBoxLayout;
  entry->addWidget(buildItemChoice());
  entry->addWidget(buildConversionEntry());
  entry->addWidget(buildButtons());
  entry->addStretch();
  auto* table = new QVBoxLayout;
  table->addWidget(lblCount_);
  table->addWidget(grdCvrt_, 1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(entry);
  columns->addLayout(table, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(lblStatus_);
  // Must come after the QVBoxLayout is set on this window, because buildMenus attaches the bar
  // through layout(), which is null before then.
  buildMenus();

  // Connected before the table is loaded. showTable blocks the grid's signals, so filling the grid
  // never reaches cellEdited.
  connect(grdCvrt_, &QTableWidget::cellChanged, this, &frmEditCvrt::cellEdited);
  setStatus("Filling droplists...");
  // When loading fails, loaded_ stays false and the grid stays empty. The caller finds this out
  // through loaded().
  loaded_ = editor_.Load(ctx_.ui);
  setStatus({});
  if (loaded_) showTable();
}

QWidget* frmEditCvrt::buildItemChoice() {
  auto* fraItem = new QGroupBox("Choose One:", this);
  fraItem->setObjectName("fraItem");
  optGeneric_ = new QRadioButton("Generic (any item)", fraItem);
  optGeneric_->setObjectName("optGeneric");
  optGeneric_->setChecked(true);
  optIngredient_ = new QRadioButton("For this ingredient:", fraItem);
  optIngredient_->setObjectName("optIngredient");
  optMiscItem_ = new QRadioButton("For this misc item:", fraItem);
  optMiscItem_->setObjectName("optMiscItem");
  cboIngredient_ = new DroplistCombo(ctx_.state.settings, ingredients_, "cboIngredient", fraItem);
  cboMiscItem_ = new DroplistCombo(ctx_.state.settings, ctx_.state.droplists.miscItems,
                                   "cboMiscItem", fraItem);
  // Both boxes start empty instead of showing their first droplist entry.
  for (QComboBox* box :
       {static_cast<QComboBox*>(cboIngredient_), static_cast<QComboBox*>(cboMiscItem_)})
    box->setCurrentText({});
  auto* layout = new QVBoxLayout(fraItem);
  layout->addWidget(optGeneric_);
  layout->addWidget(optIngredient_);
  layout->addWidget(cboIngredient_);
  layout->addWidget(optMiscItem_);
  layout->addWidget(cboMiscItem_);
  // The boxes decide the item; the options only help to fill them.
  connect(optGeneric_, &QRadioButton::clicked, this, [this] {
    cboIngredient_->setCurrentText({});
    cboMiscItem_->setCurrentText({});
  });
  // The combo is the context object, so the connection ends when that box is destroyed.
  connect(optIngredient_, &QRadioButton::clicked, cboIngredient_,
          [this] { cboIngredient_->setFocus(); });
  connect(optMiscItem_, &QRadioButton::clicked, cboMiscItem_, [this] { cboMiscItem_->setFocus(); });
  return fraItem;
}

QWidget* frmEditCvrt::buildConversionEntry() {
  auto* fraConversion = new QGroupBox("Enter Conversion:", this);
  fraConversion->setObjectName("fraConversion");
  const Droplist& units = ctx_.state.droplists.units;
  cboFromUnit_ = new DroplistCombo(ctx_.state.settings, units, "cboFromUnit", fraConversion);
  cboToUnit_ = new DroplistCombo(ctx_.state.settings, units, "cboToUnit", fraConversion);
  cboFactor_ = new QComboBox(fraConversion);
  cboFactor_->setObjectName("cboFactor");
  cboFactor_->setEditable(true);
  // Factors that are typed in are not added to the list of choices.
  cboFactor_->setInsertPolicy(QComboBox::NoInsert);
  for (const char* factor : kFactorChoices) cboFactor_->addItem(factor);
  for (QComboBox* box :
       {static_cast<QComboBox*>(cboFromUnit_), cboFactor_, static_cast<QComboBox*>(cboToUnit_)})
    box->setCurrentText({});
  auto* layout = new QGridLayout(fraConversion);
  layout->addWidget(AddLabel(fraConversion, "lblOneOfThese", "ONE OF THESE"), 0, 0);
  layout->addWidget(cboFromUnit_, 0, 1);
  layout->addWidget(AddLabel(fraConversion, "lblEquals", "EQUALS"), 1, 0);
  layout->addWidget(AddLabel(fraConversion, "lblThisMany", "THIS MANY"), 2, 0);
  layout->addWidget(cboFactor_, 2, 1);
  layout->addWidget(AddLabel(fraConversion, "lblOfThese", "OF THESE"), 3, 0);
  layout->addWidget(cboToUnit_, 3, 1);
  return fraConversion;
}

QWidget* frmEditCvrt::buildButtons() {
  auto* buttons = new QWidget(this);
  auto* cmdAdd = AddButton(buttons, "cmdAdd", "&Add");
  auto* cmdDelete = AddButton(buttons, "cmdDelete", "&Delete");
  auto* cmdClear = AddButton(buttons, "cmdClear", "C&lear");
  auto* cmdSave = AddButton(buttons, "cmdSave", "&Save Changes");
  cmdCancel_ = AddButton(buttons, "cmdCancel", "&Cancel");
  auto* layout = new QGridLayout(buttons);
  layout->addWidget(cmdAdd, 0, 0);
  layout->addWidget(cmdDelete, 0, 1);
  layout->addWidget(cmdClear, 0, 2);
  layout->addWidget(cmdSave, 1, 0, 1, 2);
  layout->addWidget(cmdCancel_, 1, 2);
  connect(cmdAdd, &QPushButton::clicked, this, &frmEditCvrt::add);
  connect(cmdDelete, &QPushButton::clicked, this, &frmEditCvrt::removeSelected);
  connect(cmdClear, &QPushButton::clicked, this, &frmEditCvrt::clearEntry);
  connect(cmdSave, &QPushButton::clicked, this, &frmEditCvrt::save);
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  return buttons;
}

void frmEditCvrt::buildMenus() {
  auto* bar = new QMenuBar(this);
  bar->setObjectName("mnuBar");
  // Works for both the menu bar and its menus, since both offer addAction taking a caption.
  // handler is connected with this window as context.
  auto addAction = [this](auto* owner, const char* name, const char* caption, auto handler) {
    QAction* action = owner->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  QMenu* edit = bar->addMenu("&Edit");
  edit->setObjectName("mnuEdit");
  addAction(edit, "mnuEditFind", "&Find...", [this] { find(); });
  addAction(bar, "mnuPrint", "&Print", [this] { print(); })->setEnabled(printEngine_ != nullptr);
  QMenu* options = bar->addMenu("&Options");
  options->setObjectName("mnuOptions");
  // Checking the item passes its new checked state to the editor. Its initial check mark is read
  // back from the editor just below.
  mnuExpandNew_ = addAction(options, "mnuOptionsExpandNew", "Expand &New",
                            [this](bool on) { editor_.SetExpandNew(on); });
  mnuExpandNew_->setCheckable(true);
  mnuExpandNew_->setChecked(editor_.expandNew());
  // Both whole-table steps run through runLong, so they can be stopped by closing the window.
  addAction(options, "mnuOptionsExpandAll", "Expand &All...",
            [this] { runLong([this] { editor_.ExpandAll(ctx_.ui); }); });
  addAction(options, "mnuOptionsSmartConvert", "&Smart Convert All...",
            [this] { runLong([this] { editor_.SmartConvert(ctx_.ui); }); });
  addAction(bar, "mnuExit", "E&xit", [this] { CloseChildWindow(this); });
  layout()->setMenuBar(bar);
}

void frmEditCvrt::showTable(std::optional<std::size_t> selectRow) {
  // Blocks cellChanged for as long as the grid is being filled.
  const QSignalBlocker quiet(grdCvrt_);
  const std::vector<ConversionRow>& rows = editor_.rows();
  // Rows past the new count are dropped. Every remaining cell is replaced below, so no stale text
  // is left.
  grdCvrt_->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i);
    grdCvrt_->setItem(row, 0, ReadOnlyCell(QString::number(row + 1)));
    // This order must match the header labels and EditCell's column numbering, since cellEdited
    // passes grid column minus one.
    const std::string* cells[] = {&rows[i].item, &rows[i].fromUnit, &rows[i].factor,
                                  &rows[i].toUnit};
    for (int column = 0; column < kConversionColumns; ++column)
      grdCvrt_->setItem(row, kFirstTableColumn + column,
                        new QTableWidgetItem(FromCore(*cells[column])));
  }
  FitTableToContents(grdCvrt_);
  lblCount_->setText(FromCore(editor_.CountText()));
  if (selectRow && *selectRow < rows.size()) {
    grdCvrt_->setCurrentCell(static_cast<int>(*selectRow), kFirstTableColumn);
    grdCvrt_->scrollToItem(grdCvrt_->currentItem());
  }
}

void frmEditCvrt::add() {
  // Refused while a long step runs. setStatus pumps events then, so the Add button can be clicked
  // during a step.
  if (busy_) return;
  const ConversionEntry entry{ToCore(cboIngredient_->currentText()),
                              ToCore(cboMiscItem_->currentText()),
                              ToCore(cboFromUnit_->currentText()),
                              ToCore(cboFactor_->currentText()), ToCore(cboToUnit_->currentText())};
  std::optional<std::size_t> row;
  // row is captured by reference. runLong runs the step before it returns, so row is filled once
  // the call ends. nullopt means the entry was not added.
  runLong([&] { row = editor_.Add(entry, ctx_.ui); });
  if (!row) return;
  // When the editor has no unsaved change after the add, Cancel reads Close.
  if (!editor_.changed()) cmdCancel_->setText("&Close");
  // runLong already redrew the grid. This redraw selects the added row and scrolls to it.
  showTable(row);
  clearEntry();
}

void frmEditCvrt::removeSelected() {
  // Refused while busy, and when no cell is current.
  if (busy_ || grdCvrt_->currentRow() < 0) return;
  const int row = grdCvrt_->currentRow();
  editor_.Delete(static_cast<std::size_t>(row));
  // rowCount still holds the old count here, hence the - 2. Example: with 3 rows, deleting row 2
  // selects row 1. Deleting the only row gives -1, which becomes the largest size_t, and showTable
  // then selects nothing.
  showTable(static_cast<std::size_t>(std::min(row, grdCvrt_->rowCount() - 2)));
}

void frmEditCvrt::clearEntry() {
  for (QComboBox* box :
       {static_cast<QComboBox*>(cboIngredient_), static_cast<QComboBox*>(cboMiscItem_),
        static_cast<QComboBox*>(cboFromUnit_), cboFactor_, static_cast<QComboBox*>(cboToUnit_)})
    box->setCurrentText({});
}

bool frmEditCvrt::save() {
  // Returns false while busy, so closeEvent's save callback does not save in the middle of a step.
  if (busy_) return false;
  const bool saved = editor_.Save(ctx_.ui);
  // The grid is redrawn whether or not the save succeeded, and the current cell is left where it
  // was.
  showTable();
  if (saved) cmdCancel_->setText("&Close");
  return saved;
}

void frmEditCvrt::cellEdited(int row, int column) {
  // No filling flag is needed here, because showTable blocks the grid's signals while it fills.
  if (column < kFirstTableColumn) return;
  // The new text goes straight to the editor, and the grid is not redrawn afterwards.
  editor_.EditCell({static_cast<std::size_t>(row), column - kFirstTableColumn},
                   ToCore(grdCvrt_->item(row, column)->text()));
}

void frmEditCvrt::find() {
  // The editor gets the search through ctx_.ui and returns the matching cell, or nothing.
  const std::optional<ConversionCell> hit = editor_.Find(ctx_.ui);
  if (!hit) return;
  // The editor's column is shifted past the number column, the same way the cells are placed in
  // showTable.
  grdCvrt_->setCurrentCell(static_cast<int>(hit->row), kFirstTableColumn + hit->column);
  grdCvrt_->scrollToItem(grdCvrt_->currentItem());
}

void frmEditCvrt::print() {
  setStatus("Sending list to printer...");
  // Only reachable with a print engine, since the Print item is disabled when printEngine_ is
  // null.
  PrintConversionTable(*printEngine_, editor_.rows());
  setStatus({});
}

void frmEditCvrt::runLong(const std::function<void()>& step) {
  if (busy_) return;
  // busy_ stops a second step from starting while setStatus pumps events during this one.
  busy_ = true;
  // A stop left over from an earlier step must not end this one early.
  stopRequested_ = false;
  const bool wasChanged = editor_.changed();
  step();
  busy_ = false;
  // busy_ is already false here, so clearing the status does not pump events.
  setStatus({});
  // A step that leaves a changed table with no unsaved changes switches Cancel to Close.
  if (wasChanged && !editor_.changed()) cmdCancel_->setText("&Close");
  // Redraws and keeps the current row.
  showTable(grdCvrt_->currentRow() < 0 ? std::nullopt
                                       : std::optional<std::size_t>(grdCvrt_->currentRow()));
  // A close asked for during the step was refused in closeEvent, and it is carried out now.
  if (closeWhenDone_) CloseChildWindow(this);
}

// Also passed to the editor as its progress callback.
void frmEditCvrt::setStatus(const std::string& text) {
  lblStatus_->setText(FromCore(text));
  lblStatus_->repaint();
  // A long step lets the window system go on, so that closing the window
  // can stop it.
  if (busy_) QApplication::processEvents();
}

bool frmEditCvrt::eventFilter(QObject* watched, QEvent* event) {
  // While a cell is edited its editor has the keys, so Delete reaches the
  // grid only as a command on the selected row.
  if (watched == grdCvrt_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    removeSelected();
    // The key is taken here, so the grid never sees it.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmEditCvrt::closeEvent(QCloseEvent* event) {
  // A close during a long step is refused for now. It asks the step to stop, and runLong closes
  // the window once the step returns.
  if (busy_) {
    stopRequested_ = true;
    closeWhenDone_ = true;
    event->ignore();
    return;
  }
  // With unsaved changes, MayCloseWithChanges decides. It can use save, and it accepts the close
  // only on the outcome it reports.
  if (MayCloseWithChanges(editor_.changed(), ctx_.ui, [this] { return save(); }))
    event->accept();
  else
    event->ignore();
}

}  // namespace mj
