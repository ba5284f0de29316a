/*
 * Lists the empty category names it is given and lets the user delete several of them at once.
 * Delete asks the category editor to remove the selected names, and the items leave this list only
 * when the editor reports success. editor_ is a QPointer, so Delete does nothing once that editor
 * has been destroyed. The count label follows each removal through the model's rowsRemoved signal.
 */
#include "ui/frm_empty_cats.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/context.h"
#include "recipe/list_editing.h"
#include "ui/child_window.h"
#include "ui/frm_edit_cate.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace mj {

frmEmptyCats::frmEmptyCats(Context& ctx, frmEditCate& editor, const std::vector<std::string>& empty,
                           QWidget* parent)
    : QWidget(parent), OpenWindowMark(this, ctx.state, "frmEmptyCats"), editor_(&editor) {
  setWindowTitle("Show Empty Categories");
  auto* lblCount =
      AddLabel(this, "lblCount", FromCore(CountCaption(static_cast<int>(empty.size()))));
  lstEmpty_ = new QListWidget(this);
  lstEmpty_->setObjectName("lstEmpty");
  lstEmpty_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  for (const std::string& name : empty) lstEmpty_->addItem(FromCore(name));
  auto* cmdDelete = AddButton(this, "cmdDelete", "&Delete");
  auto* cmdCancel = AddButton(this, "cmdCancel", "&Cancel");

  QHBoxLayout* buttons = RightAlignedRow({cmdDelete, cmdCancel});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblCount);
  layout->addWidget(lstEmpty_, 1);
  layout->addLayout(buttons);

  connect(cmdDelete, &QPushButton::clicked, this, &frmEmptyCats::remove);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  // Deleting list items removes rows from the model, so the count stays in step without a separate
  // update call.
  connect(lstEmpty_->model(), &QAbstractItemModel::rowsRemoved, this,
          [this, lblCount] { lblCount->setText(FromCore(CountCaption(lstEmpty_->count()))); });
}

void frmEmptyCats::remove() {
  if (!editor_) return;
  std::vector<std::string> names;
  const QList<QListWidgetItem*> selected = lstEmpty_->selectedItems();
  for (const QListWidgetItem* item : selected) names.push_back(ToCore(item->text()));
  // The name chosen last, as the editor's field would hold it.
  const QListWidgetItem* current = lstEmpty_->currentItem();
  // typed is empty when the current item is not selected.
  const std::string typed =
      current != nullptr && current->isSelected() ? ToCore(current->text()) : std::string();
  if (!editor_->deleteCategories(names, typed)) return;
  // Items are deleted only after the editor has accepted the deletion, so the two lists stay in
  // step.
  for (QListWidgetItem* item : selected) delete item;
}

}  // namespace mj
