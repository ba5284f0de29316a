/*
 * Edits the store names of the price list at ctx_.state.priceListPath. entries_ is the working
 * copy. Add, delete and rename change it through shop functions, and then showNames rebuilds the
 * list widget from it. Save writes the names with SaveStoreNames, reloads them from the file and
 * then runs saved_. filling_ keeps the rebuild from being taken as a user rename.
 */
#include "ui/frm_edit_stores.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "base/cp1252.h"
#include "base/paths.h"
#include "platform/ui.h"
#include "ui/child_window.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace mj {

frmEditStores::frmEditStores(Context& ctx, std::function<void()> saved, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, "frmEditStores"),
      ctx_(ctx),
      saved_(std::move(saved)) {
  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu("&File");
  QAction* open = file->addAction("&Open Price List...");
  open->setObjectName("mnuFileOpen");
  connect(open, &QAction::triggered, this, &frmEditStores::openOther);

  lblCount_ = AddLabel(this, "lblCount", "");
  lstStores_ = new QListWidget(this);
  lstStores_->setObjectName("lstStores");
  lstStores_->setToolTip("Store Name");
  txtStore_ = new QLineEdit(this);
  txtStore_->setObjectName("txtStore");
  lblStatus_ = AddLabel(this, "lblStatus", "");
  auto* cmdAdd = AddButton(this, "cmdAdd", "&Add");
  auto* cmdDelete = AddButton(this, "cmdDelete", "&Delete");
  auto* cmdSave = AddButton(this, "cmdSave", "&Save Changes");
  cmdCancel_ = AddButton(this, "cmdCancel", "&Cancel");

  auto* commands = new QVBoxLayout;
  for (QPushButton* button : {cmdAdd, cmdDelete, cmdSave, cmdCancel_}) commands->addWidget(button);
  commands->addStretch();
  auto* names = new QVBoxLayout;
  names->addWidget(lblCount_);
  names->addWidget(lstStores_, 1);
  names->addWidget(txtStore_);
  auto* columns = new QHBoxLayout;
  columns->addLayout(names, 1);
  columns->addLayout(commands);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addLayout(columns, 1);
  layout->addWidget(lblStatus_);

  connect(cmdAdd, &QPushButton::clicked, this, &frmEditStores::add);
  connect(txtStore_, &QLineEdit::returnPressed, this, &frmEditStores::add);
  connect(cmdDelete, &QPushButton::clicked, this, &frmEditStores::remove);
  connect(cmdSave, &QPushButton::clicked, this, &frmEditStores::save);
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  connect(lstStores_, &QListWidget::itemChanged, this, &frmEditStores::renamed);
  load();
}

void frmEditStores::load() {
  const std::string& path = ctx_.state.priceListPath;
  setWindowTitle(FromCore("Edit Store Names in:  " + UpperCase(FileNameOnly(path))));
  // If the store list cannot be read, entries_ becomes empty, so an empty list is shown and Save
  // does nothing.
  const auto stores = GetStores(path, ctx_.ui);
  entries_ = stores ? StoreEntriesOf(stores->stores) : std::vector<StoreEntry>{};
  showNames();
}

void frmEditStores::showNames() {
  // Filling the list and setting flags on its items raises itemChanged. filling_ makes renamed
  // ignore those signals.
  filling_ = true;
  lstStores_->clear();
  for (const StoreEntry& entry : entries_) {
    auto* item = new QListWidgetItem(FromCore(entry.name), lstStores_);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
  filling_ = false;
  lblCount_->setText(FromCore(StoreCountText(entries_.size())));
}

void frmEditStores::add() {
  // The text box is cleared only when the name is accepted. The list is redrawn either way.
  if (AddStoreName(entries_, ToCore(txtStore_->text()), ctx_.ui)) txtStore_->clear();
  showNames();
}

void frmEditStores::remove() {
  const int row = lstStores_->currentRow();
  std::optional<std::size_t> selected;
  // A row counts only when the current item is actually selected; otherwise nullopt goes to
  // DeleteStoreName. The DefaultStore setting is passed along with the selection.
  if (row >= 0 && lstStores_->currentItem()->isSelected()) selected = static_cast<std::size_t>(row);
  if (DeleteStoreName(entries_, selected, ctx_.state.settings.Get("DefaultStore"), ctx_.ui))
    showNames();
}

void frmEditStores::renamed(QListWidgetItem* item) {
  if (filling_) return;
  RenameStoreName(entries_, static_cast<std::size_t>(lstStores_->row(item)), ToCore(item->text()),
                  ctx_.ui);
  // Redrawing from entries_ also puts back the old text when RenameStoreName did not take the new
  // name.
  showNames();
}

void frmEditStores::save() {
  if (entries_.empty()) return;
  lblStatus_->setText("Saving store names and price data... ");
  lblStatus_->repaint();
  const bool saved = SaveStoreNames(ctx_.state, ctx_.state.priceListPath, entries_, ctx_.ui);
  lblStatus_->clear();
  // On failure the edited entries stay as they are. On success the names are read back from the
  // file before saved_ tells the other editors to reload.
  if (!saved) return;
  cmdCancel_->setText("&Close");
  load();
  saved_();
}

void frmEditStores::openOther() {
  // The fields are, in order: title, folder, filter, default extension and preset name.
  FileDialogRequest request{"Select Price List to Open...", ctx_.state.folders.user,
                            "Price lists (price.lst,*.pls)|price.lst;*.pls", "pls",
                            FileNameOnly(ctx_.state.priceListPath)};
  request.mustExist = true;
  const FileDialogResult chosen = ctx_.ui.ChooseFile(request);
  if (chosen.cancelled) return;
  if (!FileExists(chosen.name)) {
    ctx_.ui.Message("mnuEditPriceFileOpen: File not found.");
    return;
  }
  // Changes the application's current price list. load then replaces entries_ without asking, so
  // any unsaved edits are lost. Afterwards the title set by load is replaced.
  ctx_.state.priceListPath = chosen.name;
  load();
  setWindowTitle(FromCore("Edit Stores:  " + UpperCase(FileNameOnly(chosen.name))));
}

}  // namespace mj
